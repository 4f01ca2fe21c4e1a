#pragma once

// A synthetic year for the embed tests: every day's texts name its date, in Windows-1252
// with umlauts, the publisher's quotation marks and a comma in each reference.

#include "einbettung/Einbettung.h"

#include <chrono>
#include <string>
#include <vector>

namespace vespera::test {

inline TagestextTeile Tagestexte(const std::chrono::year_month_day& d)
{
    const std::string tag = std::to_string(static_cast<unsigned>(d.day())) + "." +
                            std::to_string(static_cast<unsigned>(d.month())) + ".";
    TagestextTeile t;
    t.Losung = "Der HERR spricht: \x84Ich will euch tr\xF6sten am " + tag + "\x93";
    t.LosungStelle = "Jesaja " + std::to_string(static_cast<unsigned>(d.month())) + "," +
                     std::to_string(static_cast<unsigned>(d.day()));
    t.Lehrtext = "Seid fr\xF6hlich in Hoffnung \x96 geduldig in Tr\xFC"
                 "bsal am " +
                 tag;
    t.LehrtextStelle = "R\xF6mer 12," + std::to_string(static_cast<unsigned>(d.day()));
    return t;
}

inline std::vector<Tageslosung> Jahr(int jahr)
{
    using namespace std::chrono;
    std::vector<Tageslosung> tage;
    for (sys_days t = sys_days{year{jahr} / January / 1}; t <= sys_days{year{jahr} / December / 31};
         t += days{1}) {
        const year_month_day d{t};
        tage.push_back({d, Tagestexte(d)});
    }
    return tage;
}

} // namespace vespera::test
