/*
 * Builds a throwaway program installation for window tests. The constructor copies the build's
 * System folder, and the help folder when the build has one, into a temporary folder. It then
 * strips build leftovers and `.wwo` files, creates the data and config folders, and points
 * user-scope native QSettings at the config folder. The path helpers derive every location from
 * that one folder. JahresdateiAnlegen writes generated texts into the copied System folder, so it
 * only makes sense after construction succeeded.
 */
#include "Testumgebung.h"

#include "data/JahresdateiSchreiber.h"
#include "system/Ordner.h"
#include "text/Text.h"

#include <QDate>
#include <QDir>
#include <QSettings>

namespace vespera::test {

namespace fs = std::filesystem;

Testumgebung::Testumgebung()
{
    // Without a temporary folder nothing is created at all; callers check Gueltig() before
    // trusting any path.
    if (!ordner_.isValid()) {
        return;
    }
    const fs::path programm = ProgrammOrdner().toStdString();
    fs::create_directories(programm);
    fs::copy(VESPERA_SYSTEM_QUELLE, programm / "System", fs::copy_options::recursive);
    // Leftovers of the build's own runs are not part of what comes with the program.
    for (const char* datei : {"temp.html", "tempk.html", "ilOptions4.dat", "ilOptions3.dat"}) {
        // The error_code overload keeps a leftover that is not there from throwing.
        std::error_code fehler;
        fs::remove(programm / "System" / datei, fehler);
    }
    for (const auto& eintrag : fs::directory_iterator(programm / "System")) {
        if (eintrag.path().extension() == ".wwo") {
            // Unlike the leftovers above, this remove throws if it fails.
            fs::remove(eintrag.path());
        }
    }
    // The help and terms files, once the build has them.
    if (fs::is_directory(VESPERA_HILFE_QUELLE)) {
        fs::copy(VESPERA_HILFE_QUELLE, programm / "Hilfe", fs::copy_options::recursive);
    }
    QDir().mkpath(DatenOrdner());
    QDir().mkpath(KonfigOrdner());
    // Only settings objects created after this call use the config folder, so it has to run before
    // the program under test opens its settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, KonfigOrdner());
}

fs::path Testumgebung::SystemPfad() const
{
    return fs::path(ProgrammOrdner().toStdString()) / "System";
}

fs::path Testumgebung::LosungPfad() const
{
    return LosungPfadZuDatenordner(fs::path(DatenOrdner().toStdString()));
}

bool Testumgebung::JahresdateiAnlegen(int jahr) const
{
    // The day count follows the calendar: 2024 gives 366 records, 2023 gives 365.
    const int tage = QDate::isLeapYear(jahr) ? 366 : 365;
    std::vector<Tagesdatensatz> daten;
    for (int tag = 1; tag <= tage; ++tag) {
        const std::string nummer = std::to_string(tag);
        daten.push_back(
            {{"", "Losung des Tages " + nummer + " f\xFCr die Probe.", "Psalm " + nummer + ",1"},
             {"Jesus spricht:", "Lehrtext " + nummer + ".", "Johannes " + nummer + ",2"}});
    }
    // Returns the writer's result unchanged, so a failed write shows up as false.
    return JahresdateiSchreiben(SystemPfad() / PfadAusCp1252(JahresdateiName(std::to_string(jahr))),
                                jahr, daten);
}

} // namespace vespera::test
