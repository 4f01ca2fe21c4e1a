#include "plattform/Arbeitsordner.h"

#include "plattform/Anwendung.h"
#include "plattform/Lieferliste.h"
#include "plattform/Sperre.h"

#include "preview/Beispielseiten.h"
#include "settings/Einstellungsdatei.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace fs = std::filesystem;

namespace vespera::plattform {

namespace {

// Files in System that are written while the program runs and never come from the
// program folder.
bool Laufzeitdatei(const QString& name)
{
    const QLatin1String einstellungen(Einstellungsdatei);
    return name == QLatin1String(BeispielLosungDatei) ||
           name == QLatin1String(BeispielKalenderDatei) ||
           name.startsWith(QLatin1String(Sperre::Dateiname)) ||
           name == QLatin1String(Lieferliste::Dateiname) ||
           (name.startsWith(einstellungen) && name != einstellungen);
}

// Files of the user's own: copied only when the user folder has none yet.
bool Benutzerdatei(const QString& name)
{
    return name == QLatin1String(Einstellungsdatei) || name.endsWith(QLatin1String(".wwo"));
}

// Whether files can be created in `ordner` (created when missing); tried for real,
// since permission bits say nothing about read-only mounts.
bool Beschreibbar(const QString& ordner)
{
    if (!QDir().mkpath(ordner)) {
        return false;
    }
    QTemporaryFile probe(QDir(ordner).filePath(QStringLiteral(".schreibprobe-XXXXXX")));
    return probe.open();
}

bool Kopieren(const QString& quelle, const QString& ziel)
{
    QFile ein(quelle);
    if (!ein.open(QIODevice::ReadOnly)) {
        return false;
    }
    QSaveFile aus(ziel);
    if (!aus.open(QIODevice::WriteOnly)) {
        return false;
    }
    char puffer[65536];
    for (;;) {
        const qint64 n = ein.read(puffer, sizeof puffer);
        if (n < 0) {
            aus.cancelWriting();
            return false;
        }
        if (n == 0) {
            break;
        }
        if (aus.write(puffer, n) != n) {
            aus.cancelWriting();
            return false;
        }
    }
    return aus.commit();
}

QString OrdnerFehler(const QString& ordner)
{
    return QStringLiteral("Der Benutzerordner \u00bb%1\u00ab kann nicht angelegt oder nicht "
                          "beschrieben werden.\nDort legt Vespera die Einstellungen, die "
                          "Vorschau und die eingelesenen Losungen ab.")
        .arg(QDir::toNativeSeparators(ordner));
}

// The name under which a new version of a shipped file lies beside the user's changed
// copy: "beisp.html" -> "beisp.neu.html".
QString NeueFassungName(const QString& name)
{
    const qsizetype punkt = name.lastIndexOf(QLatin1Char('.'));
    return punkt > 0 ? name.left(punkt) + QStringLiteral(".neu") + name.mid(punkt)
                     : name + QStringLiteral(".neu");
}

} // namespace

QString ZuQPfad(const fs::path& pfad) { return QString::fromStdString(pfad.string()); }

fs::path ZuPfad(const QString& pfad) { return fs::path(pfad.toStdString()); }

fs::path ProgrammOrdnerFinden(const fs::path& exeOrdner)
{
    std::error_code fehler;
    if (fs::is_directory(exeOrdner / "System", fehler) ||
        fs::is_directory(exeOrdner / "Hilfe", fehler)) {
        return exeOrdner;
    }
    const fs::path installiert = exeOrdner.parent_path() / "share" / "vespera";
    if (fs::is_directory(installiert, fehler)) {
        return installiert.lexically_normal();
    }
    return exeOrdner;
}

fs::path ProgrammOrdnerStandard()
{
    return ProgrammOrdnerFinden(ZuPfad(QCoreApplication::applicationDirPath()));
}

fs::path DatenOrdnerStandard()
{
    return ZuPfad(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

namespace {

QSettings Speicher()
{
    return QSettings(QString::fromLatin1(Organisation), QString::fromLatin1(Anwendungsname));
}

const QString AusgabeSchluessel = QStringLiteral("Ausgabe/Ordner");

} // namespace

fs::path AusgabeOrdnerStandard(const fs::path& datenOrdner)
{
    const QString gewaehlt = Speicher().value(AusgabeSchluessel).toString();
    return gewaehlt.isEmpty() ? LosungPfadZuDatenordner(datenOrdner) : ZuPfad(gewaehlt);
}

void AusgabeOrdnerMerken(const fs::path& ordner)
{
    auto speicher = Speicher();
    if (ordner.empty()) {
        speicher.remove(AusgabeSchluessel);
    } else {
        speicher.setValue(AusgabeSchluessel, ZuQPfad(ordner));
    }
}

const QString GeometrieSchluessel = QStringLiteral("Fenster/Geometrie");
const QString AusgabeformSchluessel = QStringLiteral("Ausgabe/Form");

QByteArray FenstergeometrieLesen()
{
    return Speicher().value(GeometrieSchluessel).toByteArray();
}

void FenstergeometrieMerken(const QByteArray& geometrie)
{
    auto speicher = Speicher();
    if (geometrie.isEmpty()) {
        speicher.remove(GeometrieSchluessel);
    } else {
        speicher.setValue(GeometrieSchluessel, geometrie);
    }
}

Ausgabeform AusgabeformLesen()
{
    const QString name = Speicher().value(AusgabeformSchluessel).toString();
    return AusgabeformAusName(name.toStdString()).value_or(Ausgabeform::Klassisch);
}

void AusgabeformMerken(Ausgabeform form)
{
    Speicher().setValue(AusgabeformSchluessel, QString::fromLatin1(AusgabeformName(form)));
}

fs::path BenutzerOrdner(const fs::path& datenOrdner)
{
    return datenOrdner / "Lumbra" / "Vespera";
}

QString BenutzerSystemEinrichten(const fs::path& programmSystem, const fs::path& benutzerOrdner,
                                 QStringList* hinweise)
{
    const QString zielOrdner = ZuQPfad(benutzerOrdner / "System");
    if (!Beschreibbar(zielOrdner)) {
        return OrdnerFehler(ZuQPfad(benutzerOrdner));
    }
    const QDir quelle(ZuQPfad(programmSystem));
    const QDir ziel(zielOrdner);
    Lieferliste liste = Lieferliste::Laden(benutzerOrdner / "System");
    const QMap<QString, Lieferung> vorher = liste.Eintraege();
    for (const QFileInfo& datei : quelle.entryInfoList(QDir::Files | QDir::Hidden)) {
        const QString name = datei.fileName();
        if (Laufzeitdatei(name)) {
            continue;
        }
        const QFileInfo vorhanden(ziel.filePath(name));
        if (vorhanden.exists() && Benutzerdatei(name)) {
            continue; // the user's looks and imported years are never replaced
        }
        // Decided by content, not by time: a copy still as delivered is replaced by a new
        // version; one the user changed stays, and the new version goes beside it.
        const QByteArray neu = DateiHash(datei.filePath());
        Lieferung& lieferung = liste.Eintraege()[name];
        if (!vorhanden.exists()) {
            if (!Kopieren(datei.filePath(), vorhanden.filePath())) {
                return OrdnerFehler(ZuQPfad(benutzerOrdner));
            }
            lieferung.geliefert = neu;
            continue;
        }
        const QByteArray vorhandenHash = DateiHash(vorhanden.filePath());
        if (vorhandenHash == neu) {
            lieferung.geliefert = neu;
            continue;
        }
        if (!lieferung.geliefert.isEmpty() && vorhandenHash == lieferung.geliefert) {
            if (!Kopieren(datei.filePath(), vorhanden.filePath())) {
                return OrdnerFehler(ZuQPfad(benutzerOrdner));
            }
            lieferung.geliefert = neu;
            continue;
        }
        const QString daneben = ziel.filePath(NeueFassungName(name));
        if (DateiHash(daneben) != neu && !Kopieren(datei.filePath(), daneben)) {
            return OrdnerFehler(ZuQPfad(benutzerOrdner));
        }
        if (lieferung.gemeldet != neu && hinweise) {
            hinweise->append(
                QStringLiteral("Die Datei \u201E%1\u201C in Ihrem Ordner wurde ge\u00E4ndert und bleibt, wie sie "
                               "ist. Die neue Fassung des Programms liegt daneben: \u201E%2\u201C.")
                    .arg(QDir::toNativeSeparators(vorhanden.filePath()), QDir::toNativeSeparators(daneben)));
        }
    }
    bool geaendert = false;
    for (auto it = liste.Eintraege().cbegin(); it != liste.Eintraege().cend(); ++it) {
        const auto alt = vorher.constFind(it.key());
        geaendert = geaendert || alt == vorher.cend() || alt->geliefert != it->geliefert ||
                    alt->gemeldet != it->gemeldet;
    }
    if (geaendert && !liste.Speichern()) {
        return OrdnerFehler(ZuQPfad(benutzerOrdner));
    }
    return {};
}

void LieferhinweiseGesagt(const fs::path& programmSystem, const fs::path& benutzerSystem)
{
    Lieferliste liste = Lieferliste::Laden(benutzerSystem);
    const QDir quelle(ZuQPfad(programmSystem));
    bool geaendert = false;
    for (auto it = liste.Eintraege().begin(); it != liste.Eintraege().end(); ++it) {
        const QString daneben = QDir(ZuQPfad(benutzerSystem)).filePath(NeueFassungName(it.key()));
        const QByteArray neu = DateiHash(quelle.filePath(it.key()));
        if (!neu.isEmpty() && it->gemeldet != neu && QFileInfo::exists(daneben) &&
            DateiHash(daneben) == neu) {
            it->gemeldet = neu;
            geaendert = true;
        }
    }
    if (geaendert) {
        liste.Speichern();
    }
}

bool Installiert(const fs::path& programmOrdner)
{
    const fs::path ordner = programmOrdner.lexically_normal();
    const fs::path name = ordner.has_filename() ? ordner : ordner.parent_path();
    return name.filename() == "vespera" && name.parent_path().filename() == "share";
}

Ordnerwahl ArbeitsordnerEinrichten(const fs::path& programmOrdner, const fs::path& datenOrdner,
                                   const fs::path& losungPfad)
{
    Ordnerwahl wahl;
    const fs::path losung =
        losungPfad.empty() ? LosungPfadZuDatenordner(datenOrdner) : losungPfad;

    Arbeitsordner arbeit;
    if (!Installiert(programmOrdner) && Beschreibbar(ZuQPfad(programmOrdner / "System"))) {
        arbeit.ordner = OrdnerEinrichten(programmOrdner, losung);
        wahl.ergebnis = arbeit;
        return wahl;
    }

    wahl.fehler = BenutzerSystemEinrichten(programmOrdner / "System", BenutzerOrdner(datenOrdner),
                                           &wahl.hinweise);
    if (!wahl.fehler.isEmpty()) {
        return wahl;
    }
    arbeit.ordner = OrdnerEinrichten(programmOrdner, losung);
    arbeit.ordner.SystemPfad = BenutzerOrdner(datenOrdner) / "System";
    arbeit.imBenutzerordner = true;
    wahl.ergebnis = arbeit;
    return wahl;
}

} // namespace vespera::plattform
