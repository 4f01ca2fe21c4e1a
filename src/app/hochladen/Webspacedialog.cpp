#include "hochladen/Webspacedialog.h"

#include "gemeinsam/Benennung.h"

#include "webspace/Protokolle.h"
#include "webspace/Vertrauen.h"

#include "data/Beispieldaten.h"
#include "einbettung/Einbettung.h"
#include "plattform/Arbeitsordner.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QThread>
#include <QVBoxLayout>

#include <exception>
#include <memory>

namespace vespera {

namespace fs = std::filesystem;

namespace {

// Library texts and settings hold UTF-8; this is the one conversion used for them throughout the
// dialog.
QString Q(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// German locale, one decimal, traditional (1024-based) units: 1536 bytes come out as "1,5 KB".
QString Groesse(std::uint64_t bytes)
{
    return QLocale(QLocale::German, QLocale::Germany)
        .formattedDataSize(static_cast<qint64>(bytes), 1, QLocale::DataSizeTraditionalFormat);
}

} // namespace

// Fills every service from the webspace library and the platform keyring; the dialog checks each
// member for emptiness before calling it, so a Webspacedienste with members left empty still runs,
// with the missing step treated as failed or skipped.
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
                     const webspace::Rueckmeldung& r, const webspace::Hochladewahl& w) {
        return webspace::Hochladen(ordner, e, z, losung, jahr, r, w);
    };
    // Today's local date is read when the check runs, which is on the worker after the upload has
    // finished.
    d.ansichtPruefen = [](const std::string& internetadresse, const std::string& jahr) {
        return webspace::AnsichtPruefen(internetadresse, jahr, webspace::HeuteOrtszeit());
    };
    d.schluesselLesen = plattform::SchluesselbundLesen;
    d.schluesselSchreiben = plattform::SchluesselbundSchreiben;
    d.schluesselLoeschen = plattform::SchluesselbundLoeschen;
    return d;
}

// SchluesseldateiWaehlen is a replaceable member so the file dialog can be swapped out;
// DontResolveSymlinks keeps the path as the user picked it. Aufbauen must come before Laden, which
// fills the widgets it creates.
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
        // The upload's progress callback returns !abbrechen_, so an upload can stop at its next
        // callback; disconnect keeps the finished handler, which touches this dialog, from
        // running, and wait blocks until the worker has returned.
        abbrechen_ = true;
        faden_->disconnect(this);
        faden_->wait();
        delete faden_;
        faden_ = nullptr;
    }
}

