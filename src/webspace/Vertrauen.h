#pragma once

// Whom the upload trusts: the fingerprints as users type or paste them.

#include "webspace/Webspace.h"

#include <optional>
#include <string>
#include <string_view>

namespace vespera::webspace {

// A SHA-256 fingerprint as users get it, in the stored form "SHA256:" + Base64 without
// padding: with or without "SHA256:", with or without the padding "=", also within a line
// such as "ED25519 SHA256:…" or ssh-keygen -l's "256 SHA256:… kommentar (ED25519)". On
// any other text: nothing, and `fehler` holds a German sentence.
std::optional<std::string> FingerabdruckLesen(std::string_view text, std::string& fehler);

} // namespace vespera::webspace
