// The trust decision after a connection, the fingerprints users type, and the server an
// address names.
#include "webspace/Vertrauen.h"

#include "webspace/Protokolle.h"
#include "webspace/Pruefsumme.h"

#include <vector>

namespace vespera::webspace {

namespace {

// Only these three outcomes are questions of trust; every other outcome is a failure that the
// trust decision leaves to the outcome's own message.
bool IstVertrauensfrage(Ausgang ausgang)
{
    return ausgang == Ausgang::HostschluesselUnbekannt ||
           ausgang == Ausgang::HostschluesselGeaendert ||
           ausgang == Ausgang::ZertifikatNichtVertraut;
}

// Two fingerprints name the same key, whatever form each was written in.
bool Gleich(const std::string& a, const std::string& b)
{
    // Both parse errors go into one string that is never read; only whether each text parsed
    // matters. When both parse, the canonical forms are compared, so "SHA256:xyz=" and "xyz" are
    // equal. Otherwise the texts must match exactly.
    std::string fehler;
    const auto fa = FingerabdruckLesen(a, fehler);
    const auto fb = FingerabdruckLesen(b, fehler);
    return fa && fb ? *fa == *fb : a == b;
}

// Splits on spaces, tabs, CR and LF and returns views into text, so text must outlive the result.
// Empty or all-whitespace input gives an empty vector.
std::vector<std::string_view> Woerter(std::string_view text)
{
    std::vector<std::string_view> woerter;
    std::size_t anfang = 0;
    while (true) {
        anfang = text.find_first_not_of(" \t\r\n", anfang);
        if (anfang == std::string_view::npos) {
            return woerter;
        }
        const auto ende = text.find_first_of(" \t\r\n", anfang);
        woerter.push_back(text.substr(anfang, ende - anfang));
        if (ende == std::string_view::npos) {
            return woerter;
        }
        anfang = ende;
    }
}

// Only the text side is lower-cased (ASCII only), so anfang must be passed in lower case.
// "SHA256:ab" therefore matches "sha256:".
bool StehtVorn(std::string_view text, std::string_view anfang)
{
    if (text.size() < anfang.size()) {
        return false;
    }
    for (std::size_t i = 0; i < anfang.size(); ++i) {
        const char c = text[i];
        const char klein = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (klein != anfang[i]) {
            return false;
        }
    }
    return true;
}

// Hex digits in pairs with colons ("ab:cd:…"), as MD5 fingerprints and openssl's
// certificate fingerprints are written.
bool HexMitDoppelpunkten(std::string_view text)
{
    // Needs at least five characters and at least one colon, so "ab:cd" qualifies while a bare
    // "abcd" or ":" does not.
    return text.size() >= 5 && text.find(':') != std::string_view::npos &&
           text.find_first_not_of("0123456789abcdefABCDEF:") == std::string_view::npos;
}

} // namespace

std::optional<std::string> FingerabdruckLesen(std::string_view text, std::string& fehler)
{
    // Takes the last word that starts with the prefix in any letter case and keeps what follows
    // it. mitVorsatz counts such words so that text with two prefixed fingerprints is rejected
    // below.
    const std::vector<std::string_view> woerter = Woerter(text);
    std::optional<std::string_view> base64;
    int mitVorsatz = 0;
    for (std::string_view wort : woerter) {
        if (StehtVorn(wort, "sha256:")) {
            ++mitVorsatz;
            base64 = wort.substr(7);
        }
    }
    // Without "SHA256:" only the Base64 alone, as openssl … | base64 writes it.
    if (mitVorsatz == 0 && woerter.size() == 1) {
        base64 = woerter.front();
    }
    // A SHA-256 digest is 32 bytes, or 256 bits, which needs 43 Base64 characters; padded, that is
    // 44 with one '='. The padding is dropped, only exactly 43 characters are decoded, and the
    // decoded bytes must number 32.
    if (mitVorsatz <= 1 && base64 && (base64->size() == 43 || base64->size() == 44)) {
        std::string_view zeichen = *base64;
        if (zeichen.size() == 44 && zeichen.back() == '=') {
            zeichen.remove_suffix(1);
        }
        const auto bytes =
            zeichen.size() == 43 ? Base64Lesen(zeichen) : std::optional<std::string>();
        if (bytes && bytes->size() == 32) {
            // The bytes are re-encoded, so every accepted spelling comes out in one form with the
            // upper-case "SHA256:" prefix.
            return "SHA256:" + Base64(*bytes, false);
        }
    }
    // The message quotes at most the first 120 characters of the input.
    const std::string gezeigt(text.substr(0, 120));
    // A single colon-separated hex word gets its own message, since it is a different kind of
    // fingerprint rather than a typo.
    if (woerter.size() == 1 && HexMitDoppelpunkten(woerter.front())) {
        fehler = "»" + gezeigt +
                 "« ist ein Fingerabdruck in Hexadezimalziffern (MD5, oder der des ganzen "
                 "Zertifikats). Gebraucht wird der SHA-256-Fingerabdruck des Schlüssels: "
                 "SHA256: und 43 Zeichen, wie ssh-keygen -l ihn zeigt; bitte den Anbieter "
                 "danach fragen.";
    } else {
        fehler = "Ein Fingerabdruck sieht so aus: SHA256: und 43 Zeichen (wie ssh-keygen -l "
                 "ihn zeigt; »SHA256:« und ein »=« am Ende dürfen fehlen), nicht »" +
                 gezeigt + "«.";
    }
    return std::nullopt;
}

bool GleicherServer(const std::string& adresse, const std::string& andere)
{
    std::string fehler;
    const auto a = ZielLesen(adresse, fehler);
    const auto b = ZielLesen(andere, fehler);
    // The addresses must both parse and use the same protocol. Hosts are compared ASCII
    // case-insensitively, so the lengths must match first.
    if (!a || !b || a->protokoll != b->protokoll || a->host.size() != b->host.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a->host.size(); ++i) {
        const auto klein = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        };
        if (klein(a->host[i]) != klein(b->host[i])) {
            return false;
        }
    }
    // A port of 0 stands for the protocol's standard port, so an address without a port equals the
    // same host written with that port.
    const int standard = ArtVon(a->protokoll).standardport;
    return (a->port ? a->port : standard) == (b->port ? b->port : standard);
}

