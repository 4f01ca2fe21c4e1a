/*
 * Computes SHA-256 with libcrypto, encodes and decodes standard Base64 by hand, and combines the
 * two into OpenSSH-style fingerprints. FingerabdruckVon hashes raw bytes and Base64-encodes the
 * 32-byte digest without padding. ZertifikatFingerabdruck parses a PEM certificate, takes out its
 * DER public key and sends it down that same path. DateiSha256 instead streams the file in 64 KiB
 * chunks and returns lower-case hex.
 */
#include "webspace/Pruefsumme.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <array>
#include <fstream>
#include <memory>

namespace vespera::webspace {

namespace {

// The standard alphabet: a character's position is its 6-bit value, so Base64Lesen rejects the
// URL-safe '-' and '_'.
constexpr std::string_view kZeichen =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

struct MdFreigabe {
    void operator()(EVP_MD_CTX* kontext) const { EVP_MD_CTX_free(kontext); }
};

} // namespace

std::string Sha256(std::string_view bytes)
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> summe{};
    unsigned int laenge = 0;
    EVP_Digest(bytes.data(), bytes.size(), summe.data(), &laenge, EVP_sha256(), nullptr);
    return std::string(reinterpret_cast<const char*>(summe.data()), laenge);
}

std::optional<std::string> DateiSha256(const std::filesystem::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    if (!ein) {
        return std::nullopt;
    }
    std::unique_ptr<EVP_MD_CTX, MdFreigabe> kontext(EVP_MD_CTX_new());
    EVP_DigestInit_ex(kontext.get(), EVP_sha256(), nullptr);
    std::array<char, 65536> puffer{};
    // The last read sets eof and fail yet may still fill part of the buffer, so gcount is taken
    // before the loop condition ends it.
    while (ein) {
        ein.read(puffer.data(), static_cast<std::streamsize>(puffer.size()));
        const auto gelesen = ein.gcount();
        if (gelesen > 0) {
            EVP_DigestUpdate(kontext.get(), puffer.data(), static_cast<std::size_t>(gelesen));
        }
    }
    // Reaching the end leaves eof and fail set as expected; only bad() marks a real read error.
    if (ein.bad()) {
        return std::nullopt;
    }
    std::array<unsigned char, EVP_MAX_MD_SIZE> summe{};
    unsigned int laenge = 0;
    EVP_DigestFinal_ex(kontext.get(), summe.data(), &laenge);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < laenge; ++i) {
        // Each byte gives two digits, high nibble first: 0xa7 becomes "a7".
        text += kHex[summe[i] >> 4];
        text += kHex[summe[i] & 15];
    }
    return text;
}

std::string Base64(std::string_view bytes, bool mitAuffuellung)
{
    std::string text;
    std::size_t i = 0;
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    // The test is written as i + 2 < size rather than i < size - 2, so sizes below 3 cannot wrap
    // around; only whole 3-byte groups are handled here.
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned wert = (b(i) << 16) | (b(i + 1) << 8) | b(i + 2);
        for (int s = 18; s >= 0; s -= 6) {
            text += kZeichen[(wert >> s) & 63];
        }
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // Tail example: one byte 0x4D gives wert 0x4D0000, index 19 'T', then index 16 'Q', and
        // with padding "TQ==".
        const unsigned wert = (b(i) << 16) | (rest == 2 ? b(i + 1) << 8 : 0u);
        text += kZeichen[(wert >> 18) & 63];
        text += kZeichen[(wert >> 12) & 63];
        if (rest == 2) {
            text += kZeichen[(wert >> 6) & 63];
        }
        if (mitAuffuellung) {
            text.append(3 - rest, '=');
        }
    }
    return text;
}

std::optional<std::string> Base64Lesen(std::string_view text)
{
    // Any number of trailing '=' is stripped, so "TQ" and "TQ==" decode alike.
    while (!text.empty() && text.back() == '=') {
        text.remove_suffix(1);
    }
    // A single leftover character carries only 6 bits, too few for a byte.
    if (text.size() % 4 == 1) {
        return std::nullopt;
    }
    std::string bytes;
    unsigned wert = 0;
    int bits = 0;
    for (char c : text) {
        const auto stelle = kZeichen.find(c);
        if (stelle == std::string_view::npos) {
            return std::nullopt;
        }
        // "TQ": 19, then 19<<6|16 = 1232 with 12 bits; 4 bits remain and (1232>>4)&0xFF = 0x4D.
        // Fewer than 8 leftover bits are dropped.
        wert = (wert << 6) | static_cast<unsigned>(stelle);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes += static_cast<char>((wert >> bits) & 0xFF);
        }
    }
    return bytes;
}

std::string FingerabdruckVon(std::string_view bytes)
{
    // The 32-byte digest gives 43 characters after the prefix.
    return "SHA256:" + Base64(Sha256(bytes), false);
}

std::string ZertifikatFingerabdruck(std::string_view pem)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> ein(
        BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), &BIO_free);
    if (!ein) {
        return {};
    }
    std::unique_ptr<X509, decltype(&X509_free)> zertifikat(
        PEM_read_bio_X509(ein.get(), nullptr, nullptr, nullptr), &X509_free);
    if (!zertifikat) {
        return {};
    }
    unsigned char* der = nullptr;
    // With der null, i2d allocates the buffer itself; it is copied into a string and then released
    // with OPENSSL_free.
    const int laenge = i2d_X509_PUBKEY(X509_get_X509_PUBKEY(zertifikat.get()), &der);
    if (laenge <= 0) {
        return {};
    }
    const std::string schluessel(reinterpret_cast<const char*>(der),
                                 static_cast<std::size_t>(laenge));
    OPENSSL_free(der);
    // Only the key is hashed, so a renewed certificate that keeps its key keeps its fingerprint.
    return FingerabdruckVon(schluessel);
}

} // namespace vespera::webspace
