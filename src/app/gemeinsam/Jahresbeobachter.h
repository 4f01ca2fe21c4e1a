#pragma once

// Watches a System folder for year data files that appear or disappear while the window
// runs (an import from the command line, a file copied in by hand) and reports the new
// year list. Changes that come in a burst (a file written through a temporary file and
// renamed) are reported once.

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <filesystem>
#include <string>
#include <vector>

namespace vespera {

class Jahresbeobachter : public QObject {
    Q_OBJECT
public:
    Jahresbeobachter(std::filesystem::path systemOrdner, QObject* eltern = nullptr);

    const std::vector<std::string>& Jahre() const { return jahre_; }

signals:
    // The list of years with a data file has changed.
    void JahreGeaendert(const std::vector<std::string>& jahre);

private:
    void Pruefen();

    std::filesystem::path systemOrdner_;
    QFileSystemWatcher beobachter_;
    QTimer verzoegerung_;
    std::vector<std::string> jahre_;
};

} // namespace vespera