Vertrauensentscheid VertrauenPruefen(const Ergebnis& versuch, const std::string& gepinnt,
                                     const Vertrauensfrage& frage,
                                     const Vertrauensanleitung& anleitung)
{
    using Art = Vertrauensentscheid::Art;
    const std::string& gezeigt = versuch.fingerabdruck;
    // Nothing shown to decide on, or the accepted one: the failure lies elsewhere, and
    // the outcome's own message says it.
    if (!IstVertrauensfrage(versuch.ausgang) || gezeigt.empty() ||
        (!gepinnt.empty() && Gleich(gezeigt, gepinnt))) {
        return {};
    }
    // True for the two host-key outcomes and false for the untrusted certificate; this picks the
    // wording throughout.
    const bool schluessel = versuch.ausgang != Ausgang::ZertifikatNichtVertraut;
    // With the key's type where the server named it ("ED25519 SHA256:…").
    const std::string anzeige = Schluesselanzeige(versuch);
    // The instructions are built with the literal "NEU" in place of a fingerprint, so a changed
    // key never appears as the value to confirm.
    const std::string anleitungNeu = anleitung ? anleitung("NEU") : std::string();
    // A pin that differs is always refused, even when a question callback exists. This is the only
    // path whose last field is true.
    if (!gepinnt.empty()) {
        std::string text =
            schluessel
                ? "WARNUNG: Der Schlüssel des Servers hat sich geändert, seit er bestätigt wurde "
                : "WARNUNG: Das Zertifikat des Servers hat sich geändert, seit es bestätigt wurde ";
        text += "(bisher " + gepinnt + ", jetzt " + anzeige +
                "). Das kann ein Angriff sein, bei dem sich ein anderer Rechner als Ihr Server "
                "ausgibt, oder der Anbieter hat den Server neu eingerichtet. Es wurde kein "
                "Passwort gesendet und nichts übertragen. Fragen Sie den Anbieter des Webspace, "
                "ob sich " +
                std::string(schluessel ? "der Schlüssel" : "das Zertifikat") +
                " geändert hat, und lassen Sie sich den neuen Fingerabdruck nennen.";
        if (!anleitungNeu.empty()) {
            text += " Nur wenn er den neuen bestätigt:\n" + anleitungNeu;
        }
        return {Art::Ablehnen, {}, std::move(text), true};
    }
    std::string fehler;
    // Unparseable fingerprints are kept as shown. This form is what gets pinned, and Gleich later
    // compares it against new connections.
    const std::string form = FingerabdruckLesen(gezeigt, fehler).value_or(gezeigt);
    // With no way to ask, the connection is refused and the fingerprint is handed to the
    // instructions for confirmation by hand.
    if (!frage) {
        std::string text = schluessel ? "Der Schlüssel des Servers ist noch nicht bestätigt."
                                      : "Dem Zertifikat des Servers vertraut keine bekannte "
                                        "Stelle, und es ist nicht bestätigt.";
        text += " Sein Fingerabdruck: " + anzeige +
                ". Es wurde nichts übertragen. Stimmt er mit dem überein, den der Anbieter "
                "des Webspace nennt, so wird ihm vertraut:\n" +
                (anleitung ? anleitung(form) : form);
        return {Art::Ablehnen, {}, std::move(text), false};
    }
    const std::string text =
        std::string(schluessel
                        ? "Der Server ist noch unbekannt. Er weist sich mit diesem Schlüssel aus:"
                        : "Dem Zertifikat des Servers vertraut keine bekannte Stelle. Der "
                          "Fingerabdruck seines Schlüssels lautet:") +
        "\n" + anzeige +
        "\n\nVergleichen Sie ihn mit dem Fingerabdruck, den Ihr Anbieter nennt. Nur wenn beide "
        "gleich sind: Soll diesem Server künftig vertraut werden?";
    // Only a yes pins the server. A no is refused with nothing pinned.
    if (frage(text)) {
        return {Art::Anheften, form, {}, false};
    }
    return {
        Art::Ablehnen, {}, "Dem Server wurde nicht vertraut; es wurde nichts übertragen.", false};
}

} // namespace vespera::webspace
