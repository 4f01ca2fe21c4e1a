#pragma once

// The style sheet of the modern pages, made from a look: one file per year beside the
// pages (StilvorlageDatei), or inline in the preview's samples.
//
// How the look maps to it:
//   Hintergrundfarbe, Schriftfarbe, Hyperlinkfarbe   page background, text, links
//   Titel1Hintergrund, Titel2Hintergrund,            the title lines (navigation rows,
//   TitelSchriftfarbe                                 calendar bands, month headings,
//                                                     Bible link line)
//   Schriftfamilie, SchriftGross                     font list (with a generic family),
//                                                     16 or 18 px base size
//   TextAusrichtung, BibelAusrichtung,               alignment of date and texts, of the
//   LinkAusrichtung                                   Bible link lines, of the footer
//   LeerzeileVorLosung/VorLehrtext/NachLehrtext      space before Losung, before
//                                                     Lehrtext, after the texts
//   SbGrundfarbe/SbFace, SbHintergrund               scrollbar-color (thumb, track)
// plus a dark palette for prefers-color-scheme: dark (see Palette.h) and a print style
// that prints the texts without navigation.

#include "settings/Einstellung.h"

#include <string>

namespace vespera::modern {

inline constexpr const char* StilvorlageDatei = "losungen.css";

// The sheet, plain ASCII with LF line ends.
std::string StilvorlageBauen(const Einstellung& e);

} // namespace vespera::modern
