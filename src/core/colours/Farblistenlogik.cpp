#include "colours/Farblistenlogik.h"

#include "colours/Farbtabelle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vespera {

int RundenHalbeZuGerade(double wert)
{
    // std::nearbyint rounds in the current mode, which is to nearest, ties to even.
    return static_cast<int>(std::nearbyint(wert));
}

Farblistenlogik::Farblistenlogik(Farblistenart art, int zeilenhoehe)
    : art_(art), h_(std::max(zeilenhoehe, 1))
{
}

int Farblistenlogik::ZeilenhoeheZuTexthoehe(double texthoehe)
{
    return RundenHalbeZuGerade(texthoehe + 2);
}

int Farblistenlogik::Feldbreite() const
{
    return art_ == Farblistenart::NetFarben ? 25 : 15;
}

int Farblistenlogik::KleinsterIndex() const
{
    return art_ == Farblistenart::NetFarben ? 1 : 0;
}

int Farblistenlogik::Zeilenzahl() const
{
    return art_ == Farblistenart::NetFarben ? 141 : 142;
}

int Farblistenlogik::ZeileZuIndex(int index) const
{
    return art_ == Farblistenart::NetFarben ? index - 1 : index;
}

int Farblistenlogik::ZeileOben(int index) const
{
    return ZeileZuIndex(index) * h_;
}

std::optional<Listenrechteck> Farblistenlogik::Farbfeld(int index) const
{
    if (index < 1) {
        return std::nullopt;
    }
    return Listenrechteck{0, ZeileOben(index), Feldbreite() + 1, h_ - 1};
}

int Farblistenlogik::TextLinks(int index) const
{
    return index < 1 ? 0 : Feldbreite() + 2;
}

std::string Farblistenlogik::Zeilentext(int index) const
{
    if (index < 1) {
        return "[Std]";
    }
    char nummer[16];
    std::snprintf(nummer, sizeof nummer, "%03d", index);
    if (art_ == Farblistenart::SbFarben) {
        return nummer;
    }
    return std::string(nummer) + " " + std::string(Farbname(index));
}

int Farblistenlogik::IndexZuWert(double wert) const
{
    const double kleinster = KleinsterIndex();
    if (!(wert >= kleinster)) { // also NaN
        return KleinsterIndex();
    }
    return RundenHalbeZuGerade(std::min(wert, static_cast<double>(GroessterIndex)));
}

Bildlaufbereich Farblistenlogik::Bereich(int hoehe) const
{
    Bildlaufbereich bereich;
    // A control taller than the whole list has nothing to scroll.
    bereich.maximum = std::min((hoehe - Bildhoehe()) / h_, 0);
    const int schritt = RundenHalbeZuGerade(static_cast<double>(hoehe) / h_ - 1);
    if (schritt >= 1) {
        bereich.grosserSchritt = schritt;
    }
    return bereich;
}

Listenrechteck Farblistenlogik::Markierung(int index, int bildbreite) const
{
    const int links = TextLinks(index);
    return Listenrechteck{links, ZeileOben(index), std::max(bildbreite - links, 0), h_ - 1};
}

std::optional<int> Farblistenlogik::BildlaufZurAuswahl(int index, int wert, int hoehe) const
{
    const int zeile = ZeileZuIndex(index);
    const int r = zeile * h_ + wert * h_; // the row's top within the visible area
    const Bildlaufbereich bereich = Bereich(hoehe);
    int neu = 0;
    if (r < 0) {
        neu = std::clamp(-zeile, bereich.maximum, bereich.minimum);
    } else if (r > hoehe - h_) {
        int ganzeZeilen = hoehe / h_;
        if (ganzeZeilen * h_ > hoehe) {
            --ganzeZeilen;
        }
        neu = ganzeZeilen - zeile - 1;
    } else {
        return std::nullopt;
    }
    if (neu < bereich.maximum || neu > bereich.minimum) {
        return std::nullopt;
    }
    return neu;
}

int Farblistenlogik::ZeileBei(double y) const
{
    return RundenHalbeZuGerade(y) / h_; // C++ division cuts the fraction towards zero
}

std::optional<int> Farblistenlogik::IndexBeiDruck(double y) const
{
    const int index = ZeileBei(y) + KleinsterIndex();
    if (index < KleinsterIndex() || index > GroessterIndex) {
        return std::nullopt;
    }
    return index;
}

std::string Farblistenlogik::Tooltip(double y) const
{
    const int index = ZeileBei(y) + KleinsterIndex();
    if (index < KleinsterIndex() || index > GroessterIndex) {
        return {};
    }
    if (index == 0) {
        return "Windows-Standardfarben verwenden";
    }
    return std::to_string(index) + " " + std::string(Farbname(index)) + " - "
        + std::string(FarbwertHex(index));
}

} // namespace vespera
