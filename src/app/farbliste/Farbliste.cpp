#include "farbliste/Farbliste.h"

#include "farbliste/Listenbild.h"
#include "gemeinsam/Platzierung.h"

#include "colours/Farbtabelle.h"
#include "text/Text.h"

#include <QFontMetricsF>
#include <QResizeEvent>

#include <algorithm>

namespace vespera {

namespace {

// The scroll bar is 255 twips wide: 17 pixels on a screen of 96 dots per inch.
constexpr int BlfBreiteTwips = 255;

int ZeilenhoeheZuSchrift(const QFont& schrift)
{
    const QFontMetricsF masse(schrift);
    return Farblistenlogik::ZeilenhoeheZuTexthoehe(
        masse.size(Qt::TextSingleLine, QStringLiteral("\u00C4g")).height());
}

} // namespace

Farbliste::Farbliste(Farblistenart art, QWidget* eltern)
    : QWidget(eltern),
      schrift_(font()),
      logik_(art, ZeilenhoeheZuSchrift(schrift_)),
      bildP2_(new Listenbild(this)),
      blf_(new QScrollBar(Qt::Vertical, this)),
      befListe_(new QPushButton(QStringLiteral("<"), this)),
      blfBreite_(TwipsZuPixel(BlfBreiteTwips, TwipsProPixel(logicalDpiX()))),
      colorindex_(logik_.KleinsterIndex())
{
    befListe_->setToolTip(QStringLiteral("Zur aktuellen Auswahl"));
    blf_->setSingleStep(1);

    // Scroll bar values run from 0 down to the negative maximum; the bar itself counts
    // upwards, so its value is the negated list value.
    connect(blf_, &QScrollBar::valueChanged, this,
            [this](int wert) { bildP2_->move(0, -wert * logik_.Zeilenhoehe()); });
    connect(befListe_, &QPushButton::clicked, this, &Farbliste::ZurAktuellenAuswahl);

    bildP2_->Gedrueckt = [this](double y) {
        if (const auto index = logik_.IndexBeiDruck(y)) {
            SetColorindex(*index);
        }
    };
    bildP2_->TooltipBei = [this](double y) {
        return QString::fromStdString(Cp1252ZuUtf8(logik_.Tooltip(y)));
    };

    Anordnen();
}

QWidget* Farbliste::BildP2() const
{
    return bildP2_;
}

int Farbliste::Bildlaufwert() const
{
    return -blf_->value();
}

std::uint32_t Farbliste::ColorValueHex() const
{
    return FarbwertRgb(colorindex_);
}

void Farbliste::SetColorindex(double wert)
{
    colorindex_ = logik_.IndexZuWert(wert);
    // A control resized while hidden has not been laid out for its size yet.
    if (size() != angeordnet_) {
        Anordnen();
    }
    MarkierungPlatzieren();
    if (const auto neu = logik_.BildlaufZurAuswahl(colorindex_, Bildlaufwert(), height())) {
        blf_->setValue(-*neu);
    }
    if (!ohneEreignis_) {
        AuswahlMelden(colorindex_);
    }
}

void Farbliste::resizeEvent(QResizeEvent* ereignis)
{
    QWidget::resizeEvent(ereignis);
    Anordnen();
}

void Farbliste::Anordnen()
{
    angeordnet_ = size();
    const int w = blfBreite_;
    const int breite = width();
    const int hoehe = height();
    const int bildbreite = std::max(breite - w, 0);

    if (bildP2_->width() != bildbreite || bildP2_->height() != logik_.Bildhoehe()) {
        bildP2_->setGeometry(0, bildP2_->y(), bildbreite, logik_.Bildhoehe());
        bildP2_->Malen(logik_, schrift_, bildbreite);
    }
    blf_->setGeometry(breite - w, 0, w, std::max(hoehe - w, 0));
    befListe_->setGeometry(breite - w + 1, hoehe - w, std::max(w - 1, 0), w);

    const Bildlaufbereich bereich = logik_.Bereich(hoehe);
    blf_->setRange(-bereich.minimum, -bereich.maximum);
    if (bereich.grosserSchritt) {
        blf_->setPageStep(*bereich.grosserSchritt);
    }
    // The marker spans the row's text part, which follows the picture's width.
    MarkierungPlatzieren();
}

void Farbliste::MarkierungPlatzieren()
{
    const Listenrechteck r = logik_.Markierung(colorindex_, bildP2_->width());
    bildP2_->MarkierungSetzen(QRect(r.links, r.oben, r.breite, r.hoehe));
}

void Farbliste::ZurAktuellenAuswahl()
{
    ohneEreignis_ = true;
    SetColorindex(colorindex_);
    ohneEreignis_ = false;
    bildP2_->setFocus();
}

} // namespace vespera
