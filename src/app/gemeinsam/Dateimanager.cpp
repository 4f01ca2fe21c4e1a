/*
 * Opens a folder with xdg-open in the background and turns each kind of failure into a German
 * reason for a callback. It also builds the information box that shows a path the user can copy.
 * The process object lives on its own and deletes itself on whichever signal ends its run.
 */
#include "gemeinsam/Dateimanager.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>

namespace vespera {

void OrdnerOeffnenMitXdgOpen(const QString& ordner, QObject* kontext,
                             std::function<void(const QString& grund)> gescheitert)
{
    // No parent: the process object outlives the window, so that closing the window never
    // ends a file manager that xdg-open runs in the foreground. It deletes itself when done.
    auto* prozess = new QProcess;
    // The guard turns null once kontext is destroyed, so a process that ends after its window is
    // gone reports to no one; an empty callback is skipped as well.
    const QPointer<QObject> wache(kontext);
    auto melden = [wache, gescheitert = std::move(gescheitert)](const QString& grund) {
        if (wache && gescheitert) {
            gescheitert(grund);
        }
    };
    QObject::connect(prozess, &QProcess::errorOccurred, prozess,
                     [prozess, melden](QProcess::ProcessError fehler) {
                         // Only a failed start is handled here, because finished never follows it
                         // and the object must be deleted now. Other errors, such as a crash, are
                         // followed by finished, which does the deleting.
                         if (fehler == QProcess::FailedToStart) {
                             melden(QStringLiteral("xdg-open fehlt auf diesem Rechner (Paket "
                                                   "xdg-utils)."));
                             prozess->deleteLater();
                         }
                     });
    QObject::connect(prozess, &QProcess::finished, prozess,
                     [prozess, melden](int status, QProcess::ExitStatus art) {
                         // A crash reports that xdg-open was stopped early. A normal exit with a
                         // nonzero status, for example 3, names that status, and status 0 reports
                         // nothing.
                         if (art != QProcess::NormalExit) {
                             melden(QStringLiteral("xdg-open wurde beendet, bevor es den "
                                                   "Ordner öffnen konnte."));
                         } else if (status != 0) {
                             melden(QStringLiteral("xdg-open endete mit dem Status %1: kein "
                                                   "Dateimanager eingerichtet oder keiner, der "
                                                   "den Ordner öffnen kann.")
                                        .arg(status));
                         }
                         prozess->deleteLater();
                     });
    // All three streams go to the null device, so xdg-open cannot wait on input and its output
    // never reaches the program's terminal.
    prozess->setStandardInputFile(QProcess::nullDevice());
    prozess->setStandardOutputFile(QProcess::nullDevice());
    prozess->setStandardErrorFile(QProcess::nullDevice());
    // start returns at once, and the folder goes in as a single argument, so spaces in the path
    // need no quoting.
    prozess->start(QStringLiteral("xdg-open"), {ordner});
}

void OrdnerpfadMelden(
    const std::function<QMessageBox::StandardButton(const MeldungsAnfrage&)>& melden,
    const QString& text, const QString& pfad, const QString& grund)
{
    MeldungsAnfrage anfrage;
    anfrage.symbol = QMessageBox::Information;
    anfrage.titel = QStringLiteral("Internet-Losungen");
    anfrage.text = QStringLiteral("%1\n\n%2").arg(text, pfad);
    anfrage.zusatz = grund;
    anfrage.details = pfad;
    anfrage.textWaehlbar = true;
    // OK closes the box; Apply is shown as "Pfad kopieren". The path appears both in the
    // selectable text and in the details.
    anfrage.knoepfe = QMessageBox::Ok | QMessageBox::Apply;
    anfrage.knopftexte = {{QMessageBox::Apply, QStringLiteral("Pfad kopieren")}};
    // Only the returned button decides the clipboard, so a test that answers Apply sees the same
    // effect as a real click.
    if (melden(anfrage) == QMessageBox::Apply) {
        QGuiApplication::clipboard()->setText(pfad);
    }
}

} // namespace vespera
