// The German sentences for the outcomes of a connection test or an upload.
#include "webspace/Webspace.h"

namespace vespera::webspace {

namespace {

std::string Dateien(int anzahl)
{
    return anzahl == 1 ? "1 Datei" : std::to_string(anzahl) + " Dateien";
}

} // namespace

std::string Meldung(const Ergebnis& ergebnis)
{
    std::string text;
    switch (ergebnis.ausgang) {
    case Ausgang::Ok:
        if (ergebnis.gesendet == 0 && ergebnis.unveraendert == 0) {
            return "Die Verbindung zum Webspace steht." +
                   (ergebnis.detail.empty() ? std::string() : " " + ergebnis.detail);
        }
        if (ergebnis.gesendet == 0) {
            return "Nichts hochzuladen: alle " + Dateien(ergebnis.unveraendert) +
                   " sind seit dem letzten Hochladen unver\u00e4ndert.";
        }
        return Dateien(ergebnis.gesendet) + " hochgeladen, " + Dateien(ergebnis.unveraendert) +
               " unver\u00e4ndert.";
    case Ausgang::AdresseFalsch:
        text = "Die Adresse des Webspace ist ung\u00fcltig.";
        break;
    case Ausgang::HostUnbekannt:
        text = "Den Server gibt es nicht (sein Name wurde nicht gefunden). Bitte die Adresse "
               "pr\u00fcfen.";
        break;
    case Ausgang::Verweigert:
        text = "Der Server hat die Verbindung abgelehnt. L\u00e4uft er, und stimmen Adresse und "
               "Port?";
        break;
    case Ausgang::AnmeldungFalsch:
        text = "Die Anmeldung wurde abgelehnt: Benutzername, Passwort oder Schl\u00fcssel "
               "stimmen nicht.";
        break;
    case Ausgang::HostschluesselUnbekannt:
        text = "Der Schl\u00fcssel des Servers ist noch nicht best\u00e4tigt. Sein Fingerabdruck: " +
               ergebnis.fingerabdruck +
               ". Bitte beim Anbieter des Webspace pr\u00fcfen, ob er stimmt.";
        break;
    case Ausgang::HostschluesselGeaendert:
        text = "WARNUNG: Der Schl\u00fcssel des Servers hat sich ge\u00e4ndert (jetzt " +
               ergebnis.fingerabdruck +
               "). Das kann ein Angriff sein; es wurde nichts hochgeladen. Nur wenn der "
               "Anbieter des Webspace den neuen Schl\u00fcssel best\u00e4tigt, darf er "
               "\u00fcbernommen werden.";
        break;
    case Ausgang::ZertifikatNichtVertraut:
        text = "Dem Zertifikat des Servers wird nicht vertraut: keine bekannte Stelle hat es "
               "best\u00e4tigt, oder es ist nicht das best\u00e4tigte." +
               (ergebnis.fingerabdruck.empty()
                    ? std::string()
                    : " Sein Fingerabdruck: " + ergebnis.fingerabdruck + ".");
        break;
    case Ausgang::UnverschluesseltNichtErlaubt:
        text = "Bei ftp:// und dav:// geht das Passwort lesbar \u00fcber das Netz. Das muss "
               "erst ausdr\u00fccklich erlaubt werden; besser sind sftp://, ftps:// oder davs://.";
        break;
    case Ausgang::ServerVoll:
        text = "Auf dem Webspace ist kein Platz mehr frei.";
        break;
    case Ausgang::Zeitueberschreitung:
        text = "Der Server antwortet nicht (Zeit\u00fcberschreitung).";
        break;
    case Ausgang::Abgebrochen:
        text = "Das Hochladen wurde abgebrochen.";
        break;
    case Ausgang::Fehler:
        text = "Die \u00dcbertragung ist fehlgeschlagen.";
        break;
    }
    if (!ergebnis.detail.empty()) {
        text += " " + ergebnis.detail;
    }
    if (ergebnis.gesendet > 0) {
        text += " " + Dateien(ergebnis.gesendet) +
                " sind angekommen; das n\u00e4chste Hochladen macht dort weiter.";
    }
    return text;
}

} // namespace vespera::webspace
