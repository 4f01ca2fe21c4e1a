// webspace [ADRESSE]: the target of the upload; hochladen JAHR: the upload itself.
#include "Befehle.h"

#include "Ausgabe.h"

#include "data/Beispieldaten.h"
#include "plattform/Arbeitsordner.h"
#include "webspace/Geheimnis.h"
#include "webspace/Vertrauen.h"
#include "webspace/Webspace.h"

#include <cstdlib>
#include <iostream>
#include <string>

#include <termios.h>
#include <unistd.h>

namespace vespera::cli {

namespace {

namespace fs = std::filesystem;
namespace ws = vespera::webspace;

// The user's data folder under the default data location. Both commands read and save the webspace
// setup there, and the messages name its Webspace subfolder.
fs::path Benutzer()
{
    return plattform::BenutzerOrdner(plattform::DatenOrdnerStandard());
}

bool Terminal()
{
    // Both streams must be terminals, because questions are written to standard error and answers
    // are read from standard input. If either is redirected, no one can be asked.
    return ::isatty(STDIN_FILENO) != 0 && ::isatty(STDERR_FILENO) != 0;
}

// A yes/no question on the terminal; only "j" or "ja" is yes.
bool Frage(const std::string& frage)
{
    std::cerr << frage << " [j/N] " << std::flush;
    std::string antwort;
    // End of input counts as no.
    if (!std::getline(std::cin, antwort)) {
        return false;
    }
    // The comparison is exact, so "JA", "ja " or "yes" all count as no.
    return antwort == "j" || antwort == "J" || antwort == "ja" || antwort == "Ja";
}

// The password typed on the terminal, not shown.
std::string PasswortLesen(const std::string& frage)
{
    std::cerr << frage << std::flush;
    termios alt{};
    // tcgetattr fails when standard input is not a terminal. Echo is then left untouched and the
    // line is read as it comes.
    const bool verdeckt = ::tcgetattr(STDIN_FILENO, &alt) == 0;
    if (verdeckt) {
        termios neu = alt;
        neu.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSANOW, &neu);
    }
    std::string passwort;
    std::getline(std::cin, passwort);
    // The old settings are restored before returning, so the shell is not left without echo.
    if (verdeckt) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &alt);
    }
    // The user's Enter was not echoed, so the next output would otherwise continue on the prompt's
    // line.
    std::cerr << "\n";
    return passwort;
}

void Zeigen(const ws::Einrichtung& einrichtung)
{
    // Address, key path and public address are escaped. The fingerprint is printed as stored.
    std::cout << "Adresse: " << Sichtbar(einrichtung.adresse) << "\n";
    if (!einrichtung.schluesseldatei.empty()) {
        std::cout << "Schlüsseldatei: " << Sichtbar(einrichtung.schluesseldatei.string()) << "\n";
    }
    std::cout << "Fingerabdruck: "
              << (einrichtung.fingerabdruck.empty() ? "noch keiner bestätigt"
                                                    : einrichtung.fingerabdruck)
              << "\n";
    std::cout << "Adresse im Internet: "
              << (einrichtung.internetadresse.empty() ? "nicht angegeben"
                                                      : Sichtbar(einrichtung.internetadresse))
              << "\n";
    std::string fehler;
    const auto ziel = ws::ZielLesen(einrichtung.adresse, fehler);
    // The unencrypted line appears only when the stored address still parses and names an
    // unencrypted protocol. Any parse error is discarded here.
    if (ziel && ws::Unverschluesselt(*ziel)) {
        std::cout << "Unverschlüsselt: "
                  << (einrichtung.unverschluesseltErlaubt
                          ? "erlaubt (das Passwort geht lesbar über das Netz)"
                          : "nicht erlaubt")
                  << "\n";
    }
}

} // namespace

