#include "editor/EinstellungSpeichernDialog.h"

#include "gemeinsam/Platzierung.h"
#include "gemeinsam/Textumwandlung.h"

#include "settings/Einstellungsliste.h"

#include <QFontDatabase>
#include <QFontMetrics>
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

int EinstellungSpeichernDialog::TitelBreite(const QString& titel)
{
    // Most window managers draw the title bold in their title font, with the window's
    // icon on one side and its buttons on the other (or the title centred between them).
    QFont schrift = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    schrift.setBold(true);
    const QFontMetrics masse(schrift);
    return masse.horizontalAdvance(titel) + TitelRandZeilen * masse.height();
}

EinstellungSpeichernDialog::EinstellungSpeichernDialog(const Einstellungsliste& liste,
                                                       Meldungsfunktion meldung, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), liste_(liste),
      meldung_(std::move(meldung))
{
    setWindowTitle(QStringLiteral("Einstellung speichern unter"));
    setModal(true);
    const Platzierung platzierung = Platzierung::Fuer(*this);
    // 3270 twips wide, wider when the title bar needs it to show the whole title; the
    // question, the field and the buttons fill the width inside a margin of 120 twips.
    const int breite = std::max(platzierung.BreiteInPixeln(3270), TitelBreite(windowTitle()));
    const int rand = platzierung.BreiteInPixeln(120);
    const int innen = breite - 2 * rand;
    const int knopfAbstand = platzierung.BreiteInPixeln(240);
    const int knopfBreite = (innen - knopfAbstand) / 2;

    frage_ =
        new QLabel(QStringLiteral("Geben Sie den Namen ein, unter dem die aktuelle Einstellung in "
                                  "der Liste gespeichert werden soll:"),
                   this);
    frage_->setObjectName(QStringLiteral("Label1"));
    frage_->setWordWrap(true);
    frage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    platzierung.Platzieren(frage_, 120, 120, 3030, 675);
    frage_->resize(innen, frage_->height());
    // The question takes as many lines as the font needs; the field and the buttons
    // keep their places below it, or move down so that no line of it is cut off.
    frage_->resize(frage_->width(),
                   std::max(frage_->height(), frage_->heightForWidth(frage_->width())));
    const auto darunter = [&](const QWidget* oben, int abstand, int mindestens) {
        return std::max(platzierung.HoeheInPixeln(mindestens),
                        oben->geometry().bottom() + 1 + platzierung.HoeheInPixeln(abstand));
    };

    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("Text1"));
    platzierung.Platzieren(name_, 120, 915, 3030, 315);
    name_->resize(innen, name_->height());
    name_->move(name_->x(), darunter(frage_, 60, 915));

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("BefOK"));
    ok_->setDefault(true);
    platzierung.Platzieren(ok_, 120, 1500, 1395, 375);
    abbrechen_ = new QPushButton(QStringLiteral("Abbrechen"), this);
    abbrechen_->setObjectName(QStringLiteral("BefAbbrechen"));
    platzierung.Platzieren(abbrechen_, 1755, 1500, 1395, 375);
    const int knopfOben = darunter(name_, 180, 1500);
    ok_->setGeometry(rand, knopfOben, knopfBreite, ok_->height());
    abbrechen_->setGeometry(breite - rand - knopfBreite, knopfOben, knopfBreite,
                            abbrechen_->height());

    // 2175 twips high; taller only when a large font needs it.
    setFixedSize(breite, darunter(ok_, 120, 2175));
    if (const QScreen* bildschirm = eltern ? eltern->screen() : QGuiApplication::primaryScreen()) {
        const QRect flaeche = bildschirm->geometry();
        move(flaeche.x() + MittigerVersatz(flaeche.width(), width()),
             flaeche.y() + MittigerVersatz(flaeche.height(), height()));
    }

    connect(ok_, &QPushButton::clicked, this, &EinstellungSpeichernDialog::BefOKClick);
    connect(abbrechen_, &QPushButton::clicked, this, &EinstellungSpeichernDialog::reject);
}

QString EinstellungSpeichernDialog::NameErfragen(
    const QString& vorschlag, const std::function<void(EinstellungSpeichernDialog&)>& zeigen)
{
    EinstellName.clear();
    setResult(QDialog::Rejected);
    name_->setText(vorschlag);
    name_->selectAll();
    name_->setFocus();
    if (zeigen) {
        zeigen(*this);
    } else {
        exec();
    }
    return EinstellName;
}

void EinstellungSpeichernDialog::BefOKClick()
{
    EinstellName = BlanksEntfernen(name_->text());
    if (!EinstellName.isEmpty() && liste_.NameVorhanden(ZuCp1252(EinstellName))) {
        MeldungsAnfrage anfrage;
        anfrage.text =
            QStringLiteral("Es ist bereits eine Einstellung unter diesem Namen gespeichert!") +
            ZuQString(std::string(Absatzende)) +
            QStringLiteral("Soll die Einstellung überschrieben werden?");
        anfrage.titel = QStringLiteral("Einstellung speichern");
        anfrage.symbol = QMessageBox::Question;
        anfrage.knoepfe = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        if (meldung_(this, anfrage) != QMessageBox::Yes) {
            name_->setFocus();
            return;
        }
    }
    accept();
}

void EinstellungSpeichernDialog::reject()
{
    EinstellName.clear();
    QDialog::reject();
}

} // namespace vespera
