#include "plattform/Sperre.h"

#include "system/Dateien.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vespera::plattform {

Sperre::Sperre(const std::filesystem::path& systemOrdner) : pfad_(Pfad(systemOrdner)) {}

Sperre::~Sperre()
{
    Freigeben();
}

// An advisory lock (flock) on the lock file: the file stays, the lock goes with the open
// file. The file is never removed, since a process that opened it just before would then
// lock a file no one else sees. A file another user made may only be readable: a lock
// on it works all the same, only the holder's number is not written then.
bool Sperre::Nehmen()
{
    if (datei_ >= 0) {
        return true;
    }
    bool beschreibbar = true;
    int fd = ::open(pfad_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0 && errno == EACCES) {
        beschreibbar = false;
        fd = ::open(pfad_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    }
    if (fd < 0) {
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    datei_ = fd;
    if (beschreibbar) {
        const std::string inhalt = std::to_string(::getpid()) + "\n" +
                                   QCoreApplication::applicationName().toStdString() + "\n";
        if (::ftruncate(fd, 0) == 0) {
            [[maybe_unused]] const ssize_t geschrieben =
                ::pwrite(fd, inhalt.data(), inhalt.size(), 0);
        }
    }
    return true;
}

void Sperre::Freigeben()
{
    if (datei_ >= 0) {
        ::flock(datei_, LOCK_UN);
        ::close(datei_);
        datei_ = -1;
    }
}

QString Sperre::Halter() const
{
    const Dateiinhalt inhalt = DateiLesen(pfad_, 4096);
    if (!inhalt.Gelesen()) {
        return {};
    }
    const QList<QByteArray> zeilen = QByteArray::fromStdString(inhalt.Bytes).split('\n');
    bool zahl = false;
    const qint64 prozess = zeilen.value(0).trimmed().toLongLong(&zahl);
    if (!zahl || prozess <= 0) {
        return {};
    }
    // The process's own program name (Linux); else the application name in the file.
    QFile name(QStringLiteral("/proc/%1/comm").arg(prozess));
    const QString programm = name.open(QIODevice::ReadOnly)
                                 ? QString::fromLocal8Bit(name.readAll()).trimmed()
                                 : QString::fromUtf8(zeilen.value(1)).trimmed();
    return programm.isEmpty() ? QStringLiteral("Prozess %1").arg(prozess)
                              : QStringLiteral("%1, Prozess %2").arg(programm).arg(prozess);
}

std::filesystem::path Sperre::Pfad(const std::filesystem::path& systemOrdner)
{
    return systemOrdner / Dateiname;
}

} // namespace vespera::plattform