// The grid has three columns: captions, fields, and an optional button beside a field; zeile
// counts rows as reihe adds them.
void Webspacedialog::Aufbauen()
{
    auto* raster = new QGridLayout;
    int zeile = 0;
    // A caption with its Alt letter and the control it names, on a row of its own.
    const auto reihe = [&](const QString& text, QWidget* feld, QWidget* daneben = nullptr) {
        auto* label = new QLabel(text, this);
        Benennen(label, feld);
        // Beside the first line of a taller field.
        raster->addWidget(label, zeile, 0,
                          qobject_cast<QPlainTextEdit*>(feld) ? Qt::AlignTop : Qt::Alignment());
        // Without a widget beside it the field spans columns 1 and 2, so all fields end at the
        // same right edge.
        raster->addWidget(feld, zeile, 1, 1, daneben ? 1 : 2);
        if (daneben) {
            raster->addWidget(daneben, zeile, 2);
        }
        ++zeile;
        // Returned so a caption can be kept and greyed out later, as the key file's is.
        return label;
    };

    protokoll_ = new QComboBox(this);
    protokoll_->setObjectName(QStringLiteral("WebspaceProtokoll"));
    for (const auto& [protokoll, text] :
         {std::pair{webspace::Protokoll::Sftp, "SFTP (sftp://)"},
          std::pair{webspace::Protokoll::Ftps, "FTP mit TLS, verschlüsselt (ftps://)"},
          std::pair{webspace::Protokoll::Ftp, "FTP, unverschlüsselt (ftp://)"},
          std::pair{webspace::Protokoll::Davs, "WebDAV über HTTPS, verschlüsselt (davs://)"},
          std::pair{webspace::Protokoll::Dav, "WebDAV, unverschlüsselt (dav://)"}}) {
        // The protocol is stored as int item data; currentData and findData rely on it, so the
        // order of entries only decides what the list shows.
        protokoll_->addItem(QString::fromUtf8(text), static_cast<int>(protokoll));
    }
    protokoll_->setToolTip(QStringLiteral(
        "Wie Ihr Anbieter das Hochladen anbietet. SFTP, FTP mit TLS (FTPS, FTPES) und WebDAV "
        "über HTTPS verschlüsseln das Passwort."));
    reihe(QStringLiteral("&Protokoll:"), protokoll_);

    server_ = new QLineEdit(this);
    server_->setObjectName(QStringLiteral("WebspaceServer"));
    server_->setPlaceholderText(QStringLiteral("z.\u00A0B. web.example.org"));
    // About 48 characters wide, enough for a typical host name without scrolling.
    server_->setMinimumWidth(server_->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 48);
    server_->setToolTip(
        QStringLiteral("Der Name des Servers aus den Zugangsdaten Ihres Anbieters. Eine ganze "
                       "Adresse wie sftp://benutzer@server/ordner hier eingefügt füllt alle "
                       "Felder."));
    reihe(QStringLiteral("&Server:"), server_);

    port_ = new QSpinBox(this);
    port_->setObjectName(QStringLiteral("WebspacePort"));
    // 0 is the minimum and so shows the special value text "Standard (…)" that AdresseGeaendert
    // sets to the protocol's usual port.
    port_->setRange(0, 65535);
    port_->setToolTip(QStringLiteral(
        "Nur wenn Ihr Anbieter einen Port nennt; sonst gilt der übliche des Protokolls."));
    reihe(QStringLiteral("Po&rt:"), port_);

    benutzer_ = new QLineEdit(this);
    benutzer_->setObjectName(QStringLiteral("WebspaceBenutzer"));
    benutzer_->setToolTip(
        QStringLiteral("Der Benutzername für den Webspace, wie der Anbieter ihn nennt."));
    reihe(QStringLiteral("&Benutzer:"), benutzer_);

    passwort_ = new QLineEdit(this);
    passwort_->setObjectName(QStringLiteral("WebspacePasswort"));
    passwort_->setEchoMode(QLineEdit::Password);
    passwort_->setToolTip(QStringLiteral("Bei SFTP mit Schlüsseldatei leer lassen."));
    reihe(QStringLiteral("Pass&wort:"), passwort_);

    schluesseldatei_ = new QLineEdit(this);
    schluesseldatei_->setObjectName(QStringLiteral("WebspaceSchluesseldatei"));
    schluesseldatei_->setPlaceholderText(
        QStringLiteral("Standard: ~/.ssh/id_ed25519 oder ~/.ssh/id_rsa"));
    schluesseldatei_->setToolTip(QStringLiteral(
        "Nur für SFTP: der private Schlüssel. Leer: ~/.ssh/id_ed25519 oder ~/.ssh/id_rsa, "
        "sonst das Passwort."));
    durchsuchen_ = new QPushButton(QStringLiteral("&Durchsuchen…"), this);
    durchsuchen_->setObjectName(QStringLiteral("WebspaceDurchsuchen"));
    durchsuchen_->setAccessibleName(QStringLiteral("Schlüsseldatei wählen"));
    connect(durchsuchen_, &QPushButton::clicked, this, [this] {
        // Starts in the key file named so far, else in ~/.ssh; an empty answer (a cancelled
        // dialog) leaves the field unchanged. The path is shown with native separators and
        // converted back in Aktuell.
        QString start = schluesseldatei_->text().trimmed();
        if (start.isEmpty()) {
            start = QDir::home().filePath(QStringLiteral(".ssh"));
        }
        const QString datei = SchluesseldateiWaehlen ? SchluesseldateiWaehlen(start) : QString();
        if (!datei.isEmpty()) {
            schluesseldatei_->setText(QDir::toNativeSeparators(datei));
        }
    });
    schluesselLabel_ = reihe(QStringLiteral("Sch&lüsseldatei:"), schluesseldatei_, durchsuchen_);

    ordner_ = new QLineEdit(this);
    ordner_->setObjectName(QStringLiteral("WebspaceOrdner"));
    ordner_->setPlaceholderText(QStringLiteral("z.\u00A0B. /losung"));
    ordner_->setToolTip(QStringLiteral(
        "Der Ordner auf dem Webspace, in den die Internet-Losungen kommen; er wird angelegt, "
        "wenn es ihn noch nicht gibt. Bei FTP vom Ordner aus, in dem man nach der Anmeldung "
        "steht."));
    reihe(QStringLiteral("&Ordner:"), ordner_);

    adresse_ = new QLineEdit(this);
    adresse_->setObjectName(QStringLiteral("WebspaceAdresse"));
    // Filled only by AdresseGeaendert; its text is the address that is saved, used as the password
    // key and required by the test, upload and save buttons.
    adresse_->setReadOnly(true);
    adresse_->setPlaceholderText(QStringLiteral("entsteht aus den Feldern darüber"));
    adresse_->setToolTip(
        QStringLiteral("Die Adresse aus den Feldern darüber, wie vespera-cli webspace sie "
                       "nimmt. Zum Einfügen einer ganzen Adresse: das Feld „Server“."));
    reihe(QStringLiteral("&Adresse:"), adresse_);

    internetadresse_ = new QLineEdit(this);
    internetadresse_->setObjectName(QStringLiteral("WebspaceInternetadresse"));
    internetadresse_->setPlaceholderText(QStringLiteral("https://www.gemeinde.de/losung/"));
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
    reihe(QStringLiteral("Adresse im &Internet:"), internetadresse_, einbettung_);

    schluesselbundHinweis_ = new QLabel(this);
    schluesselbundHinweis_->setObjectName(QStringLiteral("WebspaceSchluesselbund"));
    schluesselbundHinweis_->setWordWrap(true);
    // The keyring hint has no caption of its own and sits under the fields in columns 1 and 2;
    // zeile++ keeps the rows after it below.
    raster->addWidget(schluesselbundHinweis_, zeile++, 1, 1, 2);

    fingerabdruck_ = new QLineEdit(this);
    fingerabdruck_->setObjectName(QStringLiteral("WebspaceFingerabdruck"));
    fingerabdruck_->setReadOnly(true);
    fingerabdruck_->setPlaceholderText(QStringLiteral("noch keiner bestätigt"));
    reihe(QStringLiteral("Vertrauter Fingerabdr&uck:"), fingerabdruck_);

    // Read-only text rather than a label: a screen reader reaches it with Tab and reads
    // it whole, and its text can be copied.
    ergebnis_ = new QPlainTextEdit(this);
    ergebnis_->setObjectName(QStringLiteral("WebspaceErgebnis"));
    ergebnis_->setReadOnly(true);
    ergebnis_->setTabChangesFocus(true);
    // Exactly four lines of text plus the frame and the document margin on both sides.
    ergebnis_->setFixedHeight(ergebnis_->fontMetrics().lineSpacing() * 4 +
                              2 * ergebnis_->frameWidth() +
                              static_cast<int>(2 * ergebnis_->document()->documentMargin()));
    reihe(QStringLiteral("Er&gebnis:"), ergebnis_);

    testen_ = new QPushButton(QStringLiteral("Verbindung &testen"), this);
    testen_->setObjectName(QStringLiteral("WebspaceTesten"));
    // With no year chosen the button shows no year; KnoepfeSetzen keeps it disabled and the
    // tooltip says why.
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
    // Every file again, whatever the list of what arrived says: for pages changed or
    // removed on the server by hand.
    allesHochladen_ = new QPushButton(QStringLiteral("Alles &neu hochladen"), this);
    allesHochladen_->setObjectName(QStringLiteral("WebspaceAllesHochladen"));
    allesHochladen_->setAccessibleName(
        umgebung_.jahr.isEmpty()
            ? QStringLiteral("Alles neu hochladen")
            : QStringLiteral("Internet-Losungen %1 ganz neu hochladen").arg(umgebung_.jahr));
    allesHochladen_->setToolTip(
        QStringLiteral("Sendet jede Datei des Jahres neu, auch die seit dem letzten "
                       "Hochladen unveränderten: wenn auf dem Webspace Seiten von Hand "
                       "gelöscht oder geändert wurden."));
    speichern_ = new QPushButton(QStringLiteral("Spei&chern"), this);
    speichern_->setObjectName(QStringLiteral("WebspaceSpeichern"));
    vergessen_ = new QPushButton(QStringLiteral("&Fingerabdruck vergessen"), this);
    vergessen_->setObjectName(QStringLiteral("WebspaceVergessen"));
    vergessen_->setToolTip(QStringLiteral(
        "Nur wenn Ihr Anbieter bestätigt, dass sich der Schlüssel oder das Zertifikat des "
        "Servers geändert hat."));
    schliessen_ = new QPushButton(QStringLiteral("Schließen"), this);
    schliessen_->setObjectName(QStringLiteral("WebspaceSchliessen"));
    connect(testen_, &QPushButton::clicked, this, &Webspacedialog::VerbindungTesten);
    connect(hochladen_, &QPushButton::clicked, this, [this] { Hochladen(); });
    connect(allesHochladen_, &QPushButton::clicked, this, [this] { Hochladen(true); });
    // The confirmation appears only on success; Pruefen and EinrichtungSichern have already
    // reported any failure in a message box.
    connect(speichern_, &QPushButton::clicked, this, [this] {
        if (Speichern()) {
            ErgebnisZeigen(QStringLiteral("Die Einstellungen wurden gespeichert."));
        }
    });
    connect(vergessen_, &QPushButton::clicked, this, &Webspacedialog::FingerabdruckVergessen);
    connect(schliessen_, &QPushButton::clicked, this, &Webspacedialog::reject);
    for (QPushButton* knopf : {durchsuchen_, einbettung_, testen_, hochladen_, allesHochladen_,
                               speichern_, vergessen_, schliessen_}) {
        // No button becomes the default by taking focus, so Return in a field presses none of
        // them.
        knopf->setAutoDefault(false);
    }

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(testen_);
    knoepfe->addWidget(hochladen_);
    knoepfe->addWidget(allesHochladen_);
    knoepfe->addWidget(speichern_);
    knoepfe->addWidget(vergessen_);
    knoepfe->addStretch(1);
    knoepfe->addWidget(schliessen_);

    auto* ganz = new QVBoxLayout(this);
    ganz->addLayout(raster);
    ganz->addStretch(1);
    ganz->addLayout(knoepfe);

    // The tab order follows the visual order of the rows and then the button row; each widget is
    // chained to the one before it.
    QWidget* folge[] = {protokoll_,       server_,        port_,      benutzer_,  passwort_,
                        schluesseldatei_, durchsuchen_,   ordner_,    adresse_,   internetadresse_,
                        einbettung_,      fingerabdruck_, ergebnis_,  testen_,    hochladen_,
                        allesHochladen_,  speichern_,     vergessen_, schliessen_};
    for (std::size_t i = 1; i < std::size(folge); ++i) {
        setTabOrder(folge[i - 1], folge[i]);
    }
    // Every field that goes into the address recomputes it on each change; the server field goes
    // through ServerGeaendert first to catch a pasted whole address.
    connect(protokoll_, &QComboBox::currentIndexChanged, this, &Webspacedialog::AdresseGeaendert);
    connect(server_, &QLineEdit::textChanged, this, &Webspacedialog::ServerGeaendert);
    connect(server_, &QLineEdit::editingFinished, this, [this] {
        // A whole address typed by hand is taken when editing ends, once its host is complete.
        if (server_->text().contains(QStringLiteral("://"))) {
            AdresseUebernehmen(server_->text());
        }
    });
    connect(port_, &QSpinBox::valueChanged, this, &Webspacedialog::AdresseGeaendert);
    for (QLineEdit* feld : {benutzer_, ordner_}) {
        connect(feld, &QLineEdit::textChanged, this, &Webspacedialog::AdresseGeaendert);
    }
}

