#include "hochladen/Webspacedialog.h"

#include "gemeinsam/Benennung.h"

#include "webspace/Vertrauen.h"

#include "data/Beispieldaten.h"
#include "einbettung/Einbettung.h"
#include "plattform/Arbeitsordner.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include <exception>
#include <memory>

namespace vespera {

namespace fs = std::filesystem;

namespace {

QString Q(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

bool IstSftp(const QString& adresse)
{
    return adresse.trimmed().startsWith(QStringLiteral("sftp://"), Qt::CaseInsensitive);
}

QString Groesse(std::uint64_t bytes)
{
    return QLocale(QLocale::German, QLocale::Germany)
        .formattedDataSize(static_cast<qint64>(bytes), 1, QLocale::DataSizeTraditionalFormat);
}

} // namespace

Webspacedienste Webspacedienste::Echt()
{
    Webspacedienste d;
    d.einrichtungLesen = [](const fs::path& ordner) { return webspace::EinrichtungLesen(ordner); };
    d.einrichtungSchreiben = [](const fs::path& ordner, const webspace::Einrichtung& e) {
        return webspace::EinrichtungSchreiben(ordner, e);
    };
    d.zielLesen = [](const std::string& adresse, std::string& fehler) {
        return webspace::ZielLesen(adresse, fehler);
    };
    d.meldung = [](const webspace::Ergebnis& e) { return webspace::Meldung(e); };
    d.verbindungTesten = [](const webspace::Einrichtung& e, const webspace::Zugang& z) {
        return webspace::VerbindungTesten(e, z);
    };
    d.hochladen = [](const fs::path& ordner, const webspace::Einrichtung& e,
                     const webspace::Zugang& z, const fs::path& losung, const std::string& jahr,
                     const webspace::Rueckmeldung& r) {
        return webspace::Hochladen(ordner, e, z, losung, jahr, r);
    };
    d.ansichtPruefen = [](const std::string& internetadresse, const std::string& jahr) {
        return webspace::AnsichtPruefen(internetadresse, jahr, webspace::HeuteOrtszeit());
    };
    d.schluesselLesen = plattform::SchluesselbundLesen;
    d.schluesselSchreiben = plattform::SchluesselbundSchreiben;
    d.schluesselLoeschen = plattform::SchluesselbundLoeschen;
    return d;
}

Webspacedialog::Webspacedialog(Umgebung umgebung, QWidget* eltern)
    : QDialog(eltern), umgebung_(std::move(umgebung))
{
    SchluesseldateiWaehlen = [this](const QString& start) {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Schlüsseldatei wählen"), start,
                                            QStringLiteral("Alle Dateien (*)"), nullptr,
                                            QFileDialog::DontResolveSymlinks);
    };
    setObjectName(QStringLiteral("Webspacedialog"));
    setWindowTitle(QStringLiteral("Webspace"));
    Aufbauen();
    Laden();
}

Webspacedialog::~Webspacedialog()
{
    // The worker calls back into this dialog: it ends before the dialog goes.
    if (faden_) {
        abbrechen_ = true;
        faden_->disconnect(this);
        faden_->wait();
        delete faden_;
        faden_ = nullptr;
    }
}

void Webspacedialog::Aufbauen()
{
    auto* raster = new QGridLayout;

    auto* adresseLabel = new QLabel(QStringLiteral("&Adresse:"), this);
    adresse_ = new QLineEdit(this);
    adresse_->setObjectName(QStringLiteral("WebspaceAdresse"));
    adresse_->setPlaceholderText(QStringLiteral("sftp://benutzer@example.org/losung"));
    adresse_->setMinimumWidth(adresse_->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 48);
    Benennen(adresseLabel, adresse_);
    adresse_->setToolTip(QStringLiteral(
        "Wohin die Internet-Losungen hochgeladen werden: sftp://, ftps://, ftp://, davs:// oder dav://, "
        "dann Benutzer, Server und Ordner, z.\u00A0B. sftp://benutzer@example.org:22/losung"));
    raster->addWidget(adresseLabel, 0, 0);
    raster->addWidget(adresse_, 0, 1, 1, 2);

    auto* passwortLabel = new QLabel(QStringLiteral("&Passwort:"), this);
    passwort_ = new QLineEdit(this);
    passwort_->setObjectName(QStringLiteral("WebspacePasswort"));
    passwort_->setEchoMode(QLineEdit::Password);
    Benennen(passwortLabel, passwort_);
    passwort_->setToolTip(QStringLiteral("Bei SFTP mit Schlüsseldatei leer lassen."));
    raster->addWidget(passwortLabel, 1, 0);
    raster->addWidget(passwort_, 1, 1, 1, 2);

    schluesselLabel_ = new QLabel(QStringLiteral("Schlü&sseldatei:"), this);
    schluesseldatei_ = new QLineEdit(this);
    schluesseldatei_->setObjectName(QStringLiteral("WebspaceSchluesseldatei"));
    schluesseldatei_->setPlaceholderText(
        QStringLiteral("Standard: ~/.ssh/id_ed25519 oder ~/.ssh/id_rsa"));
    Benennen(schluesselLabel_, schluesseldatei_);
    schluesseldatei_->setToolTip(QStringLiteral(
        "Nur für SFTP: der private Schlüssel. Leer: ~/.ssh/id_ed25519 oder ~/.ssh/id_rsa, "
        "sonst das Passwort."));
    durchsuchen_ = new QPushButton(QStringLiteral("&Durchsuchen…"), this);
    durchsuchen_->setObjectName(QStringLiteral("WebspaceDurchsuchen"));
    durchsuchen_->setAccessibleName(QStringLiteral("Schlüsseldatei wählen"));
    connect(durchsuchen_, &QPushButton::clicked, this, [this] {
        QString start = schluesseldatei_->text().trimmed();
        if (start.isEmpty()) {
            start = QDir::home().filePath(QStringLiteral(".ssh"));
        }
        const QString datei = SchluesseldateiWaehlen ? SchluesseldateiWaehlen(start) : QString();
        if (!datei.isEmpty()) {
            schluesseldatei_->setText(QDir::toNativeSeparators(datei));
        }
    });
    raster->addWidget(schluesselLabel_, 2, 0);
    raster->addWidget(schluesseldatei_, 2, 1);
    raster->addWidget(durchsuchen_, 2, 2);

    auto* internetLabel = new QLabel(QStringLiteral("Adresse im &Internet:"), this);
    internetadresse_ = new QLineEdit(this);
    internetadresse_->setObjectName(QStringLiteral("WebspaceInternetadresse"));
    internetadresse_->setPlaceholderText(QStringLiteral("https://www.gemeinde.de/losung/"));
    Benennen(internetLabel, internetadresse_);
    internetadresse_->setToolTip(QStringLiteral(
        "Freiwillig: unter welcher Adresse Besucher den hochgeladenen Ordner finden (http:// "
        "oder https://). Nach dem Hochladen ruft das Programm dort heute.html und eine "
        "Tagesseite ab, ohne Passwort, und sagt, was Leser bekommen."));
    einbettung_ = new QPushButton(QStringLiteral("&Einbettung kopieren"), this);
    einbettung_->setObjectName(QStringLiteral("WebspaceEinbettung"));
    einbettung_->setToolTip(QStringLiteral(
        "Kopiert die zwei Zeilen, die die Losung des Tages in Ihre eigene Homepage holen, mit "
        "der Adresse im Internet."));
    connect(einbettung_, &QPushButton::clicked, this, &Webspacedialog::EinbettungKopieren);
    raster->addWidget(internetLabel, 3, 0);
    raster->addWidget(internetadresse_, 3, 1);
    raster->addWidget(einbettung_, 3, 2);

    schluesselbundHinweis_ = new QLabel(this);
    schluesselbundHinweis_->setObjectName(QStringLiteral("WebspaceSchluesselbund"));
    schluesselbundHinweis_->setWordWrap(true);
    raster->addWidget(schluesselbundHinweis_, 4, 1, 1, 2);

    fingerabdruck_ = new QLabel(this);
    fingerabdruck_->setObjectName(QStringLiteral("WebspaceFingerabdruck"));
    // The fingerprint is one long word: on a line of its own rather than broken inside it.
    fingerabdruck_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    raster->addWidget(fingerabdruck_, 5, 1, 1, 2);

    ergebnis_ = new QLabel(this);
    ergebnis_->setObjectName(QStringLiteral("WebspaceErgebnis"));
    ergebnis_->setAccessibleName(QStringLiteral("Ergebnis"));
    ergebnis_->setWordWrap(true);
    ergebnis_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    raster->addWidget(ergebnis_, 6, 0, 1, 3);

    testen_ = new QPushButton(QStringLiteral("Verbindung &testen"), this);
    testen_->setObjectName(QStringLiteral("WebspaceTesten"));
    hochladen_ = new QPushButton(umgebung_.jahr.isEmpty()
                                     ? QStringLiteral("&Hochladen")
                                     : QStringLiteral("%1 &hochladen").arg(umgebung_.jahr),
                                 this);
    hochladen_->setObjectName(QStringLiteral("WebspaceHochladen"));
    hochladen_->setAccessibleName(
        umgebung_.jahr.isEmpty()
            ? QStringLiteral("Hochladen")
            : QStringLiteral("Internet-Losungen %1 hochladen").arg(umgebung_.jahr));
    if (umgebung_.jahr.isEmpty()) {
        hochladen_->setToolTip(
            QStringLiteral("Markieren Sie zuerst ein erstelltes Jahr auf der Seite "
                           "„Internet-Losungen testen“."));
    }
    speichern_ = new QPushButton(QStringLiteral("&Speichern"), this);
    speichern_->setObjectName(QStringLiteral("WebspaceSpeichern"));
    vergessen_ = new QPushButton(QStringLiteral("&Fingerabdruck vergessen"), this);
    vergessen_->setObjectName(QStringLiteral("WebspaceVergessen"));
    vergessen_->setToolTip(QStringLiteral(
        "Nur wenn Ihr Anbieter bestätigt, dass sich der Schlüssel oder das Zertifikat des "
        "Servers geändert hat."));
    schliessen_ = new QPushButton(QStringLiteral("Schließen"), this);
    schliessen_->setObjectName(QStringLiteral("WebspaceSchliessen"));
    connect(testen_, &QPushButton::clicked, this, &Webspacedialog::VerbindungTesten);
    connect(hochladen_, &QPushButton::clicked, this, &Webspacedialog::Hochladen);
    connect(speichern_, &QPushButton::clicked, this, [this] {
        if (Speichern()) {
            ergebnis_->setText(QStringLiteral("Die Einstellungen wurden gespeichert."));
        }
    });
    connect(vergessen_, &QPushButton::clicked, this, &Webspacedialog::FingerabdruckVergessen);
    connect(schliessen_, &QPushButton::clicked, this, &Webspacedialog::reject);
    for (QPushButton* knopf :
         {einbettung_, testen_, hochladen_, speichern_, vergessen_, schliessen_}) {
        knopf->setAutoDefault(false);
    }

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(testen_);
    knoepfe->addWidget(hochladen_);
    knoepfe->addWidget(speichern_);
    knoepfe->addWidget(vergessen_);
    knoepfe->addStretch(1);
    knoepfe->addWidget(schliessen_);

    auto* ganz = new QVBoxLayout(this);
    ganz->addLayout(raster);
    ganz->addStretch(1);
    ganz->addLayout(knoepfe);

    QWidget* folge[] = {adresse_,         passwort_,   schluesseldatei_, durchsuchen_,
                        internetadresse_, einbettung_, testen_,          hochladen_,
                        speichern_,       vergessen_,  schliessen_};
    for (std::size_t i = 1; i < std::size(folge); ++i) {
        setTabOrder(folge[i - 1], folge[i]);
    }
    connect(adresse_, &QLineEdit::textChanged, this, &Webspacedialog::AdresseGeaendert);
}

void Webspacedialog::Laden()
{
    if (umgebung_.dienste.einrichtungLesen) {
        if (const std::optional<webspace::Einrichtung> e =
                umgebung_.dienste.einrichtungLesen(umgebung_.benutzerOrdner)) {
            gespeichert_ = *e;
        }
    }
    adresse_->setText(Q(gespeichert_.adresse));
    schluesseldatei_->setText(plattform::ZuQPfad(gespeichert_.schluesseldatei));
    internetadresse_->setText(Q(gespeichert_.internetadresse));

    // The password: from this session's memory, else from the keyring.
    const QString adresse = adresse_->text().trimmed();
    if (!adresse.isEmpty()) {
        if (umgebung_.gedaechtnis && umgebung_.gedaechtnis->contains(adresse)) {
            passwort_->setText(umgebung_.gedaechtnis->value(adresse));
        }
        if (umgebung_.dienste.schluesselLesen) {
            const plattform::Schluesselbundantwort antwort =
                umgebung_.dienste.schluesselLesen(plattform::SchluesselbundSchluessel(adresse));
            if (antwort.status == plattform::Schluesselbundstatus::Ok) {
                if (passwort_->text().isEmpty()) {
                    passwort_->setText(antwort.passwort);
                }
            } else if (antwort.status != plattform::Schluesselbundstatus::NichtGefunden) {
                schluesselbundDa_ = false;
            }
        } else {
            schluesselbundDa_ = false;
        }
    }
    AdresseGeaendert();
    if (adresse.isEmpty()) {
        adresse_->setFocus();
    } else if (passwort_->text().isEmpty() && !IstSftp(adresse)) {
        passwort_->setFocus();
    }
}

void Webspacedialog::AdresseGeaendert()
{
    const bool sftp = IstSftp(adresse_->text());
    schluesselLabel_->setEnabled(sftp);
    schluesseldatei_->setEnabled(sftp);
    durchsuchen_->setEnabled(sftp);
    const webspace::Einrichtung e = Aktuell();
    fingerabdruck_->setText(
        e.fingerabdruck.empty()
            ? QString()
            : QStringLiteral("Vertrauter Fingerabdruck des Servers:\n%1").arg(Q(e.fingerabdruck)));
    SchluesselbundHinweis();
    KnoepfeSetzen();
}

void Webspacedialog::SchluesselbundHinweis()
{
    schluesselbundHinweis_->setText(
        schluesselbundDa_
            ? QStringLiteral(
                  "Das Passwort wird im Schlüsselbund des Desktops gespeichert, nie in einer Datei.")
            : QStringLiteral(
                  "Kein Schlüsselbund erreichbar: Das Passwort wird nur bis zum Ende des "
                  "Programms behalten und danach neu erfragt."));
}

void Webspacedialog::KnoepfeSetzen()
{
    const bool frei = !Laeuft();
    const bool adresse = !adresse_->text().trimmed().isEmpty();
    for (QWidget* w : std::initializer_list<QWidget*>{adresse_, passwort_, internetadresse_}) {
        w->setEnabled(frei);
    }
    const bool sftp = IstSftp(adresse_->text());
    schluesseldatei_->setEnabled(frei && sftp);
    durchsuchen_->setEnabled(frei && sftp);
    testen_->setEnabled(frei && adresse);
    hochladen_->setEnabled(frei && adresse && !umgebung_.jahr.isEmpty());
    speichern_->setEnabled(frei && adresse);
    vergessen_->setEnabled(frei && !Aktuell().fingerabdruck.empty());
}

webspace::Einrichtung Webspacedialog::Aktuell() const
{
    webspace::Einrichtung e;
    e.adresse = adresse_->text().trimmed().toStdString();
    e.internetadresse = internetadresse_->text().trimmed().toStdString();
    if (IstSftp(adresse_->text())) {
        e.schluesseldatei =
            plattform::ZuPfad(QDir::fromNativeSeparators(schluesseldatei_->text().trimmed()));
    }
    // Trust belongs to the server: another user or folder there keeps it.
    if (webspace::GleicherServer(e.adresse, gespeichert_.adresse)) {
        e.fingerabdruck = gespeichert_.fingerabdruck;
        e.unverschluesseltErlaubt = gespeichert_.unverschluesseltErlaubt;
    }
    e.unverschluesseltErlaubt =
        e.unverschluesseltErlaubt || webspace::GleicherServer(e.adresse, unverschluesseltFuer_);
    return e;
}

webspace::Zugang Webspacedialog::AktuellerZugang() const
{
    return {passwort_->text().toStdString()};
}

QMessageBox::StandardButton Webspacedialog::Melden(const MeldungsAnfrage& anfrage)
{
    return umgebung_.meldung ? umgebung_.meldung(this, anfrage) : QMessageBox::Cancel;
}

bool Webspacedialog::Pruefen()
{
    const webspace::Einrichtung e = Aktuell();
    std::string fehler;
    const std::optional<webspace::Ziel> ziel =
        umgebung_.dienste.zielLesen ? umgebung_.dienste.zielLesen(e.adresse, fehler) : std::nullopt;
    if (!ziel) {
        MeldungsAnfrage anfrage;
        anfrage.symbol = QMessageBox::Warning;
        anfrage.titel = QStringLiteral("Webspace");
        anfrage.text = QStringLiteral("Die Adresse des Webspace stimmt nicht.");
        anfrage.zusatz = Q(fehler);
        Melden(anfrage);
        adresse_->setFocus();
        return false;
    }
    if (!e.internetadresse.empty() &&
        !webspace::InternetadresseGueltig(e.internetadresse, fehler)) {
        MeldungsAnfrage anfrage;
        anfrage.symbol = QMessageBox::Warning;
        anfrage.titel = QStringLiteral("Webspace");
        anfrage.text = QStringLiteral("Die Adresse im Internet stimmt nicht.");
        anfrage.zusatz = Q(fehler);
        Melden(anfrage);
        internetadresse_->setFocus();
        return false;
    }
    if (webspace::Unverschluesselt(*ziel) && !e.unverschluesseltErlaubt) {
        MeldungsAnfrage anfrage;
        anfrage.symbol = QMessageBox::Warning;
        anfrage.titel = QStringLiteral("Unverschlüsselte Verbindung");
        anfrage.text = QStringLiteral(
            "Mit ftp:// und dav:// werden Passwort und Dateien unverschlüsselt übertragen: Wer die "
            "Verbindung mitlesen kann, kann das Passwort lesen und die Seiten verändern.");
        anfrage.zusatz = QStringLiteral(
            "Bietet Ihr Anbieter sftp://, ftps:// oder davs:// an, nehmen Sie besser eine dieser Adressen.\n\n"
            "Trotzdem unverschlüsselt verbinden?");
        anfrage.knoepfe = QMessageBox::Yes | QMessageBox::No;
        if (Melden(anfrage) != QMessageBox::Yes) {
            return false;
        }
        // Kept with this address once the setting is saved.
        unverschluesseltFuer_ = e.adresse;
    }
    return true;
}

bool Webspacedialog::EinrichtungSichern(const webspace::Einrichtung& einrichtung)
{
    if (!umgebung_.dienste.einrichtungSchreiben ||
        !umgebung_.dienste.einrichtungSchreiben(umgebung_.benutzerOrdner, einrichtung)) {
        MeldungsAnfrage anfrage;
        anfrage.symbol = QMessageBox::Critical;
        anfrage.titel = QStringLiteral("Webspace");
        anfrage.text =
            QStringLiteral("Die Einstellungen für den Webspace konnten nicht gespeichert werden.");
        anfrage.zusatz =
            QStringLiteral("Ordner: %1")
                .arg(QDir::toNativeSeparators(plattform::ZuQPfad(umgebung_.benutzerOrdner)));
        Melden(anfrage);
        return false;
    }
    const std::string vorher = gespeichert_.adresse;
    gespeichert_ = einrichtung;
    // A target given up keeps no password behind.
    if (!vorher.empty() && vorher != einrichtung.adresse) {
        const QString alt = Q(vorher);
        if (umgebung_.gedaechtnis) {
            umgebung_.gedaechtnis->remove(alt);
        }
        if (schluesselbundDa_ && umgebung_.dienste.schluesselLoeschen) {
            umgebung_.dienste.schluesselLoeschen(plattform::SchluesselbundSchluessel(alt));
        }
    }
    AdresseGeaendert();
    return true;
}

void Webspacedialog::PasswortSichern()
{
    const QString adresse = adresse_->text().trimmed();
    const QString passwort = passwort_->text();
    if (umgebung_.gedaechtnis) {
        if (passwort.isEmpty()) {
            umgebung_.gedaechtnis->remove(adresse);
        } else {
            umgebung_.gedaechtnis->insert(adresse, passwort);
        }
    }
    if (!schluesselbundDa_) {
        return;
    }
    const QString schluessel = plattform::SchluesselbundSchluessel(adresse);
    // An emptied field (a key file instead) takes the password out of the keyring.
    plattform::Schluesselbundantwort antwort;
    if (passwort.isEmpty()) {
        if (umgebung_.dienste.schluesselLoeschen) {
            antwort = umgebung_.dienste.schluesselLoeschen(schluessel);
        }
    } else if (umgebung_.dienste.schluesselSchreiben) {
        antwort = umgebung_.dienste.schluesselSchreiben(schluessel, passwort);
    }
    if (antwort.status != plattform::Schluesselbundstatus::Ok) {
        // Kept in memory for this session instead.
        schluesselbundDa_ = false;
        SchluesselbundHinweis();
    }
}

bool Webspacedialog::Speichern()
{
    if (!Pruefen() || !EinrichtungSichern(Aktuell())) {
        return false;
    }
    PasswortSichern();
    return true;
}

void Webspacedialog::FingerabdruckVergessen()
{
    webspace::Einrichtung e = Aktuell();
    if (e.fingerabdruck.empty()) {
        return;
    }
    e.fingerabdruck.clear();
    if (EinrichtungSichern(e)) {
        ergebnis_->setText(
            QStringLiteral("Der Fingerabdruck wurde vergessen. Beim nächsten Verbinden "
                           "zeigt der Server seinen und Sie entscheiden neu."));
    }
}

void Webspacedialog::VerbindungTesten()
{
    if (Laeuft() || !Pruefen()) {
        return;
    }
    const webspace::Einrichtung e = Aktuell();
    const webspace::Zugang z = AktuellerZugang();
    auto testen = umgebung_.dienste.verbindungTesten;
    ergebnis_->setText(QStringLiteral("Die Verbindung wird getestet…"));
    Starten(
        [testen, e, z] {
            return testen ? testen(e, z)
                          : webspace::Ergebnis{webspace::Ausgang::Fehler, {}, {}, 0, 0};
        },
        [this](const webspace::Ergebnis& ergebnis) {
            Auswerten(ergebnis, QStringLiteral("Verbindung testen"),
                      &Webspacedialog::VerbindungTesten);
        });
}

void Webspacedialog::Hochladen()
{
    if (Laeuft() || umgebung_.jahr.isEmpty() || !Pruefen()) {
        return;
    }
    if (passwort_->text().isEmpty() && !IstSftp(adresse_->text())) {
        MeldungsAnfrage anfrage;
        anfrage.symbol = QMessageBox::Information;
        anfrage.titel = QStringLiteral("Hochladen");
        anfrage.text = QStringLiteral("Bitte geben Sie das Passwort für den Webspace ein.");
        Melden(anfrage);
        passwort_->setFocus();
        return;
    }
    const std::string jahr = umgebung_.jahr.toStdString();
    // The shipped sample years hold invented texts: asked once more before they go out.
    if (!umgebung_.systemPfad.empty() && IstBeispieljahr(umgebung_.systemPfad, jahr)) {
        MeldungsAnfrage anfrage;
        anfrage.symbol = QMessageBox::Warning;
        anfrage.titel = QStringLiteral("Hochladen");
        anfrage.text =
            QStringLiteral("Die Losungen für %1 sind die mitgelieferten Beispieldaten mit "
                           "erfundenen Texten.")
                .arg(umgebung_.jahr);
        anfrage.zusatz = QStringLiteral(
            "Hochgeladen lesen die Besucher Ihrer Homepage diese erfundenen Texte als Losung "
            "des Tages. Importieren Sie vorher die Losungen der Herausgeberin („Losungen "
            "importieren…“) und erstellen Sie das Jahr neu.\n\nTrotzdem die Beispieldaten "
            "hochladen?");
        anfrage.knoepfe = QMessageBox::Yes | QMessageBox::No;
        anfrage.vorgabe = QMessageBox::No;
        if (Melden(anfrage) != QMessageBox::Yes) {
            ergebnis_->setText(QStringLiteral("Nichts hochgeladen."));
            return;
        }
    }
    const webspace::Einrichtung e = Aktuell();
    const webspace::Zugang z = AktuellerZugang();
    auto hochladen = umgebung_.dienste.hochladen;
    auto ansichtPruefen = umgebung_.dienste.ansichtPruefen;
    const fs::path benutzer = umgebung_.benutzerOrdner;
    const fs::path losung = umgebung_.losungPfad;
    auto ansicht = std::make_shared<std::optional<webspace::Ansicht>>();
    ansicht_ = ansicht;

    fortschrittsdialog_ = new QProgressDialog(this);
    fortschrittsdialog_->setObjectName(QStringLiteral("WebspaceFortschritt"));
    fortschrittsdialog_->setWindowTitle(QStringLiteral("Hochladen"));
    fortschrittsdialog_->setLabelText(QStringLiteral("Verbindung zum Webspace…"));
    fortschrittsdialog_->setCancelButtonText(QStringLiteral("Abbrechen"));
    fortschrittsdialog_->setAccessibleName(QStringLiteral("Fortschritt des Hochladens"));
    fortschrittsdialog_->setWindowModality(Qt::WindowModal);
    fortschrittsdialog_->setAutoClose(false);
    fortschrittsdialog_->setAutoReset(false);
    fortschrittsdialog_->setMinimumDuration(0);
    fortschrittsdialog_->setRange(0, 0);
    connect(fortschrittsdialog_, &QProgressDialog::canceled, this, [this] {
        abbrechen_ = true;
        ergebnis_->setText(QStringLiteral("Das Hochladen wird abgebrochen…"));
    });
    fortschrittsdialog_->show();
    ergebnis_->setText(QStringLiteral("%1 wird hochgeladen…").arg(umgebung_.jahr));

    // Called on the worker: keeps the newest progress and lets the window show it once
    // it gets to it, without piling up one event per file.
    webspace::Rueckmeldung rueckmeldung = [this](const webspace::Fortschritt& f) {
        {
            const std::lock_guard<std::mutex> sperre(fortschrittSperre_);
            fortschritt_ = f;
        }
        if (!fortschrittAusstehend_.exchange(true)) {
            QMetaObject::invokeMethod(this, &Webspacedialog::FortschrittZeigen,
                                      Qt::QueuedConnection);
        }
        return !abbrechen_.load();
    };
    Starten(
        [this, hochladen, ansichtPruefen, benutzer, e, z, losung, jahr, rueckmeldung, ansicht] {
            webspace::Ergebnis ergebnis =
                hochladen ? hochladen(benutzer, e, z, losung, jahr, rueckmeldung)
                          : webspace::Ergebnis{webspace::Ausgang::Fehler, {}, {}, 0, 0};
            // Then the pages as readers get them, with no credentials, on this worker
            // too: a server that does not answer keeps the window free.
            if (ergebnis.ausgang == webspace::Ausgang::Ok && !e.internetadresse.empty() &&
                ansichtPruefen && !abbrechen_) {
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        if (fortschrittsdialog_) {
                            fortschrittsdialog_->setLabelText(QStringLiteral(
                                "Die Seiten werden im Internet abgerufen, wie Leser sie "
                                "sehen…"));
                        }
                    },
                    Qt::QueuedConnection);
                *ansicht = ansichtPruefen(e.internetadresse, jahr);
            }
            return ergebnis;
        },
        [this](const webspace::Ergebnis& ergebnis) {
            delete fortschrittsdialog_;
            fortschrittsdialog_ = nullptr;
            Auswerten(ergebnis, QStringLiteral("Hochladen"), &Webspacedialog::Hochladen);
        });
}