// Without an address, shows the stored setup, first replacing its public address if one is given.
// With an address, builds a new setup, carries trust over from the old one, and saves it.
int Webspace(const plattform::Arbeitsordner&, const Aufruf& aufruf)
{
    const fs::path benutzer = Benutzer();
    std::string fehler;
    // An empty public address skips validation. Because it is assigned later as given, it clears
    // the stored one.
    if (aufruf.internetadresse && !aufruf.internetadresse->empty() &&
        !ws::InternetadresseGueltig(*aufruf.internetadresse, fehler)) {
        return Benutzungsfehler(fehler + " (nicht »" + Sichtbar(*aufruf.internetadresse) + "«)",
                                "webspace");
    }
    if (aufruf.argumente.empty()) {
        // These options describe a particular server, so without an address they are a usage error
        // (status 2).
        if (aufruf.fingerabdruck || aufruf.schluessel || aufruf.unverschluesselt) {
            return Benutzungsfehler("Die Optionen gelten nur zusammen mit einer ADRESSE.",
                                    "webspace");
        }
        // Nothing is written if no setup exists yet.
        auto einrichtung = ws::EinrichtungLesen(benutzer);
        if (!einrichtung) {
            Fehlermeldung("Es ist noch kein Webspace eingerichtet: vespera-cli webspace ADRESSE");
            return AbbruchStatus;
        }
        if (aufruf.internetadresse) {
            einrichtung->internetadresse = *aufruf.internetadresse;
            if (!ws::EinrichtungSchreiben(benutzer, *einrichtung)) {
                Fehlermeldung("Das Ziel konnte nicht gespeichert werden (Ordner „" +
                              Sichtbar((benutzer / "Webspace").string()) + "“).");
                return AbbruchStatus;
            }
        }
        Zeigen(*einrichtung);
        return ErfolgStatus;
    }
    // An address that does not parse is a usage error, with the parser's message.
    const auto ziel = ws::ZielLesen(aufruf.argumente[0], fehler);
    if (!ziel) {
        return Benutzungsfehler(fehler, "webspace");
    }
    std::optional<std::string> fingerabdruck;
    if (aufruf.fingerabdruck) {
        fingerabdruck = ws::FingerabdruckLesen(*aufruf.fingerabdruck, fehler);
        if (!fingerabdruck) {
            return Benutzungsfehler(Sichtbar(fehler), "webspace");
        }
    }
    // An empty --schluessel is allowed with any protocol, since it only clears the key file.
    if (aufruf.schluessel && !aufruf.schluessel->empty() &&
        ziel->protokoll != ws::Protokoll::Sftp) {
        return Benutzungsfehler("Eine Schlüsseldatei gibt es nur bei sftp://.", "webspace");
    }
    ws::Einrichtung einrichtung;
    einrichtung.adresse = ws::Adresse(*ziel);
    // Only the fields copied below survive from the old setup; everything else starts fresh in
    // each new setup.
    const auto bisher = ws::EinrichtungLesen(benutzer);
    // Trust belongs to the server: another user or folder there keeps the accepted
    // fingerprint (and the accepted warning for unencrypted transfer), another host or
    // port starts anew. The key file stays for the same user on the same server. Where
    // readers find the pages stays, whatever the way up to them.
    if (bisher) {
        einrichtung.internetadresse = bisher->internetadresse;
        if (ws::GleicherServer(bisher->adresse, einrichtung.adresse)) {
            einrichtung.fingerabdruck = bisher->fingerabdruck;
            einrichtung.unverschluesseltErlaubt = bisher->unverschluesseltErlaubt;
            std::string alt;
            const auto vorher = ws::ZielLesen(bisher->adresse, alt);
            if (vorher && vorher->benutzer == ziel->benutzer) {
                einrichtung.schluesseldatei = bisher->schluesseldatei;
            }
        }
    }
    // Values given on the line override what was carried over.
    if (aufruf.internetadresse) {
        einrichtung.internetadresse = *aufruf.internetadresse;
    }
    if (fingerabdruck) {
        einrichtung.fingerabdruck = *fingerabdruck;
    }
    // --schluessel '': back to the password (or the default keys).
    if (aufruf.schluessel && aufruf.schluessel->empty()) {
        einrichtung.schluesseldatei.clear();
    } else if (aufruf.schluessel) {
        std::error_code fehlerCode;
        // Only checked for being a regular file. An error while checking counts as missing.
        if (!fs::is_regular_file(*aufruf.schluessel, fehlerCode)) {
            Fehlermeldung("Die Schlüsseldatei „" + Sichtbar(aufruf.schluessel->string()) +
                          "“ gibt es nicht.");
            return AbbruchStatus;
        }
        einrichtung.schluesseldatei = *aufruf.schluessel;
    }
    if (ws::Unverschluesselt(*ziel)) {
        const std::string warnung =
            "Bei " + einrichtung.adresse.substr(0, einrichtung.adresse.find(':')) +
            ":// geht das Passwort lesbar über das Netz; jeder auf dem Weg kann "
            "es mitlesen.";
        if (aufruf.unverschluesselt) {
            einrichtung.unverschluesseltErlaubt = true;
        } else if (!einrichtung.unverschluesseltErlaubt) {
            if (!Terminal()) {
                Fehlermeldung(warnung +
                              " Nur mit --unverschluesselt eingerichtet; besser sftp://, ftps:// "
                              "oder davs://.");
                return AbbruchStatus;
            }
            std::cerr << "Warnung: " << warnung << "\n";
            if (!Frage("Trotzdem verwenden?")) {
                Fehlermeldung("Nichts eingerichtet.");
                return AbbruchStatus;
            }
            einrichtung.unverschluesseltErlaubt = true;
        }
    } else {
        // An encrypted target always clears the allowance. A later switch to an unencrypted
        // address on the same server then asks again.
        einrichtung.unverschluesseltErlaubt = false;
    }
    // The setup is written only here, so every earlier refusal leaves the stored setup as it was.
    if (!ws::EinrichtungSchreiben(benutzer, einrichtung)) {
        Fehlermeldung("Das Ziel konnte nicht gespeichert werden (Ordner „" +
                      Sichtbar((benutzer / "Webspace").string()) + "“).");
        return AbbruchStatus;
    }
    Zeigen(einrichtung);
    return ErfolgStatus;
}

