#pragma once

// Helpers of the settings tests: a scratch folder and a byte builder that encodes
// records field by field in file order, independently of the writer under test.

#include "settings/Einstellung.h"
#include "settings/Standardwerte.h"

#include "Testordner.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <random>
#include <string>

namespace vespera {

// Readable failure output: the record's fields in file order.
inline void PrintTo(const Einstellung& e, std::ostream* os)
{
    *os << "{'" << e.Name << "' " << e.BibelLinks << ' ' << e.BibelAusrichtung << " '"
        << e.BibelQuelle << "' " << e.BibelFenster << " '" << e.BibelUebersetzungen << "' R"
        << e.Reserve << " Sb[" << e.SbGrundfarbe << ' ' << e.SbLinie1 << ' ' << e.SbPfeilfarbe
        << ' ' << e.SbLinie4 << ' ' << e.SbFace << ' ' << e.SbLinie2 << ' ' << e.SbLinie3 << ' '
        << e.SbHintergrund << "] " << e.Schriftfamilie << ' ' << e.Schriftfarbe << ' '
        << e.SchriftGross << ' ' << e.Hintergrundfarbe << ' ' << e.TextAusrichtung << ' '
        << e.LeerzeileVorLosung << ' ' << e.LeerzeileVorLehrtext << ' ' << e.LeerzeileNachLehrtext
        << ' ' << e.TitelSchriftfarbe << ' ' << e.Titel1Hintergrund << ' ' << e.Titel2Hintergrund
        << ' ' << e.ZeileZumKalender << ' ' << e.ZeileTagZurueck << ' ' << e.Druckformatseiten
        << ' ' << e.Pfeile << ' ' << e.KalenderZeile1 << ' ' << e.KalenderZeile2 << ' '
        << e.Hyperlinkfarbe << ' ' << e.LinkAusrichtung << ' ' << e.StartseiteLink << " '"
        << e.StartseiteDatei << "' " << e.StartseiteFenster << ' ' << e.FramesetNachladen << " '"
        << e.FramesetDatei << "' " << e.DatenschutzLink << " '" << e.DatenschutzDatei << "' "
        << e.DatenschutzFenster << '}';
}

} // namespace vespera

namespace vespera::test {

// The full name of a look named by the user: the sort prefix, then `sichtbar`.
inline std::string Voll(const std::string& sichtbar)
{
    return std::string("99990000000000    ") + sichtbar;
}

// A standard look under a user's name, told apart by its background colour.
inline Einstellung Look(const std::string& sichtbar, std::int16_t hintergrund)
{
    Einstellung e = Standardeinstellung();
    e.Name = Voll(sichtbar);
    e.Hintergrundfarbe = hintergrund;
    return e;
}


struct Bytes {
    std::string b;

    Bytes& w16(int v)
    {
        b += static_cast<char>(v & 0xFF);
        b += static_cast<char>((v >> 8) & 0xFF);
        return *this;
    }
    Bytes& w32(std::int64_t v)
    {
        for (int i = 0; i < 4; ++i) {
            b += static_cast<char>((v >> (8 * i)) & 0xFF);
        }
        return *this;
    }
    Bytes& str(const std::string& s)
    {
        w16(static_cast<int>(s.size()));
        b += s;
        return *this;
    }
    // One record in file order; `alt` stops after FramesetDatei.
    Bytes& satz(const Einstellung& e, bool alt = false)
    {
        str(e.Name).w16(e.BibelLinks).w16(e.BibelAusrichtung).str(e.BibelQuelle);
        w16(e.BibelFenster).str(e.BibelUebersetzungen).w16(e.Reserve);
        w16(e.SbGrundfarbe).w16(e.SbLinie1).w16(e.SbPfeilfarbe).w16(e.SbLinie4);
        w16(e.SbFace).w16(e.SbLinie2).w16(e.SbLinie3).w16(e.SbHintergrund);
        w16(e.Schriftfamilie).w16(e.Schriftfarbe).w16(e.SchriftGross).w16(e.Hintergrundfarbe);
        w16(e.TextAusrichtung).w16(e.LeerzeileVorLosung).w16(e.LeerzeileVorLehrtext);
        w16(e.LeerzeileNachLehrtext).w16(e.TitelSchriftfarbe).w16(e.Titel1Hintergrund);
        w16(e.Titel2Hintergrund).w16(e.ZeileZumKalender).w16(e.ZeileTagZurueck);
        w16(e.Druckformatseiten).w16(e.Pfeile).w16(e.KalenderZeile1).w16(e.KalenderZeile2);
        w16(e.Hyperlinkfarbe).w16(e.LinkAusrichtung).w16(e.StartseiteLink).str(e.StartseiteDatei);
        w16(e.StartseiteFenster).w16(e.FramesetNachladen).str(e.FramesetDatei);
        if (!alt) {
            w16(e.DatenschutzLink).str(e.DatenschutzDatei).w16(e.DatenschutzFenster);
        }
        return *this;
    }
    // Sets the length word at the start to the current length.
    std::string fertig() const
    {
        std::string r = b;
        const auto n = static_cast<std::uint32_t>(r.size());
        for (int i = 0; i < 4; ++i) {
            r[static_cast<std::size_t>(i)] = static_cast<char>((n >> (8 * i)) & 0xFF);
        }
        return r;
    }
};

} // namespace vespera::test
