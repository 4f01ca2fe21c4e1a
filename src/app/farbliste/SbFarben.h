#pragma once

// The narrow colour list of the scroll-bar settings: "[Std]" (index 0, the browser's own
// colour) in front of the 140 web colours, each row a swatch and its number.

#include "farbliste/Farbliste.h"

#include <QWidget>

#include <cstdint>

namespace vespera {

class SbFarben : public Farbliste {
    Q_OBJECT
public:
    // Starts with "[Std]" selected (and raises SbListClick with 0).
    explicit SbFarben(QWidget* eltern = nullptr);

    // Inherited from Farbliste:
    // int Colorindex() const: the selected row, 0..140 (0 is "[Std]").
    // void SetColorindex(double wert): clamps to 0..140, rounds halves to even, marks the
    //   row, scrolls it into view and raises SbListClick, also when the row was already
    //   selected.
    // std::uint32_t ColorValueHex() const: the RGB value (0x00BBGGRR) of the selected
    //   row; 0 for "[Std]".

signals:
    void SbListClick(int colorindex);

protected:
    void AuswahlMelden(int colorindex) override;
};

} // namespace vespera
