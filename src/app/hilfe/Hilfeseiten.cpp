/*
 * Builds main pages 3 and 4 onto the Bibeltext window: the terms of use, whose links react to the
 * pointer, and the help text with a topic tree, copy and print. The constructor creates every
 * control first, then installs HilfeUndNutzungLaden and HilfeEinrichten as the window's hooks, so
 * the window decides when files load and when the tree is built. Loading keeps the plain text of
 * both documents in textNutzung_ and textHilfe_; link lookup and the heading search work on these
 * copies. Tree node n is knoten_[n - 1]. AdresseOeffnen and DruckerWaehlen can be replaced, and
 * callers check them for emptiness.
 */
#include "Hilfeseiten.h"

#include "Bibeltext.h"
#include "Registerwahl.h"
#include "RtfFeld.h"
#include "Textumwandlung.h"

#include "hilfe/HilfeDateien.h"
#include "hilfe/HilfeThemen.h"
#include "hilfe/Nutzungsbedingungen.h"
#include "text/Text.h"

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>

namespace vespera {

namespace {

// Only whole-document printing is offered: page range, selection and current page are switched
// off, which matches Drucken. The result is true only when the dialog is accepted.
bool DruckerdialogZeigen(QPrinter& drucker, QWidget* eltern)
{
    QPrintDialog dialog(&drucker, eltern);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

// The window is the parent, so Qt deletes this object with it. Both pages are built before the
// hooks are set, so every control exists by the time the window calls either hook.
Hilfeseiten::Hilfeseiten(Bibeltext& fenster)
    : QObject(&fenster), AdresseOeffnen([](const QUrl& adresse) { QDesktopServices::openUrl(adresse); }),
      DruckerWaehlen(DruckerdialogZeigen), fenster_(fenster)
{
    setObjectName(QStringLiteral("Hilfeseiten"));
    NutzungsseiteAufbauen();
    HilfeseiteAufbauen();
    fenster_.HilfeUndNutzungLaden = [this] { HilfeUndNutzungLaden(); };
    fenster_.HilfeEinrichten = [this] { HilfeEinrichten(); };
}

void Hilfeseiten::NutzungsseiteAufbauen()
{
    QWidget* seite = fenster_.Karte(3);
    label14_ = new QLabel(QStringLiteral("Bitte lesen!"), seite);
    label14_->setObjectName(QStringLiteral("Label14"));
    fenster_.Platzieren(label14_, 0, 105, 11655, 240);

    rtfNutzung_ = new RtfFeld(seite);
    rtfNutzung_->setObjectName(QStringLiteral("RtfNutzung"));
    fenster_.Platzieren(rtfNutzung_, 0, 360, 11655, 7215);
    // The pointer the control had when it was built; NutzungMausBewegt restores it whenever the
    // pointer is not over a link.
    nutzungZeiger_ = rtfNutzung_->viewport()->cursor().shape();
    connect(rtfNutzung_, &RtfFeld::MausBewegt, this, &Hilfeseiten::NutzungMausBewegt);
    connect(rtfNutzung_, &RtfFeld::MausLosgelassen, this, &Hilfeseiten::NutzungMausLosgelassen);
}

void Hilfeseiten::HilfeseiteAufbauen()
{
    QWidget* seite = fenster_.Karte(4);
    label16_ = new QLabel(QStringLiteral("Hilfe zum Programm:"), seite);
    label16_->setObjectName(QStringLiteral("Label16"));
    fenster_.Platzieren(label16_, 0, 105, 7200, 240);

    rtfHilfe_ = new RtfFeld(seite);
    rtfHilfe_->setObjectName(QStringLiteral("RtfHilfe"));
    fenster_.Platzieren(rtfHilfe_, 0, 360, 7200, 7215);

    // The right column: the two buttons, then the topic tree.
    constexpr int kLinks = 7320;
    // The column runs from 7320 to the right edge at 11655, so kBreite is 4335; the help text ends
    // at 7200, leaving a gap of 120.
    constexpr int kBreite = 11655 - kLinks;
    command4_ = new QPushButton(QStringLiteral("Alles kopieren"), seite);
    command4_->setObjectName(QStringLiteral("Command4"));
    fenster_.Platzieren(command4_, kLinks, 360, kBreite, 375);
    connect(command4_, &QPushButton::clicked, this, &Hilfeseiten::AllesKopieren);

    command5_ = new QPushButton(QStringLiteral("Drucken"), seite);
    command5_->setObjectName(QStringLiteral("Command5"));
    fenster_.Platzieren(command5_, kLinks, 840, kBreite, 375);
    connect(command5_, &QPushButton::clicked, this, &Hilfeseiten::Drucken);

    label17_ = new QLabel(QStringLiteral("Inhalt:"), seite);
    label17_->setObjectName(QStringLiteral("Label17"));
    label17_->setToolTip(
        QStringLiteral("Klicken Sie mit der Maus in der Liste auf das gew\u00FCnschte Thema"));
    fenster_.Platzieren(label17_, kLinks, 1395, kBreite, 240);

    treeView1_ = new QTreeWidget(seite);
    treeView1_->setObjectName(QStringLiteral("TreeView1"));
    treeView1_->setHeaderHidden(true);
    treeView1_->setColumnCount(1);
    treeView1_->setRootIsDecorated(true);
    // The indent of 180 is converted to pixels with the window's horizontal scale.
    treeView1_->setIndentation(TwipsZuPixel(180, fenster_.TwipsProPixelX()));
    // Long topics scroll sideways rather than being cut short.
    treeView1_->setTextElideMode(Qt::ElideNone);
    treeView1_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    treeView1_->header()->setStretchLastSection(false);
    fenster_.Platzieren(treeView1_, kLinks, 1635, kBreite, 5940);
    // The tree always stays fully open.
    connect(treeView1_, &QTreeWidget::itemCollapsed, treeView1_,
            [this](QTreeWidgetItem* knoten) { treeView1_->expandItem(knoten); });
    // Only a mouse click shows a topic; moving the current item with the keys does not.
    connect(treeView1_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* knoten) { KnotenGeklickt(knoten); });
}

void Hilfeseiten::HilfeUndNutzungLaden()
{
    // Both controls are emptied first, so each load starts from an empty control.
    rtfNutzung_->Leeren();
    rtfHilfe_->Leeren();
    // Both files come from the help folder under the program folder.
    const auto ordner = fenster_.Ordnerpfade().ProgPfad / HilfeOrdner;
    rtfHilfe_->DateiLaden(ordner / HilfeDatei);
    rtfNutzung_->DateiLaden(ordner / NutzungDatei);

    // The terms keep their markers here; on screen each shows as a blank.
    textNutzung_ = rtfNutzung_->Klartext();
    // textNutzung_ is taken before the replacement, so link lookup still sees the markers. The
    // control shows a blank at each marker's offset, and since one character replaces one, every
    // offset stays aligned between the copy and the screen.
    for (const std::size_t offset : MarkenOffsets(textNutzung_)) {
        rtfNutzung_->ZeichenErsetzen(offset, ' ');
    }
    // The terms open at their start after loading.
    rtfNutzung_->CaretSetzen(0);
    // ThemaZeigen searches this copy for headings.
    textHilfe_ = rtfHilfe_->Klartext();
}

void Hilfeseiten::HilfeEinrichten()
{
    // clear() deletes the items, so knoten_ is emptied too and holds no pointers to them.
    treeView1_->clear();
    knoten_.clear();
    QFont fett = treeView1_->font();
    fett.setBold(true);
    for (const HilfeThema& thema : HilfeThemen()) {
        auto* knoten = new QTreeWidgetItem(QStringList{ZuQString(thema.text)});
        // A topic with eltern 0 is top-level and bold. Otherwise eltern is the 1-based number of
        // an earlier topic, so parents must come before their children; for example, eltern 3
        // attaches to knoten_[2].
        if (thema.eltern == 0) {
            knoten->setFont(0, fett);
            treeView1_->addTopLevelItem(knoten);
        } else {
            QTreeWidgetItem* eltern = knoten_[static_cast<std::size_t>(thema.eltern - 1)];
            eltern->addChild(knoten);
            eltern->setExpanded(true);
        }
        // Every node is appended in list order, which fixes the 1-based numbers used by
        // ThemaZeigen.
        knoten_.push_back(knoten);
    }
    // front() is taken unchecked, so HilfeThemen must give at least one topic.
    treeView1_->setCurrentItem(knoten_.front());
    treeView1_->scrollToItem(knoten_.front());
}

void Hilfeseiten::KnotenGeklickt(QTreeWidgetItem* knoten)
{
    // A linear search turns the item into its 1-based topic number; an item not found in knoten_
    // is ignored.
    const auto gefunden = std::find(knoten_.begin(), knoten_.end(), knoten);
    if (gefunden == knoten_.end()) {
        return;
    }
    ThemaZeigen(static_cast<int>(gefunden - knoten_.begin()) + 1);
}

void Hilfeseiten::ThemaZeigen(int index)
{
    // Numbers outside 1 to knoten_.size() are ignored, including any call before the tree is
    // built.
    if (index < 1 || index > static_cast<int>(knoten_.size())) {
        return;
    }
    // The node text is converted with ZuCp1252 and searched in textHilfe_ together with its index;
    // without a match the view stays where it was.
    const std::string text = ZuCp1252(knoten_[static_cast<std::size_t>(index - 1)]->text(0));
    if (const auto position = UeberschriftSuchen(textHilfe_, text, index)) {
        rtfHilfe_->ZeileObenZeigen(*position);
    }
}

void Hilfeseiten::NutzungMausBewegt(const QPoint& punkt)
{
    // The link is cleared on every move, so a release after leaving a link opens nothing.
    nutzungLink_.reset();
    QWidget* flaeche = rtfNutzung_->viewport();
    if (const auto zeichen = rtfNutzung_->ZeichenAn(punkt)) {
        nutzungLink_ = NutzungsLinkUnterZeichen(textNutzung_, *zeichen);
    }
    // Over a link, the tooltip and the hand pointer are set only when they differ, to avoid
    // resetting them on each move over the same link.
    if (nutzungLink_) {
        const QString tooltip = ZuQString(NutzungsLinks()[*nutzungLink_].tooltip);
        if (rtfNutzung_->toolTip() != tooltip) {
            rtfNutzung_->setToolTip(tooltip);
        }
        if (flaeche->cursor().shape() != Qt::PointingHandCursor) {
            flaeche->setCursor(Qt::PointingHandCursor);
        }
        return;
    }
    flaeche->setCursor(nutzungZeiger_);
    rtfNutzung_->setToolTip(QString());
}

void Hilfeseiten::NutzungMausLosgelassen(Qt::MouseButton knopf)
{
    // Only a left-button release over the link found at the last move opens it, and only when an
    // opener is set.
    if (knopf != Qt::LeftButton || !nutzungLink_ || !AdresseOeffnen) {
        return;
    }
    AdresseOeffnen(QUrl(ZuQString(NutzungsLinks()[*nutzungLink_].adresse)));
}

void Hilfeseiten::AllesKopieren()
{
    // The wait cursor is shown while the clipboard is filled and removed at the end.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QClipboard* ablage = QApplication::clipboard();
    ablage->clear();
    auto* daten = new QMimeData;
    // The clipboard offers two forms: the control's RTF under text/rtf, and plain text.
    daten->setData(QStringLiteral("text/rtf"), QByteArray::fromStdString(rtfHilfe_->Rtf()));
    // Plain text with the line ends of this platform.
    QString klartext = ZuQString(rtfHilfe_->Klartext());
    // Each CRLF becomes LF; a lone CR is left as it is.
    klartext.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    daten->setText(klartext);
    ablage->setMimeData(daten);
    QApplication::restoreOverrideCursor();
}

void Hilfeseiten::Drucken()
{
    QPrinter drucker(QPrinter::HighResolution);
    // Nothing is printed when no chooser is set or the user cancels.
    if (!DruckerWaehlen || !DruckerWaehlen(drucker, &fenster_)) {
        return;
    }
    // The whole help, whatever part of it the user had selected.
    QTextCursor cursor = rtfHilfe_->textCursor();
    cursor.clearSelection();
    rtfHilfe_->setTextCursor(cursor);
    // The control's whole document goes to the printer chosen in the dialog.
    rtfHilfe_->document()->print(&drucker);
}

} // namespace vespera
