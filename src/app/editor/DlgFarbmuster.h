#pragma once

// "Einstellung speichern unter": asks for the name under which the current look is
// saved. OK takes the name without blanks at both ends; a name that is already in the
// list is saved over only after the user agrees. Abbrechen leaves the name empty.

#include "Meldung.h"

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vespera {

class Einstellungsliste;

class DlgFarbmuster : public QDialog {
    Q_OBJECT
public:
    // `liste` answers whether a name is taken; `meldung` shows the overwrite question.
    DlgFarbmuster(const Einstellungsliste& liste, Meldungsfunktion meldung, QWidget* eltern = nullptr);

    // Puts `vorschlag` into Text1 with all of it selected, shows the dialog through
    // `zeigen` (modally when it is empty) and returns EinstellName once it has closed.
    QString NameErfragen(const QString& vorschlag,
                         const std::function<void(DlgFarbmuster&)>& zeigen = {});

    // The entered name, or empty when the dialog was cancelled.
    QString EinstellName;

    QLabel* Label1() const { return label1_; }
    QLineEdit* Text1() const { return text1_; }
    QPushButton* BefOK() const { return befOK_; }
    QPushButton* BefAbbrechen() const { return befAbbrechen_; }

public slots:
    // Escape and BefAbbrechen: no name.
    void reject() override;

private:
    void BefOKClick();

    const Einstellungsliste& liste_;
    Meldungsfunktion meldung_;
    QLabel* label1_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QPushButton* befOK_ = nullptr;
    QPushButton* befAbbrechen_ = nullptr;
};

} // namespace vespera