void Webspacedialog::Laden()
{
    // With no saved setting gespeichert_ keeps its default values, and the fields start from
    // those.
    if (umgebung_.dienste.einrichtungLesen) {
        if (const std::optional<webspace::Einrichtung> e =
                umgebung_.dienste.einrichtungLesen(umgebung_.benutzerOrdner)) {
            gespeichert_ = *e;
        }
    }
    // A saved address is split back into the separate fields; only if that fails does its raw text
    // land in the server field.
    if (!AdresseUebernehmen(Q(gespeichert_.adresse))) {
        // Not readable even with a user name put in: shown in the server field as it is,
        // to be corrected there.
        server_->setText(Q(gespeichert_.adresse));
    }
    schluesseldatei_->setText(plattform::ZuQPfad(gespeichert_.schluesseldatei));
    internetadresse_->setText(Q(gespeichert_.internetadresse));

    // The password: from this session's memory, else from the keyring.
    const QString adresse = Q(gespeichert_.adresse);
    if (!adresse.isEmpty()) {
        // Session memory wins; the keyring only fills a field still empty.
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
    // Run once after all fields are set, since the blocked and programmatic changes above may not
    // all have refreshed the address, hint and buttons.
    AdresseGeaendert();
    // Where a user starts: the server (or a whole address pasted there), the user name
    // a saved target lacks, the password not kept.
    if (server_->text().trimmed().isEmpty()) {
        server_->setFocus();
    } else if (benutzer_->text().trimmed().isEmpty()) {
        benutzer_->setFocus();
    } else if (passwort_->text().isEmpty() && !IstSftp()) {
        passwort_->setFocus();
    }
}

// Returns false when the text cannot be read as an address; the fields then stay as they are. On
// success every address field is overwritten, with the user field kept only as described below.
bool Webspacedialog::AdresseUebernehmen(const QString& text)
{
    std::string adresse = text.trimmed().toStdString();
    QString hinweis;
    // A web address, as hosters print WebDAV's: the scheme that reaches the same server.
    for (const auto& [web, dav] :
         {std::pair{"https://", "davs://"}, std::pair{"http://", "dav://"}}) {
        if (adresse.starts_with(web)) {
            adresse = dav + adresse.substr(std::string_view(web).size());
            hinweis = QStringLiteral("Die Adresse mit %1 wurde als WebDAV-Adresse (%2) "
                                     "übernommen.")
                          .arg(QString::fromLatin1(web), QString::fromLatin1(dav));
        }
    }
    std::string fehler;
    std::optional<webspace::Ziel> ziel = webspace::ZielLesen(adresse, fehler);
    // Hosters often name the user apart from the address: read it with a stand-in.
    const auto trenner = adresse.find("://");
    const bool ohneBenutzer =
        trenner != std::string::npos &&
        adresse.substr(trenner + 3, adresse.find('/', trenner + 3) - trenner - 3).find('@') ==
            std::string::npos;
    if (!ziel && ohneBenutzer) {
        // Parsed again with the user part NAME@ put in after the scheme; the user read back is
        // cleared, so an address without a user is accepted.
        ziel = webspace::ZielLesen(
            adresse.substr(0, trenner + 3) + "NAME@" + adresse.substr(trenner + 3), fehler);
        if (ziel) {
            ziel->benutzer.clear();
        }
    }
    if (!ziel) {
        return false;
    }
    {
        // Blocked so that setting the host does not fire ServerGeaendert and re-enter this method;
        // serverVorher_ is updated so the next paste is compared against the host, not the whole
        // address.
        const QSignalBlocker sperre(server_);
        server_->setText(Q(ziel->host));
        serverVorher_ = server_->text();
    }
    protokoll_->setCurrentIndex(protokoll_->findData(static_cast<int>(ziel->protokoll)));
    port_->setValue(ziel->port);
    // An address without a user leaves the user field as typed; one with a user part, even an
    // empty one, overwrites it.
    if (!ziel->benutzer.empty() || !ohneBenutzer) {
        benutzer_->setText(Q(ziel->benutzer));
    }
    ordner_->setText(Q(ziel->pfad));
    // Shown only when a web address was turned into a WebDAV one.
    if (!hinweis.isEmpty()) {
        ErgebnisZeigen(hinweis);
    }
    AdresseGeaendert();
    return true;
}

void Webspacedialog::ServerGeaendert()
{
    // A whole address pasted into the server field fills the fields at once; one typed
    // there is taken once it is finished (editingFinished), not while its host is half
    // typed.
    const QString text = server_->text();
    const QString schema = QStringLiteral("://");
    // True only when "://" appears in a text that did not have it before, as when a whole address
    // is pasted over a host.
    const bool eingefuegt = text.contains(schema) && !serverVorher_.contains(schema);
    serverVorher_ = text;
    // When nothing was pasted, or the pasted text cannot be read, only the address display and
    // buttons are refreshed.
    if (!eingefuegt || !AdresseUebernehmen(text)) {
        AdresseGeaendert();
    }
}

std::string Webspacedialog::AdresseAusFeldern() const
{
    const QString host = server_->text().trimmed();
    // An empty server gives an empty address, which disables testing, uploading and saving.
    if (host.isEmpty()) {
        return {};
    }
    webspace::Ziel ziel;
    ziel.protokoll = static_cast<webspace::Protokoll>(protokoll_->currentData().toInt());
    ziel.benutzer = benutzer_->text().trimmed().toStdString();
    ziel.host = host.toStdString();
    ziel.port = port_->value();
    QString ordner = ordner_->text().trimmed();
    // The folder always starts with '/': "losung" becomes "/losung", and an empty field becomes
    // "/".
    if (!ordner.startsWith(QLatin1Char('/'))) {
        ordner.prepend(QLatin1Char('/'));
    }
    ziel.pfad = ordner.toStdString();
    return webspace::Adresse(ziel);
}

bool Webspacedialog::IstSftp() const
{
    return protokoll_->currentData().toInt() == static_cast<int>(webspace::Protokoll::Sftp);
}

void Webspacedialog::AdresseGeaendert()
{
    adresse_->setText(Q(AdresseAusFeldern()));
    const auto protokoll = static_cast<webspace::Protokoll>(protokoll_->currentData().toInt());
    // The port spin box shows this text at 0, e.g. "Standard (22)" when the protocol's standard
    // port is 22.
    port_->setSpecialValueText(
        QStringLiteral("Standard (%1)").arg(webspace::ArtVon(protokoll).standardport));
    schluesselLabel_->setEnabled(IstSftp());
    // Taken from Aktuell, so the fingerprint shown disappears as soon as the fields name another
    // server than the saved one.
    fingerabdruck_->setText(Q(Aktuell().fingerabdruck));
    SchluesselbundHinweis();
    KnoepfeSetzen();
}

void Webspacedialog::ErgebnisZeigen(const QString& text)
{
    ergebnis_->setPlainText(text);
}

QString Webspacedialog::ErgebnisText() const
{
    return ergebnis_->toPlainText();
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
    // While a worker runs every input is disabled, so the fields cannot change under an action in
    // progress.
    const bool frei = !Laeuft();
    const bool adresse = !adresse_->text().isEmpty();
    for (QWidget* w : std::initializer_list<QWidget*>{protokoll_, server_, port_, benutzer_,
                                                      ordner_, passwort_, internetadresse_}) {
        w->setEnabled(frei);
    }
    const bool sftp = IstSftp();
    schluesseldatei_->setEnabled(frei && sftp);
    durchsuchen_->setEnabled(frei && sftp);
    testen_->setEnabled(frei && adresse);
    hochladen_->setEnabled(frei && adresse && !umgebung_.jahr.isEmpty());
    // Uploading everything needs exactly what a normal upload needs.
    allesHochladen_->setEnabled(hochladen_->isEnabled());
    speichern_->setEnabled(frei && adresse);
    // Only a fingerprint that is actually trusted for this server can be forgotten.
    vergessen_->setEnabled(frei && !Aktuell().fingerabdruck.empty());
}

webspace::Einrichtung Webspacedialog::Aktuell() const
{
    webspace::Einrichtung e;
    // The address is the one built from the fields, not the text the user typed.
    e.adresse = adresse_->text().toStdString();
    e.internetadresse = internetadresse_->text().trimmed().toStdString();
    // A key file is saved only for SFTP; other protocols save an empty path.
    if (IstSftp()) {
        e.schluesseldatei =
            plattform::ZuPfad(QDir::fromNativeSeparators(schluesseldatei_->text().trimmed()));
    }
    // Trust belongs to the server: another user or folder there keeps it.
    if (webspace::GleicherServer(e.adresse, gespeichert_.adresse)) {
        e.fingerabdruck = gespeichert_.fingerabdruck;
        // Both the trusted fingerprint and the permission for an unencrypted connection are
        // carried over only while the fields still name the saved server.
        e.unverschluesseltErlaubt = gespeichert_.unverschluesseltErlaubt;
    }
    // A permission given in Pruefen during this session counts at once for the same server, before
    // it has been saved.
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
    // Without a message callback every question answers Cancel, which each Yes/No question below
    // treats as No.
    return umgebung_.meldung ? umgebung_.meldung(this, anfrage) : QMessageBox::Cancel;
}

// Checks in order: the address can be read, the internet address if given is valid, and an
// unencrypted protocol is allowed or confirmed; the first failure reports, puts focus on the field
// concerned and returns false.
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
        // The field to correct: the missing one, else the server.
        (benutzer_->text().trimmed().isEmpty() && !server_->text().trimmed().isEmpty() ? benutzer_
                                                                                       : server_)
            ->setFocus();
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
        // Anything but Yes, including a missing message callback, stops the action.
        if (Melden(anfrage) != QMessageBox::Yes) {
            return false;
        }
        // Kept with this address once the setting is saved.
        unverschluesseltFuer_ = e.adresse;
    }
    return true;
}

