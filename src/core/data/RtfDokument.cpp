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
    "fonttbl",      "colortbl",
    "stylesheet",   "info",
    "pict",         "header",
    "headerl",      "headerr",
    "headerf",      "footer",
    "footerl",      "footerr",
    "footerf",      "footnote",
    "annotation",   "object",
    "objdata",      "fldinst",
    "xe",           "tc",
    "txe",          "rxe",
    "private",      "pntext",
    "pntxta",       "pntxtb",
    "listtable",    "listoverridetable",
    "revtbl",       "rsidtbl",
    "generator",    "filetbl",
    "themedata",    "colorschememapping",
    "latentstyles", "datastore",
    "xmlnstbl",     "mmathPr",
    "nonshppict",   "template",
    "userprops",    "docvar",
};

// Formatting that a group inherits and restores at its end. The other formats are
// rows of the document's format tables, so that a deep stack stays small.
struct Gruppe {
    bool fett = false;
    std::uint8_t uc = 1; // characters of fallback text after a \uN
    std::uint8_t zeichenformat = 0;
    std::uint8_t absatzformat = 0;

    friend bool operator==(const Gruppe&, const Gruppe&) = default;
};

// The stack holds runs of equal states: groups that change nothing cost no memory.
struct Gruppenlauf {
    Gruppe gruppe;
    std::size_t anzahl = 1;
};

// Where the reader puts what it reads.
struct Ziel {
    std::string& text;
    std::vector<bool>& fett;
    std::vector<std::uint8_t>& zeichenformatNr;
    std::vector<std::uint8_t>& absatzformatNr;
    std::vector<Zeichenformat>& zeichenformate;
    std::vector<Absatzformat>& absatzformate;
};

constexpr std::size_t kFormateHoechstens = 256;

// The row of `format` in `tabelle`, appended when new; row 0 (the default) when the
// table is full.
template <class Format>
std::uint8_t FormatNummer(std::vector<Format>& tabelle, const Format& format)
{
    const auto gefunden = std::find(tabelle.begin(), tabelle.end(), format);
    if (gefunden != tabelle.end()) {
        return static_cast<std::uint8_t>(gefunden - tabelle.begin());
    }
    if (tabelle.size() >= kFormateHoechstens) {
        return 0;
    }
    tabelle.push_back(format);
    return static_cast<std::uint8_t>(tabelle.size() - 1);
}

template <class T>
T Begrenzt(std::int64_t wert, std::int64_t unten, std::int64_t oben)
{
    return static_cast<T>(std::clamp(wert, unten, oben));
}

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
    Leser(std::string_view rtf, Ziel ziel) : rtf_(rtf), ziel_(ziel) {}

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
        AbsatzAbschliessen(); // the last paragraph takes the format in effect at the end
    }

