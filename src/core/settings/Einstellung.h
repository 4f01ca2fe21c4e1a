#pragma once

#include <cstdint>
#include <string>

namespace vespera {

// One look of the generated pages. The field order is binding: it is the order in
// which the settings file stores the fields.
struct Einstellung {
    std::string Name;                  // 18-character sort prefix + visible name
    std::int16_t BibelLinks = 0;       // flag
    std::int16_t BibelAusrichtung = 0; // 0 left, 1 centred, 2 right
    std::string BibelQuelle;
    std::int16_t BibelFenster = 0;   // index into Zielfensterliste (0..4)
    std::string BibelUebersetzungen; // e.g. "UE/LB/"
    std::int16_t Reserve = 0;        // carried through unchanged
    std::int16_t SbGrundfarbe = 0;   // scroll-bar colours: 0 = browser default
    std::int16_t SbLinie1 = 0;
    std::int16_t SbPfeilfarbe = 0;
    std::int16_t SbLinie4 = 0;
    std::int16_t SbFace = 0;
    std::int16_t SbLinie2 = 0;
    std::int16_t SbLinie3 = 0;
    std::int16_t SbHintergrund = 0;
    std::int16_t Schriftfamilie = 0; // 0 Arial, 1 Times New Roman, 2 Courier New, 3 Verdana
    std::int16_t Schriftfarbe = 0;
    std::int16_t SchriftGross = 0;
    std::int16_t Hintergrundfarbe = 0;
    std::int16_t TextAusrichtung = 0;
    std::int16_t LeerzeileVorLosung = 0;
    std::int16_t LeerzeileVorLehrtext = 0;
    std::int16_t LeerzeileNachLehrtext = 0;
    std::int16_t TitelSchriftfarbe = 0;
    std::int16_t Titel1Hintergrund = 0;
    std::int16_t Titel2Hintergrund = 0;
    std::int16_t ZeileZumKalender = 0;
    std::int16_t ZeileTagZurueck = 0;
    std::int16_t Druckformatseiten = 0;
    std::int16_t Pfeile = 0; // 1 black, 9 white
    std::int16_t KalenderZeile1 = 0;
    std::int16_t KalenderZeile2 = 0;
    std::int16_t Hyperlinkfarbe = 0;
    std::int16_t LinkAusrichtung = 0;
    std::int16_t StartseiteLink = 0;
    std::string StartseiteDatei;
    std::int16_t StartseiteFenster = 0;
    std::int16_t FramesetNachladen = 0;
    std::string FramesetDatei;
    std::int16_t DatenschutzLink = 0;
    std::string DatenschutzDatei;
    std::int16_t DatenschutzFenster = 0;

    bool operator==(const Einstellung&) const = default;
};

// Sort prefix of looks named by the user or by the examples.
inline constexpr const char* NamensPraefix = "99990000000000    ";
inline constexpr std::size_t NamensPraefixLaenge = 18;

} // namespace vespera
