/*
 * Builds a tab strip from a QTabBar placed across the top of the widget and a panel frame painted
 * below it. Tab numbers outside are 1-based, shifted by one from the bar's index in Gewechselt and
 * Waehlen. An event filter on the bar reports a left press as Gedrueckt, naming the tab under the
 * pointer, and each release on the bar or the widget reports the selected tab again through a
 * queued Gewechselt.
 */
#include "gemeinsam/Registerleiste.h"

#include <QMouseEvent>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

namespace vespera {

int RegisterUnterZeiger(int x, const std::vector<int>& linkeKanten, int hoechstens)
{
    int register_ = 1;
    // Walks the edges from the last one back, so the first edge at or left of x wins. With edges
    // {0, 80, 160}, x = 100 gives 2 and x = -5 keeps 1.
    for (int i = static_cast<int>(linkeKanten.size()); i >= 1; --i) {
        if (linkeKanten[static_cast<std::size_t>(i - 1)] <= x) {
            register_ = i;
            break;
        }
    }
    // With no tabs, hoechstens is 0 and the result is 0.
    return register_ > hoechstens ? hoechstens : register_;
}

Registerleiste::Registerleiste(const QStringList& titel, int kopfhoehe, QWidget* eltern)
    : QWidget(eltern), leiste_(new QTabBar(this)), kopfhoehe_(kopfhoehe)
{
    leiste_->setDrawBase(false);
    leiste_->setExpanding(false);
    leiste_->setUsesScrollButtons(false);
    leiste_->setFocusPolicy(Qt::TabFocus);
    for (const QString& t : titel) {
        leiste_->addTab(t);
    }
    leiste_->installEventFilter(this);
    connect(leiste_, &QTabBar::currentChanged, this,
            [this](int index) { emit Gewechselt(index + 1); });
}

void Registerleiste::Waehlen(int nummer)
{
    // Turns the 1-based number into the bar's 0-based index.
    leiste_->setCurrentIndex(nummer - 1);
}

void Registerleiste::resizeEvent(QResizeEvent*)
{
    // The tab row spans the whole width, so a press right of the last tab reaches it.
    leiste_->setGeometry(0, 0, width(), kopfhoehe_);
}

bool Registerleiste::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == leiste_ && leiste_->isEnabled()) {
        if (ereignis->type() == QEvent::MouseButtonPress) {
            auto* maus = static_cast<QMouseEvent*>(ereignis);
            if (maus->button() == Qt::LeftButton) {
                std::vector<int> kanten;
                for (int i = 0; i < leiste_->count(); ++i) {
                    kanten.push_back(leiste_->tabRect(i).left());
                }
                // The position is in the bar's coordinates, the same as tabRect, so x and the
                // edges compare directly.
                emit Gedrueckt(RegisterUnterZeiger(static_cast<int>(maus->position().x()), kanten,
                                                   leiste_->count()));
            }
        } else if (ereignis->type() == QEvent::MouseButtonRelease) {
            AuswahlMelden();
        }
    }
    // The event is never consumed, so the bar still handles the press itself.
    return QWidget::eventFilter(objekt, ereignis);
}

void Registerleiste::mouseReleaseEvent(QMouseEvent* ereignis)
{
    AuswahlMelden();
    QWidget::mouseReleaseEvent(ereignis);
}

// The queued call runs later from the event loop, after the current event has been handled.
void Registerleiste::AuswahlMelden()
{
    // The release reports the selected tab again, which undoes a press that showed a
    // page beside the tabs without selecting it.
    QMetaObject::invokeMethod(
        this, [this] { emit Gewechselt(Gewaehlt()); }, Qt::QueuedConnection);
}

void Registerleiste::paintEvent(QPaintEvent*)
{
    QStylePainter maler(this);
    QStyleOptionTabWidgetFrame rahmen;
    rahmen.initFrom(this);
    // The frame starts 2 pixels above the bottom of the tab row, so it overlaps the tabs' lower
    // edge.
    rahmen.rect = QRect(0, kopfhoehe_ - 2, width(), height() - kopfhoehe_ + 2);
    rahmen.shape = QTabBar::RoundedNorth;
    rahmen.tabBarSize = leiste_->sizeHint();
    rahmen.tabBarRect = QRect(0, 0, leiste_->sizeHint().width(), kopfhoehe_);
    rahmen.selectedTabRect = leiste_->tabRect(leiste_->currentIndex());
    maler.drawPrimitive(QStyle::PE_FrameTabWidget, rahmen);
}

} // namespace vespera
