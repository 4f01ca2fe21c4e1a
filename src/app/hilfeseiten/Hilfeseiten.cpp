/*
 * Builds the terms-of-use page and the help page onto two given page widgets and runs them: links
 * in the terms react to the pointer, and the help text has a topic tree, copy and print.
 * Placement, the program folder and the parent window come from the Seitenumgebung copied in the
 * constructor. HilfeUndNutzungLaden keeps the terms' plain text with its markers for link lookup,
 * and fills ueberschriften_, which ThemaZeigen searches. HilfeEinrichten fills knoten_ so that
 * topic n is knoten_[n - 1]. Clicks, key moves and Enter in the tree all pass through
 * KnotenGeklickt to ThemaZeigen.
 */
#include "hilfeseiten/Hilfeseiten.h"

#include "gemeinsam/Platzierung.h"
#include "hilfeseiten/RtfFeld.h"
#include "gemeinsam/Textumwandlung.h"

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
#include <QSignalBlocker>
#include <QTreeWidget>

#include <algorithm>

namespace vespera {

namespace {

// Only whole-document printing is offered, since page range, selection and current page are
// switched off; the result is true only when the dialog is accepted.
bool DruckerdialogZeigen(QPrinter& drucker, QWidget* eltern)
{
    QPrintDialog dialog(&drucker, eltern);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

// Every control becomes a child of the page widget it is placed on, and this object a child of
// eltern. The opener defaults to the desktop's URL handling and the chooser to the printer dialog;
// either can be replaced or emptied.
Hilfeseiten::Hilfeseiten(Seitenumgebung umgebung, QWidget* nutzung, QWidget* hilfe, QObject* eltern)
    : QObject(eltern),
      AdresseOeffnen([](const QUrl& adresse) { QDesktopServices::openUrl(adresse); }),
      DruckerWaehlen(DruckerdialogZeigen), umgebung_(std::move(umgebung))
{
    setObjectName(QStringLiteral("Hilfeseiten"));
    NutzungsseiteAufbauen(nutzung);
    HilfeseiteAufbauen(hilfe);
}

void Hilfeseiten::NutzungsseiteAufbauen(QWidget* seite)
{
    nutzungUeberschrift_ = new QLabel(QStringLiteral("Bitte lesen!"), seite);
    nutzungUeberschrift_->setObjectName(QStringLiteral("Label14"));
    umgebung_.platzierung.Platzieren(nutzungUeberschrift_, 0, 105, 11655, 240);

    rtfNutzung_ = new RtfFeld(seite);
    rtfNutzung_->setObjectName(QStringLiteral("RtfNutzung"));
    rtfNutzung_->setAccessibleName(QStringLiteral("Nutzungsbedingungen"));
    // Each heading is the buddy of the control it titles, and each control also gets its own
    // accessible name.
    nutzungUeberschrift_->setBuddy(rtfNutzung_);
    umgebung_.platzierung.Platzieren(rtfNutzung_, 0, 360, 11655, 7215);
    // The pointer the control had when it was built; it is restored whenever the pointer is not
    // over a link.
    nutzungZeiger_ = rtfNutzung_->viewport()->cursor().shape();
    connect(rtfNutzung_, &RtfFeld::MausBewegt, this, &Hilfeseiten::NutzungMausBewegt);
    connect(rtfNutzung_, &RtfFeld::MausLosgelassen, this, &Hilfeseiten::NutzungMausLosgelassen);
}

void Hilfeseiten::HilfeseiteAufbauen(QWidget* seite)
{
    hilfeUeberschrift_ = new QLabel(QStringLiteral("Hilfe zum Programm:"), seite);
    hilfeUeberschrift_->setObjectName(QStringLiteral("Label16"));
    umgebung_.platzierung.Platzieren(hilfeUeberschrift_, 0, 105, 7200, 240);

    rtfHilfe_ = new RtfFeld(seite);
    rtfHilfe_->setObjectName(QStringLiteral("RtfHilfe"));
    rtfHilfe_->setAccessibleName(QStringLiteral("Hilfe zum Programm"));
    hilfeUeberschrift_->setBuddy(rtfHilfe_);
    umgebung_.platzierung.Platzieren(rtfHilfe_, 0, 360, 7200, 7215);

    // The right column: the two buttons, then the topic tree.
    constexpr int kLinks = 7320;
    // The column runs from 7320 to the right edge at 11655, so kBreite is 4335, leaving a gap of
    // 120 after the help text, which ends at 7200.
    constexpr int kBreite = 11655 - kLinks;
    allesKopierenKnopf_ = new QPushButton(QStringLiteral("Alles kopieren"), seite);
    allesKopierenKnopf_->setObjectName(QStringLiteral("Command4"));
    umgebung_.platzierung.Platzieren(allesKopierenKnopf_, kLinks, 360, kBreite, 375);
    connect(allesKopierenKnopf_, &QPushButton::clicked, this, &Hilfeseiten::AllesKopieren);

    druckenKnopf_ = new QPushButton(QStringLiteral("Drucken"), seite);
    druckenKnopf_->setObjectName(QStringLiteral("Command5"));
    umgebung_.platzierung.Platzieren(druckenKnopf_, kLinks, 840, kBreite, 375);
    connect(druckenKnopf_, &QPushButton::clicked, this, &Hilfeseiten::Drucken);

    inhaltLabel_ = new QLabel(QStringLiteral("Inhalt:"), seite);
    inhaltLabel_->setObjectName(QStringLiteral("Label17"));
    inhaltLabel_->setToolTip(
        QStringLiteral("Klicken Sie mit der Maus in der Liste auf das gewünschte Thema"));
    umgebung_.platzierung.Platzieren(inhaltLabel_, kLinks, 1395, kBreite, 240);

    themen_ = new QTreeWidget(seite);
    themen_->setObjectName(QStringLiteral("TreeView1"));
    themen_->setAccessibleName(QStringLiteral("Inhalt"));
    // The tree's accessible description reuses the label's tooltip, so both say the same thing.
    themen_->setAccessibleDescription(inhaltLabel_->toolTip());
    inhaltLabel_->setBuddy(themen_);
    themen_->setHeaderHidden(true);
    themen_->setColumnCount(1);
    themen_->setRootIsDecorated(true);
    // The indent of 180 is converted to pixels by the placement's width scale.
    themen_->setIndentation(umgebung_.platzierung.BreiteInPixeln(180));
    // Long topics scroll sideways rather than being cut short.
    themen_->setTextElideMode(Qt::ElideNone);
    themen_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    themen_->header()->setStretchLastSection(false);
    umgebung_.platzierung.Platzieren(themen_, kLinks, 1635, kBreite, 5940);
    // The tree always stays fully open.
    connect(themen_, &QTreeWidget::itemCollapsed, themen_,
            [this](QTreeWidgetItem* knoten) { themen_->expandItem(knoten); });
    // Each of the three signals passes its item to KnotenGeklickt, which ignores a null item or
    // one not in knoten_.
    connect(themen_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* knoten) { KnotenGeklickt(knoten); });
    // Moving through the tree with the keys shows the topic as a click does, and so
    // does Enter on the current topic.
    connect(themen_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* knoten) { KnotenGeklickt(knoten); });
    connect(themen_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* knoten) { KnotenGeklickt(knoten); });
}

