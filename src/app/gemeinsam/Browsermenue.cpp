/*
 * Cuts the page views' context menus down to the copying actions and keeps the views out of the
 * Tab order. BrowserEinrichten sets the focus policies and installs a filter for children the
 * browser adds later. On each context-menu request it builds the standard menu, passes it through
 * BrowsermenueBeschraenken and shows what is left.
 */
#include "gemeinsam/Browsermenue.h"

#include <QAction>
#include <QChildEvent>
#include <QMenu>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace vespera {

namespace {

// The browser makes the widget that shows the page only once it renders: each child of
// the view takes the focus by a click, never by Tab.
class KeinTabstopp : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::ChildAdded || ereignis->type() == QEvent::ChildPolished) {
            // Both ChildAdded and ChildPolished are caught, so a child gets ClickFocus whichever
            // event reaches the view first; the event is still passed on unchanged.
            if (auto* kind = qobject_cast<QWidget*>(static_cast<QChildEvent*>(ereignis)->child())) {
                kind->setFocusPolicy(Qt::ClickFocus);
            }
        }
        return QObject::eventFilter(objekt, ereignis);
    }
};

} // namespace

void BrowsermenueBeschraenken(QMenu& menue, QWebEnginePage& seite)
{
    const QWebEnginePage::WebAction erlaubt[] = {
        QWebEnginePage::Copy,
        QWebEnginePage::CopyLinkToClipboard,
        QWebEnginePage::CopyImageToClipboard,
        QWebEnginePage::CopyImageUrlToClipboard,
        QWebEnginePage::SelectAll,
    };
    // An entry is kept only if it is the same action object the page hands out for one of the
    // allowed web actions, so the match is by pointer and not by text.
    const auto zugelassen = [&](const QAction* aktion) {
        for (const QWebEnginePage::WebAction art : erlaubt) {
            if (seite.action(art) == aktion) {
                return true;
            }
        }
        return false;
    };
    for (QAction* aktion : menue.actions()) {
        if (!aktion->isSeparator() && !zugelassen(aktion)) {
            menue.removeAction(aktion);
        }
    }
    // Separators only between entries, one at a time.
    bool vorigerTrenner = true;
    // Starting as though a separator came before drops leading separators and every separator that
    // follows another. For example, [sep, Copy, sep, sep, SelectAll, sep] becomes [Copy, sep,
    // SelectAll, sep].
    for (QAction* aktion : menue.actions()) {
        if (aktion->isSeparator() && vorigerTrenner) {
            menue.removeAction(aktion);
            continue;
        }
        vorigerTrenner = aktion->isSeparator();
    }
    // The list is taken again because the loops above changed the menu; after them at most one
    // trailing separator can be left.
    const QList<QAction*> rest = menue.actions();
    if (!rest.isEmpty() && rest.back()->isSeparator()) {
        menue.removeAction(rest.back());
    }
}

void BrowserEinrichten(QWebEngineView* ansicht)
{
    // The view itself never takes focus, and its current direct children take it only by a click;
    // the filter covers the children created later.
    ansicht->setFocusPolicy(Qt::NoFocus);
    for (QWidget* kind : ansicht->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        kind->setFocusPolicy(Qt::ClickFocus);
    }
    ansicht->installEventFilter(new KeinTabstopp(ansicht));
    ansicht->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(ansicht, &QWidget::customContextMenuRequested, ansicht,
                     [ansicht](const QPoint& ort) {
                         // Only a request of the page itself has the menu's context.
                         if (!ansicht->lastContextMenuRequest()) {
                             return;
                         }
                         QMenu* menue = ansicht->createStandardContextMenu();
                         BrowsermenueBeschraenken(*menue, *ansicht->page());
                         menue->setAttribute(Qt::WA_DeleteOnClose);
                         // An empty menu is never shown, so WA_DeleteOnClose would never fire for
                         // it, and it is deleted here directly.
                         if (menue->isEmpty()) {
                             delete menue;
                             return;
                         }
                         menue->popup(ansicht->mapToGlobal(ort));
                     });
}

} // namespace vespera
