#pragma once

// The window's browsers show pages the program wrote: their context menu keeps only what
// copies (text, a link's or an image's address, select all). Going back, reloading, saving
// or viewing the source would lose the preview or show the program's internals.

class QMenu;
class QWebEnginePage;
class QWebEngineView;

namespace vespera {

// Removes from `menue` every entry but the copying actions of `seite`, and the separators
// left at either end or doubled.
void BrowsermenueBeschraenken(QMenu& menue, QWebEnginePage& seite);

// The view's context menu from now on: the standard menu, restricted as above. The view
// is no Tab stop either: the keyboard passes over it to the controls.
void BrowserEinrichten(QWebEngineView* ansicht);

} // namespace vespera
