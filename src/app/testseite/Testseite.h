#pragma once

// Main page 2, "Internet-Losungen testen": shows the day page of 17 April or the calendar
// page of a generated year in the lower frame of the shipped frame page, and opens the
// folder of the generated years. Errors on this page are ignored without a message.

#include "Testjahre.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QWebEngineProfile;
class QWebEngineView;
class QWidget;

namespace vespera {

class Bibeltext;

class Testseite : public QObject {
    Q_OBJECT
public:
    // Builds the controls on the window's page 2 and sets the window's hooks
    // TestRegisterVorbereiten and TestJahreAktualisieren.
    explicit Testseite(Bibeltext& fenster);
    ~Testseite() override;

    // Once at start-up: the explanation text, the year list, the frame page.
    void TestRegisterVorbereiten();
    // Each time the page is shown: the years whose pages exist, the selection and the
    // page of the selected year.
    void TestJahreAktualisieren();

    // "Zum 17.04. von:", "Zum Kalender von:", "Datenordner zeigen".
    void TagesseiteZeigen() { SeiteZeigen(Testseitenart::Tagesseite); }
    void KalenderZeigen() { SeiteZeigen(Testseitenart::Kalender); }
    void DatenordnerZeigen();

    // 0 when the day page was shown last, 1 when the calendar page was.
    int TestAnzeige() const { return testAnzeige_; }

    // Opens a folder in the desktop's file manager (QDesktopServices); tests replace it.
    std::function<void(const QUrl&)> OrdnerOeffnen;

    QWebEngineView* WB2() const;
    QListWidget* List3() const { return list3_; }
    QPushButton* Command2() const { return command2_; }
    QPushButton* Command3() const { return command3_; }
    QPushButton* BefOrdner() const { return befOrdner_; }
    QLabel* Label13() const { return label13_; }
    QLabel* Label15() const { return label15_; }

private:
    void Aufbauen(QWidget* seite);
    void KnoepfeAusrichten();
    QListWidgetItem* AusgewaehltesJahr() const;
    void ListeGeklickt();
    void SeiteZeigen(Testseitenart art);
    QString Ortsname() const;
    void RahmenseiteLaden();
    void InRahmenZeigen(const QUrl& seite);
    void RahmenNavigieren(const QUrl& seite);
    void LadenBeendet(bool erfolgreich);
    void VorschauGeladen(bool erfolgreich);

    Bibeltext& fenster_;
    std::vector<std::string> jahresliste_;
    int testAnzeige_ = 0;
    bool rahmenLaedt_ = false; // the frame page was requested and has not finished loading
    QUrl ausstehend_;          // page for the lower frame once the frame page has loaded
    bool vorschauGeladen_ = false; // the preview on page 1 has loaded once
    bool rahmenWartet_ = false;    // the frame page's first load waits for the preview

    QWebEngineProfile* profil_ = nullptr;
    QPointer<QWebEngineView> wb2_;
    QLabel* label13_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command3_ = nullptr;
    QListWidget* list3_ = nullptr;
    QPushButton* befOrdner_ = nullptr;
    QLabel* label15_ = nullptr;
};

} // namespace vespera
