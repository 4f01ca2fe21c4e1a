#pragma once

// The day page ("0301.html") and its print-format page ("d0301.html").

#include "data/RtfDokument.h"
#include "data/Tagestext.h"
#include "generator/Frontend.h"
#include "generator/Seitenbausteine.h"
#include "settings/Einstellung.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace vespera {

// What the year run knows of one day, e.g. for 1 March 2024:
struct TagesseitenArgumente {
    std::string Jahr;                       // "2024"
    std::int32_t Tage = 0;                  // days of the year in the data file, 366
    std::int32_t DatensatzID = 0;           // day of the year, 1-based, 61
    std::string DatumstitelLang;            // "Freitag, 1. M\xE4rz 2024" (Windows-1252)
    std::string DatumstitelKurz;            // "01.03.2024"
    std::filesystem::path Pfad;             // the year's output folder
    std::string HtmlDateiName;              // "0301.html"
    std::string HtmlTagZurueck;             // previous day, "0229.html"
    std::string HtmlTagVor;                 // next day, "0302.html"
    const Ordnerbestand* Bestand = nullptr; // a listing of Pfad from the run's start, or none
};

// The Losung or Lehrtext line as HTML: bold from the start when the line begins bold,
// else bold after its first colon (the whole line when it has none).
std::string TextzeileHtml(const std::string& zeile, bool beginntFett);

// The day page, complete.
std::string TagesseiteBauen(const TagesseitenArgumente& a, const TagestextTeile& t,
                            const Einstellung& e);

// The print-format page, complete.
std::string DruckformatseiteBauen(const TagesseitenArgumente& a, const TagestextTeile& t,
                                  const Einstellung& e);

// The day's texts from the text the reader has just left in `dokument`, as both forms
// take them: a text of 19 characters or fewer shows "kein Losungstext vorhanden!" and
// gives nothing, as does (silently) a text that cannot be divided.
std::optional<TagestextTeile> TagestextFuerSeite(const RtfDokument& dokument, Frontend& frontend);

// Writes the day's page (and its print page when Druckformatseiten is 1) from the text
// the reader has just left in `dokument`. A text of 19 characters or fewer shows
// "kein Losungstext vorhanden!" and writes nothing; a text that cannot be divided writes
// nothing silently. Otherwise the page replaces the old one (kept when the write fails);
// a run without print pages deletes an old print page. Failed writes are counted in
// `bilanz`. With a.Bestand, files it knows to be missing are neither asked for nor deleted.
void HtmlDateiZumTagErstellen(const TagesseitenArgumente& a, const RtfDokument& dokument,
                              const Einstellung& e, Frontend& frontend,
                              Schreibbilanz* bilanz = nullptr);

} // namespace vespera
