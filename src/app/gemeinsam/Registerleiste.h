#pragma once

// A tab strip as the window lays it out: a row of tabs on top of a framed panel. The
// page frames are not children of the strip; its owner places them on the panel and
// switches them when the strip reports a tab.

#include <QStringList>
#include <QTabBar>
#include <QWidget>

#include <vector>

namespace vespera {

// The tab (1-based) under horizontal position `x`: the last tab whose left edge is at or
// left of x, tab 1 when none is, at most `hoechstens`. `linkeKanten` holds the tabs'
// left edges in the same coordinates as x, in tab order.
int RegisterUnterZeiger(int x, const std::vector<int>& linkeKanten, int hoechstens);

class Registerleiste : public QWidget {
    Q_OBJECT
public:
    Registerleiste(const QStringList& titel, int kopfhoehe, QWidget* eltern);

    QTabBar* Leiste() const { return leiste_; }
    int Gewaehlt() const { return leiste_->currentIndex() + 1; } // 1-based
    void Waehlen(int nummer);

signals:
    // Left button pressed: the tab under the pointer, before the strip changes its
    // selection (a press beside the tabs still names the nearest tab to its left).
    void Gedrueckt(int nummer);
    // Click, button release or keyboard: the strip's selected tab.
    void Gewechselt(int nummer);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    // A press beside the tabs is passed up to the strip, and so is its release.
    void mouseReleaseEvent(QMouseEvent* ereignis) override;

private:
    void AuswahlMelden();

    QTabBar* leiste_;
    int kopfhoehe_;
};

} // namespace vespera
