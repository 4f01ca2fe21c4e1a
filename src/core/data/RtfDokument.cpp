#include "data/RtfDokument.h"

#include "text/Text.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace vespera {

namespace {

// Destinations whose text is not part of the document. Groups starting with "\*" are
// skipped as well, whatever their name.
constexpr std::array<std::string_view, 42> kUebersprungeneZiele = {
    "fonttbl",   "colortbl",   "stylesheet", "info",      "pict",        "header",
    "headerl",   "headerr",    "headerf",    "footer",    "footerl",     "footerr",
    "footerf",   "footnote",   "annotation", "object",    "objdata",     "fldinst",
    "xe",        "tc",         "txe",        "rxe",       "private",     "pntext",
    "pntxta",    "pntxtb",     "listtable",  "listoverridetable",        "revtbl",
    "rsidtbl",   "generator",  "filetbl",    "themedata", "colorschememapping",
    "latentstyles", "datastore", "xmlnstbl", "mmathPr",   "nonshppict",  "template",
    "userprops", "docvar",
};

// Character formatting that a group inherits and restores at its end.
struct Gruppe {
    bool fett = false;
    std::uint8_t uc = 1; // characters of fallback text after a \uN
};

// Numeric parameters are clamped; no document needs more and no overflow can happen.
constexpr std::int64_t kParameterGrenze = 1'000'000'000;

bool IstBuchstabe(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IstZiffer(char c)
{
    return c >= '0' && c <= '9';
}

int HexWert(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// One token after a backslash.
struct Steuerwort {
    enum class Art { Wort, Symbol, Hex, Ende } art = Art::Ende;
    std::string_view wort; // Wort: the letters; Symbol: the one character
    bool hatParameter = false;
    std::int64_t parameter = 0;
    unsigned char hex = 0; // Art::Hex: the byte
};

class Leser {
public:
    Leser(std::string_view rtf, std::string& text, std::vector<bool>& fett)
        : rtf_(rtf), text_(text), fett_(fett)
    {
    }

    void Lesen()
    {
        const std::size_t n = rtf_.size();
        while (pos_ < n && !fertig_) {
            const char c = rtf_[pos_];
            if (c == '{') {
                ++pos_;
                GruppeBeginnen();
            } else if (c == '}') {
                ++pos_;
                GruppeBeenden();
            } else if (c == '\\') {
                ++pos_;
                const Steuerwort s = SteuerwortLesen();
                if (s.art == Steuerwort::Art::Ende) {
                    break;
                }
                Behandeln(s);
            } else {
                ++pos_;
                if (c == '\r' || c == '\n' || c == '\0') {
                    continue; // line ends in the RTF source carry no meaning
                }
                Zeichen(static_cast<unsigned char>(c));
            }
        }
    }

private:
    void GruppeBeginnen()
    {
        ueberspringen_ = 0;
        if (auslassenTiefe_ > 0) {
            ++auslassenTiefe_; // inside a skipped destination only the depth matters
            return;
        }
        stapel_.push_back(aktuell_);
    }

    void GruppeBeenden()
    {
        ueberspringen_ = 0;
        if (auslassenTiefe_ > 0) {
            --auslassenTiefe_;
            if (auslassenTiefe_ > 0) {
                return;
            }
        }
        if (!stapel_.empty()) {
            aktuell_ = stapel_.back();
            stapel_.pop_back();
        }
        // The document ends with the group that opened it; what follows is not read.
        fertig_ = stapel_.empty();
    }

    Steuerwort SteuerwortLesen()
    {
        Steuerwort s;
        const std::size_t n = rtf_.size();
        if (pos_ >= n) {
            return s;
        }
        const char c = rtf_[pos_];
        if (IstBuchstabe(c)) {
            const std::size_t anfang = pos_;
            while (pos_ < n && IstBuchstabe(rtf_[pos_])) {
                ++pos_;
            }
            s.art = Steuerwort::Art::Wort;
            s.wort = rtf_.substr(anfang, pos_ - anfang);
            bool negativ = false;
            if (pos_ + 1 < n && rtf_[pos_] == '-' && IstZiffer(rtf_[pos_ + 1])) {
                negativ = true;
                ++pos_;
            }
            if (pos_ < n && IstZiffer(rtf_[pos_])) {
                s.hatParameter = true;
                std::int64_t wert = 0;
                while (pos_ < n && IstZiffer(rtf_[pos_])) {
                    wert = std::min(wert * 10 + (rtf_[pos_] - '0'), kParameterGrenze);
                    ++pos_;
                }
                s.parameter = negativ ? -wert : wert;
            }
            if (pos_ < n && rtf_[pos_] == ' ') {
                ++pos_; // the blank that ends a control word belongs to it
            }
            return s;
        }
        if (c == '\'') {
            ++pos_;
            s.art = Steuerwort::Art::Hex;
            int hoch = -1;
            int tief = -1;
            if (pos_ < n) {
                hoch = HexWert(rtf_[pos_]);
            }
            if (hoch >= 0 && pos_ + 1 < n) {
                tief = HexWert(rtf_[pos_ + 1]);
            }
            if (hoch < 0 || tief < 0) {
                s.art = Steuerwort::Art::Symbol; // malformed: dropped
                s.wort = "'";
                return s;
            }
            pos_ += 2;
            s.hex = static_cast<unsigned char>(hoch * 16 + tief);
            return s;
        }
        ++pos_;
        s.art = Steuerwort::Art::Symbol;
        s.wort = rtf_.substr(pos_ - 1, 1);
        return s;
    }

    void Behandeln(const Steuerwort& s)
    {
        // \bin N is followed by N bytes of binary data, wherever it stands.
        if (s.art == Steuerwort::Art::Wort && s.wort == "bin") {
            const std::size_t rest = rtf_.size() - pos_;
            const auto laenge = static_cast<std::size_t>(std::max<std::int64_t>(s.parameter, 0));
            pos_ += std::min(laenge, rest);
            return;
        }
        if (auslassenTiefe_ > 0) {
            return;
        }
        if (ueberspringen_ > 0) {
            --ueberspringen_; // fallback text of a \uN: every token counts as one character
            return;
        }
        if (s.art == Steuerwort::Art::Hex) {
            Zeichen(s.hex);
            return;
        }
        if (s.art == Steuerwort::Art::Symbol) {
            Symbol(s.wort.empty() ? '\0' : s.wort[0]);
            return;
        }
        Wort(s);
    }

    void Symbol(char c)
    {
        switch (c) {
        case '\\':
        case '{':
        case '}':
            Ausgeben(static_cast<unsigned char>(c));
            break;
        case '~':
            Ausgeben(160);
            break;
        case '_':
            Ausgeben('-');
            break;
        case '\r':
        case '\n':
            Absatz();
            break;
        case '*':
            auslassenTiefe_ = 1;
            break;
        default: // optional hyphen "\-", index marks and unknown symbols: nothing
            break;
        }
    }

    void Wort(const Steuerwort& s)
    {
        const std::string_view w = s.wort;
        if (w == "b") {
            aktuell_.fett = !s.hatParameter || s.parameter != 0;
        } else if (w == "plain") {
            aktuell_.fett = false;
        } else if (w == "par" || w == "line" || w == "sect" || w == "page" || w == "row") {
            Absatz();
        } else if (w == "tab" || w == "cell") {
            Ausgeben('\t');
        } else if (w == "u") {
            Unicode(s.parameter);
        } else if (w == "uc") {
            aktuell_.uc = static_cast<std::uint8_t>(std::clamp<std::int64_t>(s.parameter, 0, 255));
        } else if (w == "emdash") {
            Ausgeben(0x97);
        } else if (w == "endash") {
            Ausgeben(0x96);
        } else if (w == "lquote") {
            Ausgeben(0x91);
        } else if (w == "rquote") {
            Ausgeben(0x92);
        } else if (w == "ldblquote") {
            Ausgeben(0x93);
        } else if (w == "rdblquote") {
            Ausgeben(0x94);
        } else if (w == "bullet") {
            Ausgeben(0x95);
        } else if (w == "emspace" || w == "enspace" || w == "qmspace") {
            Ausgeben(' ');
        } else if (std::find(kUebersprungeneZiele.begin(), kUebersprungeneZiele.end(), w) !=
                   kUebersprungeneZiele.end()) {
            auslassenTiefe_ = 1;
        }
        // Every other control word (fonts, sizes, \pard, colours, ...) changes nothing
        // that the document keeps.
    }

    // \uN: the character itself when Windows-1252 holds it (its fallback text is then
    // skipped), otherwise the fallback text stands in for it.
    void Unicode(std::int64_t parameter)
    {
        std::int64_t cp = parameter;
        if (cp < 0) {
            cp += 65536; // written as a signed 16-bit number
        }
        char zeichen = 0;
        if (cp >= 0x20 && cp <= 0x10FFFF &&
            CodepointZuCp1252(static_cast<char32_t>(cp), zeichen)) {
            Ausgeben(static_cast<unsigned char>(zeichen));
            ueberspringen_ = aktuell_.uc;
        }
    }

    void Zeichen(unsigned char c)
    {
        if (auslassenTiefe_ > 0) {
            return;
        }
        if (ueberspringen_ > 0) {
            --ueberspringen_;
            return;
        }
        Ausgeben(c);
    }

    void Absatz()
    {
        Ausgeben('\r');
        Ausgeben('\n');
    }

    void Ausgeben(unsigned char c)
    {
        text_ += static_cast<char>(c);
        fett_.push_back(aktuell_.fett);
    }

    std::string_view rtf_;
    std::string& text_;
    std::vector<bool>& fett_;
    std::size_t pos_ = 0;
    Gruppe aktuell_;
    std::vector<Gruppe> stapel_;     // explicit group stack: no recursion, any depth
    std::size_t auslassenTiefe_ = 0; // > 0 inside a skipped destination
    std::size_t ueberspringen_ = 0;  // fallback characters still to skip
    bool fertig_ = false;
};

bool IstRtf(std::string_view text)
{
    return text.substr(0, 5) == "{\\rtf";
}

// Text that is not RTF is taken as plain text, as the control takes it: every line
// end (CR LF, CR or LF) becomes a paragraph break, nothing is bold.
void KlartextSetzen(std::string_view klartext, std::string& text, std::vector<bool>& fett)
{
    for (std::size_t i = 0; i < klartext.size(); ++i) {
        const char c = klartext[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < klartext.size() && klartext[i + 1] == '\n') {
                ++i;
            }
            text += "\r\n";
        } else {
            text += c;
        }
    }
    fett.assign(text.size(), false);
}

} // namespace

void RtfDokument::RtfSetzen(std::string_view rtf)
{
    Leeren();
    if (IstRtf(rtf)) {
        Leser(rtf, text_, fett_).Lesen();
    } else {
        KlartextSetzen(rtf, text_, fett_);
    }
}

void RtfDokument::Leeren()
{
    text_.clear();
    fett_.clear();
}

bool RtfDokument::IstFett(std::size_t offset) const
{
    return offset < fett_.size() && fett_[offset];
}

void RtfDokument::Loeschen(std::size_t offset, std::size_t laenge)
{
    if (offset >= text_.size()) {
        return;
    }
    laenge = std::min(laenge, text_.size() - offset);
    text_.erase(offset, laenge);
    const auto anfang = fett_.begin() + static_cast<std::ptrdiff_t>(offset);
    fett_.erase(anfang, anfang + static_cast<std::ptrdiff_t>(laenge));
}

void RtfDokument::LoeschenAn(const std::vector<std::size_t>& offsets)
{
    std::size_t ziel = 0;
    std::size_t naechster = 0;
    for (std::size_t i = 0; i < text_.size(); ++i) {
        while (naechster < offsets.size() && offsets[naechster] < i) {
            ++naechster;
        }
        if (naechster < offsets.size() && offsets[naechster] == i) {
            continue;
        }
        text_[ziel] = text_[i];
        fett_[ziel] = fett_[i];
        ++ziel;
    }
    text_.resize(ziel);
    fett_.resize(ziel);
}

} // namespace vespera
