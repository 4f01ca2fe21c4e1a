#pragma once

// Pieces shared by all page writers (day page, print page, calendar, the two sample
// pages): the placeholders derived from a look, the special-character table, target
// window names, the Bible link lists, the calendar's information section, a line
// builder and the one-piece file writer. All text is Windows-1252; what reaches a page
// from the data or a date passes through SonderzeichenErsetzen and is plain ASCII.

#include "data/BibelLinks.h"
#include "settings/Einstellung.h"
#include "system/Dateien.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace vespera {

// ---- Special characters -------------------------------------------------------------

// The HTML 4 entity names of the 96 characters 160..255, element i for code 160 + i,
// each with "&" and ";" ("&nbsp;" ... "&yuml;").
const std::array<std::string_view, 96>& Sonderzeichentabelle();

// Replaces every character 160..255 by its entity and every character 128..159 by the
// decimal reference of its Unicode code point ("\x84" -> "&#8222;", "\x80" -> "&#8364;"),
// so that the result is plain ASCII and shows the same whatever charset a web server
// announces. The five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) become the reference of their C1 control ("&#129;"), which is what a browser
// made of the raw byte under the pages' own declaration. Nothing else changes: "&",
// "<", ">" and double quotes pass as they are.
std::string SonderzeichenErsetzen(std::string_view text);

// ---- Target windows -----------------------------------------------------------------

// "_top", "_parent", "_self", "_blank" (0..3) and, for the Bible links only,
// "FrameBibel" (4).
inline constexpr std::array<std::string_view, 5> Zielfensterliste = {"_top", "_parent", "_self",
                                                                     "_blank", "FrameBibel"};

// The link target for StartseiteFenster and DatenschutzFenster (0..3). A value outside the
// range gives "_self", the standard target, instead of reading past the list.
std::string_view Zielfenster(int index);
// Target of the Bible links, BibelFenster (0..4); "_self" outside the range.
std::string_view BibelZielfenster(int index);

// ---- Placeholders of a look ---------------------------------------------------------

// The colour's hex text ("#F0E68C"); "" for an index outside 1..140.
std::string_view Hex(int farbindex);

// The font list for Schriftfamilie 0..3 without quotes; "" for any other value.
std::string_view Schriftliste(int schriftfamilie);

// The values a look gives the page templates, computed once per page.
struct Platzhalter {
    explicit Platzhalter(const Einstellung& e);

    std::string F;              // quoted font list, or "" for an unknown family
    std::string S1;             // size of the texts: "" (big font) or " size=\"-1\""
    std::string S2;             // size of small texts: " size=\"-1\"" or " size=\"-2\""
    std::string SP;             // calendar spacer: "&nbsp;" or "<font size=\"-1\">&nbsp;</font>"
    std::string TF;             // " color=\"#......\"" of the title lines
    std::string T1, T2;         // hex of Titel1Hintergrund / Titel2Hintergrund
    std::string A, AZu;         // alignment wrappers of date, Losung, Lehrtext (TextAusrichtung)
    std::string B, BZu;         // ... of the Bible link lines (BibelAusrichtung)
    std::string L, LZu;         // ... of the closing link line (LinkAusrichtung)
    std::string Up, Prev, Next; // arrow images "xgoup001.gif" etc. by Pfeile
    std::string Stil;           // style block of the scroll-bar colours with its own line ends
                                // (starts with an empty line), or "" when no colour is set
};

// The <div align=...> pair for an alignment value: 1 centre, 2 right, anything else
// none (both strings empty).
void AusrichtungErmitteln(int ausrichtung, std::string& auf, std::string& zu);

// The style block: "" when all eight scroll-bar colours are 0, else
// CR LF, "<style type="text/css"><!--", "body{" declarations "}", "--></style>", CR LF,
// each line ending in CR LF.
std::string Stilblock(const Einstellung& e);

// ---- Bible link lists ---------------------------------------------------------------

// One link of a Bible link line, ending in CR LF:
// <a href="adresse" target="ziel" title="Zum Bibeltext in dieser &Uuml;bersetzung">
// anzeigename*</a>&nbsp;  (anzeigename passes through SonderzeichenErsetzen).
std::string BibelLink(std::string_view adresse, std::string_view ziel,
                      std::string_view anzeigename);

// The links of one list for a reference as the data write it ("1.Samuel 15,22"): one
// line per chosen offered translation (the Losung's list never holds "LB"); "" when no
// translation qualifies.
std::string BibelLinksErstellen(std::string_view stelle, BibelListe liste, const Einstellung& e);

// ---- Calendar information section ---------------------------------------------------

enum class Kalenderart {
    Jahr,     // the year's calendar page: real links to the publisher and the maker
    Beispiel, // the sample calendar: those links lead to "#top" without a target
};

