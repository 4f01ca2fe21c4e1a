#pragma once

// Helpers of the page tests: the two looks of the expected pages, the day's text,
// a byte-for-byte page comparison with a readable diff, a scratch folder and a front
// end that records messages.

#include "data/Tagestext.h"
#include "generator/Frontend.h"
#include "generator/Jahreslauf.h"
#include "generator/Tagesseite.h"
#include "settings/Einstellung.h"
#include "settings/Standardwerte.h"

#include "Testordner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace vespera::test {

// The contrasting look of the expected pages: every switch flipped against the standard
// look, every scroll-bar colour set, and file names with blanks around them.
inline Einstellung Kontrasteinstellung()
{
    Einstellung e = Standardeinstellung();
    e.BibelLinks = 1;
    e.BibelAusrichtung = 1;
    e.BibelQuelle = " ../../bibel/ texte ";
    e.BibelFenster = 4;
    e.BibelUebersetzungen = "UE/LB/";
    e.SbGrundfarbe = 97;  // DodgerBlue
    e.SbLinie1 = 1;       // Black
    e.SbPfeilfarbe = 9;   // White
    e.SbLinie4 = 2;       // DimGray
    e.SbFace = 3;         // Gray
    e.SbLinie2 = 6;       // LightGrey
    e.SbLinie3 = 4;       // DarkGrey
    e.SbHintergrund = 91; // DeepSkyBlue
    e.Schriftfamilie = 3;
    e.Schriftfarbe = 65; // Lime
    e.SchriftGross = 1;
    e.Hintergrundfarbe = 1;
    e.TextAusrichtung = 2;
    e.LeerzeileVorLosung = 0;
    e.LeerzeileVorLehrtext = 0;
    e.LeerzeileNachLehrtext = 0;
    e.TitelSchriftfarbe = 18;  // Yellow
    e.Titel1Hintergrund = 92;  // Navy
    e.Titel2Hintergrund = 103; // SlateGray
    e.ZeileZumKalender = 0;
    e.ZeileTagZurueck = 0;
    e.Druckformatseiten = 1;
    e.Pfeile = 9;
    e.KalenderZeile1 = 0;
    e.KalenderZeile2 = 0;
    e.Hyperlinkfarbe = 122; // SlateBlue
    e.LinkAusrichtung = 1;
    e.StartseiteLink = 1;
    e.StartseiteDatei = "  ../start.html ";
    e.StartseiteFenster = 0;
    e.FramesetNachladen = 1;
    e.FramesetDatei = " ../rahmen.html ";
    e.DatenschutzLink = 1;
    e.DatenschutzDatei = "../datenschutz.html";
    e.DatenschutzFenster = 3;
    return e;
}

// The day's text of the expected pages: a Losung with a plain introduction, a Lehrtext
// bold from the start with characters that must pass unchanged ("&", "<") and the
// Windows-1252 quotation marks (written as "&#8222;", "&#8220;"), a reference with an
// umlaut.
inline TagestextTeile BeispielTagestext()
{
    TagestextTeile t;
    t.Losung = "Der HERR spricht: Ich will euch tr\xF6sten, wie einen seine Mutter tr\xF6stet.";
    t.LosungStelle = "Jesaja 66,13";
    t.LosungFett = false;
    t.Lehrtext = "Wer sein Wort h\xE4lt, in dem ist \x84wahrlich\x93 die Liebe Gottes "
                 "vollkommen (1 < 2 & 3).";
    t.LehrtextStelle = "R\xF6mer 8,28";
    t.LehrtextFett = true;
    return t;
}

// Arguments of three days of 2024 (366 days) as the year run passes them.
inline TagesseitenArgumente Tag2024(int nr)
{
    TagesseitenArgumente a;
    a.Jahr = "2024";
    a.Tage = 366;
    a.DatensatzID = nr;
    a.Pfad = "/nicht/benutzt";
    if (nr == 1) {
        a.DatumstitelLang = "Montag, 1. Januar 2024";
        a.DatumstitelKurz = "01.01.2024";
        a.HtmlDateiName = "0101.html";
        a.HtmlTagZurueck = "1231.html";
        a.HtmlTagVor = "0102.html";
    } else if (nr == 366) {
        a.DatumstitelLang = "Dienstag, 31. Dezember 2024";
        a.DatumstitelKurz = "31.12.2024";
        a.HtmlDateiName = "1231.html";
        a.HtmlTagZurueck = "1230.html";
        a.HtmlTagVor = "0101.html";
    } else {
        a.DatensatzID = 61;
        a.DatumstitelLang = "Freitag, 1. M\xE4rz 2024";
        a.DatumstitelKurz = "01.03.2024";
        a.HtmlDateiName = "0301.html";
        a.HtmlTagZurueck = "0229.html";
        a.HtmlTagVor = "0302.html";
    }
    return a;
}