void Webspacedialog::FortschrittZeigen()
{
    fortschrittAusstehend_ = false;
    webspace::Fortschritt f;
    {
        const std::lock_guard<std::mutex> sperre(fortschrittSperre_);
        f = fortschritt_;
    }
    if (!fortschrittsdialog_ || abbrechen_ || zeigtFortschritt_) {
        return;
    }
    // The bar counts bytes in thousandths, the files where there are no byte counts.
    const double anteil = f.bytesGesamt > 0
                              ? static_cast<double>(f.bytes) / static_cast<double>(f.bytesGesamt)
                          : f.dateienGesamt > 0 ? static_cast<double>(f.dateien) / f.dateienGesamt
                                                : 0.0;
    fortschrittsdialog_->setLabelText(
        QStringLiteral("Datei %1 von %2 (%3 von %4)\n%5")
            .arg(f.dateien)
            .arg(f.dateienGesamt)
            .arg(Groesse(f.bytes), Groesse(f.bytesGesamt), Q(f.datei)));
    // Last: the value of a modal progress dialog lets events in, among them the end of the
    // worker, which deletes the dialog.
    fortschrittsdialog_->setRange(0, 1000);
    zeigtFortschritt_ = true;
    fortschrittsdialog_->setValue(static_cast<int>(anteil * 1000.0));
    zeigtFortschritt_ = false;
    if (nachFortschritt_) {
        const std::function<void()> ende = std::move(nachFortschritt_);
        nachFortschritt_ = nullptr;
        ende();
    }
}