void Hilfeseiten::HilfeUndNutzungLaden()
{
    rtfNutzung_->Leeren();
    rtfHilfe_->Leeren();
    // Both files are read from the help folder under the program folder.
    const auto ordner = umgebung_.ordner->ProgPfad / HilfeOrdner;
    rtfHilfe_->DateiLaden(ordner / HilfeDatei);
    rtfNutzung_->DateiLaden(ordner / NutzungDatei);

    // The terms keep their markers here; on screen each shows as a blank.
    textNutzung_ = rtfNutzung_->Klartext();
    // textNutzung_ is taken before the replacement, so link lookup sees the markers. One character
    // replaces one, so every offset on screen still matches the stored text.
    for (const std::size_t offset : MarkenOffsets(textNutzung_)) {
        rtfNutzung_->ZeichenErsetzen(offset, ' ');
    }
    // The terms open at their start.
    rtfNutzung_->CaretSetzen(0);
    textHilfe_ = rtfHilfe_->Klartext();
    // Headings are found once per load in the help document and kept for ThemaZeigen, so each
    // reload refreshes them as well.
    ueberschriften_ = UeberschriftenFinden(rtfHilfe_->Dokument());
}

void Hilfeseiten::HilfeEinrichten()
{
    // Building the tree moves nothing in the help.
    const QSignalBlocker ohneSignale(themen_);
    // The blocker lasts until the function returns. It covers clear, each addition and
    // setCurrentItem on the first node, which would otherwise reach ThemaZeigen through
    // currentItemChanged.
    themen_->clear();
    knoten_.clear();
    QFont fett = themen_->font();
    fett.setBold(true);
    for (const HilfeThema& thema : HilfeThemen()) {
        auto* knoten = new QTreeWidgetItem(QStringList{ZuQString(thema.text)});
        // A topic with eltern 0 is top-level and bold. Otherwise eltern is the 1-based number of
        // an earlier topic, so parents must come first; for example, eltern 3 attaches to
        // knoten_[2].
        if (thema.eltern == 0) {
            knoten->setFont(0, fett);
            themen_->addTopLevelItem(knoten);
        } else {
            QTreeWidgetItem* eltern = knoten_[static_cast<std::size_t>(thema.eltern - 1)];
            eltern->addChild(knoten);
            eltern->setExpanded(true);
        }
        // Nodes are appended in list order, which fixes the 1-based numbering.
        knoten_.push_back(knoten);
    }
    // front() is taken unchecked, so HilfeThemen must give at least one topic.
    themen_->setCurrentItem(knoten_.front());
    themen_->scrollToItem(knoten_.front());
}

