#pragma once

// A program folder of its own for each window test: a temporary folder with a copy of
// the build's System folder, a per-user data folder and a settings store beside it.

#include <QString>
#include <QTemporaryDir>

#include <filesystem>
#include <string>

namespace vespera::test {

class Testumgebung {
public:
    Testumgebung();

    bool Gueltig() const { return ordner_.isValid(); }
    QString ProgrammOrdner() const { return ordner_.filePath(QStringLiteral("programm")); }
    QString DatenOrdner() const { return ordner_.filePath(QStringLiteral("daten")); }
    QString KonfigOrdner() const { return ordner_.filePath(QStringLiteral("konfig")); }
    std::filesystem::path SystemPfad() const;
    std::filesystem::path LosungPfad() const;

    // Writes a year data file with sample texts for `jahr` into the System folder.
    bool JahresdateiAnlegen(int jahr) const;

private:
    QTemporaryDir ordner_;
};

} // namespace vespera::test
