#pragma once

// A second start of the program shows the window that runs already. The running window
// listens on a local socket whose name comes from the path of its lock, so that only a
// start that is refused by the same lock (same System folder, same user) reaches it.
// The second start connects, asks to be shown and ends.

#include <QObject>
#include <QString>

#include <filesystem>

class QLocalServer;

namespace vespera {

// The socket for the lock at `sperrPfad`: named after the user's id and a hash of the
// path, in the user's runtime folder (else beside the lock), never in a shared folder.
QString EinzelstartName(const std::filesystem::path& sperrPfad);

// The second start: asks the window listening under `name` to show itself. False when
// no window answered within `wartezeitMs`.
bool LaufendesFensterZeigen(const QString& name, int wartezeitMs = 2000);

// The running window's side: emits ZeigenVerlangt for every second start.
class Einzelstart : public QObject {
    Q_OBJECT
public:
    // Listens under `name`; a socket left behind by a killed process is replaced (the
    // caller holds the lock, so no other window uses the name).
    explicit Einzelstart(const QString& name, QObject* eltern = nullptr);

    bool Lauscht() const;

signals:
    void ZeigenVerlangt();

private:
    void Verbunden();

    QLocalServer* server_;
};

} // namespace vespera
