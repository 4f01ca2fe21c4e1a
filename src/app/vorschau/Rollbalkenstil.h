#pragma once

// The generated pages give their scroll-bar colours as the old scrollbar-*-color
// properties, which today's browser engines ignore. The preview browser alone adds a
// style sheet that maps the same colours onto the engine's own scroll-bar styling, so
// that a change on the scroll-bar page shows in the previews; the files stay as they are.

#include <QString>

class QWebEnginePage;

namespace vespera {

// Script text defining `vesperaRollbalken(document)`: reads the scrollbar-*-color
// declarations of the document's style elements and adds (or replaces, or removes) the
// mapped style sheet.
QString RollbalkenFunktion();

// Installs the script so that it runs in every frame of `seite` once its document is ready.
void RollbalkenstilEinrichten(QWebEnginePage* seite);

} // namespace vespera
