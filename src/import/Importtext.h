#pragma once

// The texts of the publisher's download on their way into a day record: from Unicode to
// Windows-1252, the marked introduction split off, references in the book names the
// Bible links know.

#include "data/JahresdateiSchreiber.h"

#include <QStringView>

#include <string>

namespace vespera {

// Windows-1252 text of `text` in one line: NFC first, so that combining forms become the
// precomposed letters Windows-1252 holds; every kind of white space becomes one blank
// (runs collapse, ends trimmed), because the record reader cuts a text at three blanks,
// drops non-breaking spaces and the blank that opens a line; invisible format and
// control characters go; other characters take their nearest plain form ("ſ" -> "s",
// "ﬁ" -> "fi", "ā" -> "a") or "?". `ersetzt`, when given, counts the "?" written.
std::string ImporttextNachCp1252(QStringView text, int* ersetzt = nullptr);

// Splits a text whose introduction is marked "/Jesus spricht:/" at its start into the
// plain introduction and the verse; a text without the mark is all verse. `Stelle` is
// left empty.
TagesVers VersZerlegen(const std::string& text);

// A reference in the book names of the Bible-link table: "2. Mose 23,6" -> "2.Mose 23,6",
// and the few names other editions write differently ("Hoheslied" -> "Hohelied").
std::string StelleNormalisieren(const std::string& stelle);

// Whether the reference begins with a whole book name of the Bible-link table, so that
// its link leads to a chapter page.
bool StelleHatBekanntesBuch(const std::string& stelle);

// The text without the "#" that mark emphasised words, as the pages show it (the
// records keep the markers; the reader drops them). Used to tell an empty text.
std::string HervorhebungEntfernen(std::string text);

} // namespace vespera
