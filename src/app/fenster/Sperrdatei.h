#pragma once

// The lock file that lets only one instance of the program run per user. The window
// program and the command line take the same file, so that neither writes the settings
// file while the other has it loaded.

#include <QDir>
#include <QStandardPaths>
#include <QString>

namespace vespera {

inline QString SperrdateiPfad()
{
    // Without XDG_RUNTIME_DIR (a bare terminal session) Qt would warn and invent a
    // folder; the temporary folder serves then.
    QString ordner;
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        ordner = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    }
    if (ordner.isEmpty() || !QDir(ordner).exists()) {
        ordner = QDir::tempPath();
    }
    return QDir(ordner).filePath(QStringLiteral("vespera.lock"));
}

} // namespace vespera