// Checks the year, the sample data, the setup and the generated files before any password is
// asked. Then it uploads, at most twice for a newly trusted fingerprint, and finally checks what
// readers see.
int Hochladen(const plattform::Arbeitsordner& arbeit, const Aufruf& aufruf)
{
    const std::string& jahr = aufruf.argumente[0];
    // Same rule as erstellen and packen: exactly four digits and not "0000", so "26" and "2O26"
    // are refused.
    if (jahr.size() != 4 || jahr.find_first_not_of("0123456789") != std::string::npos ||
        jahr == "0000") {
        return Benutzungsfehler("Das Jahr muss vierstellig sein, z. B. 2026 (nicht »" +
                                    Sichtbar(jahr) + "«).",
                                "hochladen");
    }
    // The shipped sample years hold invented texts: never published by an oversight.
    if (IstBeispieljahr(arbeit.ordner.SystemPfad, jahr) && !aufruf.beispieldaten) {
        Fehlermeldung("Die Losungen für " + jahr +
                      " sind die mitgelieferten Beispieldaten mit erfundenen Texten. Nichts "
                      "hochgeladen. Erst die Losungen der Herausgeberin importieren "
                      "(vespera-cli importieren DATEI --ersetzen) und das Jahr neu erstellen; "
                      "Beispieldaten lädt nur hochladen " +
                      jahr + " --beispieldaten hoch.");
        return AbbruchStatus;
    }
    const fs::path benutzer = Benutzer();
    auto einrichtung = ws::EinrichtungLesen(benutzer);
    if (!einrichtung) {
        Fehlermeldung("Es ist noch kein Webspace eingerichtet: vespera-cli webspace ADRESSE");
        return AbbruchStatus;
    }
    // An empty upload list means nothing was generated for that year. This is refused before any
    // password prompt.
    if (ws::Hochladeliste(arbeit.ordner.LosungPfad, jahr).empty()) {
        Fehlermeldung("Für " + jahr + " gibt es keine erstellten Internet-Losungen in „" +
                      Sichtbar(arbeit.ordner.LosungPfad.string()) + "“ (vespera-cli erstellen " +
                      jahr + ").");
        return AbbruchStatus;
    }
    std::string fehler;
    const auto ziel = ws::ZielLesen(einrichtung->adresse, fehler);
    if (!ziel) {
        // A target set up before the address needed what it needs now.
        Fehlermeldung("Die eingerichtete Adresse „" + Sichtbar(einrichtung->adresse) +
                      "“ geht nicht: " + fehler + " Neu einrichten: vespera-cli webspace ADRESSE");
        return AbbruchStatus;
    }
    const bool terminal = Terminal();
    ws::Zugang zugang;
    // The environment variable takes precedence over the other credential sources.
    if (auto passwort = ws::AusUmgebungNehmen("VESPERA_PASSWORT")) {
        zugang.passwort = std::move(*passwort);
    } else if (ziel->protokoll == ws::Protokoll::Sftp && !einrichtung->schluesseldatei.empty()) {
        // A key file: its passphrase, if it has one, comes from VESPERA_PASSWORT.
    } else if (terminal) {
        zugang.passwort = PasswortLesen(ziel->protokoll == ws::Protokoll::Sftp
                                            ? "Passwort für " + einrichtung->adresse +
                                                  " (leer: Schlüssel aus ~/.ssh): "
                                            : "Passwort für " + einrichtung->adresse + ": ");
    } else if (ziel->protokoll != ws::Protokoll::Sftp) {
        Fehlermeldung("Kein Passwort: VESPERA_PASSWORT setzen oder auf einem Terminal aufrufen.");
        return AbbruchStatus;
    }

    const bool zeigen = ::isatty(STDERR_FILENO) != 0;
    const ws::Rueckmeldung rueckmeldung = [&](const ws::Fortschritt& f) {
        // "\r\033[K" returns to the line's start and clears it, so each update overwrites the
        // last. The count is shown 1-based: 0 files done of 12 shows "1/12". Bytes are divided by
        // 1024 with the remainder dropped, so 1500 bytes shows 1 KB.
        if (zeigen && !f.datei.empty()) {
            std::cerr << "\r\033[K" << f.dateien + 1 << "/" << f.dateienGesamt << "  "
                      << f.bytes / 1024 << "/" << f.bytesGesamt / 1024 << " KB  "
                      << Sichtbar(f.datei) << std::flush;
        }
        return true;
    };
    // Built from the alles flag and the negated ohneLoeschen flag.
    const ws::Hochladewahl wahl{aufruf.alles, !aufruf.ohneLoeschen};
    // Whom to trust is the library's decision; this front end asks on the terminal and
    // names the command that trusts a fingerprint on purpose.
    ws::Vertrauensfrage frage;
    // Without a terminal, the question stays empty and VertrauenPruefen receives no way to ask.
    if (terminal) {
        frage = [](const std::string& text) { return Frage(text); };
    }
    const std::string adresse = einrichtung->adresse;
    const ws::Vertrauensanleitung anleitung = [&adresse](const std::string& fingerabdruck) {
        // Builds the command that pins a fingerprint. For the value "NEU", it adds where that
        // fingerprint comes from.
        return "vespera-cli webspace " + adresse + " --fingerabdruck " + fingerabdruck +
               (fingerabdruck == "NEU" ? "  (NEU: der Fingerabdruck, den der Anbieter nennt)" : "");
    };
    ws::Ergebnis ergebnis;
    // At most twice: once more after a fingerprint was accepted.
    for (int versuch = 0; versuch < 2; ++versuch) {
        ergebnis = ws::Hochladen(benutzer, *einrichtung, zugang, arbeit.ordner.LosungPfad, jahr,
                                 rueckmeldung, wahl);
        if (zeigen) {
            // Clears the progress line after each try, so the following messages start on an empty
            // line.
            std::cerr << "\r\033[K" << std::flush;
        }
        const ws::Vertrauensentscheid entscheid = ws::VertrauenPruefen(
            ergebnis, einrichtung->fingerabdruck, versuch == 0 ? frage : nullptr, anleitung);
        if (entscheid.art == ws::Vertrauensentscheid::Art::Ablehnen) {
            Fehlermeldung(entscheid.meldung);
            return AbbruchStatus;
        }
        if (entscheid.art != ws::Vertrauensentscheid::Art::Anheften) {
            break;
        }
        // Saved before the retry, so the second try is checked against the newly accepted
        // fingerprint. Any other decision leaves the loop after the first try.
        einrichtung->fingerabdruck = entscheid.fingerabdruck;
        if (!ws::EinrichtungSchreiben(benutzer, *einrichtung)) {
            Fehlermeldung("Der Fingerabdruck konnte nicht gespeichert werden (Ordner „" +
                          Sichtbar((benutzer / "Webspace").string()) + "“).");
            return AbbruchStatus;
        }
    }
    // The result checked is from the last try made.
    if (ergebnis.ausgang != ws::Ausgang::Ok) {
        std::string text = ws::Meldung(ergebnis);
        if (ergebnis.ausgang == ws::Ausgang::UnverschluesseltNichtErlaubt) {
            // Adds the command that allows unencrypted transfer for this exact address.
            text +=
                "\nErlauben: vespera-cli webspace " + einrichtung->adresse + " --unverschluesselt";
        }
        Fehlermeldung(text);
        return AbbruchStatus;
    }
    std::cout << ws::Meldung(ergebnis) << "\n";
    // What readers get there now; a page they cannot reach is a warning, not a failure
    // of the upload.
    if (!einrichtung->internetadresse.empty()) {
        // Flushed so the upload's message is out before the page check starts.
        std::cout << std::flush;
        const ws::Ansicht ansicht =
            ws::AnsichtPruefen(einrichtung->internetadresse, jahr, ws::HeuteOrtszeit());
        if (ansicht.erreichbar) {
            std::cout << ansicht.meldung << "\n";
        } else {
            // An unreachable page is only a warning on standard error; the status stays success.
            std::cerr << "Warnung: " << ansicht.meldung << "\n";
        }
    }
    return ErfolgStatus;
}

} // namespace vespera::cli