// On a failed write gespeichert_ keeps the old setting and the user is told the folder it was
// meant to go to. On success the saved setting becomes this one.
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
        // The keyring is only touched while it is known to work; otherwise the password lived in
        // session memory alone.
        if (schluesselbundDa_ && umgebung_.dienste.schluesselLoeschen) {
            umgebung_.dienste.schluesselLoeschen(plattform::SchluesselbundSchluessel(alt));
        }
    }
    // Refreshes the fingerprint field and the buttons from the setting just saved.
    AdresseGeaendert();
    return true;
}

void Webspacedialog::PasswortSichern()
{
    // The password is stored under the address built from the fields, the same key Laden looks it
    // up by.
    const QString adresse = adresse_->text().trimmed();
    const QString passwort = passwort_->text();
    // Session memory always mirrors the field, so a later Laden in this session finds it even
    // without a keyring.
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
    // A failed keyring call switches to memory-only for the rest of the session and changes the
    // hint accordingly.
    if (antwort.status != plattform::Schluesselbundstatus::Ok) {
        // Kept in memory for this session instead.
        schluesselbundDa_ = false;
        SchluesselbundHinweis();
    }
}

bool Webspacedialog::Speichern()
{
    // Pruefen runs first because it may record the permission for an unencrypted connection that
    // Aktuell then includes in what is saved; the password is only stored after the setting was.
    if (!Pruefen() || !EinrichtungSichern(Aktuell())) {
        return false;
    }
    PasswortSichern();
    return true;
}