void Webspacedialog::Starten(std::function<webspace::Ergebnis()> arbeit,
                             std::function<void(const webspace::Ergebnis&)> dann)
{
    abbrechen_ = false;
    auto ergebnis = std::make_shared<webspace::Ergebnis>();
    faden_ = QThread::create([arbeit = std::move(arbeit), ergebnis] {
        try {
            *ergebnis = arbeit();
        } catch (const std::exception& fehler) {
            *ergebnis = {webspace::Ausgang::Fehler, {}, fehler.what(), 0, 0};
        } catch (...) {
            *ergebnis = {webspace::Ausgang::Fehler, {}, {}, 0, 0};
        }
    });
    connect(faden_, &QThread::finished, this, [this, ergebnis, dann = std::move(dann)] {
        faden_->deleteLater();
        faden_ = nullptr;
        const auto ende = [this, ergebnis, dann] {
            KnoepfeSetzen();
            if (schliessenNachEnde_) {
                delete fortschrittsdialog_;
                fortschrittsdialog_ = nullptr;
                QDialog::reject();
                return;
            }
            dann(*ergebnis);
        };
        // Inside the progress dialog's setValue the dialog must stay: the end follows
        // once setValue has returned.
        if (zeigtFortschritt_) {
            nachFortschritt_ = ende;
            return;
        }
        ende();
    });
    KnoepfeSetzen();
    faden_->start();
}

