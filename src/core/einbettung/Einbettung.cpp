#include "einbettung/Einbettung.h"

#include "einbettung/Tagesverse.h"
#include "text/Datumstexte.h"
#include "text/Text.h"
#include "text/Zeichenreferenzen.h"

#include <algorithm>
#include <array>
#include <set>
#include <system_error>
#include <utility>

namespace vespera {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kDatenPraefix = "losung-";
constexpr std::string_view kDatenEndung = ".js";
constexpr std::string_view kKalenderPraefix = "losungen-";
constexpr std::string_view kKalenderEndung = ".ics";

bool NurZiffern(std::string_view text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// `name` is praefix + digits (exactly `ziffern` of them, any number when 0) + endung.
bool NameMitZiffern(std::string_view name, std::string_view praefix, std::string_view endung,
                    std::size_t ziffern)
{
    if (name.size() <= praefix.size() + endung.size() || !name.starts_with(praefix) ||
        !name.ends_with(endung)) {
        return false;
    }
    const std::string_view mitte =
        name.substr(praefix.size(), name.size() - praefix.size() - endung.size());
    return NurZiffern(mitte) && (ziffern == 0 || mitte.size() == ziffern);
}

// A file or a link, never a folder: a folder of such a name is the user's, not ours.
bool KeinOrdner(const fs::directory_entry& eintrag)
{
    std::error_code fehler;
    return !fs::is_directory(eintrag.symlink_status(fehler));
}

// `cp1252` as the plain text a reader sees: character references decoded once
// ("Brot &amp; Wein" -> "Brot & Wein"), UTF-8; then controls (a tab, a stray byte below
// 32, also one a reference such as "&#10;" gave) become blanks and blanks at both ends
// go. Controls are only ASCII bytes in UTF-8, so no character is touched.
std::string Klartext(std::string_view cp1252)
{
    std::string text = ReferenzenAufloesen(cp1252);
    for (char& c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) {
            c = ' ';
        }
    }
    return BlankTrimmen(text);
}

// One line of the year file: the part up to a colon is the introduction ("Der HERR
// spricht:") unless the whole line is bold, as the day page sets it. The line is split
// after decoding, so a reference in the introduction ("Mose &amp; Aaron sprachen:")
// stays whole and the escapes of each output apply to the plain text.
Vers VersAufbereiten(const std::string& zeile, bool ganzFett, const std::string& stelle)
{
    Vers v;
    const std::string klar = Klartext(zeile);
    if (const auto ende = EinleitungsEnde(klar, ganzFett); ende != std::string_view::npos) {
        std::string einleitung = BlankTrimmen(klar.substr(0, ende));
        std::string text = BlankTrimmen(klar.substr(ende));
        if (einleitung.size() > 1 && !text.empty()) {
            v.Einleitung = std::move(einleitung);
            v.Text = std::move(text);
        }
    }
    if (v.Text.empty()) {
        v.Text = klar;
    }
    v.Stelle = Klartext(stelle);
    return v;
}

std::string IsoDatum(const std::chrono::year_month_day& d)
{
    return std::to_string(static_cast<int>(d.year())) + "-" +
           Zweistellig(static_cast<unsigned>(d.month())) + "-" +
           Zweistellig(static_cast<unsigned>(d.day()));
}

std::string VersJs(const Vers& v)
{
    return "{\"einleitung\":" + JsZeichenkette(v.Einleitung) +
           ",\"text\":" + JsZeichenkette(v.Text) + ",\"stelle\":" + JsZeichenkette(v.Stelle) + "}";
}

} // namespace

Tagesverse VerseAufbereiten(const TagestextTeile& teile)
{
    return {VersAufbereiten(teile.Losung, teile.LosungFett, teile.LosungStelle),
            VersAufbereiten(teile.Lehrtext, teile.LehrtextFett, teile.LehrtextStelle)};
}

std::vector<const Tageslosung*> TageDesJahres(int jahr, const std::vector<Tageslosung>& tage)
{
    std::vector<const Tageslosung*> auswahl;
    auswahl.reserve(tage.size());
    for (const auto& tag : tage) {
        if (tag.Datum.ok() && static_cast<int>(tag.Datum.year()) == jahr &&
            TagVollstaendig(tag.Teile)) {
            auswahl.push_back(&tag);
        }
    }
    const auto frueher = [](const Tageslosung* a, const Tageslosung* b) {
        return a->Datum < b->Datum;
    };
    std::stable_sort(auswahl.begin(), auswahl.end(), frueher);
    auswahl.erase(std::unique(auswahl.begin(), auswahl.end(),
                              [](const Tageslosung* a, const Tageslosung* b) {
                                  return a->Datum == b->Datum;
                              }),
                  auswahl.end());
    return auswahl;
}

std::string Datumstitel(const std::chrono::year_month_day& datum)
{
    return Cp1252ZuUtf8(DatumstitelLang(datum));
}

std::string TagesdatenDateiName(const std::chrono::year_month_day& datum)
{
    return std::string(kDatenPraefix) + Zweistellig(static_cast<unsigned>(datum.month())) +
           Zweistellig(static_cast<unsigned>(datum.day())) + std::string(kDatenEndung);
}

