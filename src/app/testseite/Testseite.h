#pragma once

// Main page 2, "Internet-Losungen testen": shows the day page of 17 April or the calendar
// page of a generated year in the lower frame of the shipped frame page, and opens the
// folder of the generated years. Errors on this page are ignored without a message.

#include "testseite/Testjahre.h"

#include "gemeinsam/Seitenumgebung.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <filesystem>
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

class Testseite : public QObject {
    Q_OBJECT
public:
    // Builds the controls on the page frame `seite` (main page 2).
    Testseite(Seitenumgebung umgebung, QWidget* seite, QObject* eltern);
    ~Testseite() override;

    // Once at start-up: the explanation text, the year list, the frame page.
    void TestRegisterVorbereiten();
    // Each time the page is shown: the years whose pages exist, the selection and the
    // page of the selected year.
    void TestJahreAktualisieren();
    // The preview on page 1 has loaded for the first time: the frame page may load now.
    void VorschauGeladen();

    // "Zum 17.04. von:", "Zum Kalender von:", "Datenordner zeigen".
    void TagesseiteZeigen() { SeiteZeigen(Testseitenart::Tagesseite); }
    void KalenderZeigen() { SeiteZeigen(Testseitenart::Kalender); }
    void DatenordnerZeigen();

    // 0 when the day page was shown last, 1 when the calendar page was.
    int TestAnzeige() const { return testAnzeige_; }

    // Opens a folder in the desktop's file manager (xdg-open; where that fails, the path is
    // shown to copy); tests replace it.
    std::function<void(const QUrl&)> OrdnerOeffnen;

    // The years with a data file changed while the window runs.
    void JahreslisteSetzen(const std::vector<std::string>& jahre);
    // Selects `jahr` in the list, which shows its page, when its pages exist.
    void JahrZeigen(const QString& jahr);

    // "Als ZIP speichern…": the selected year's folder and heute.html in one ZIP, laid
    // out for uploading, written where the user chooses.
    void AlsZipSpeichern();
    // "Ausgabeordner wählen…": asks for the output root and reports it.
    void AusgabeOrdnerWaehlen();

    // Ask for the ZIP file to write (proposal given) and for the output root (the
    // current one given); an empty text when the user cancels. The real ones are file
    // dialogs; tests answer them.
    std::function<QString(const QString& vorschlag)> ZipZielWaehlen;
    std::function<QString(const QString& bisher)> AusgabeOrdnerFragen;

signals:
    // The user chose `ordner` as the output root.
    void AusgabeOrdnerGewaehlt(const std::filesystem::path& ordner);
    // "Webspace…": the web space dialog for the selected year (empty: none selected).
    void WebspaceGewuenscht(const QString& jahr);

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

    Seitenumgebung umgebung_;
    std::vector<std::string> jahresliste_;
    int testAnzeige_ = 0;
    bool rahmenLaedt_ = false;     // the frame page was requested and has not finished loading
    QUrl ausstehend_;              // page for the lower frame once the frame page has loaded
    bool vorschauGeladen_ = false; // the preview on page 1 has loaded once
    bool rahmenWartet_ = false;    // the frame page's first load waits for the preview

    QWebEngineProfile* profil_ = nullptr;
    QPointer<QWebEngineView> browser_;
    QLabel* ueberschrift_ = nullptr;
    QPushButton* tagesseiteKnopf_ = nullptr;
    QPushButton* kalenderKnopf_ = nullptr;
    QListWidget* jahre_ = nullptr;
    QPushButton* ordnerKnopf_ = nullptr;
    QPushButton* webspaceKnopf_ = nullptr;
    QPushButton* zipKnopf_ = nullptr;
    QPushButton* ausgabeKnopf_ = nullptr;
    QLabel* erklaerung_ = nullptr;
};

} // namespace vespera