namespace {

// A text of the library as a message box shows it: its first line as the text, the rest
// as the second paragraph.
void TextTeilen(MeldungsAnfrage& anfrage, const std::string& text)
{
    const QString ganz = Q(text);
    const auto umbruch = ganz.indexOf(QLatin1Char('\n'));
    anfrage.text = ganz.left(umbruch);
    anfrage.zusatz = umbruch < 0 ? QString() : ganz.mid(umbruch + 1).trimmed();
}

} // namespace

void Webspacedialog::Auswerten(const webspace::Ergebnis& ergebnis, const QString& titel,
                               void (Webspacedialog::*nochmal)())
{
    using webspace::Ausgang;
    MeldungsAnfrage anfrage;
    anfrage.titel = titel;

    // Whom to trust is the library's decision; the window asks its question and says how
    // to trust a new key on purpose.
    const webspace::Vertrauensfrage frage = [this, &titel](const std::string& text) {
        MeldungsAnfrage f;
        f.titel = titel;
        f.symbol = QMessageBox::Question;
        TextTeilen(f, text);
        f.knoepfe = QMessageBox::Yes | QMessageBox::No;
        f.vorgabe = QMessageBox::No;
        f.textWaehlbar = true;
        return Melden(f) == QMessageBox::Yes;
    };
    const webspace::Vertrauensanleitung anleitung = [](const std::string&) {
        return std::string("„Fingerabdruck vergessen“ und neu verbinden; dann zeigt der Server "
                           "seinen Fingerabdruck, und Sie entscheiden neu.");
    };
    const webspace::Vertrauensentscheid entscheid =
        webspace::VertrauenPruefen(ergebnis, Aktuell().fingerabdruck, frage, anleitung);
    if (entscheid.art == webspace::Vertrauensentscheid::Art::Anheften) {
        webspace::Einrichtung e = Aktuell();
        e.fingerabdruck = entscheid.fingerabdruck;
        if (EinrichtungSichern(e)) {
            (this->*nochmal)();
            return;
        }
        ergebnis_->setText(QStringLiteral("Der Fingerabdruck wurde nicht gespeichert; es wurde "
                                          "nichts übertragen."));
        emit Beendet(ergebnis);
        return;
    }
    if (entscheid.art == webspace::Vertrauensentscheid::Art::Ablehnen) {
        ansicht_.reset();
        ergebnis_->setText(Q(entscheid.meldung));
        // The answer "Nein" needs no box of its own; a changed key a warning.
        if (entscheid.geaendert) {
            anfrage.symbol = QMessageBox::Critical;
            TextTeilen(anfrage, entscheid.meldung);
            anfrage.textWaehlbar = true;
            Melden(anfrage);
        }
        emit Beendet(ergebnis);
        return;
    }

    const QString meldung =
        umgebung_.dienste.meldung ? Q(umgebung_.dienste.meldung(ergebnis)) : QString();
    ergebnis_->setText(meldung);
    if (ergebnis.ausgang == Ausgang::Ok) {
        anfrage.symbol = QMessageBox::Information;
        anfrage.text = meldung;
        // What readers get: a page they cannot reach makes the message a warning.
        if (ansicht_ && ansicht_->has_value()) {
            const webspace::Ansicht& ansicht = **ansicht_;
            anfrage.zusatz = Q(ansicht.meldung);
            anfrage.textWaehlbar = true;
            if (!ansicht.erreichbar) {
                anfrage.symbol = QMessageBox::Warning;
            }
            ergebnis_->setText(meldung + QLatin1Char('\n') + anfrage.zusatz);
        }
        // What worked is kept: the setting, and the password in the keyring.
        if (EinrichtungSichern(Aktuell())) {
            PasswortSichern();
        }
    } else {
        anfrage.symbol = ergebnis.ausgang == Ausgang::Abgebrochen ? QMessageBox::Information
                                                                  : QMessageBox::Warning;
        anfrage.text = meldung;
    }
    ansicht_.reset();
    Melden(anfrage);
    emit Beendet(ergebnis);
}

