#pragma once

// "Webspace": the user's one upload target, the connection test and the upload of one
// year. The target is entered as a hoster's mail names it, protocol, server, port, user,
// password or SFTP key file and folder, and shown as the address they make; a whole
// address pasted into the server field fills the others. Whom to trust is the
// library's decision (webspace/Vertrauen.h): this dialog asks its questions. The password goes into the desktop's
// keyring, or, where none answers, stays in memory for the session; it is never written
// to a file nor shown in a message. Test and upload run on a worker thread; the upload
// shows its progress and can be cancelled; closing the dialog meanwhile cancels the upload
// and waits for the worker to end.

#include "hochladen/Webspacedienste.h"

#include "gemeinsam/Meldung.h"

#include <QDialog>
#include <QString>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressDialog;
class QPushButton;
class QSpinBox;
class QThread;

namespace vespera {

class Webspacedialog : public QDialog {
    Q_OBJECT
public:
    struct Umgebung {
        Meldungsfunktion meldung;
        std::filesystem::path benutzerOrdner; // where the library keeps the setting
        std::filesystem::path losungPfad;     // the output root of the runs
        QString jahr;                         // the year "Hochladen" sends; empty: none
        std::filesystem::path systemPfad;     // the year data files: a sample year is asked about
        Webspacedienste dienste;
        Passwortgedaechtnis* gedaechtnis = nullptr; // outlives the dialog
    };

    Webspacedialog(Umgebung umgebung, QWidget* eltern);
    ~Webspacedialog() override;

    // "Verbindung testen", "Hochladen", "Speichern" (false when the setting was not
    // saved), "Fingerabdruck vergessen", "Einbettung kopieren" (the two lines for another
    // site, with the public address when it is given).
    void VerbindungTesten();
    // `alles`: every file again ("Alles neu hochladen"), not only what changed.
    void Hochladen(bool alles = false);
    bool Speichern();
    void FingerabdruckVergessen();
    void EinbettungKopieren();

    // A target has been saved.
    bool Eingerichtet() const { return !gespeichert_.adresse.empty(); }
    // True while a test or an upload runs on the worker thread.
    bool Laeuft() const { return faden_ != nullptr; }
    // True when no keyring answered: the password is kept in memory only.
    bool OhneSchluesselbund() const { return !schluesselbundDa_; }

    // Asks for the key file (the folder to start in given); empty when cancelled. A file
    // dialog; tests answer it.
    std::function<QString(const QString& start)> SchluesseldateiWaehlen;

signals:
    // A test or an upload ended (after its message was answered).
    void Beendet(const webspace::Ergebnis& ergebnis);

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    // A longer note or result wraps onto more lines: the dialog grows to show them whole.
    bool event(QEvent* ereignis) override;

private:
    void Aufbauen();
    void Laden();
    // The fields from an address (a pasted or a saved one); false when it cannot be read.
    bool AdresseUebernehmen(const QString& adresse);
    void ServerGeaendert();
    void AdresseGeaendert();
    void ErgebnisZeigen(const QString& text);
    QString ErgebnisText() const;
    void SchluesselbundHinweis();
    // The address the fields make; empty without a server.
    std::string AdresseAusFeldern() const;
    bool IstSftp() const;
    // The setting as the fields give it; the accepted fingerprint and the warning for
    // unencrypted transfer count for the server (protocol, host, port) they were given
    // for, whatever its user or folder.
    webspace::Einrichtung Aktuell() const;
    webspace::Zugang AktuellerZugang() const;
    // The address is sound and, for ftp:// and dav://, the user accepted the warning.
    bool Pruefen();
    bool EinrichtungSichern(const webspace::Einrichtung& einrichtung);
    void PasswortSichern();
    void Starten(std::function<webspace::Ergebnis()> arbeit,
                 std::function<void(const webspace::Ergebnis&)> dann);
    // `nochmal` connects again once a fingerprint was accepted.
    void Auswerten(const webspace::Ergebnis& ergebnis, const QString& titel,
                   const std::function<void()>& nochmal);
    void FortschrittZeigen();
    void KnoepfeSetzen();
    QMessageBox::StandardButton Melden(const MeldungsAnfrage& anfrage);

    Umgebung umgebung_;
    webspace::Einrichtung gespeichert_; // as last read or saved
    std::string unverschluesseltFuer_;  // the address whose warning was accepted, not yet saved
    QString serverVorher_;              // the server field before its last change
    bool schluesselbundDa_ = true;

    QThread* faden_ = nullptr;
    std::atomic<bool> abbrechen_{false};
    bool schliessenNachEnde_ = false;
    // The newest progress of the worker, and whether the window still has to show it.
    std::mutex fortschrittSperre_;
    webspace::Fortschritt fortschritt_;
    std::atomic<bool> fortschrittAusstehend_{false};
    // While the modal progress dialog lets events in inside its setValue, the worker's end
    // waits here until setValue has returned (the end deletes the dialog).
    bool zeigtFortschritt_ = false;
    std::function<void()> nachFortschritt_;
    // What readers get at the public address, fetched after the upload on the worker.
    std::shared_ptr<std::optional<webspace::Ansicht>> ansicht_;

    QComboBox* protokoll_ = nullptr;
    QLineEdit* server_ = nullptr;
    QSpinBox* port_ = nullptr;
    QLineEdit* benutzer_ = nullptr;
    QLineEdit* ordner_ = nullptr;
    QLineEdit* adresse_ = nullptr; // read-only: the address the fields make
    QLineEdit* passwort_ = nullptr;
    QLineEdit* schluesseldatei_ = nullptr;
    QLineEdit* internetadresse_ = nullptr;
    QPushButton* einbettung_ = nullptr;
    QPushButton* durchsuchen_ = nullptr;
    QLabel* schluesselLabel_ = nullptr;
    QLabel* schluesselbundHinweis_ = nullptr;
    QLineEdit* fingerabdruck_ = nullptr; // read-only
    QPlainTextEdit* ergebnis_ = nullptr; // read-only, for the screen reader to reach
    QPushButton* testen_ = nullptr;
    QPushButton* hochladen_ = nullptr;
    QPushButton* allesHochladen_ = nullptr;
    QPushButton* speichern_ = nullptr;
    QPushButton* vergessen_ = nullptr;
    QPushButton* schliessen_ = nullptr;
    QProgressDialog* fortschrittsdialog_ = nullptr;
};

} // namespace vespera
