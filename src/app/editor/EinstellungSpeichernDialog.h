#pragma once

// "Einstellung speichern unter": asks for the name under which the current look is
// saved. OK takes the name without blanks at both ends; a name that is already in the
// list is saved over only after the user agrees. Abbrechen leaves the name empty.

#include "gemeinsam/Meldung.h"

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vespera {

class Einstellungsliste;

class EinstellungSpeichernDialog : public QDialog {
    Q_OBJECT
public:
    // `liste` answers whether a name is taken; `meldung` shows the overwrite question.
    EinstellungSpeichernDialog(const Einstellungsliste& liste, Meldungsfunktion meldung,
                               QWidget* eltern = nullptr);

    // Puts `vorschlag` into the name field with all of it selected, shows the dialog through
    // `zeigen` (modally when it is empty) and returns EinstellName once it has closed.
    QString NameErfragen(const QString& vorschlag,
                         const std::function<void(EinstellungSpeichernDialog&)>& zeigen = {});

    // The entered name, or empty when the dialog was cancelled.
    QString EinstellName;

    // The width the title bar needs to show `titel` whole: the title in the title font,
    // bold, and TitelRandZeilen line heights for the frame's icon and buttons.
    static int TitelBreite(const QString& titel);
    static constexpr int TitelRandZeilen = 6;

public slots:
    // Escape and "Abbrechen": no name.
    void reject() override;

private:
    void BefOKClick();

    const Einstellungsliste& liste_;
    Meldungsfunktion meldung_;
    // Controls; objectName is the name of the original layout.
    QLabel* frage_ = nullptr;
    QLineEdit* name_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* abbrechen_ = nullptr;
};

} // namespace vespera
