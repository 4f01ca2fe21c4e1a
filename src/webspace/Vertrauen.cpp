// The fingerprints users type.
#include "webspace/Vertrauen.h"

#include "webspace/Pruefsumme.h"

#include <vector>

namespace vespera::webspace {

namespace {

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
    return text.size() >= 5 && text.find(':') != std::string_view::npos &&
           text.find_first_not_of("0123456789abcdefABCDEF:") == std::string_view::npos;
}

} // namespace

std::optional<std::string> FingerabdruckLesen(std::string_view text, std::string& fehler)
{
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
    if (mitVorsatz <= 1 && base64 && (base64->size() == 43 || base64->size() == 44)) {
        std::string_view zeichen = *base64;
        if (zeichen.size() == 44 && zeichen.back() == '=') {
            zeichen.remove_suffix(1);
        }
        const auto bytes =
            zeichen.size() == 43 ? Base64Lesen(zeichen) : std::optional<std::string>();
        if (bytes && bytes->size() == 32) {
            return "SHA256:" + Base64(*bytes, false);
        }
    }
    const std::string gezeigt(text.substr(0, 120));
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

} // namespace vespera::webspace