void Hilfeseiten::KnotenGeklickt(QTreeWidgetItem* knoten)
{
    // A linear search turns the item into its 1-based number; a null item or one not in knoten_
    // ends here.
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
    const std::string text = ZuCp1252(knoten_[static_cast<std::size_t>(index - 1)]->text(0));
    // The node text, converted with ZuCp1252, and its index are searched among the stored
    // headings; without a match the help stays where it was.
    if (const auto position = UeberschriftSuchen(ueberschriften_, text, index)) {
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
    if (nutzungLink_) {
        const QString tooltip = ZuQString(NutzungsLinks()[*nutzungLink_].tooltip);
        // The tooltip and the hand pointer are set only when they differ, to avoid resetting them
        // on each move over the same link.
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
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QClipboard* ablage = QApplication::clipboard();
    // The clipboard is cleared, then gets two forms: RTF under text/rtf and plain text with each
    // CRLF turned into LF; the wait cursor covers both steps.
    ablage->clear();
    auto* daten = new QMimeData;
    daten->setData(QStringLiteral("text/rtf"), QByteArray::fromStdString(rtfHilfe_->Rtf()));
    // Plain text with the line ends of this platform.
    QString klartext = ZuQString(rtfHilfe_->Klartext());
    klartext.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    daten->setText(klartext);
    ablage->setMimeData(daten);
    QApplication::restoreOverrideCursor();
}

void Hilfeseiten::Drucken()
{
    QPrinter drucker(QPrinter::HighResolution);
    // The dialog's parent is the environment's window; nothing is printed when no chooser is set
    // or the user cancels.
    if (!DruckerWaehlen || !DruckerWaehlen(drucker, umgebung_.fenster)) {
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
