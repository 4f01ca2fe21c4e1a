/*
 * Converts twips to pixels per axis from a widget's logical resolution and places controls with
 * it. It also computes a centring offset and the visible size of scrolling content. Fuer fixes
 * both ratios once, and Platzieren converts each of the four values on its own.
 */
#include "gemeinsam/Platzierung.h"

#include <QWidget>

#include <cmath>

namespace vespera {

int TwipsProPixel(double dpi)
{
    // The negated test also catches NaN, so NaN falls back to 15.
    if (!(dpi > 0)) {
        return 15; // 96 dpi
    }
    // At 96 dpi, 1440/96 gives 15, and 120 dpi gives 12. Above 2880 dpi the result rounds to 0 and
    // is raised to 1.
    const long wert = std::lround(1440.0 / dpi);
    return wert < 1 ? 1 : static_cast<int>(wert);
}

int TwipsZuPixel(int twips, int twipsProPixel)
{
    return static_cast<int>(std::lround(static_cast<double>(twips) / twipsProPixel));
}

int MittigerVersatz(int flaeche, int aussen)
{
    // Integer division drops the odd pixel: flaeche 101 and aussen 50 give 25.
    const int versatz = (flaeche - aussen) / 2;
    return versatz < 0 ? 0 : versatz;
}

Platzierung Platzierung::Fuer(const QWidget& widget)
{
    return {TwipsProPixel(widget.logicalDpiX()), TwipsProPixel(widget.logicalDpiY())};
}

void Platzierung::Platzieren(QWidget* control, int links, int oben, int breite, int hoehe) const
{
    control->setGeometry(BreiteInPixeln(links), HoeheInPixeln(oben), BreiteInPixeln(breite),
                         HoeheInPixeln(hoehe));
}

QSize SichtbareGroesse(QSize inhalt, QSize platz, int rollbalken)
{
    bool quer = inhalt.width() > platz.width();
    bool hoch = inhalt.height() > platz.height();
    // A scroll bar in one direction takes room from the other.
    if (quer && !hoch) {
        hoch = inhalt.height() + rollbalken > platz.height();
    }
    if (hoch && !quer) {
        quer = inhalt.width() + rollbalken > platz.width();
    }
    const int breite = quer ? platz.width() : inhalt.width() + (hoch ? rollbalken : 0);
    const int hoehe = hoch ? platz.height() : inhalt.height() + (quer ? rollbalken : 0);
    return {breite, hoehe};
}

} // namespace vespera