std::string KalenderdateiName(int jahr)
{
    return std::string(kKalenderPraefix) + std::to_string(jahr) + std::string(kKalenderEndung);
}

bool IstEinbettungsdatei(std::string_view name)
{
    return NameMitZiffern(name, kDatenPraefix, kDatenEndung, 4) ||
           NameMitZiffern(name, kKalenderPraefix, kKalenderEndung, 0);
}

bool TagVollstaendig(const TagestextTeile& teile)
{
    return !Klartext(teile.Losung).empty() && !Klartext(teile.LosungStelle).empty() &&
           !Klartext(teile.Lehrtext).empty() && !Klartext(teile.LehrtextStelle).empty();
}

std::string TagesdatenBauen(const Tageslosung& tag)
{
    const Tagesverse verse = VerseAufbereiten(tag.Teile);
    std::string text = "typeof losungHeuteDaten===\"function\"&&losungHeuteDaten({\"datum\":";
    text += JsZeichenkette(IsoDatum(tag.Datum));
    text += ",\"titel\":";
    text += JsZeichenkette(Datumstitel(tag.Datum));
    text += ",\"losung\":";
    text += VersJs(verse.Losung);
    text += ",\"lehrtext\":";
    text += VersJs(verse.Lehrtext);
    text += "});\n";
    return text;
}

void EinbettungSchreiben(const fs::path& ausgabeWurzel, const fs::path& jahresordner, int jahr,
                         const std::vector<Tageslosung>& tage, Schreibbilanz& bilanz,
                         std::string_view internetadresse)
{
    const auto auswahl = TageDesJahres(jahr, tage);

    // Data scripts of days not written now (an incomplete day, an earlier run's day that
    // is gone) would show stale texts; they go first.
    std::set<std::string> namen;
    for (const Tageslosung* tag : auswahl) {
        namen.insert(TagesdatenDateiName(tag->Datum));
    }
    // The same listing tells which data scripts are new: their writes need not ask for
    // the rights of an old file.
    std::set<std::string> vorhanden;
    std::error_code fehler;
    std::vector<fs::path> veraltet;
    for (fs::directory_iterator it(jahresordner, fehler), ende; !fehler && it != ende;
         it.increment(fehler)) {
        std::string name = it->path().filename().string();
        if (KeinOrdner(*it) && NameMitZiffern(name, kDatenPraefix, kDatenEndung, 4) &&
            !namen.contains(name)) {
            veraltet.push_back(it->path());
        } else {
            vorhanden.insert(std::move(name));
        }
    }
    const bool gelistet = !fehler;
    for (const auto& pfad : veraltet) {
        std::error_code egal;
        fs::remove(pfad, egal);
    }

    for (const Tageslosung* tag : auswahl) {
        const std::string name = TagesdatenDateiName(tag->Datum);
        const Zielstand stand =
            gelistet && !vorhanden.contains(name) ? Zielstand::Fehlt : Zielstand::Unbekannt;
        bilanz.Erfassen(
            DateiErsetzen(jahresordner / name, TagesdatenBauen(*tag), Sicherung::Ohne, stand));
    }
    bilanz.Erfassen(DateiErsetzen(jahresordner / KalenderdateiName(jahr),
                                  KalenderBauen(jahr, tage, internetadresse)));
    bilanz.Erfassen(DateiErsetzen(ausgabeWurzel / HeuteSkriptDatei, HeuteSkriptBauen()));
    bilanz.Erfassen(DateiErsetzen(ausgabeWurzel / HeuteStilDatei, HeuteStilBauen()));
    GesamtkalenderSchreiben(ausgabeWurzel, bilanz);
}

void GesamtkalenderSchreiben(const fs::path& ausgabeWurzel, Schreibbilanz& bilanz)
{
    // A year's calendar is well below a megabyte; the limit keeps a stray file out.
    constexpr std::uint64_t hoechstgroesse = 16u * 1024u * 1024u;
    std::vector<std::pair<std::string, fs::path>> jahre;
    std::error_code fehler;
    for (fs::directory_iterator it(ausgabeWurzel, fehler), ende; !fehler && it != ende;
         it.increment(fehler)) {
        const std::string name = it->path().filename().string();
        std::error_code artFehler;
        if (name.size() == 4 && NurZiffern(name) && it->is_directory(artFehler) &&
            !it->is_symlink(artFehler)) {
            const fs::path datei = it->path() / KalenderdateiName(std::stoi(name));
            if (fs::is_regular_file(fs::symlink_status(datei, artFehler))) {
                jahre.emplace_back(name, datei);
            }
        }
    }
    std::sort(jahre.begin(), jahre.end());
    std::vector<std::string> kalender;
    for (const auto& [name, datei] : jahre) {
        Dateiinhalt inhalt = DateiLesen(datei, hoechstgroesse);
        if (inhalt.Gelesen()) {
            kalender.push_back(std::move(inhalt.Bytes));
        }
    }
    bilanz.Erfassen(
        DateiErsetzen(ausgabeWurzel / GesamtkalenderDatei, GesamtkalenderBauen(kalender)));
}

} // namespace vespera
