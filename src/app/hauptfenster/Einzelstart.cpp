#include "hauptfenster/Einzelstart.h"

#include "plattform/Arbeitsordner.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <unistd.h>

namespace vespera {

namespace {

// What the second start sends; anything else on the socket is ignored.
constexpr char Anfrage[] = "zeigen\n";
constexpr char Antwort[] = "ok\n";
// The longest line a client may send before it is cut off.
constexpr qint64 AnfrageHoechstens = 64;

} // namespace

QString EinzelstartName(const std::filesystem::path& sperrPfad)
{
    const QByteArray pfad = plattform::ZuQPfad(sperrPfad.lexically_normal()).toUtf8();
    const QByteArray hash =
        QCryptographicHash::hash(pfad, QCryptographicHash::Sha256).toHex().left(16);
    const QString name =
        QStringLiteral("vespera-%1-%2").arg(getuid()).arg(QString::fromLatin1(hash));
    // A full path in a folder where only this user can create names: the user's runtime
    // folder (Qt checks that it is the user's own, mode 0700), else the folder of the
    // lock. A bare name would lie in /tmp, where another user could take it first.
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (ordner.isEmpty()) {
        ordner = plattform::ZuQPfad(sperrPfad.parent_path());
    }
    return QDir(ordner).filePath(name);
}

bool LaufendesFensterZeigen(const QString& name, int wartezeitMs)
{
    QLocalSocket verbindung;
    verbindung.connectToServer(name);
    if (!verbindung.waitForConnected(wartezeitMs)) {
        return false;
    }
    verbindung.write(Anfrage, sizeof Anfrage - 1);
    if (!verbindung.waitForBytesWritten(wartezeitMs)) {
        return false;
    }
    // The answer says the window has the request; then the connection can go.
    while (verbindung.bytesAvailable() < static_cast<qint64>(sizeof Antwort - 1)) {
        if (!verbindung.waitForReadyRead(wartezeitMs)) {
            return false;
        }
    }
    return verbindung.readAll().startsWith(Antwort);
}

Einzelstart::Einzelstart(const QString& name, QObject* eltern)
    : QObject(eltern), server_(new QLocalServer(this))
{
    // Only this user may connect.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name)) {
        QLocalServer::removeServer(name);
        server_->listen(name);
    }
    connect(server_, &QLocalServer::newConnection, this, &Einzelstart::Verbunden);
}

bool Einzelstart::Lauscht() const
{
    return server_->isListening();
}

void Einzelstart::Verbunden()
{
    while (QLocalSocket* verbindung = server_->nextPendingConnection()) {
        connect(verbindung, &QLocalSocket::disconnected, verbindung, &QObject::deleteLater);
        // The request is one short line; more is never read into memory.
        verbindung->setReadBufferSize(AnfrageHoechstens);
        const auto lesen = [this, verbindung] {
            if (!verbindung->canReadLine()) {
                if (verbindung->bytesAvailable() >= AnfrageHoechstens) {
                    verbindung->disconnectFromServer();
                }
                return;
            }
            if (verbindung->readLine() == QByteArray(Anfrage)) {
                verbindung->write(Antwort, sizeof Antwort - 1);
                verbindung->flush();
                emit ZeigenVerlangt();
            }
            verbindung->disconnectFromServer();
        };
        connect(verbindung, &QLocalSocket::readyRead, this, lesen);
        // The request may be there already.
        lesen();
    }
}

} // namespace vespera
