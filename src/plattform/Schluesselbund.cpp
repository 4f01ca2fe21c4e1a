/*
 * Each public call below builds a qtkeychain job for the service named by DesktopId, sets its key
 * and hands it to Ausfuehren. Ausfuehren starts the job and spins a local event loop until the
 * job's finished signal arrives. Its handler maps the job's error codes onto four statuses,
 * copying the text data only from a successful read and the keyring's error string for anything
 * but Ok. Deleting then turns a missing entry into Ok.
 */
#include "plattform/Schluesselbund.h"

#include "plattform/Anwendung.h"

#include <QEventLoop>

#include <qt6keychain/keychain.h>

namespace vespera::plattform {

namespace {

// Starts `job` and waits for its end; the job deletes itself afterwards.
Schluesselbundantwort Ausfuehren(QKeychain::Job& job)
{
    // The callers allocate each job with new and never delete it; auto-delete leaves that to the
    // job once it has finished.
    job.setAutoDelete(true);
    job.setInsecureFallback(false); // never a plain file
    Schluesselbundantwort antwort;
    QEventLoop schleife;
    // The handler captures antwort and schleife by reference; both stay alive because exec below
    // does not return before quit is called here.
    QObject::connect(&job, &QKeychain::Job::finished, &schleife, [&](QKeychain::Job* fertig) {
        switch (fertig->error()) {
        case QKeychain::NoError:
            antwort.status = Schluesselbundstatus::Ok;
            // Only a read job carries text data; write and delete jobs fail the cast and leave
            // passwort empty.
            if (auto* lesen = qobject_cast<QKeychain::ReadPasswordJob*>(fertig)) {
                antwort.passwort = lesen->textData();
            }
            break;
        case QKeychain::EntryNotFound:
            antwort.status = Schluesselbundstatus::NichtGefunden;
            break;
        case QKeychain::NoBackendAvailable:
        case QKeychain::AccessDenied:
        case QKeychain::AccessDeniedByUser:
        case QKeychain::NotImplemented:
            antwort.status = Schluesselbundstatus::NichtVerfuegbar;
            break;
        default:
            antwort.status = Schluesselbundstatus::Fehler;
            break;
        }
        if (antwort.status != Schluesselbundstatus::Ok) {
            antwort.fehler = fertig->errorString();
        }
        schleife.quit();
    });
    job.start();
    // User input events are not delivered during the wait, while other events, among them the
    // job's own progress and its finished signal, still are.
    schleife.exec(QEventLoop::ExcludeUserInputEvents);
    return antwort;
}

QString Dienst()
{
    return QString::fromLatin1(DesktopId);
}

} // namespace

QString SchluesselbundSchluessel(const QString& adresse)
{
    // Trimming lets " x " and "x" share one entry, both giving "webspace:x"; inner spaces and case
    // are kept as given.
    return QStringLiteral("webspace:") + adresse.trimmed();
}

Schluesselbundantwort SchluesselbundLesen(const QString& schluessel)
{
    auto* job = new QKeychain::ReadPasswordJob(Dienst());
    job->setKey(schluessel);
    return Ausfuehren(*job);
}

Schluesselbundantwort SchluesselbundSchreiben(const QString& schluessel, const QString& passwort)
{
    auto* job = new QKeychain::WritePasswordJob(Dienst());
    job->setKey(schluessel);
    job->setTextData(passwort);
    return Ausfuehren(*job);
}

Schluesselbundantwort SchluesselbundLoeschen(const QString& schluessel)
{
    auto* job = new QKeychain::DeletePasswordJob(Dienst());
    job->setKey(schluessel);
    Schluesselbundantwort antwort = Ausfuehren(*job);
    // An absent entry already leaves the keyring as a delete wants it, so it counts as success and
    // the keyring's error text is dropped.
    if (antwort.status == Schluesselbundstatus::NichtGefunden) {
        antwort.status = Schluesselbundstatus::Ok;
        antwort.fehler.clear();
    }
    return antwort;
}

} // namespace vespera::plattform
