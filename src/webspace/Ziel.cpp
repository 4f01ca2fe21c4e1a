// The target address: reading "sftp://benutzer@host:port/pfad" and writing it back.
#include "webspace/Protokolle.h"
#include "webspace/Webspace.h"

#include <charconv>

namespace vespera::webspace {

namespace {

// The value 0 to 15 of one hexadecimal digit in either case, and -1 for any other character, so
// callers only need to test for a negative result.
int Hexwert(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Percent-decoding: each "%XY" becomes the one byte 16·X+Y, and every other character is copied as
// it is. A "%" without two hex digits after it makes the whole text invalid; for example "a%40b"
// gives "a@b", while "ab%4" gives nothing.
std::optional<std::string> Entschluesseln(std::string_view text)
{
    std::string aus;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            aus += text[i];
            continue;
        }
        // The two digits must lie inside the text: with "%4" the size is 2 and i+2 is 2, so the
        // text is refused instead of being read past its end.
        if (i + 2 >= text.size() || Hexwert(text[i + 1]) < 0 || Hexwert(text[i + 2]) < 0) {
            return std::nullopt;
        }
        aus += static_cast<char>(Hexwert(text[i + 1]) * 16 + Hexwert(text[i + 2]));
        // Skips both digits, and the loop's ++i then moves on past the last of them.
        i += 2;
    }
    return aus;
}

// True for a byte below 0x20 or DEL (0x7F); bytes above 0x7F pass, so UTF-8 letters in names and
// folders are allowed.
bool HatSteuerzeichen(std::string_view text)
{
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) {
            return true;
        }
    }
    return false;
}

// A web address where a WebDAV address belongs: the pointed sentence, with the address
// rewritten to the scheme that reaches the same server; empty for any other address.
std::string WebadresseStattWebdav(const std::string& adresse, std::size_t trenner)
{
    // Without "://" there is no scheme to compare, so the caller falls back to its general
    // sentence.
    if (trenner == std::string::npos) {
        return {};
    }
    const std::string schema = adresse.substr(0, trenner);
    const std::string richtig = schema == "https" ? "davs" : schema == "http" ? "dav" : "";
    if (richtig.empty()) {
        return {};
    }
    std::string rest = adresse.substr(trenner + 3);
    if (rest.substr(0, rest.find('/')).find('@') == std::string::npos) {
        rest = "NAME@" + rest;
    }
    std::string fehler;
    // When even the rewritten address fails, for example on a bad port, the sentence falls back to
    // a generic example address.
    const auto ziel = ZielLesen(richtig + "://" + rest, fehler);
    return "Eine Adresse mit " + schema + ":// öffnet eine Seite im Browser; zum Hochladen " +
           "über WebDAV" + (richtig == "davs" ? " (verschlüsselt)" : "") + " beginnt sie mit " +
           richtig + "://, z. B. " + (ziel ? Adresse(*ziel) : richtig + "://NAME@server/ordner") +
           ".";
}

} // namespace

