/*
 * Reads the year data file through the Bytequelle interface. KopfLesen decodes the 18-byte
 * little-endian header and KopfPasst compares it with the source's real size, the format and the
 * requested year. DatensatzLesen then looks up a record's index entry, reads at most the bytes
 * that exist and hands them to TagestextAufbereiten. xLosungErmitteln and JahresdateiPruefen open
 * the file anew through DateiQuelle on each call, while JahresdateiLaden reads it whole and checks
 * it over a PufferQuelle.
 */
#include "data/Jahresdatei.h"

#include "data/JahresdateiQuelle.h"
#include "system/Dateien.h"
#include "system/Ordner.h"
#include "text/Text.h"

#include <algorithm>
#include <cstring>
#include <system_error>

namespace vespera {

namespace fs = std::filesystem;

namespace {

// Assembles the four bytes least significant first, so 01 00 00 00 gives 1, whatever the host's
// byte order or the pointer's alignment.
std::int32_t Int32Lesen(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    const std::uint32_t wert =
        static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
        (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
    // A value with the top bit set turns negative here: FF FF FF FF gives -1, which KopfPasst and
    // DatensatzLesen then reject.
    return static_cast<std::int32_t>(wert);
}

std::int16_t Int16Lesen(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    // Same little-endian order for two bytes: 02 01 gives 258.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(b[0] | (b[1] << 8)));
}

// The checks that the record reader and the run share: length word, format, year.
bool KopfPasst(const Jahresdateikopf& kopf, std::uint64_t groesse, const std::string& Jahr)
{
    // The length word must equal the size exactly, so a truncated or padded file fails. The year
    // is compared as text, so a header year of 2027 matches "2027" but not "02027".
    return kopf.Laenge >= 0 && static_cast<std::uint64_t>(kopf.Laenge) == groesse &&
           kopf.Format == JahresdateiFormat && std::to_string(kopf.Jahr) == Jahr;
}

fs::path DateiPfad(const fs::path& systemPfad, const std::string& Jahr)
{
    return systemPfad / PfadAusCp1252(JahresdateiName(Jahr));
}

bool IstDatei(const fs::path& pfad)
{
    std::error_code fehler;
    return fs::is_regular_file(pfad, fehler);
}

} // namespace

bool PufferQuelle::Lesen(std::uint64_t offset, std::size_t laenge, char* ziel)
{
    // Checked as laenge > size - offset rather than offset + laenge > size, so the sum cannot
    // overflow; offset is tested first so the subtraction cannot wrap. With size 100, offset 90
    // and laenge 20, the read fails.
    if (offset > bytes_.size() || laenge > bytes_.size() - offset) {
        return false;
    }
    if (laenge > 0) {
        std::memcpy(ziel, bytes_.data() + offset, laenge);
    }
    return true;
}

DateiQuelle::DateiQuelle(const fs::path& datei)
{
    // Unbuffered: the reader asks for three small pieces at different places, and a
    // buffer would read several kilobytes around each of them.
    datei_.rdbuf()->pubsetbuf(nullptr, 0);
    datei_.open(datei, std::ios::binary);
    if (!datei_) {
        return;
    }
    datei_.seekg(0, std::ios::end);
    const auto ende = datei_.tellg();
    if (!datei_ || ende < 0) {
        return;
    }
    // offen_ is set only when both the open and the size query worked; otherwise Groesse stays 0
    // and every Lesen fails.
    groesse_ = static_cast<std::uint64_t>(ende);
    offen_ = true;
}

bool DateiQuelle::Lesen(std::uint64_t offset, std::size_t laenge, char* ziel)
{
    if (!offen_ || offset > groesse_ || laenge > groesse_ - offset) {
        return false;
    }
    // Resets the eof or fail state of an earlier read, which would otherwise make the next seekg
    // and read do nothing.
    datei_.clear();
    datei_.seekg(static_cast<std::streamoff>(offset));
    datei_.read(ziel, static_cast<std::streamsize>(laenge));
    return datei_ && static_cast<std::size_t>(datei_.gcount()) == laenge;
}

std::optional<Jahresdateikopf> KopfLesen(Bytequelle& quelle)
{
    // Four 32-bit words at offsets 0, 4, 8 and 12, then the 16-bit flag at 16.
    char kopf[18];
    if (!quelle.Lesen(0, sizeof kopf, kopf)) {
        return std::nullopt;
    }
    Jahresdateikopf k;
    k.Laenge = Int32Lesen(kopf);
    k.Format = Int32Lesen(kopf + 4);
    k.Jahr = Int32Lesen(kopf + 8);
    k.Tage = Int32Lesen(kopf + 12);
    k.Flag = Int16Lesen(kopf + 16);
    return k;
}

void TagestextAufbereiten(std::string_view datensatz, RtfDokument& dokument)
{
    std::string rtf;
    rtf.reserve(datensatz.size());
    std::copy_if(datensatz.begin(), datensatz.end(), std::back_inserter(rtf),
                 [](char c) { return c != '#'; });
    dokument.RtfSetzen(rtf);

    // Byte 160 is searched in the document's text, not in the RTF, and all positions go to
    // LoeschenAn in one call.
    std::vector<std::size_t> offsets;
    const std::string& nbsp = dokument.Text();
    for (std::size_t i = 0; i < nbsp.size(); ++i) {
        if (static_cast<unsigned char>(nbsp[i]) == 160) {
            offsets.push_back(i);
        }
    }
    dokument.LoeschenAn(offsets);

    // A line that begins with exactly one blank loses it; with two or more it keeps
    // them all. All occurrences are found in the text before any deletion.
    offsets.clear();
    // Read again because the first deletion shifted the positions.
    const std::string& text = dokument.Text();
    for (std::size_t i = text.find("\r\n "); i != std::string::npos;
         i = text.find("\r\n ", i + 1)) {
        // blank is the first character after CR LF: "\r\n x" loses it, "\r\n  x" keeps both, and a
        // blank that ends the text is removed.
        const std::size_t blank = i + 2;
        if (blank + 1 >= text.size() || text[blank + 1] != ' ') {
            offsets.push_back(blank);
        }
    }
    dokument.LoeschenAn(offsets);

    // Cuts from the first three-blank run to the end: "Text   Anhang" becomes "Text".
    const std::size_t drei = dokument.Text().find("   ");
    if (drei != std::string::npos) {
        dokument.Loeschen(drei, dokument.Text().size() - drei);
    }
}

bool DatensatzLesen(Bytequelle& quelle, std::int32_t DatensatzID, const std::string& Jahr,
                    RtfDokument& dokument)
{
    // Emptied first, so every false return from here on leaves the document empty.
    dokument.Leeren();
    const auto kopf = KopfLesen(quelle);
    // Only this reader rejects a non-zero flag; JahresdateiPruefen and JahresdateiLaden accept it.
    if (!kopf || !KopfPasst(*kopf, quelle.Groesse(), Jahr) || kopf->Flag != 0) {
        return false;
    }
    if (DatensatzID < 1) {
        return false;
    }
    char eintrag[8];
    // Index entries are 8 bytes (position, then length) at 91 + 8 × ID, so ID 1 is at 99, right
    // after the header. The 64-bit product cannot overflow for any int32 ID.
    if (!quelle.Lesen(91 + 8 * static_cast<std::uint64_t>(DatensatzID), sizeof eintrag, eintrag)) {
        return false;
    }
    const std::int32_t position = Int32Lesen(eintrag);
    const std::int32_t laenge = Int32Lesen(eintrag + 4);
    // Positions are 1-based, so position 1001 means byte offset 1000.
    if (position <= 0 || laenge <= 0 || laenge > DatensatzHoechstlaenge) {
        return false;
    }
    // A record that reaches past the end of the file yields only the bytes that are
    // there; one that begins past the end yields no text at all.
    const auto anfang = static_cast<std::uint64_t>(position) - 1;
    std::string datensatz;
    if (anfang < quelle.Groesse()) {
        const auto vorhanden = static_cast<std::size_t>(
            std::min<std::uint64_t>(static_cast<std::uint64_t>(laenge), quelle.Groesse() - anfang));
        datensatz.resize(vorhanden);
        if (!quelle.Lesen(anfang, vorhanden, datensatz.data())) {
            return false;
        }
    }
    // A record that begins past the end still reaches here with empty bytes and returns true.
    TagestextAufbereiten(datensatz, dokument);
    return true;
}

bool xLosungErmitteln(const fs::path& systemPfad, std::int32_t DatensatzID, const std::string& Jahr,
                      RtfDokument& dokument)
{
    const fs::path pfad = DateiPfad(systemPfad, Jahr);
    if (!IstDatei(pfad)) {
        return false;
    }
    dokument.Leeren();
    DateiQuelle quelle(pfad); // closed again when the call returns
    if (!quelle.Offen()) {
        return false;
    }
    return DatensatzLesen(quelle, DatensatzID, Jahr, dokument);
}

std::optional<std::int32_t> JahresdateiPruefen(const fs::path& systemPfad, const std::string& Jahr)
{
    const fs::path pfad = DateiPfad(systemPfad, Jahr);
    if (!IstDatei(pfad)) {
        return std::nullopt;
    }
    DateiQuelle quelle(pfad);
    // The minimum size is tested before the header is read, so a short file fails even with a
    // matching length word.
    if (!quelle.Offen() || quelle.Groesse() < JahresdateiMindestlaenge) {
        return std::nullopt;
    }
    const auto kopf = KopfLesen(quelle);
    if (!kopf || !KopfPasst(*kopf, quelle.Groesse(), Jahr)) {
        return std::nullopt;
    }
    return kopf->Tage;
}

std::optional<GeladeneJahresdatei> JahresdateiLaden(const fs::path& systemPfad,
                                                    const std::string& Jahr)
{
    Dateiinhalt inhalt = DateiLesen(DateiPfad(systemPfad, Jahr), JahresdateiHoechstgroesse);
    if (!inhalt.Gelesen() || inhalt.Bytes.size() < JahresdateiMindestlaenge) {
        return std::nullopt;
    }
    // The source only views inhalt.Bytes; those bytes are moved into the result after the last use
    // of quelle.
    PufferQuelle quelle(inhalt.Bytes);
    const auto kopf = KopfLesen(quelle);
    if (!kopf || !KopfPasst(*kopf, quelle.Groesse(), Jahr)) {
        return std::nullopt;
    }
    GeladeneJahresdatei datei;
    datei.Tage = kopf->Tage;
    datei.Bytes = std::move(inhalt.Bytes);
    return datei;
}

} // namespace vespera
