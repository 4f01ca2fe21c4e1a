#pragma once

// Whom the upload trusts: the one decision the window and the command line follow after
// a connection that met a host key (SFTP) or certificate (TLS) not accepted yet, or
// another one than accepted; the fingerprints as users type or paste them; and which
// targets share a server, and with it its accepted fingerprint.

#include "webspace/Webspace.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vespera::webspace {

// A yes/no question to the user, the whole German text with the fingerprint in it;
// true: yes. The window shows a question box, the command line asks on the terminal.
using Vertrauensfrage = std::function<bool(const std::string& frage)>;

// How the user trusts `fingerabdruck` on purpose, in the front end's words ("„Fingerabdruck
// vergessen“ …" in the window, "vespera-cli webspace ADRESSE --fingerabdruck …").
using Vertrauensanleitung = std::function<std::string(const std::string& fingerabdruck)>;

struct Vertrauensentscheid {
    enum class Art {
        Weiter,   // not a question of trust: the outcome stands as it is (Meldung says it)
        Anheften, // keep `fingerabdruck` with the target, then connect once more
        Ablehnen, // nothing goes: `meldung` says why and how to go on
    };
    Art art = Art::Weiter;
    std::string fingerabdruck; // with Anheften, in the stored form
    std::string meldung;       // with Ablehnen, German
    bool geaendert = false;    // Ablehnen because the server shows another key than accepted
};

// The decision after a connection attempt `versuch`, with `gepinnt` the fingerprint kept
// for the target (empty: none). A key or certificate that differs from the kept one is
// refused, with a warning that names `anleitung("NEU")`. One not accepted yet is put to
// `frage` (empty: nobody to ask, refused with `anleitung` of the fingerprint shown). A
// fingerprint the server shows that equals the kept one is no question of trust.
Vertrauensentscheid VertrauenPruefen(const Ergebnis& versuch, const std::string& gepinnt,
                                     const Vertrauensfrage& frage,
                                     const Vertrauensanleitung& anleitung);

// A SHA-256 fingerprint as users get it, in the stored form "SHA256:" + Base64 without
// padding: with or without "SHA256:", with or without the padding "=", also within a line
// such as "ED25519 SHA256:…" or ssh-keygen -l's "256 SHA256:… kommentar (ED25519)". On
// any other text: nothing, and `fehler` holds a German sentence.
std::optional<std::string> FingerabdruckLesen(std::string_view text, std::string& fehler);

// Both addresses name the same server: the same protocol, host (letters in any case)
// and port (the default port written or left out). A target keeps its accepted
// fingerprint while only its user or folder changes.
bool GleicherServer(const std::string& adresse, const std::string& andere);

} // namespace vespera::webspace
