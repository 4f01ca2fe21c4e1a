#include "plattform/Arbeitsordner.h"

#include "plattform/Anwendung.h"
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

QString BenutzerSystemEinrichten(const fs::path& programmSystem, const fs::path& benutzerOrdner)
{
    const QString zielOrdner = ZuQPfad(benutzerOrdner / "System");
    if (!Beschreibbar(zielOrdner)) {
        return OrdnerFehler(ZuQPfad(benutzerOrdner));
    }
    const QDir quelle(ZuQPfad(programmSystem));
    const QDir ziel(zielOrdner);
    for (const QFileInfo& datei : quelle.entryInfoList(QDir::Files | QDir::Hidden)) {
        const QString name = datei.fileName();
        if (Laufzeitdatei(name)) {
            continue;
        }
        const QFileInfo vorhanden(ziel.filePath(name));
        const bool kopieren =
            !vorhanden.exists() ||
            (!Benutzerdatei(name) && vorhanden.lastModified() < datei.lastModified());
        if (kopieren && !Kopieren(datei.filePath(), vorhanden.filePath())) {
            return OrdnerFehler(ZuQPfad(benutzerOrdner));
        }
    }
    return {};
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

    wahl.fehler = BenutzerSystemEinrichten(programmOrdner / "System", BenutzerOrdner(datenOrdner));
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
