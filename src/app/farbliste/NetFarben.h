#pragma once

// The colour list of the look editor: the 140 web colours as a scrollable list of
// swatches with numbers and names; a mouse press picks a row.

#include "farbliste/Farbliste.h"

#include <QWidget>

#include <cstdint>

namespace vespera {

class NetFarben : public Farbliste {
    Q_OBJECT
public:
    // Starts with row 1 selected (and raises ListClick with 1).
    explicit NetFarben(QWidget* eltern = nullptr);

    // Inherited from Farbliste:
    // int Colorindex() const: the selected row, 1..140.
    // void SetColorindex(double wert): clamps to 1..140, rounds halves to even, marks the
    //   row, scrolls it into view and raises ListClick, also when the row was already
    //   selected.
    // std::uint32_t ColorValueHex() const: the RGB value (0x00BBGGRR) of the selected row.

signals:
    void ListClick(int colorindex);

protected:
    void AuswahlMelden(int colorindex) override;
};

} // namespace vespera
