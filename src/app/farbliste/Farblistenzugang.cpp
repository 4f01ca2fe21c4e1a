/*
 * Gives screen readers the colour lists as lists of entries. A factory, installed once, gives each
 * list picture that sits in a Farbliste a list interface. That interface creates one entry
 * interface per row on first request, registers it with Qt and caches its id by entry number, so
 * the same entry always returns the same interface; its destructor deletes them all. Entries hold
 * a guarded pointer to the Farbliste and read name, tooltip, geometry and state from it on every
 * query, so they report invalid once it is gone. Farbliste::ZugangMelden sends events numbered the
 * same way as the entries here.
 */
#include "farbliste/Farblistenzugang.h"
#include "gemeinsam/Textumwandlung.h"

#include "farbliste/Farbliste.h"
#include "farbliste/Listenbild.h"

#include "text/Text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>

#include <map>

namespace vespera {

namespace {

// The picture's parent is the Farbliste; any other parent gives null.
Farbliste* ListeVon(QWidget* bild)
{
    return bild != nullptr ? qobject_cast<Farbliste*>(bild->parentWidget()) : nullptr;
}

// One entry of a list; entry n (0-based) shows index KleinsterIndex() + n.
class FarbeintragZugang : public QAccessibleInterface {
public:
    FarbeintragZugang(Farbliste* liste, int index) : liste_(liste), index_(index) {}

    // The QPointer turns null when the Farbliste is destroyed, which makes the entry invalid.
    bool isValid() const override { return !liste_.isNull(); }
    // An entry has no QObject of its own; everything it reports comes through liste_.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return liste_ ? liste_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return liste_ ? QAccessible::queryAccessibleInterface(liste_->BildP2()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text art) const override
    {
        if (!liste_) {
            return {};
        }
        const Farblistenlogik& logik = liste_->Logik();
        switch (art) {
        case QAccessible::Name:
            return ZuQString(logik.Eintragstext(index_));
        case QAccessible::Description:
            // Tooltip takes a y position in the picture, so the row's top edge is passed.
            return ZuQString(logik.Tooltip(logik.ZeileOben(index_)));
        default:
            return {};
        }
    }
    // Entries are read-only.
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!liste_) {
            return {};
        }
        QWidget* bild = liste_->BildP2();
        // The row in picture coordinates, the picture's full width and one row high, mapped to the
        // screen because rect() reports screen coordinates.
        const QRect zeile(0, liste_->Logik().ZeileOben(index_), bild->width(),
                          liste_->Zeilenhoehe());
        return QRect(bild->mapToGlobal(zeile.topLeft()), zeile.size());
    }

    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QAccessible::State state() const override
    {
        QAccessible::State zustand;
        if (!liste_) {
            zustand.invalid = true;
            return zustand;
        }
        zustand.selectable = true;
        zustand.focusable = true;
        const bool gewaehlt = liste_->Colorindex() == index_;
        zustand.selected = gewaehlt;
        zustand.focused = gewaehlt && liste_->BildP2()->hasFocus();
        // The row's top edge seen from the control, which is negative once the picture is
        // scrolled. A row at 36 with the picture at -54 and rows 18 high gives -18, and -18 + 18
        // <= 0 marks it offscreen.
        const int oben = liste_->Logik().ZeileOben(index_) + liste_->BildP2()->y();
        if (oben + liste_->Zeilenhoehe() <= 0 || oben >= liste_->SichtbareHoehe()) {
            zustand.offscreen = true;
        }
        return zustand;
    }

private:
    QPointer<Farbliste> liste_;
    int index_;
};

class FarblistenZugang : public QAccessibleWidget {
public:
    explicit FarblistenZugang(QWidget* bild) : QAccessibleWidget(bild, QAccessible::List) {}

    // Removes and deletes every entry interface this list registered.
    ~FarblistenZugang() override
    {
        for (const auto& [index, id] : eintraege_) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    QString text(QAccessible::Text art) const override
    {
        Farbliste* liste = ListeVon(widget());
        if (liste == nullptr) {
            return QAccessibleWidget::text(art);
        }
        switch (art) {
        case QAccessible::Name:
            return liste->Listenname();
        case QAccessible::Value:
        case QAccessible::Description:
            // The chosen colour, also when the reader asks the list itself.
            return ZuQString(liste->Logik().Eintragstext(liste->Colorindex()));
        default:
            return QAccessibleWidget::text(art);
        }
    }

    int childCount() const override
    {
        const Farbliste* liste = ListeVon(widget());
        // One entry per index from the kind's smallest index to GroessterIndex.
        return liste ? Farblistenlogik::GroessterIndex - liste->Logik().KleinsterIndex() + 1 : 0;
    }

    // Entries are made only when asked for; the cache is mutable because child is const.
    QAccessibleInterface* child(int n) const override
    {
        Farbliste* liste = ListeVon(widget());
        if (liste == nullptr || n < 0 || n >= childCount()) {
            return nullptr;
        }
        const auto gefunden = eintraege_.find(n);
        if (gefunden != eintraege_.end()) {
            return QAccessible::accessibleInterface(gefunden->second);
        }
        auto* eintrag = new FarbeintragZugang(liste, liste->Logik().KleinsterIndex() + n);
        // After registration Qt owns the entry until deleteAccessibleInterface releases it.
        eintraege_[n] = QAccessible::registerAccessibleInterface(eintrag);
        return eintrag;
    }

    int indexOfChild(const QAccessibleInterface* kind) const override
    {
        // Only entries already created can be found; any other interface gives -1.
        for (const auto& [n, id] : eintraege_) {
            if (QAccessible::accessibleInterface(id) == kind) {
                return n;
            }
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        Farbliste* liste = ListeVon(widget());
        if (liste == nullptr) {
            return nullptr;
        }
        // widget() is the picture, so the mapped y is in picture coordinates, as a mouse press
        // would give.
        const QPoint punkt = widget()->mapFromGlobal(QPoint(x, y));
        if (const auto index = liste->Logik().IndexBeiDruck(punkt.y())) {
            return child(*index - liste->Logik().KleinsterIndex());
        }
        return nullptr;
    }

    // The focused entry is the selected one, and only while the picture has the focus.
    QAccessibleInterface* focusChild() const override
    {
        Farbliste* liste = ListeVon(widget());
        if (liste == nullptr || !widget()->hasFocus()) {
            return nullptr;
        }
        return child(liste->Colorindex() - liste->Logik().KleinsterIndex());
    }

private:
    mutable std::map<int, QAccessible::Id> eintraege_;
};

// Qt asks every installed factory about every object that needs an interface, the
// browser engine's own objects included. Those come from a library built without C++
// type information, where dynamic_cast ends the program; the object is therefore
// recognised through Qt's meta-object system only.
QAccessibleInterface* ZugangFabrik(const QString& klasse, QObject* objekt)
{
    // Comparing the class name first keeps every other class, the browser's included, away from
    // qobject_cast.
    if (klasse != QLatin1String(Listenbild::staticMetaObject.className())) {
        return nullptr;
    }
    auto* bild = qobject_cast<Listenbild*>(objekt);
    // A picture outside a Farbliste gets Qt's default interface.
    if (bild != nullptr && ListeVon(bild) != nullptr) {
        return new FarblistenZugang(bild);
    }
    return nullptr;
}

} // namespace

void FarblistenzugangEinrichten()
{
    // The static is initialised only on the first call, so the factory is installed once however
    // many lists are built.
    static const bool eingerichtet = [] {
        QAccessible::installFactory(ZugangFabrik);
        return true;
    }();
    (void)eingerichtet;
}

} // namespace vespera