std::optional<Ziel> ZielLesen(const std::string& adresse, std::string& fehler)
{
    const auto trenner = adresse.find("://");
    const Protokollart* schema =
        trenner == std::string::npos ? nullptr : ArtZumSchema(adresse.substr(0, trenner));
    if (!schema) {
        fehler = WebadresseStattWebdav(adresse, trenner);
        if (fehler.empty()) {
            fehler = "Die Adresse muss mit sftp://, ftps://, ftp://, davs:// oder dav:// "
                     "beginnen.";
        }
        return std::nullopt;
    }
    // Checked on the raw address before anything is decoded. Control characters that only appear
    // after decoding the folder are caught after decoding, and those in the user name are caught
    // by the ':' test only when they are a ':'.
    if (HatSteuerzeichen(adresse) || adresse.find_first_of(" ?#") != std::string::npos) {
        fehler = "Die Adresse darf keine Leer- oder Steuerzeichen und weder »?« noch "
                 "»#« enthalten.";
        return std::nullopt;
    }
    Ziel ziel;
    ziel.protokoll = schema->protokoll;
    std::string_view rest = std::string_view(adresse).substr(trenner + 3);
    const auto pfadAnfang = rest.find('/');
    std::string_view autoritaet = rest.substr(0, pfadAnfang);
    // With no '/' after the server, the target is the root folder.
    const std::string_view pfad =
        pfadAnfang == std::string_view::npos ? "/" : rest.substr(pfadAnfang);
    // The user name may itself hold "@" (a mail address as login): the last one separates.
    const auto at = autoritaet.rfind('@');
    if (at != std::string_view::npos) {
        const auto benutzer = Entschluesseln(autoritaet.substr(0, at));
        // The test runs after decoding, so an encoded "%3A" also counts as a password separator. A
        // user part that cannot be decoded gets the encoding sentence instead.
        if (!benutzer || benutzer->find(':') != std::string::npos) {
            fehler = benutzer ? "Das Passwort gehört nicht in die Adresse."
                              : "Der Benutzername in der Adresse ist falsch kodiert.";
            return std::nullopt;
        }
        ziel.benutzer = *benutzer;
        // From here `autoritaet` holds only the host and an optional port.
        autoritaet.remove_prefix(at + 1);
    }
    std::string_view portText;
    // An IPv6 literal keeps its brackets in `host`: "[::1]:2222" gives the host "[::1]" and the
    // port 2222.
    if (!autoritaet.empty() && autoritaet.front() == '[') {
        const auto zu = autoritaet.find(']');
        if (zu == std::string_view::npos) {
            fehler = "Die IPv6-Adresse des Servers ist nicht geschlossen (»]« fehlt).";
            return std::nullopt;
        }
        ziel.host = std::string(autoritaet.substr(0, zu + 1));
        const std::string_view danach = autoritaet.substr(zu + 1);
        if (!danach.empty() && danach.front() != ':') {
            fehler = "Nach der IPv6-Adresse des Servers darf nur ein Port folgen.";
            return std::nullopt;
        }
        portText = danach.empty() ? danach : danach.substr(1);
        // "[::1]:" with nothing after the colon sets `portText` to ":" so that the empty port
        // fails the number check below, instead of counting as no port at all.
        if (danach == ":") {
            portText = ":";
        }
    } else {
        const auto doppelpunkt = autoritaet.find(':');
        ziel.host = std::string(autoritaet.substr(0, doppelpunkt));
        if (doppelpunkt != std::string_view::npos) {
            portText = autoritaet.substr(doppelpunkt + 1);
            // The same rule for a plain host: "host:" is refused as a bad port rather than read as
            // the default port.
            if (portText.empty()) {
                portText = ":";
            }
        }
    }
    // "[]", an empty pair of brackets, counts as a missing server.
    if (ziel.host.empty() || ziel.host == "[]") {
        fehler = "In der Adresse fehlt der Server.";
        return std::nullopt;
    }
    if (!portText.empty()) {
        int port = 0;
        // The whole text must be digits in range: "22a" fails on `ende`, ":" fails on `ec`, and
        // "0", "-5" or "70000" fail the 1 to 65535 range.
        const auto [ende, ec] =
            std::from_chars(portText.data(), portText.data() + portText.size(), port);
        if (ec != std::errc{} || ende != portText.data() + portText.size() || port < 1 ||
            port > 65535) {
            fehler = "Der Port in der Adresse muss eine Zahl von 1 bis 65535 sein.";
            return std::nullopt;
        }
        ziel.port = port;
    }
    // The folder is decoded before it is split, so "%2F" becomes a separator and "%2E%2E" becomes
    // a ".." part that is refused below.
    const auto entschluesselt = Entschluesseln(pfad);
    if (!entschluesselt || HatSteuerzeichen(*entschluesselt)) {
        fehler = "Der Ordner in der Adresse ist falsch kodiert.";
        return std::nullopt;
    }
    // The folder without empty, "." and ".." parts and without a closing "/".
    std::string sauber;
    std::size_t anfang = 0;
    // `<=` lets the loop take the part after the last '/' too; when `ende` reaches the size,
    // `anfang` becomes size+1 and the loop ends. For example "/a//./b/" becomes "/a/b", and "/"
    // leaves `sauber` empty, which then stands for "/".
    while (anfang <= entschluesselt->size()) {
        auto ende = entschluesselt->find('/', anfang);
        if (ende == std::string::npos) {
            ende = entschluesselt->size();
        }
        const std::string teil = entschluesselt->substr(anfang, ende - anfang);
        if (teil == "..") {
            fehler = "Der Ordner in der Adresse darf kein »..« enthalten.";
            return std::nullopt;
        }
        if (!teil.empty() && teil != ".") {
            sauber += "/" + teil;
        }
        anfang = ende + 1;
    }
    ziel.pfad = sauber.empty() ? "/" : sauber;
    // Without a user name FTP would log in anonymously with the password as its "mail
    // address", and SFTP would try an empty user: the hoster's login name is asked for.
    if (ziel.benutzer.empty()) {
        // The example is built from the parsed target, so the message shows the user's own server,
        // port and folder with NAME in the user's place.
        Ziel beispiel = ziel;
        beispiel.benutzer = "NAME";
        fehler = "Die Adresse braucht einen Benutzernamen, z. B. " + Adresse(beispiel) +
                 " (für NAME den Benutzernamen, den der Anbieter des Webspace nennt).";
        return std::nullopt;
    }
    return ziel;
}

// Writes the target back. '%', blanks, control bytes and the characters given for each part are
// percent-encoded, while bytes above 0x7F stay as they are. The host is written unencoded, and the
// port only when it is not 0.
std::string Adresse(const Ziel& ziel)
{
    std::string text = std::string(ArtVon(ziel.protokoll).schema) + "://";
    static constexpr char kHex[] = "0123456789ABCDEF";
    const auto kodiert = [&](std::string_view teil, std::string_view sonder) {
        std::string aus;
        for (char c : teil) {
            const auto b = static_cast<unsigned char>(c);
            // `b < 0x21` takes in the blank as well as the control characters.
            if (c == '%' || sonder.find(c) != std::string_view::npos || b < 0x21 || b == 0x7F) {
                aus += '%';
                // High half-byte first, then the low one: a blank (0x20) becomes "%20".
                aus += kHex[b >> 4];
                aus += kHex[b & 15];
            } else {
                aus += c;
            }
        }
        return aus;
    };
    if (!ziel.benutzer.empty()) {
        // Encoding '@', ':' and '/' in the user name keeps ZielLesen's split at the last '@' and
        // its password check reading the same name again: "a@b" is written "a%40b".
        text += kodiert(ziel.benutzer, "@:/?#") + "@";
    }
    text += ziel.host;
    if (ziel.port != 0) {
        text += ":" + std::to_string(ziel.port);
    }
    // The folder keeps '/' as its separator; only '?' and '#' are encoded, because ZielLesen
    // refuses them raw.
    text += kodiert(ziel.pfad.empty() ? "/" : ziel.pfad, "?#");
    return text;
}

bool Unverschluesselt(const Ziel& ziel)
{
    // Taken from the protocol's entry in the table of protocol kinds.
    return ArtVon(ziel.protokoll).unverschluesselt;
}

} // namespace vespera::webspace
