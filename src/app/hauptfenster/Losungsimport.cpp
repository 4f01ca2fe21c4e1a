/*
 * Imports a downloaded Losungen file into the year's data file. Importieren gets a path from the
 * DateiWaehlen hook and passes it to DateiImportieren. DateiImportieren reads and checks the whole
 * file, asks before replacing an existing or sample year, writes the file, and emits Importiert
 * only after a successful write. Every box goes through Melden, which fills a MeldungsAnfrage with
 * the fixed title and hands it to the page environment. A false result means the import stopped:
 * the file was invalid, the user declined, or the write failed.
 */
#include "hauptfenster/Losungsimport.h"

#include "gemeinsam/Textumwandlung.h"

#include "plattform/Arbeitsordner.h"

#include "import/LosungenImport.h"
#include "data/Beispieldaten.h"
#include "data/JahresdateiSchreiber.h"
#include "system/Ordner.h"
#include "text/Text.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include <filesystem>
#include <string>
#include <vector>

namespace vespera {

namespace fs = std::filesystem;

namespace {

// Title of every box this importer shows, and of its file dialog.
const QString Titel = QStringLiteral("Losungen importieren");

// The messages of the importer (Windows-1252) as lines, each with `vorsatz`.
QStringList Zeilen(const std::vector<std::string>& texte, const QString& vorsatz = {})
{
    // Each message is converted by ZuQString and prefixed; an empty input gives an empty list, so
    // callers must check before taking front().
    QStringList zeilen;
    for (const std::string& text : texte) {
        zeilen << vorsatz + ZuQString(text);
    }
    return zeilen;
}

} // namespace

Losungsimport::Losungsimport(Seitenumgebung umgebung, QObject* eltern)
    : QObject(eltern), umgebung_(std::move(umgebung))
{
    setObjectName(QStringLiteral("Losungsimport"));
    // The default chooser is a file dialog over the page's window, starting in the home folder and
    // limited to the three download forms; assigning another function later replaces it.
    DateiWaehlen = [this] {
        return QFileDialog::getOpenFileName(
            umgebung_.fenster, Titel, QDir::homePath(),
            QStringLiteral("Losungen-Download (*.zip *.xml *.txt)"));
    };
}

void Losungsimport::Importieren()
{
    // An unset chooser counts as a cancel, and an empty path imports nothing.
    const QString datei = DateiWaehlen ? DateiWaehlen() : QString();
    if (!datei.isEmpty()) {
        DateiImportieren(datei);
    }
}

bool Losungsimport::DateiImportieren(const QString& datei)
{
    const QString name = QFileInfo(datei).fileName();
    const LosungenImport import = LosungenAusDateiLesen(plattform::ZuPfad(datei));
    if (!import.Gueltig()) {
        QStringList fehler = Zeilen(import.Fehler);
        // An invalid import with no message still needs one line, because front() below must not
        // meet an empty list.
        if (fehler.isEmpty()) {
            fehler << QStringLiteral("Die Datei enthält keine Losungen.");
        }
        // The first problem in the box, all of them behind "Details".
        Melden(QMessageBox::Critical,
               QStringLiteral("Die Datei „%1“ wurde nicht importiert.").arg(name), fehler.front(),
               fehler.join(QLatin1Char('\n')));
        return false;
    }

    // The target name comes from the year found inside the file, not from the file's name: an
    // import whose Jahr is 2025 is written to JahresdateiName("2025") in the System folder.
    const std::string jahr = std::to_string(import.Jahr);
    const QString qjahr = QString::fromStdString(jahr);
    const fs::path ziel = umgebung_.ordner->SystemPfad / PfadAusCp1252(JahresdateiName(jahr));
    // The error code keeps the status check and the folder creation from throwing; a failed status
    // check reads as no existing file.
    std::error_code fehler;
    if (IstBeispieljahr(umgebung_.ordner->SystemPfad, jahr)) {
        // The shipped samples are meant to give way: Enter replaces them.
        if (Melden(QMessageBox::Question,
                   QStringLiteral("Für %1 sind bisher nur Beispieldaten mit erfundenen Texten "
                                  "vorhanden. Sollen sie durch die importierten Losungen ersetzt "
                                  "werden?")
                       .arg(qjahr),
                   QStringLiteral("Die Beispieltexte werden dabei ersetzt."), {},
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes) {
            return false;
        }
    } else if (fs::exists(fs::symlink_status(ziel, fehler)) &&
               Melden(QMessageBox::Question,
                      QStringLiteral(
                          "Die Losungen für %1 sind schon vorhanden. Sollen sie ersetzt werden?")
                          .arg(qjahr),
                      {}, {}, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
        return false;
    }
    // A failure here is not reported on its own; it shows up as the write failure below.
    fs::create_directories(umgebung_.ordner->SystemPfad, fehler);
    std::string schreibfehler;
    if (!JahresdateiSchreiben(ziel, import.Jahr, import.Tage, &schreibfehler)) {
        // The old file, if any, is left as it was.
        Melden(QMessageBox::Critical,
               QStringLiteral("Die Losungen für %1 konnten nicht gespeichert werden.").arg(qjahr),
               schreibfehler.empty() ? QDir::toNativeSeparators(plattform::ZuQPfad(ziel))
                                     : ZuQString(schreibfehler));
        return false;
    }
    // Listeners hear of the new year before the success box opens.
    emit Importiert(qjahr);

    const QString erfolg = QStringLiteral("Die Losungen für %1 wurden importiert.").arg(qjahr);
    // With one hint it stands alone under the success text; with two or more, the first is the
    // extra text and all of them go behind Details.
    if (import.Hinweise.empty()) {
        Melden(QMessageBox::Information, erfolg);
    } else {
        const QStringList hinweise = Zeilen(import.Hinweise, QStringLiteral("Hinweis: "));
        Melden(QMessageBox::Warning, erfolg, hinweise.front(),
               hinweise.size() > 1 ? hinweise.join(QLatin1Char('\n')) : QString());
    }
    return true;
}

// The defaults give a single OK button and no preset button; the answer is whatever the
// environment's Melden returns.
QMessageBox::StandardButton Losungsimport::Melden(QMessageBox::Icon symbol, const QString& text,
                                                  const QString& zusatz, const QString& details,
                                                  QMessageBox::StandardButtons knoepfe,
                                                  QMessageBox::StandardButton vorgabe) const
{
    MeldungsAnfrage anfrage;
    anfrage.vorgabe = vorgabe;
    anfrage.symbol = symbol;
    anfrage.text = text;
    anfrage.zusatz = zusatz;
    anfrage.details = details;
    anfrage.knoepfe = knoepfe;
    anfrage.titel = Titel;
    return umgebung_.Melden(anfrage);
}

} // namespace vespera
