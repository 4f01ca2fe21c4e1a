#pragma once

// The warning about a look's colours that fall short of the recommended contrast: one
// line per pair ("Schriftfarbe auf Hintergrundfarbe: Kontrast 2,9:1 – empfohlen sind
// mindestens 4,5:1"), hidden while every pair reaches it. It lies over the bottom edge of
// the preview, straight above the settings pages with the colour lists, and follows the
// preview when the window grows. A screen reader gets it as an alert named "Kontrast zu
// gering" whose description holds the lines; it is told when the warning appears or changes.

#include <QLabel>

namespace vespera {

struct Einstellung;

class Kontrastwarnung : public QLabel {
    Q_OBJECT
public:
    // A label on the parent of `anker`, laid over the bottom edge of `anker`.
    explicit Kontrastwarnung(QWidget* anker);

    // Shows the pairs of `e` that fall short, or hides the warning when there are none.
    void Zeigen(const Einstellung& e);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Platzieren();

    QWidget* anker_;
};

} // namespace vespera