private:
    void GruppeBeginnen()
    {
        ueberspringen_ = 0;
        if (auslassenTiefe_ > 0) {
            ++auslassenTiefe_; // inside a skipped destination only the depth matters
            return;
        }
        if (!stapel_.empty() && stapel_.back().gruppe == aktuell_) {
            ++stapel_.back().anzahl;
        } else {
            stapel_.push_back(Gruppenlauf{aktuell_});
        }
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
        if (stapel_.size() == 1 && stapel_.back().anzahl == 1) {
            AbsatzAbschliessen(); // the document's own group ends: its last paragraph too
        }
        if (!stapel_.empty()) {
            aktuell_ = stapel_.back().gruppe;
            if (--stapel_.back().anzahl == 0) {
                stapel_.pop_back();
            }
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
        const bool an = !s.hatParameter || s.parameter != 0;
        if (w == "b") {
            aktuell_.fett = an;
        } else if (w == "plain") {
            aktuell_.fett = false;
            ZeichenformatSetzen(Zeichenformat{});
        } else if (w == "i") {
            Zeichenformat f = Zeichenformat_();
            f.kursiv = an;
            ZeichenformatSetzen(f);
        } else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "ulnone") {
            Zeichenformat f = Zeichenformat_();
            f.unterstrichen = an && w != "ulnone";
            ZeichenformatSetzen(f);
        } else if (w == "fs") {
            Zeichenformat f = Zeichenformat_();
            // \fs without a number, or with 0, is the default size.
            f.halbpunkte = s.parameter > 0 ? Begrenzt<std::uint16_t>(s.parameter, 1, 3276)
                                           : Zeichenformat{}.halbpunkte;
            ZeichenformatSetzen(f);
        } else if (w == "pard") {
            aktuell_.absatzformat = FormatNummer(ziel_.absatzformate, Absatzformat{});
        } else if (w == "sb" || w == "sa" || w == "li" || w == "fi") {
            Absatzformat f = ziel_.absatzformate[aktuell_.absatzformat];
            const std::int64_t unten = (w == "sb" || w == "sa") ? 0 : -32767;
            const auto wert = Begrenzt<std::int16_t>(s.parameter, unten, 32767);
            (w == "sb"   ? f.abstandVor
             : w == "sa" ? f.abstandNach
             : w == "li" ? f.einzugLinks
                         : f.einzugErsteZeile) = wert;
            aktuell_.absatzformat = FormatNummer(ziel_.absatzformate, f);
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
        // Every other control word (fonts, colours, alignment, ...) changes nothing that
        // the document keeps.
    }

    const Zeichenformat& Zeichenformat_() const
    {
        return ziel_.zeichenformate[aktuell_.zeichenformat];
    }

    void ZeichenformatSetzen(const Zeichenformat& f)
    {
        aktuell_.zeichenformat = FormatNummer(ziel_.zeichenformate, f);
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
        if (cp >= 0x20 && cp <= 0x10FFFF && CodepointZuCp1252(static_cast<char32_t>(cp), zeichen)) {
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
        AbsatzAbschliessen();
    }

    // The characters since the last break, this break included, take the paragraph
    // format in effect now.
    void AbsatzAbschliessen()
    {
        auto& nr = ziel_.absatzformatNr;
        std::fill(nr.begin() + static_cast<std::ptrdiff_t>(absatzAnfang_), nr.end(),
                  aktuell_.absatzformat);
        absatzAnfang_ = nr.size();
    }

    void Ausgeben(unsigned char c)
    {
        ziel_.text += static_cast<char>(c);
        ziel_.fett.push_back(aktuell_.fett);
        ziel_.zeichenformatNr.push_back(aktuell_.zeichenformat);
        ziel_.absatzformatNr.push_back(0); // set when the paragraph ends
    }

    std::string_view rtf_;
    Ziel ziel_;
    std::size_t pos_ = 0;
    Gruppe aktuell_;
    std::size_t absatzAnfang_ = 0;    // first character of the paragraph being read
    std::vector<Gruppenlauf> stapel_; // explicit group stack: no recursion, any depth
    std::size_t auslassenTiefe_ = 0;  // > 0 inside a skipped destination
    std::size_t ueberspringen_ = 0;   // fallback characters still to skip
    bool fertig_ = false;
};

bool IstRtf(std::string_view text)
{
    return text.substr(0, 5) == "{\\rtf";
}

// Text that is not RTF is taken as plain text, as the control takes it: every line
// end (CR LF, CR or LF) becomes a paragraph break, nothing is bold.
void KlartextSetzen(std::string_view klartext, std::string& text)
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
}

} // namespace

void RtfDokument::RtfSetzen(std::string_view rtf)
{
    Leeren();
    if (IstRtf(rtf)) {
        // The text is never longer than its RTF: one allocation for each per-character
        // table, whatever the document.
        text_.reserve(rtf.size());
        fett_.reserve(rtf.size());
        zeichenformatNr_.reserve(rtf.size());
        absatzformatNr_.reserve(rtf.size());
        Leser(rtf, Ziel{text_, fett_, zeichenformatNr_, absatzformatNr_, zeichenformate_,
                        absatzformate_})
            .Lesen();
    } else {
        KlartextSetzen(rtf, text_);
        fett_.assign(text_.size(), false);
        zeichenformatNr_.assign(text_.size(), 0);
        absatzformatNr_.assign(text_.size(), 0);
    }
}

void RtfDokument::Leeren()
{
    text_.clear();
    fett_.clear();
    zeichenformatNr_.clear();
    absatzformatNr_.clear();
    zeichenformate_.assign(1, Zeichenformat{});
    absatzformate_.assign(1, Absatzformat{});
}

bool RtfDokument::IstFett(std::size_t offset) const
{
    return offset < fett_.size() && fett_[offset];
}

Zeichenformat RtfDokument::ZeichenformatAn(std::size_t offset) const
{
    if (offset >= zeichenformatNr_.size()) {
        return {};
    }
    return zeichenformate_[zeichenformatNr_[offset]];
}

Absatzformat RtfDokument::AbsatzformatAn(std::size_t offset) const
{
    if (offset >= absatzformatNr_.size()) {
        return {};
    }
    return absatzformate_[absatzformatNr_[offset]];
}

void RtfDokument::Loeschen(std::size_t offset, std::size_t laenge)
{
    if (offset >= text_.size()) {
        return;
    }
    laenge = std::min(laenge, text_.size() - offset);
    text_.erase(offset, laenge);
    const auto von = static_cast<std::ptrdiff_t>(offset);
    const auto bis = static_cast<std::ptrdiff_t>(offset + laenge);
    fett_.erase(fett_.begin() + von, fett_.begin() + bis);
    zeichenformatNr_.erase(zeichenformatNr_.begin() + von, zeichenformatNr_.begin() + bis);
    absatzformatNr_.erase(absatzformatNr_.begin() + von, absatzformatNr_.begin() + bis);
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
        zeichenformatNr_[ziel] = zeichenformatNr_[i];
        absatzformatNr_[ziel] = absatzformatNr_[i];
        ++ziel;
    }
    text_.resize(ziel);
    fett_.resize(ziel);
    zeichenformatNr_.resize(ziel);
    absatzformatNr_.resize(ziel);
}

} // namespace vespera
