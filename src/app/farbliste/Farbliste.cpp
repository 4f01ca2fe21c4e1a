/*
 * Shows a colour list as a tall picture of all rows inside a small control, with a vertical bar
 * that counts rows, a horizontal bar that counts pixels and a "<" button. Farblistenlogik does the
 * arithmetic: layout, scroll ranges, which index a y position, key or typed text reaches. This
 * widget applies the results to its Qt children. Every way of picking a row (press, key, typed
 * letters, "<") ends in SetColorindex, which marks the row, scrolls it into view, reports it to
 * accessibility and raises ListClick. Anordnen runs on every resize, and again from SetColorindex
 * when the size has changed since the last layout; BildVerschieben places the picture from the two
 * bar values.
 */
#include "farbliste/Farbliste.h"
#include "gemeinsam/Textumwandlung.h"

#include "farbliste/Farblistenzugang.h"
#include "farbliste/Listenbild.h"
#include "gemeinsam/Platzierung.h"

#include "colours/Farbtabelle.h"
#include "text/Text.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QWheelEvent>

#include <algorithm>

namespace vespera {

namespace {

// The scroll bar is 255 twips wide: 17 pixels on a screen of 96 dots per inch.
constexpr int BlfBreiteTwips = 255;

// The sample has a capital with a mark above it and a letter with a descender, so the measured
// single-line height covers both; the logic turns that text height into the row height.
int ZeilenhoeheZuSchrift(const QFont& schrift)
{
    const QFontMetricsF masse(schrift);
    return Farblistenlogik::ZeilenhoeheZuTexthoehe(
        masse.size(Qt::TextSingleLine, QStringLiteral("Äg")).height());
}

// The right edge of the widest row: its text's left edge, the text, one pixel to spare.
int BreitesteZeileMessen(const Farblistenlogik& logik, const QFont& schrift)
{
    const QFontMetrics masse(schrift);
    int breitest = 0;
    // Every row from the kind's smallest index to GroessterIndex is measured; a row whose text
    // starts at 20 and is 80 pixels wide gives 101.
    for (int index = logik.KleinsterIndex(); index <= Farblistenlogik::GroessterIndex; ++index) {
        breitest =
            std::max(breitest, logik.TextLinks(index) +
                                   masse.horizontalAdvance(ZuQString(logik.Zeilentext(index))) + 1);
    }
    return breitest;
}

// Keys not listed here give nothing, so TasteGedrueckt goes on to the left and right keys and then
// to typed letters.
std::optional<Listentaste> ListentasteZu(int taste)
{
    switch (taste) {
    case Qt::Key_Up:
        return Listentaste::Hoch;
    case Qt::Key_Down:
        return Listentaste::Runter;
    case Qt::Key_PageUp:
        return Listentaste::SeiteHoch;
    case Qt::Key_PageDown:
        return Listentaste::SeiteRunter;
    case Qt::Key_Home:
        return Listentaste::Anfang;
    case Qt::Key_End:
        return Listentaste::Ende;
    default:
        return std::nullopt;
    }
}

QRect ZuQRect(const Listenrechteck& r)
{
    return QRect(r.links, r.oben, r.breite, r.hoehe);
}

} // namespace

// The initialisers run in member order: schrift_ comes before logik_, which needs the row height
// from it, and breitesteZeile_ needs both. At 96 dpi one pixel is 15 twips, so the bar is 255 / 15
// = 17 pixels wide.
Farbliste::Farbliste(Farblistenart art, QWidget* eltern)
    : QWidget(eltern), schrift_(font()), logik_(art, ZeilenhoeheZuSchrift(schrift_)),
      bildP2_(new Listenbild(this)), blf_(new QScrollBar(Qt::Vertical, this)),
      befListe_(new QPushButton(QStringLiteral("<"), this)),
      quer_(new QScrollBar(Qt::Horizontal, this)),
      blfBreite_(TwipsZuPixel(BlfBreiteTwips, TwipsProPixel(logicalDpiX()))),
      breitesteZeile_(BreitesteZeileMessen(logik_, schrift_)), colorindex_(logik_.KleinsterIndex())
{
    // Installs the accessibility factory before Qt can ask for an interface for the picture; later
    // controls install nothing again.
    FarblistenzugangEinrichten();
    befListe_->setToolTip(QStringLiteral("Zur aktuellen Auswahl"));
    befListe_->setAccessibleName(QStringLiteral("Zur aktuellen Auswahl"));
    // A mouse aid: the keys keep the selection in view by themselves.
    befListe_->setFocusPolicy(Qt::NoFocus);
    // The vertical bar counts whole rows, so one step is one row. The horizontal bar counts
    // pixels, so its step is set to one row height.
    blf_->setSingleStep(1);
    blf_->setAccessibleName(QStringLiteral("Bildlauf senkrecht"));
    quer_->setAccessibleName(QStringLiteral("Bildlauf waagerecht"));
    quer_->setSingleStep(logik_.Zeilenhoehe());
    quer_->hide();
    // The list takes the focus, by Tab, by click and through a label that names it.
    setFocusProxy(bildP2_);

    // Scroll bar values run from 0 down to the negative maximum; the bar itself counts
    // upwards, so its value is the negated list value.
    connect(blf_, &QScrollBar::valueChanged, this, &Farbliste::BildVerschieben);
    connect(quer_, &QScrollBar::valueChanged, this, &Farbliste::BildVerschieben);
    connect(befListe_, &QPushButton::clicked, this, &Farbliste::ZurAktuellenAuswahl);

    // The picture reports its events back through these callbacks: a press at y selects a row only
    // when the logic finds one there, and the key callback returns whether the key was used.
    bildP2_->Gedrueckt = [this](double y) {
        if (const auto index = logik_.IndexBeiDruck(y)) {
            SetColorindex(*index);
        }
    };
    bildP2_->TooltipBei = [this](double y) { return ZuQString(logik_.Tooltip(y)); };
    bildP2_->Taste = [this](QKeyEvent* ereignis) { return TasteGedrueckt(ereignis); };
    bildP2_->FokusErhalten = [this] { ZugangMelden(true); };
    bildP2_->Rad = [this](QWheelEvent* ereignis) { wheelEvent(ereignis); };

    // Lays out the children once for the starting size, before any resize arrives.
    Anordnen();
}

QWidget* Farbliste::BildP2() const
{
    return bildP2_;
}

int Farbliste::Bildlaufwert() const
{
    // Turns the bar's upward count back into the list's count; a bar value of 4 is list value -4.
    return -blf_->value();
}

std::uint32_t Farbliste::ColorValueHex() const
{
    return FarbwertRgb(colorindex_);
}

QString Farbliste::Listenname() const
{
    // The label is searched among the parent's direct children. Its buddy may be this control or
    // the picture, because the focus goes to the picture. "&Farbe:" gives "Farbe".
    if (!accessibleName().isEmpty()) {
        return accessibleName();
    }
    if (parentWidget() != nullptr) {
        const auto labels = parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        for (const QLabel* label : labels) {
            if (label->buddy() == this || label->buddy() == bildP2_) {
                QString text = label->text();
                text.remove(QLatin1Char('&'));
                if (text.endsWith(QLatin1Char(':'))) {
                    text.chop(1);
                }
                return text.trimmed();
            }
        }
    }
    return QStringLiteral("Farbliste");
}

void Farbliste::SetColorindex(double wert)
{
    // The logic clamps the value into the kind's range before it is stored.
    colorindex_ = logik_.IndexZuWert(wert);
    // A control resized while hidden has not been laid out for its size yet.
    if (size() != angeordnet_) {
        Anordnen();
    }
    // Marking, scrolling and the accessibility report all come before the signal, so a listener
    // sees the row already in place.
    MarkierungPlatzieren();
    AuswahlSichtbarMachen();
    ZugangMelden(bildP2_->hasFocus());
    // Suppressed only while ZurAktuellenAuswahl re-selects the current row.
    if (!ohneEreignis_) {
        emit ListClick(colorindex_);
    }
}

void Farbliste::AuswahlSichtbarMachen()
{
    // The logic returns a new list value only when the row lies outside the visible height. The
    // bar gets it negated, and the bar's valueChanged then moves the picture.
    if (const auto neu = logik_.BildlaufZurAuswahl(colorindex_, Bildlaufwert(), sichtbareHoehe_)) {
        blf_->setValue(-*neu);
    }
}

void Farbliste::resizeEvent(QResizeEvent* ereignis)
{
    QWidget::resizeEvent(ereignis);
    Anordnen();
}

void Farbliste::wheelEvent(QWheelEvent* ereignis)
{
    // The wheel over the list works its scroll bars; a sideways wheel the lower one.
    const bool seitwaerts = ereignis->angleDelta().x() != 0 && ereignis->angleDelta().y() == 0;
    QScrollBar* leiste = seitwaerts ? quer_ : blf_;
    // An ignored wheel event goes on to the parent widget, so a page can scroll when there is
    // nothing to scroll here.
    if (leiste->isHidden() || leiste->minimum() == leiste->maximum()) {
        ereignis->ignore();
        return;
    }
    // The bar's own wheel handling does the scrolling.
    QApplication::sendEvent(leiste, ereignis);
    ereignis->accept();
}

void Farbliste::Anordnen()
{
    // Recorded so SetColorindex can tell that the control was resized without a layout.
    angeordnet_ = size();
    const Listenanordnung a = logik_.Anordnung(width(), height(), blfBreite_, breitesteZeile_);
    sichtbareHoehe_ = a.sichtbareHoehe;

    // The picture is repainted only when its size changes; it always holds every row, and its
    // position is kept for BildVerschieben.
    if (bildP2_->width() != a.bildbreite || bildP2_->height() != logik_.Bildhoehe()) {
        bildP2_->setGeometry(bildP2_->x(), bildP2_->y(), a.bildbreite, logik_.Bildhoehe());
        bildP2_->Malen(logik_, schrift_, a.bildbreite);
    }
    blf_->setGeometry(ZuQRect(a.blf));
    befListe_->setGeometry(ZuQRect(a.befListe));
    // The page step is at least 1, because a zero-width bar would give a page step of 0. raise
    // keeps the bar above the moving picture.
    if (a.quer) {
        quer_->setGeometry(ZuQRect(*a.quer));
        quer_->setRange(0, a.querMaximum);
        quer_->setPageStep(std::max(a.quer->breite, 1));
        quer_->raise();
    } else {
        // A range of 0..0 sets the value to 0, so the picture returns to the left edge when every
        // row fits.
        quer_->setRange(0, 0);
    }
    quer_->setVisible(a.quer.has_value());

    const Bildlaufbereich bereich = logik_.Bereich(sichtbareHoehe_);
    // Both ends are negated so the bar counts upwards; list values 0 and -120 become 0 and 120 on
    // the bar.
    blf_->setRange(-bereich.minimum, -bereich.maximum);
    if (bereich.grosserSchritt) {
        blf_->setPageStep(*bereich.grosserSchritt);
    }
    // Called directly because the ranges may leave both values unchanged, and then no valueChanged
    // arrives to place the picture.
    BildVerschieben();
    // The marker spans the row's text part, which follows the picture's width.
    MarkierungPlatzieren();
}

void Farbliste::BildVerschieben()
{
    // With the vertical bar at 3 and rows 18 pixels high, the picture's top edge lies at -54.
    bildP2_->move(-quer_->value(), -blf_->value() * logik_.Zeilenhoehe());
}

void Farbliste::MarkierungPlatzieren()
{
    const Listenrechteck r = logik_.Markierung(colorindex_, bildP2_->width());
    bildP2_->MarkierungSetzen(QRect(r.links, r.oben, r.breite, r.hoehe));
}

void Farbliste::ZurAktuellenAuswahl()
{
    // Re-marks the current row and scrolls it back into view without raising ListClick. The focus
    // then goes to the picture, since the button itself takes none.
    ohneEreignis_ = true;
    SetColorindex(colorindex_);
    ohneEreignis_ = false;
    bildP2_->setFocus();
}

bool Farbliste::TasteGedrueckt(QKeyEvent* ereignis)
{
    // When the key leaves the index unchanged (Up on the first row, for example), the row is only
    // scrolled back into view. Either way the key counts as handled.
    if (const auto taste = ListentasteZu(ereignis->key())) {
        const int neu = logik_.IndexNachTaste(*taste, colorindex_, sichtbareHoehe_);
        if (neu != colorindex_) {
            SetColorindex(neu); // a pick, as a click
        } else {
            AuswahlSichtbarMachen();
        }
        return true;
    }
    // One row height of pixels sideways; while the bar is hidden its range is 0..0, so nothing
    // moves.
    if (ereignis->key() == Qt::Key_Left || ereignis->key() == Qt::Key_Right) {
        quer_->triggerAction(ereignis->key() == Qt::Key_Left
                                 ? QAbstractSlider::SliderSingleStepSub
                                 : QAbstractSlider::SliderSingleStepAdd);
        return true;
    }
    const QString text = ereignis->text();
    // Keys with Ctrl, Alt or Meta are left to shortcuts, and unprintable keys and spaces start no
    // search.
    if (ereignis->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    if (text.isEmpty() || !text.at(0).isPrint() || text.at(0).isSpace()) {
        return false;
    }
    Tippen(text);
    return true;
}

void Farbliste::Tippen(const QString& text)
{
    // Letters typed in quick succession make one search, as in a list box.
    if (!letzteEingabe_.isValid() ||
        letzteEingabe_.elapsed() > QApplication::keyboardInputInterval()) {
        eingabe_.clear();
    }
    letzteEingabe_.start();
    eingabe_ += text;
    // The logic searches from the current row for the whole string typed so far.
    const auto index = logik_.IndexZuEingabe(Utf8ZuCp1252(eingabe_.toStdString()), colorindex_);
    if (index && *index != colorindex_) {
        SetColorindex(*index);
    }
}

void Farbliste::ZugangMelden(bool fokus)
{
    // Accessible entries are numbered from the kind's smallest index, as in FarblistenZugang. With
    // a smallest index of 1, index 5 is entry 4. A selection is always reported, a focus only when
    // asked for.
    const int eintrag = colorindex_ - logik_.KleinsterIndex();
    QAccessibleEvent auswahl(bildP2_, QAccessible::Selection);
    auswahl.setChild(eintrag);
    QAccessible::updateAccessibility(&auswahl);
    if (fokus) {
        QAccessibleEvent fokusEreignis(bildP2_, QAccessible::Focus);
        fokusEreignis.setChild(eintrag);
        QAccessible::updateAccessibility(&fokusEreignis);
    }
}

} // namespace vespera
