#pragma once

// SHA-256 and Base64 for the upload: the content check of the files, the fingerprints of
// host keys and certificates. On OpenSSL's libcrypto.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vespera::webspace {

// The 32 bytes of the SHA-256 of `bytes`.
std::string Sha256(std::string_view bytes);
// The SHA-256 of a file's content as 64 lower-case hex digits; nothing when unreadable.
std::optional<std::string> DateiSha256(const std::filesystem::path& datei);
std::string Base64(std::string_view bytes, bool mitAuffuellung);
// Base64 (with or without padding) back to bytes; nothing for a malformed text.
std::optional<std::string> Base64Lesen(std::string_view text);

// "SHA256:" + Base64 of the SHA-256 of `bytes` without padding, as OpenSSH shows keys.
std::string FingerabdruckVon(std::string_view bytes);
// The SHA-256 of the public key (DER SubjectPublicKeyInfo) of a PEM certificate, as
// FingerabdruckVon writes it; empty for an unreadable certificate.
std::string ZertifikatFingerabdruck(std::string_view pem);

} // namespace vespera::webspace