void Webspacedialog::FingerabdruckVergessen()
{
    // The rest of the current fields are saved along with the cleared fingerprint; nothing happens
    // when no fingerprint is trusted.
    webspace::Einrichtung e = Aktuell();
    if (e.fingerabdruck.empty()) {
        return;
    }
    e.fingerabdruck.clear();
    if (EinrichtungSichern(e)) {
        ErgebnisZeigen(QStringLiteral("Der Fingerabdruck wurde vergessen. Beim nächsten Verbinden "
                                      "zeigt der Server seinen und Sie entscheiden neu."));
    }
}

void Webspacedialog::VerbindungTesten()
{
    if (Laeuft() || !Pruefen()) {
        return;
    }
    // The setting, the password and the service are copied into the worker's lambda, so the worker
    // never reads the widgets.
    const webspace::Einrichtung e = Aktuell();
    const webspace::Zugang z = AktuellerZugang();
    auto testen = umgebung_.dienste.verbindungTesten;
    ErgebnisZeigen(QStringLiteral("Die Verbindung wird getestet…"));
    Starten(
        [testen, e, z] {
            return testen ? testen(e, z)
                          : webspace::Ergebnis{webspace::Ausgang::Fehler, {}, {}, 0, 0};
        },
        [this](const webspace::Ergebnis& ergebnis) {
            // The repeat action lets Auswerten run the test again after a new fingerprint has been
            // trusted.
            Auswerten(ergebnis, QStringLiteral("Verbindung testen"),
                      [this] { VerbindungTesten(); });
        });
}

