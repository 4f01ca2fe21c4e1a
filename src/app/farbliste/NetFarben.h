#pragma once

// The colour list of the look editor: the 140 web colours as a scrollable list of
// swatches with numbers and names; a mouse press picks a row.

#include <QWidget>

#include <cstdint>

namespace vespera {

class NetFarben : public QWidget {
    Q_OBJECT
public:
    explicit NetFarben(QWidget* eltern = nullptr);

    // The selected row, 1..140.
    int Colorindex() const { return colorindex_; }
    // Clamps to 1..140, rounds halves to even, marks the row, scrolls it into view and
    // raises ListClick, also when the row was already selected.
    void SetColorindex(double wert);
    // The RGB value (0x00BBGGRR) of the selected row.
    std::uint32_t ColorValueHex() const;

signals:
    void ListClick(int colorindex);

private:
    int colorindex_ = 1;
};

} // namespace vespera