// From the row that holds the anchor "info" (its opening "⇥⇥⇥<tr>") to the end of the
// page ("</html>" CR LF CR LF): usage hints, publisher's credit, maker's notice, the
// privacy section when asked for, and the closing coloured row.
std::string KalenderInformationen(const Einstellung& e, const Platzhalter& p, Kalenderart art);

// ---- Building and writing -----------------------------------------------------------

// A page built in memory line by line; every line ends in CR LF.
class Seitentext {
public:
    // Appends the parts and CR LF.
    template <class... Teile>
    Seitentext& Zeile(const Teile&... teile)
    {
        (text_.append(std::string_view(teile)), ...);
        text_.append("\r\n");
        return *this;
    }
    // Appends the parts without a line end.
    template <class... Teile>
    Seitentext& Text(const Teile&... teile)
    {
        (text_.append(std::string_view(teile)), ...);
        return *this;
    }
    // An empty line (one more CR LF).
    Seitentext& Leerzeile()
    {
        text_.append("\r\n");
        return *this;
    }
    const std::string& Inhalt() const { return text_; }
    std::string Nehmen() { return std::move(text_); }
    void Reservieren(std::size_t n) { text_.reserve(n); }

private:
    std::string text_;
};

// ---- Pieces the pages share with their samples ----------------------------------------
// The preview's sample pages show the same rows as the day page and the calendar; these
// are written once for both. Where a sample differs (its links stay on the sample, the
// sample day page is not indented, the sample calendar writes its colours without
// quotes), the piece takes that as a parameter.

// The <body> tag with the look's page colours: background, text and the three link
// colours, in quotes, or without them (`ohneAnfuehrung`) as in the sample calendar.
std::string Koerperzeile(const Einstellung& e, bool ohneAnfuehrung = false);

// The privacy link of the day page's closing line and of the calendar's information:
// <a href="DatenschutzDatei" target="..." title="Zu den Informationen">Datenschutz</a>.
std::string DatenschutzLink(const Einstellung& e);

// Opens a title line of the day page, a row in `farbe` holding a table of one row, and
// closes it. `eingerueckt`: indented with tabs as in the page; the sample is not.
void TitelzeileOeffnen(Seitentext& s, std::string_view farbe, bool eingerueckt);
void TitelzeileSchliessen(Seitentext& s, bool eingerueckt);

// The first title line: the link to the calendar `kalenderZiel` (title "Zum Kalender "
// + jahr) and, when `druckZiel` is not empty, the print button leading there; else an
// empty cell.
void TitelzeileKalender(Seitentext& s, const Platzhalter& p, std::string_view jahr,
                        std::string_view kalenderZiel, std::string_view druckZiel,
                        bool eingerueckt);

// The second title line's cell that leads to the previous day's page `ziel`.
void TagZurueckZelle(Seitentext& s, const Platzhalter& p, std::string_view ziel, bool eingerueckt);

// The row of Bible links under a text: its caption, then `links` (each ending in CR LF;
// the caption stays when there are none), then an empty line.
void Bibelzeile(Seitentext& s, const Platzhalter& p, std::string_view links);

// The calendar's title rows as KalenderZeile1 and KalenderZeile2 ask for them, and the
// spacer row under them. The sample's info link leads to its anchor "3" (the end of its
// two months) and its spacer row is a little lower.
void KalenderTitelzeilen(Seitentext& s, const Einstellung& e, const Platzhalter& p,
                         Kalenderart art);

// The calendar's heading cell: "Kalender " + jahr and the link to today's page (in the
// sample: to the top).
void KalenderUeberschrift(Seitentext& s, const Platzhalter& p, std::string_view jahr,
                          Kalenderart art);

// The cell of links to the twelve months; it sets the anchor of January.
void KalenderMonatsleiste(Seitentext& s, const Platzhalter& p);

// Month `monat` (1..12; February with 29 days in a `schaltjahr`): from <tr> the row of
// its name with the arrow to the top, then the row of its day links ("[01]" ...;
// January's first fourteen followed by a blank), leaving that row's cell open. The links
// lead to the day pages ("0301.html"), in the sample to the top.
void KalenderMonat(Seitentext& s, const Platzhalter& p, int monat, bool schaltjahr,
                   Kalenderart art);

// Replaces the file by `inhalt` through the atomic replace (not flushed to disk: a run
// makes pages again). A failed write leaves the old file, never a cut one, and is
// counted in `bilanz` when one is given. Returns whether the file was written.
// `bestand`, a listing of the file's folder, spares asking for the rights of a file
// that is not there.
bool SeiteSchreiben(const std::filesystem::path& datei, std::string_view inhalt,
                    Schreibbilanz* bilanz = nullptr, const Ordnerbestand* bestand = nullptr);

// Deletes a file when it exists; errors are ignored. Nothing is tried for a file that
// `bestand`, a listing of its folder, knows to be missing.
void DateiLoeschen(const std::filesystem::path& datei, const Ordnerbestand* bestand = nullptr);

} // namespace vespera
