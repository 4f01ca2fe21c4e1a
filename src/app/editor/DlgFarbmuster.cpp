/*
 * Shows a modal dialog asking for the name to save the current setting under: a wrapping question,
 * a name field and OK and Abbrechen buttons, placed in twips converted to pixels. The field and
 * buttons move down when the question wraps to more lines. NameErfragen resets EinstellName and
 * the result, preloads the field and shows the dialog. BefOKClick trims the name and, when the
 * list already holds it, asks through the injected message function before accepting; reject
 * clears the name, so the caller gets the trimmed name or an empty string.
 */
#include "DlgFarbmuster.h"

#include "Registerwahl.h"
#include "Textumwandlung.h"

#include "settings/Einstellungsliste.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace vespera {

namespace {

// Without blanks (the space character only) at both ends.
QString BlanksEntfernen(const QString& text)
{
    // Only the space character counts, so tabs stay. "  ab  " becomes "ab", and a text of blanks
    // only becomes empty because anfang reaches ende.
    qsizetype anfang = 0;
    qsizetype ende = text.size();
    while (anfang < ende && text[anfang] == QLatin1Char(' ')) {
        ++anfang;
    }
    while (ende > anfang && text[ende - 1] == QLatin1Char(' ')) {
        --ende;
    }
    return text.mid(anfang, ende - anfang);
}

} // namespace

DlgFarbmuster::DlgFarbmuster(const Einstellungsliste& liste, Meldungsfunktion meldung, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      liste_(liste), meldung_(std::move(meldung))
{
    setWindowTitle(QStringLiteral("Einstellung speichern unter"));
    setModal(true);
    // Twips per pixel is computed separately for each axis from the logical DPI, so widths use tx
    // and heights use ty.
    const int tx = TwipsProPixel(logicalDpiX());
    const int ty = TwipsProPixel(logicalDpiY());
    const auto platzieren = [&](QWidget* control, int links, int oben, int breite, int hoehe) {
        control->setGeometry(TwipsZuPixel(links, tx), TwipsZuPixel(oben, ty), TwipsZuPixel(breite, tx),
                             TwipsZuPixel(hoehe, ty));
    };

    label1_ = new QLabel(QStringLiteral("Geben Sie den Namen ein, unter dem die aktuelle Einstellung in "
                                        "der Liste gespeichert werden soll:"),
                         this);
    label1_->setWordWrap(true);
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    platzieren(label1_, 120, 120, 3030, 675);
    // The question takes as many lines as the font needs; the field and the buttons
    // keep their places below it, or move down so that no line of it is cut off.
    label1_->resize(label1_->width(), std::max(label1_->height(), label1_->heightForWidth(label1_->width())));
    // QRect::bottom() is the last pixel row, so +1 is the first free row. If the label ends at row
    // 60, the gap is 4 pixels and 915 twips come to 61 pixels, the result is max(61, 65) = 65.
    const auto darunter = [&](const QWidget* oben, int abstand, int mindestens) {
        return std::max(TwipsZuPixel(mindestens, ty), oben->geometry().bottom() + 1 + TwipsZuPixel(abstand, ty));
    };

    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    platzieren(text1_, 120, 915, 3030, 315);
    text1_->move(text1_->x(), darunter(label1_, 60, 915));

    befOK_ = new QPushButton(QStringLiteral("OK"), this);
    befOK_->setObjectName(QStringLiteral("BefOK"));
    befOK_->setDefault(true);
    platzieren(befOK_, 120, 1500, 1395, 375);
    befAbbrechen_ = new QPushButton(QStringLiteral("Abbrechen"), this);
    befAbbrechen_->setObjectName(QStringLiteral("BefAbbrechen"));
    platzieren(befAbbrechen_, 1755, 1500, 1395, 375);
    // Both buttons take the same top, so they stay on one row below the field.
    const int knopfOben = darunter(text1_, 180, 1500);
    befOK_->move(befOK_->x(), knopfOben);
    befAbbrechen_->move(befAbbrechen_->x(), knopfOben);

    // 3270 x 2175 twips; taller only when a large font needs it.
    setFixedSize(TwipsZuPixel(3270, tx), darunter(befOK_, 120, 2175));
    // Centres the dialog on the parent's screen, or on the primary screen without a parent. With
    // no screen, the dialog keeps its position.
    if (const QScreen* bildschirm = eltern ? eltern->screen() : QGuiApplication::primaryScreen()) {
        const QRect flaeche = bildschirm->geometry();
        move(flaeche.x() + MittigerVersatz(flaeche.width(), width()),
             flaeche.y() + MittigerVersatz(flaeche.height(), height()));
    }

    connect(befOK_, &QPushButton::clicked, this, &DlgFarbmuster::BefOKClick);
    connect(befAbbrechen_, &QPushButton::clicked, this, &DlgFarbmuster::reject);
}

QString DlgFarbmuster::NameErfragen(const QString& vorschlag,
                                    const std::function<void(DlgFarbmuster&)>& zeigen)
{
    // Clearing first keeps a name from an earlier call from being returned when this run is
    // cancelled.
    EinstellName.clear();
    // The result starts as Rejected, so closing the dialog without OK reads as a cancel.
    setResult(QDialog::Rejected);
    text1_->setText(vorschlag);
    text1_->selectAll();
    text1_->setFocus();
    // A caller-supplied function replaces the blocking exec(); EinstellName is read as soon as it
    // returns.
    if (zeigen) {
        zeigen(*this);
    } else {
        exec();
    }
    return EinstellName;
}

void DlgFarbmuster::BefOKClick()
{
    EinstellName = BlanksEntfernen(text1_->text());
    // An empty name skips the check and is accepted as empty. Other names are looked up in their
    // CP1252 form.
    if (!EinstellName.isEmpty() && liste_.NameVorhanden(ZuCp1252(EinstellName))) {
        MeldungsAnfrage anfrage;
        anfrage.text = QStringLiteral("Es ist bereits eine Einstellung unter diesem Namen gespeichert!") +
                       ZuQString(std::string(Absatzende)) +
                       QStringLiteral("Soll die Einstellung \u00FCberschrieben werden?");
        anfrage.titel = QStringLiteral("Einstellung speichern");
        anfrage.symbol = QMessageBox::Question;
        anfrage.knoepfe = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        // Only Yes saves over the existing entry. No and Cancel both keep the dialog open with the
        // focus back in the field.
        if (meldung_(this, anfrage) != QMessageBox::Yes) {
            text1_->setFocus();
            return;
        }
    }
    accept();
}

void DlgFarbmuster::reject()
{
    // Clears even a name that a declined OK left in EinstellName, so Escape and Abbrechen always
    // return empty.
    EinstellName.clear();
    QDialog::reject();
}

} // namespace vespera
