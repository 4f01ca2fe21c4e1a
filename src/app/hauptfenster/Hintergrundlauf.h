#pragma once

// A year run on a worker thread: the GUI thread goes on with its events (paints, moves,
// the window manager's requests) while the run writes. The run's calls to its front end
// reach the window on the GUI thread; a question blocks the worker until it is answered
// there. The worker touches no widget.

#include "generator/Frontend.h"
#include "generator/Jahreslauf.h"

#include <functional>
#include <string>

class QObject;

namespace vespera {

// What the run's front end calls do on the GUI thread.
struct Laufziel {
    std::function<Antwort(const std::string& text, Symbol symbol, Knoepfe knoepfe,
                          const std::string& titel)>
        meldung;
    std::function<void(int maximum)> sperren;
    std::function<void(int wert)> fortschritt;
    std::function<void()> entsperren;
};

// Runs `lauf` on a worker thread with a front end whose calls are carried out by `ziel`
// on the GUI thread, delivered as events to `empfaenger`, and waits for it in a local
// event loop. Called on the GUI thread; `empfaenger` must outlive the call. When the
// application quits during the run, the rest of the run gets no answers from the GUI
// (questions are cancelled, messages count as read) and the call waits for its end.
Laufergebnis ImHintergrundLaufen(QObject* empfaenger, Laufziel ziel,
                                 const std::function<Laufergebnis(Frontend&)>& lauf);

} // namespace vespera
