#pragma once

// What the window tests share: scripted answers to the message boxes, a window started in
// a test's program folder, files read whole, waiting with the event loop running, scripts
// run in a browser view, and the test program's main.

#include "hauptfenster/Hauptfenster.h"
#include "Testumgebung.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QString>
#include <QTest>
#include <QUrl>
#include <QVariant>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class QWebEngineView;

namespace vespera::test {

// How long a test waits for the browser to load a page or to show what it should.
constexpr int Wartezeit = 15000;

// Answers the window's message boxes from a script and keeps what they showed. When the
// script has no answer left, `vorgabe` gives one.
struct Meldungen {
    using Vorgabe = QMessageBox::StandardButton (*)(const MeldungsAnfrage&);

    // "Abbrechen" where the box offers it, else "OK": what closing the box would answer.
    static QMessageBox::StandardButton AbbrechenSonstOk(const MeldungsAnfrage& anfrage);
    // "Abbrechen" whatever the box offers.
    static QMessageBox::StandardButton ImmerAbbrechen(const MeldungsAnfrage& anfrage);

    explicit Meldungen(Vorgabe vorgabe = AbbrechenSonstOk) : vorgabe_(vorgabe) {}
    // The answering function holds on to this object, which therefore stays in place.
    Meldungen(const Meldungen&) = delete;
    Meldungen& operator=(const Meldungen&) = delete;

    Meldungsfunktion Funktion();

    std::vector<MeldungsAnfrage> gesehen;
    std::deque<QMessageBox::StandardButton> antworten;

private:
    Vorgabe vorgabe_;
};

// The folders of the test's program folder as the window gets them at start-up, chosen
// as main() chooses them, and 15 June 2026 as the window's date.
Startumgebung StartumgebungIn(const Testumgebung& umgebung);

// A window in the test's program folder, started and shown; null when the start failed.
std::unique_ptr<Hauptfenster> Gestartet(const Testumgebung& umgebung, Meldungsfunktion meldung);

// The control with the object name `name` below `wurzel` (the names of the original
// layout); null when there is none of that type.
template <class T>
T* Finden(const QObject& wurzel, const QString& name)
{
    return wurzel.findChild<T*>(name);
}
template <class T>
T* Finden(const QObject& wurzel, const char* name)
{
    return Finden<T>(wurzel, QString::fromLatin1(name));
}

// The whole file as it is on disk; empty when it cannot be read.
std::string DateiLesen(const std::filesystem::path& pfad);

// The full name of a saved look from the name the list shows.
std::string Voll(const std::string& sichtbar);

// The address of a shipped page in the System folder.
QUrl Systemseite(const Testumgebung& umgebung, const char* datei);

// Waits, with the event loop running, until `bedingung` holds; false after `ms`.
// (QTest::qWaitFor sleeps between its rounds, which slows the browser's replies down.)
template <typename Bedingung>
bool Warten(Bedingung bedingung, int ms = 10000)
{
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung()) {
        if (uhr.elapsed() > ms) {
            return false;
        }
        QTest::qWait(20);
    }
    return true;
}

// Runs a script in the view's top page and waits for its result; an invalid QVariant
// when none comes in time.
QVariant Skript(QWebEngineView* ansicht, const QString& skript);

enum class Browser { Ohne, Mit };

// Sets the platform up before the application exists: offscreen unless chosen otherwise,
// and, for a program with browser views, without the browser's sandbox and with shared
// GL contexts.
void PlattformVorbereiten(Browser browser);

// The body of a test program's main: runs the tests of `Test`.
template <class Test>
int TestsAusfuehren(int argc, char** argv, Browser browser = Browser::Mit)
{
    PlattformVorbereiten(browser);
    QApplication anwendung(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace vespera::test