inline std::string FixtureLesen(const std::string& name)
{
    return DateiLesen(std::filesystem::path(VESPERA_FIXTURES) / "seiten" / name);
}

// A line made visible: TAB as "→", CR and LF as "\r" "\n", other control and 8-bit
// bytes as "\xNN".
inline std::string Sichtbar(const std::string& zeile)
{
    std::string s;
    static const char* hex = "0123456789ABCDEF";
    for (char c : zeile) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '\t') {
            s += "\xE2\x86\x92";
        } else if (c == '\r') {
            s += "\\r";
        } else if (c == '\n') {
            s += "\\n";
        } else if (b < 32 || b >= 127) {
            s += "\\x";
            s += hex[b >> 4];
            s += hex[b & 15];
        } else {
            s += c;
        }
    }
    return s;
}

// Splits after every CR LF; a rest without CR LF is the last element.
inline std::vector<std::string> Zeilen(const std::string& text)
{
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        const auto ende = text.find("\r\n", anfang);
        if (ende == std::string::npos) {
            zeilen.push_back(text.substr(anfang));
            break;
        }
        zeilen.push_back(text.substr(anfang, ende + 2 - anfang));
        anfang = ende + 2;
    }
    return zeilen;
}

// Byte-for-byte comparison; on a difference it names the first differing line with
// both versions and a few lines of context.
inline ::testing::AssertionResult SeiteGleich(const std::string& erwartet,
                                              const std::string& tatsaechlich)
{
    if (erwartet == tatsaechlich) {
        return ::testing::AssertionSuccess();
    }
    const auto e = Zeilen(erwartet);
    const auto t = Zeilen(tatsaechlich);
    std::size_t i = 0;
    while (i < e.size() && i < t.size() && e[i] == t[i]) {
        ++i;
    }
    std::ostringstream meldung;
    meldung << "pages differ (expected " << erwartet.size() << " bytes in " << e.size()
            << " lines, got " << tatsaechlich.size() << " bytes in " << t.size()
            << " lines)\nfirst difference in line " << (i + 1) << ":\n";
    for (std::size_t k = (i >= 2 ? i - 2 : 0); k < i; ++k) {
        meldung << "    " << (k + 1) << "   " << Sichtbar(e[k]) << "\n";
    }
    meldung << "  - " << (i + 1) << "   " << (i < e.size() ? Sichtbar(e[i]) : "<end of page>")
            << "\n";
    meldung << "  + " << (i + 1) << "   " << (i < t.size() ? Sichtbar(t[i]) : "<end of page>")
            << "\n";
    return ::testing::AssertionFailure() << meldung.str();
}


// Records every message; answers OK.
class MeldungsFrontend : public Frontend {
public:
    struct Meldungseintrag {
        std::string Text;
        Symbol Sym;
        Knoepfe Kn;
        std::string Titel;
    };
    std::vector<Meldungseintrag> Meldungen;

    Antwort Meldung(const std::string& text, Symbol symbol, Knoepfe knoepfe,
                    const std::string& titel) override
    {
        Meldungen.push_back({text, symbol, knoepfe, titel});
        return Antwort::Ok;
    }
    void Sperren(int) override {}
    void Fortschritt(int) override {}
    void Entsperren() override {}
    Zeitpunkt Jetzt() override { return {}; }
};

// The year run as a front end uses it: the run, then its outcome worded through
// `frontend` as the window words it (a note through frontend.Hinweis where it has one),
// then the window's requests of a refusal (frontend.HyperlinkSeiteZeigen and
// frontend.JahreslisteFokussieren where it has them). True when the year was made.
template <class F>
bool LaufGemeldet(const Ordner& ordner, const std::string& jahr, Einstellungsliste& liste,
                  F& frontend, Ausgabeform form = Ausgabeform::Klassisch)
{
    const Laufergebnis ergebnis = InternetLosungenErstellen(ordner, jahr, liste, frontend, form);
    for (const Laufmeldung& m : LaufergebnisMeldungen(ergebnis, SystemOrdnerImFenster())) {
        if constexpr (requires { frontend.Hinweis(m.text); }) {
            if (m.art == Laufmeldung::Art::Hinweis) {
                frontend.Hinweis(m.text);
                continue;
            }
        }
        frontend.Meldung(m.text, m.symbol, Knoepfe::Ok, m.titel);
    }
    if (ergebnis.grund == Laufergebnis::Grund::Dateiname) {
        if constexpr (requires { frontend.HyperlinkSeiteZeigen(ergebnis.feld); }) {
            frontend.HyperlinkSeiteZeigen(ergebnis.feld);
        }
    }
    if (ergebnis.grund == Laufergebnis::Grund::KeinJahr) {
        if constexpr (requires { frontend.JahreslisteFokussieren(); }) {
            frontend.JahreslisteFokussieren();
        }
    }
    return ergebnis.Erstellt();
}

} // namespace vespera::test
