#pragma once

// The narrow colour list of the scroll-bar settings: "[Std]" (index 0, the browser's own
// colour) in front of the 140 web colours, each row a swatch and its number.

#include <QWidget>

#include <cstdint>

namespace vespera {

class SbFarben : public QWidget {
    Q_OBJECT
public:
    explicit SbFarben(QWidget* eltern = nullptr);

    // The selected row, 0..140 (0 is "[Std]").
    int Colorindex() const { return colorindex_; }
    // Clamps to 0..140, rounds halves to even, marks the row, scrolls it into view and
    // raises SbListClick, also when the row was already selected.
    void SetColorindex(double wert);
    // The RGB value (0x00BBGGRR) of the selected row; 0 for "[Std]".
    std::uint32_t ColorValueHex() const;

signals:
    void SbListClick(int colorindex);

private:
    int colorindex_ = 0;
};

} // namespace vespera
