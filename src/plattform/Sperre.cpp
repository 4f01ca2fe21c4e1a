#include "plattform/Sperre.h"

#include "plattform/Arbeitsordner.h"

#include <QFile>

namespace vespera::plattform {

Sperre::Sperre(const std::filesystem::path& systemOrdner) : datei_(ZuQPfad(Pfad(systemOrdner)))
{
    // A lock whose process is gone is stale at once, not only after 30 seconds.
    datei_.setStaleLockTime(0);
}

bool Sperre::Nehmen() { return datei_.tryLock(0); }

QString Sperre::Halter() const
{
    qint64 prozess = 0;
    QString rechner;
    QString anwendung;
    if (!datei_.getLockInfo(&prozess, &rechner, &anwendung) || prozess <= 0) {
        return {};
    }
    // The process's own program name (Linux); else the application name in the lock.
    QFile name(QStringLiteral("/proc/%1/comm").arg(prozess));
    QString programm = name.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(name.readAll()).trimmed() : anwendung;
    return programm.isEmpty() ? QStringLiteral("Prozess %1").arg(prozess)
                              : QStringLiteral("%1, Prozess %2").arg(programm).arg(prozess);
}

std::filesystem::path Sperre::Pfad(const std::filesystem::path& systemOrdner)
{
    return systemOrdner / Dateiname;
}

} // namespace vespera::plattform
