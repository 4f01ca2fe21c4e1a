/*
 * Decides whether the program works in its own folder or in the per-user folder, and keeps the
 * per-user folder's System in step with the shipped files. ArbeitsordnerEinrichten works in place
 * when the program folder is not an installation and its System accepts a probe file; otherwise
 * BenutzerSystemEinrichten copies the shipped files over. That copying is steered by a Lieferliste
 * that keeps, per file name, the hash last delivered and the hash already reported, and
 * LieferhinweiseGesagt later marks the reported notes. The rest reads and writes per-user choices
 * through QSettings under the organisation and application name, and converts between
 * std::filesystem paths and QString.
 */
#include "plattform/Arbeitsordner.h"

#include "plattform/Anwendung.h"
#include "plattform/Lieferliste.h"
#include "plattform/Sperre.h"

#include "preview/Beispielseiten.h"
#include "settings/Einstellungsdatei.h"
#include "system/Dateien.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include <cstdlib>

#include <unistd.h>

namespace fs = std::filesystem;

namespace vespera::plattform {

namespace {

// Files in System that are written while the program runs and never come from the
// program folder.
bool Laufzeitdatei(const QString& name)
{
    // A longer name that begins with the settings file's name counts as a runtime file; the
    // settings file itself does not, since Benutzerdatei handles it.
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
// since permission bits say nothing about read-only mounts. Paths stay the bytes they
// are: a folder name that is not UTF-8 is not altered on the way.
bool Beschreibbar(const fs::path& ordner)
{
    // A failure to create the folder is not checked here: mkstemp below then fails as well, and
    // that is what reports it.
    std::error_code fehler;
    fs::create_directories(ordner, fehler);
    // mkstemp replaces the trailing XXXXXX in place, so the name is built in a writable string;
    // the probe file is removed again at once.
    std::string muster = (ordner / ".schreibprobe-XXXXXX").string();
    const int fd = ::mkstemp(muster.data());
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    ::unlink(muster.c_str());
    return true;
}

// Shipped files are small; anything above this is not one of them.
constexpr std::uint64_t kLieferHoechstgroesse = 64u * 1024u * 1024u;

bool Kopieren(const fs::path& quelle, const fs::path& ziel)
{
    // The copy counts as done only when the read succeeded and the replacement reports Ok; the
    // target is replaced without a backup.
    const Dateiinhalt inhalt = DateiLesen(quelle, kLieferHoechstgroesse);
    return inhalt.Gelesen() && DateiErsetzen(ziel, inhalt.Bytes, Sicherung::Ohne).Ok;
}

QString OrdnerFehler(const fs::path& ordner)
{
    return QStringLiteral("Der Benutzerordner »%1« kann nicht angelegt oder nicht "
                          "beschrieben werden.\nDort legt Vespera die Einstellungen, die "
                          "Vorschau und die eingelesenen Losungen ab.")
        .arg(QDir::toNativeSeparators(ZuQPfad(ordner)));
}

// The name under which a new version of a shipped file lies beside the user's changed
// copy: "beisp.html" -> "beisp.neu.html".
fs::path NeueFassungName(const fs::path& name)
{
    // Only the last extension is split off: "a.tar.gz" becomes "a.tar.neu.gz", and "README"
    // becomes "README.neu".
    return name.stem().string() + ".neu" + name.extension().string();
}

} // namespace

QString ZuQPfad(const fs::path& pfad)
{
    // On POSIX, string() gives the path's bytes, and fromStdString reads them as UTF-8, so the
    // local 8-bit codec is never involved.
    return QString::fromStdString(pfad.string());
}

fs::path ZuPfad(const QString& pfad)
{
    return fs::path(pfad.toStdString());
}

fs::path ProgrammOrdnerFinden(const fs::path& exeOrdner)
{
    // One error_code serves all three checks; any error simply counts as "not a directory".
    std::error_code fehler;
    if (fs::is_directory(exeOrdner / "System", fehler) ||
        fs::is_directory(exeOrdner / "Hilfe", fehler)) {
        return exeOrdner;
    }
    // For an executable in /usr/local/bin this gives /usr/local/share/vespera.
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
    // Taken from the environment as bytes: a home folder whose name is not UTF-8 stays
    // that folder. A relative XDG_DATA_HOME is ignored, as the base-directory rules say.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') {
        return fs::path(xdg);
    }
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') {
        return fs::path(home) / ".local" / "share";
    }
    // Reached only when HOME is unset or not absolute; Qt's answer is turned into a path through
    // UTF-8.
    return ZuPfad(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

namespace {

QSettings Speicher()
{
    // A fresh QSettings object per call, but every call addresses the same per-user store, so a
    // value set through one is seen by the next.
    return QSettings(QString::fromLatin1(Organisation), QString::fromLatin1(Anwendungsname));
}

const QString AusgabeSchluessel = QStringLiteral("Ausgabe/Ordner");

} // namespace

fs::path AusgabeOrdnerStandard(const fs::path& datenOrdner)
{
    // An unset key gives an empty string, and with it the default below the data folder.
    const QString gewaehlt = Speicher().value(AusgabeSchluessel).toString();
    if (gewaehlt.isEmpty()) {
        return LosungPfadZuDatenordner(datenOrdner);
    }
    // "~" or "~/..." written into the settings by hand means the home folder, not a
    // folder named "~" below wherever the program was started.
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/' &&
        (gewaehlt == QLatin1String("~") || gewaehlt.startsWith(QLatin1String("~/")))) {
        // mid(2) drops the "~/": with HOME "/home/a", "~/x" gives "/home/a/x" and a bare "~" gives
        // "/home/a/". "~user" is not matched and stays a literal path.
        return fs::path(home) / ZuPfad(gewaehlt.mid(2));
    }
    return ZuPfad(gewaehlt);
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

const QString GemeindeSchluessel = QStringLiteral("Ausgabe/Gemeinde");

std::string GemeindeLesen()
{
    return Speicher().value(GemeindeSchluessel).toString().toStdString();
}

void GemeindeMerken(const std::string& name)
{
    if (name.empty()) {
        Speicher().remove(GemeindeSchluessel);
    } else {
        Speicher().setValue(GemeindeSchluessel, QString::fromStdString(name));
    }
}

fs::path BenutzerOrdner(const fs::path& datenOrdner)
{
    return datenOrdner / "Lumbra" / "Vespera";
}

QString BenutzerSystemEinrichten(const fs::path& programmSystem, const fs::path& benutzerOrdner,
                                 QStringList* hinweise)
{
    const fs::path zielOrdner = benutzerOrdner / "System";
    // Checked first, so an unwritable user folder yields a single message before anything is
    // copied; Beschreibbar also creates the folder.
    if (!Beschreibbar(zielOrdner)) {
        return OrdnerFehler(benutzerOrdner);
    }
    Lieferliste liste = Lieferliste::Laden(zielOrdner);
    // A copy of the entries as loaded, compared after the loop to decide whether the list needs
    // saving.
    const QMap<QString, Lieferung> vorher = liste.Eintraege();
    std::error_code e;
    // Iteration stops at the first error: a missing or unreadable program System just ends the
    // loop and is not reported as an error.
    for (fs::directory_iterator it(programmSystem, e); !e && it != fs::directory_iterator();
         it.increment(e)) {
        if (!it->is_regular_file(e)) {
            continue;
        }
        const fs::path quelle = it->path();
        const QString name = ZuQPfad(quelle.filename());
        if (Laufzeitdatei(name)) {
            continue;
        }
        const fs::path vorhanden = zielOrdner / quelle.filename();
        // symlink_status: a symbolic link counts as present even when its target is missing.
        const bool da = fs::exists(fs::symlink_status(vorhanden, e));
        if (da && Benutzerdatei(name)) {
            continue; // the user's looks and imported years are never replaced
        }
        // Decided by content, not by time: a copy still as delivered is replaced by a new
        // version; one the user changed stays, and the new version goes beside it.
        const QByteArray neu = DateiHash(quelle);
        // operator[] creates an empty entry for a name seen for the first time. Such an entry has
        // no delivered hash, so an existing copy that differs is treated as changed by the user.
        Lieferung& lieferung = liste.Eintraege()[name];
        if (!da) {
            if (!Kopieren(quelle, vorhanden)) {
                return OrdnerFehler(benutzerOrdner);
            }
            lieferung.geliefert = neu;
            continue;
        }
        // Three cases follow. If the copy equals the shipped file, only the hash is recorded. If
        // it equals what was last delivered, the user left it alone and it is replaced. Otherwise
        // the copy stays and the new version goes beside it.
        const QByteArray vorhandenHash = DateiHash(vorhanden);
        if (vorhandenHash == neu) {
            lieferung.geliefert = neu;
            continue;
        }
        if (!lieferung.geliefert.isEmpty() && vorhandenHash == lieferung.geliefert) {
            if (!Kopieren(quelle, vorhanden)) {
                return OrdnerFehler(benutzerOrdner);
            }
            lieferung.geliefert = neu;
            continue;
        }
        const fs::path daneben = zielOrdner / NeueFassungName(quelle.filename());
        // The file beside the copy is written only when its content differs from the new version,
        // so repeated starts do not copy it again.
        if (DateiHash(daneben) != neu && !Kopieren(quelle, daneben)) {
            return OrdnerFehler(benutzerOrdner);
        }
        // The note is given until LieferhinweiseGesagt records this version as said; with a null
        // list no note is added, but the file is still placed.
        if (lieferung.gemeldet != neu && hinweise) {
            hinweise->append(
                QStringLiteral("Die Datei „%1“ in Ihrem Ordner wurde geändert und bleibt, wie sie "
                               "ist. Die neue Fassung des Programms liegt daneben: „%2“.")
                    .arg(QDir::toNativeSeparators(ZuQPfad(vorhanden)),
                         QDir::toNativeSeparators(ZuQPfad(daneben))));
        }
    }
    bool geaendert = false;
    // A new entry, or a change in either hash, makes the list be saved; otherwise the list file is
    // left untouched.
    for (auto it = liste.Eintraege().cbegin(); it != liste.Eintraege().cend(); ++it) {
        const auto alt = vorher.constFind(it.key());
        geaendert = geaendert || alt == vorher.cend() || alt->geliefert != it->geliefert ||
                    alt->gemeldet != it->gemeldet;
    }
    if (geaendert && !liste.Speichern()) {
        return OrdnerFehler(benutzerOrdner);
    }
    return {};
}

void LieferhinweiseGesagt(const fs::path& programmSystem, const fs::path& benutzerSystem)
{
    // A note counts as said only when the file beside the user's copy has the same hash as the
    // program's current file; a missing program file gives an empty hash and is skipped.
    Lieferliste liste = Lieferliste::Laden(benutzerSystem);
    bool geaendert = false;
    for (auto it = liste.Eintraege().begin(); it != liste.Eintraege().end(); ++it) {
        const fs::path name = ZuPfad(it.key());
        const QByteArray neu = DateiHash(programmSystem / name);
        if (!neu.isEmpty() && it->gemeldet != neu &&
            DateiHash(benutzerSystem / NeueFassungName(name)) == neu) {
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
    // lexically_normal keeps a trailing separator as an empty last element: "/usr/share/vespera/."
    // becomes "/usr/share/vespera/", which has no filename, so its parent_path is checked.
    const fs::path ordner = programmOrdner.lexically_normal();
    const fs::path name = ordner.has_filename() ? ordner : ordner.parent_path();
    return name.filename() == "vespera" && name.parent_path().filename() == "share";
}

Ordnerwahl ArbeitsordnerEinrichten(const fs::path& programmOrdner, const fs::path& datenOrdner,
                                   const fs::path& losungPfad)
{
    Ordnerwahl wahl;
    const fs::path losung = losungPfad.empty() ? LosungPfadZuDatenordner(datenOrdner) : losungPfad;

    Arbeitsordner arbeit;
    // Not installed and its System writable: the program works in place, and the user folder is
    // never touched.
    if (!Installiert(programmOrdner) && Beschreibbar(programmOrdner / "System")) {
        arbeit.ordner = OrdnerEinrichten(programmOrdner, losung);
        wahl.ergebnis = arbeit;
        return wahl;
    }

    wahl.fehler = BenutzerSystemEinrichten(programmOrdner / "System", BenutzerOrdner(datenOrdner),
                                           &wahl.hinweise);
    // On error, ergebnis stays empty and fehler holds the message naming the user folder.
    if (!wahl.fehler.isEmpty()) {
        return wahl;
    }
    arbeit.ordner = OrdnerEinrichten(programmOrdner, losung);
    // SystemPfad is redirected to the user folder's System just prepared; ProgPfad remains the
    // program folder.
    arbeit.ordner.SystemPfad = BenutzerOrdner(datenOrdner) / "System";
    arbeit.imBenutzerordner = true;
    wahl.ergebnis = arbeit;
    return wahl;
}

} // namespace vespera::plattform