void Webspacedialog::EinbettungKopieren()
{
    const std::string adresse = internetadresse_->text().trimmed().toStdString();
    std::string fehler;
    const bool bekannt = !adresse.empty() && webspace::InternetadresseGueltig(adresse, fehler);
    const QString zeilen = Q(webspace::Einbettungszeilen(bekannt ? adresse : std::string()));
    QGuiApplication::clipboard()->setText(zeilen);
    ergebnis_->setText(
        bekannt
            ? QStringLiteral("Kopiert: die zwei Zeilen für Ihre Homepage. Das Kalender-Abo "
                             "für alle Jahre: %1")
                  .arg(Q(webspace::AdresseImInternet(adresse, std::string(GesamtkalenderDatei))))
            : QStringLiteral("Kopiert: die zwei Zeilen für Ihre Homepage, mit einer "
                             "Beispieladresse. Tragen Sie unter „Adresse im Internet“ die "
                             "Adresse Ihres Ordners ein, dann steht sie in den Zeilen."));
}

void Webspacedialog::reject()
{
    if (Laeuft()) {
        // Closing cancels an upload and waits for the worker; a test ends by itself.
        abbrechen_ = true;
        schliessenNachEnde_ = true;
        ergebnis_->setText(QStringLiteral("Wird beendet…"));
        return;
    }
    QDialog::reject();
}

bool Webspacedialog::event(QEvent* ereignis)
{
    const bool ergebnis = QDialog::event(ereignis);
    if (ereignis->type() == QEvent::LayoutRequest && layout() && layout()->hasHeightForWidth()) {
        const int hoehe = layout()->totalHeightForWidth(width());
        setMinimumHeight(hoehe);
        if (height() < hoehe) {
            resize(width(), hoehe);
        }
    }
    return ergebnis;
}

void Webspacedialog::closeEvent(QCloseEvent* ereignis)
{
    if (Laeuft()) {
        ereignis->ignore();
        reject();
        return;
    }
    QDialog::closeEvent(ereignis);
}

} // namespace vespera