void Webspacedialog::Hochladen(bool alles)
{
    if (Laeuft() || umgebung_.jahr.isEmpty() || !Pruefen()) {
        return;
    }
    // SFTP may log in with a key file, so only there may the password stay empty.
    if (passwort_->text().isEmpty() && !IstSftp()) {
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
            ErgebnisZeigen(QStringLiteral("Nichts hochgeladen."));
            return;
        }
    }
    const webspace::Einrichtung e = Aktuell();
    const webspace::Zugang z = AktuellerZugang();
    auto hochladen = umgebung_.dienste.hochladen;
    auto ansichtPruefen = umgebung_.dienste.ansichtPruefen;
    const fs::path benutzer = umgebung_.benutzerOrdner;
    const fs::path losung = umgebung_.losungPfad;
    // The worker writes the view check into this shared slot and Auswerten reads it through
    // ansicht_; the shared pointer keeps the slot alive for both.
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
    // Range 0 to 0 shows a busy bar until the first progress arrives. Auto close and reset are
    // off, so the dialog stays until the end handler deletes it.
    fortschrittsdialog_->setRange(0, 0);
    connect(fortschrittsdialog_, &QProgressDialog::canceled, this, [this] {
        // Cancelling only sets the flag; the worker stops when the library next calls the progress
        // callback and gets false back.
        abbrechen_ = true;
        ErgebnisZeigen(QStringLiteral("Das Hochladen wird abgebrochen…"));
    });
    fortschrittsdialog_->show();
    ErgebnisZeigen(QStringLiteral("%1 wird hochgeladen…").arg(umgebung_.jahr));

    // Called on the worker: keeps the newest progress and lets the window show it once
    // it gets to it, without piling up one event per file.
    webspace::Rueckmeldung rueckmeldung = [this](const webspace::Fortschritt& f) {
        {
            const std::lock_guard<std::mutex> sperre(fortschrittSperre_);
            fortschritt_ = f;
        }
        // exchange returns the old value, so only the first call since the last FortschrittZeigen
        // posts an event; later calls just overwrite fortschritt_.
        if (!fortschrittAusstehend_.exchange(true)) {
            QMetaObject::invokeMethod(this, &Webspacedialog::FortschrittZeigen,
                                      Qt::QueuedConnection);
        }
        // false asks the library to stop the upload.
        return !abbrechen_.load();
    };
    Starten(
        [this, hochladen, ansichtPruefen, benutzer, e, z, losung, jahr, rueckmeldung, ansicht,
         alles] {
            webspace::Hochladewahl wahl;
            wahl.alles = alles;
            webspace::Ergebnis ergebnis =
                hochladen ? hochladen(benutzer, e, z, losung, jahr, rueckmeldung, wahl)
                          : webspace::Ergebnis{webspace::Ausgang::Fehler, {}, {}, 0, 0};
            // Then the pages as readers get them, with no credentials, on this worker
            // too: a server that does not answer keeps the window free.
            if (ergebnis.ausgang == webspace::Ausgang::Ok && !e.internetadresse.empty() &&
                ansichtPruefen && !abbrechen_) {
                // Queued because the worker must not touch widgets; the window updates the label
                // when it gets to the event.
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
        [this, alles](const webspace::Ergebnis& ergebnis) {
            // The progress dialog goes before Auswerten shows its message boxes; the repeat action
            // passes the same "everything" choice on.
            delete fortschrittsdialog_;
            fortschrittsdialog_ = nullptr;
            Auswerten(ergebnis, QStringLiteral("Hochladen"), [this, alles] { Hochladen(alles); });
        });
}

void Webspacedialog::FortschrittZeigen()
{
    // Cleared before reading, so progress arriving while this runs posts a new event instead of
    // being lost.
    fortschrittAusstehend_ = false;
    webspace::Fortschritt f;
    {
        const std::lock_guard<std::mutex> sperre(fortschrittSperre_);
        f = fortschritt_;
    }
    // No drawing once the dialog is gone or cancelled, or while a call is already inside setValue,
    // which processes events and could reach this method again.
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
    // worker, which deletes the dialog: that end waits until setValue has returned.
    fortschrittsdialog_->setRange(0, 1000);
    zeigtFortschritt_ = true;
    fortschrittsdialog_->setValue(static_cast<int>(anteil * 1000.0));
    zeigtFortschritt_ = false;
    // The worker's end that arrived during setValue runs now, after setValue has returned.
    if (nachFortschritt_) {
        const std::function<void()> ende = std::move(nachFortschritt_);
        nachFortschritt_ = nullptr;
        ende();
    }
}

void Webspacedialog::Starten(std::function<webspace::Ergebnis()> arbeit,
                             std::function<void(const webspace::Ergebnis&)> dann)
{
    // Each run starts uncancelled; the shared result is written by the thread and read only after
    // it has finished.
    abbrechen_ = false;
    auto ergebnis = std::make_shared<webspace::Ergebnis>();
    faden_ = QThread::create([arbeit = std::move(arbeit), ergebnis] {
        // An exception from the work becomes a failed result, with its message when it is a
        // std::exception, so the end handler always gets an Ergebnis.
        try {
            *ergebnis = arbeit();
        } catch (const std::exception& fehler) {
            *ergebnis = {webspace::Ausgang::Fehler, {}, fehler.what(), 0, 0};
        } catch (...) {
            *ergebnis = {webspace::Ausgang::Fehler, {}, {}, 0, 0};
        }
    });
    // finished is emitted on the worker thread; with this dialog as context the handler runs
    // queued on the window's thread.
    connect(faden_, &QThread::finished, this, [this, ergebnis, dann = std::move(dann)] {
        // deleteLater because the handler runs in reaction to the thread's own signal.
        faden_->deleteLater();
        faden_ = nullptr;
        const auto ende = [this, ergebnis, dann] {
            KnoepfeSetzen();
            // A close asked for while the work ran closes the dialog now instead of showing the
            // result.
            if (schliessenNachEnde_) {
                delete fortschrittsdialog_;
                fortschrittsdialog_ = nullptr;
                QDialog::reject();
                return;
            }
            dann(*ergebnis);
        };
        // Inside the progress dialog's setValue the dialog must stay: the end follows once
        // setValue has returned.
        if (zeigtFortschritt_) {
            nachFortschritt_ = ende;
            return;
        }
        ende();
    });
    // faden_ is set before the buttons are updated and the thread started.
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

// The trust check comes first and may end the evaluation: a newly trusted fingerprint is saved and
// the action repeated, a rejected one reports and stops; only otherwise is the library's message
// shown and, after success, the setting and password saved. Beendet is emitted on each path except
// the repeat, which emits when it ends itself.
void Webspacedialog::Auswerten(const webspace::Ergebnis& ergebnis, const QString& titel,
                               const std::function<void()>& nochmal)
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
        // Selectable text lets the user copy the fingerprint from the question; the default answer
        // is No.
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
        // The repeat runs with the fingerprint now saved, so Aktuell hands it to the next
        // connection.
        if (EinrichtungSichern(e)) {
            nochmal();
            return;
        }
        ErgebnisZeigen(QStringLiteral("Der Fingerabdruck wurde nicht gespeichert; es wurde "
                                      "nichts übertragen."));
        emit Beendet(ergebnis);
        return;
    }
    if (entscheid.art == webspace::Vertrauensentscheid::Art::Ablehnen) {
        // A rejected server gets no view report, so the slot is dropped here.
        ansicht_.reset();
        ErgebnisZeigen(Q(entscheid.meldung));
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
    ErgebnisZeigen(meldung);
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
            ErgebnisZeigen(meldung + QLatin1Char('\n') + anfrage.zusatz);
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
    // Dropped so a later test shows no view report left from an earlier upload.
    ansicht_.reset();
    Melden(anfrage);
    emit Beendet(ergebnis);
}

void Webspacedialog::EinbettungKopieren()
{
    const std::string adresse = internetadresse_->text().trimmed().toStdString();
    std::string fehler;
    // Only a valid internet address goes into the lines; otherwise the library gets an empty
    // address and the message says the lines carry an example address.
    const bool bekannt = !adresse.empty() && webspace::InternetadresseGueltig(adresse, fehler);
    const QString zeilen = Q(webspace::Einbettungszeilen(bekannt ? adresse : std::string()));
    QGuiApplication::clipboard()->setText(zeilen);
    ErgebnisZeigen(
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
    // Escape and the close button both end up here while work runs; the dialog is then closed by
    // Starten's end handler once the worker has finished.
    if (Laeuft()) {
        // Closing cancels an upload and waits for the worker; a test ends by itself.
        abbrechen_ = true;
        schliessenNachEnde_ = true;
        ErgebnisZeigen(QStringLiteral("Wird beendet…"));
        return;
    }
    QDialog::reject();
}

bool Webspacedialog::event(QEvent* ereignis)
{
    const bool ergebnis = QDialog::event(ereignis);
    // After a layout request, the height that word-wrapped labels need at the current width
    // becomes the minimum height, and a shorter dialog grows to it, so the wrapped hint is not cut
    // off.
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
    // The window's close button cannot close the dialog under a running worker; it goes through
    // reject, which closes it once the work has ended.
    if (Laeuft()) {
        ereignis->ignore();
        reject();
        return;
    }
    QDialog::closeEvent(ereignis);
}

} // namespace vespera
