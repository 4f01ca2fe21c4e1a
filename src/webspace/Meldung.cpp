// The German sentences for the outcomes of a connection test or an upload.
#include "webspace/Webspace.h"

namespace vespera::webspace {

namespace {

// Returns the count with its German noun, singular only for exactly 1, so 0 gives "0 Dateien".
std::string Dateien(int anzahl)
{
    return anzahl == 1 ? "1 Datei" : std::to_string(anzahl) + " Dateien";
}

} // namespace

// For Ok the sentence is returned at once. Every other outcome sets text, which then gets the
// detail and, when some files had already arrived, their count and a note that the next upload
// resumes.
std::string Meldung(const Ergebnis& ergebnis)
{
    std::string text;
    switch (ergebnis.ausgang) {
    case Ausgang::Ok:
        // Nothing sent and nothing unchanged means no file was compared, so the outcome reads as a
        // connection test whatever geloescht holds.
        if (ergebnis.gesendet == 0 && ergebnis.unveraendert == 0) {
            return "Die Verbindung zum Webspace steht." +
                   (ergebnis.detail.empty() ? std::string() : " " + ergebnis.detail);
        }
        // Example: unveraendert 12 gives "Nichts hochzuladen: alle 12 Dateien sind seit dem
        // letzten Hochladen unverändert."
        if (ergebnis.gesendet == 0 && ergebnis.geloescht == 0) {
            return "Nichts hochzuladen: alle " + Dateien(ergebnis.unveraendert) +
                   " sind seit dem letzten Hochladen unverändert.";
        }
        // Here only deletions happened. The clause has no full stop yet, because the deletion part
        // and the "." are appended below.
        if (ergebnis.gesendet == 0) {
            text = "Nichts hochzuladen: alle " + Dateien(ergebnis.unveraendert) + " unverändert";
        } else {
            // Example: gesendet 2, unveraendert 5, geloescht 1 gives "2 Dateien hochgeladen, 5
            // Dateien unverändert; 1 nicht mehr erstellte Datei auf dem Server gelöscht."
            text = Dateien(ergebnis.gesendet) + " hochgeladen, " + Dateien(ergebnis.unveraendert) +
                   " unverändert";
        }
        // The files this program had uploaded before and the output no longer has.
        if (ergebnis.geloescht > 0) {
            text += "; " +
                    (ergebnis.geloescht == 1
                         ? std::string("1 nicht mehr erstellte Datei")
                         : std::to_string(ergebnis.geloescht) + " nicht mehr erstellte Dateien") +
                    " auf dem Server gelöscht";
        }
        return text + ".";
    case Ausgang::AdresseFalsch:
        text = "Die Adresse des Webspace ist ungültig; bitte mit den Zugangsdaten des "
               "Anbieters vergleichen.";
        break;
    case Ausgang::HostUnbekannt:
        text = "Den Server gibt es nicht (sein Name wurde nicht gefunden). Bitte den "
               "Servernamen mit den Zugangsdaten des Anbieters vergleichen und prüfen, ob "
               "dieser Rechner mit dem Internet verbunden ist.";
        break;
    case Ausgang::Verweigert:
        text = "Der Server hat die Verbindung abgelehnt. Läuft er, und stimmen Adresse und "
               "Port? Vielleicht bietet der Anbieter dieses Protokoll nicht an (sftp:// "
               "nutzt sonst Port 22, ftps:// und ftp:// Port 21, davs:// Port 443), oder "
               "eine Firewall sperrt den Port.";
        break;
    case Ausgang::AnmeldungFalsch:
        text = "Die Anmeldung wurde abgelehnt: Benutzername, Passwort oder Schlüssel "
               "stimmen nicht. Bitte Benutzernamen und Passwort genau mit den Zugangsdaten "
               "des Anbieters vergleichen (Groß- und Kleinschreibung zählt); manche Anbieter "
               "haben für den Webspace ein eigenes Passwort, nicht das des Kundenkontos.";
        break;
    case Ausgang::HostschluesselUnbekannt:
        // The key text comes from Schluesselanzeige, so the user can compare it with what the
        // provider publishes before confirming.
        text = "Der Schlüssel des Servers ist noch nicht bestätigt. Sein Fingerabdruck: " +
               Schluesselanzeige(ergebnis) +
               ". Bitte beim Anbieter des Webspace prüfen, ob er stimmt.";
        break;
    case Ausgang::HostschluesselGeaendert:
        // Reports that nothing was uploaded and asks for the provider's confirmation before the
        // new key may be taken over.
        text = "WARNUNG: Der Schlüssel des Servers hat sich geändert, seit er bestätigt wurde "
               "(jetzt " +
               Schluesselanzeige(ergebnis) +
               "). Das kann ein Angriff sein, oder der Anbieter hat den Server neu "
               "eingerichtet; es wurde nichts hochgeladen. Nur wenn der Anbieter des Webspace "
               "den neuen Schlüssel bestätigt, darf er übernommen werden.";
        break;
    case Ausgang::ZertifikatNichtVertraut:
        // Without a fingerprint in the result, the sentence sends the user to ask the provider
        // instead of comparing.
        text = "Dem Zertifikat des Servers wird nicht vertraut: keine bekannte Stelle hat es "
               "bestätigt, oder es ist nicht das bestätigte." +
               (ergebnis.fingerabdruck.empty()
                    ? std::string(" Bitte beim Anbieter nachfragen, welches Zertifikat der "
                                  "Server zeigt.")
                    : " Sein Fingerabdruck: " + ergebnis.fingerabdruck +
                          ". Bitte mit dem Fingerabdruck vergleichen, den der Anbieter nennt.");
        break;
    case Ausgang::UnverschluesseltNichtErlaubt:
        // Refused until the unencrypted protocol is expressly allowed; the message names the
        // encrypted alternatives.
        text = "Bei ftp:// und dav:// geht das Passwort lesbar über das Netz. Das muss "
               "erst ausdrücklich erlaubt werden; besser sind sftp://, ftps:// oder davs://.";
        break;
    case Ausgang::ServerVoll:
        text = "Auf dem Webspace ist kein Platz mehr frei.";
        break;
    case Ausgang::Zeitueberschreitung:
        text = "Der Server antwortet nicht (Zeitüberschreitung).";
        break;
    case Ausgang::Abgebrochen:
        text = "Das Hochladen wurde abgebrochen.";
        break;
    case Ausgang::Fehler:
        text = "Die Übertragung ist fehlgeschlagen.";
        break;
    }
    // detail follows the fixed sentence after a blank, for every outcome except Ok.
    if (!ergebnis.detail.empty()) {
        text += " " + ergebnis.detail;
    }
    // Example: Zeitueberschreitung after 3 files, with no detail, gives "Der Server antwortet
    // nicht (Zeitüberschreitung). 3 Dateien sind angekommen; das nächste Hochladen macht dort
    // weiter."
    if (ergebnis.gesendet > 0) {
        text += " " + Dateien(ergebnis.gesendet) +
                " sind angekommen; das nächste Hochladen macht dort weiter.";
    }
    return text;
}

} // namespace vespera::webspace
