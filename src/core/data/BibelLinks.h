#pragma once

// Bible references of the daily texts and the pages of a Bible text display: the book
// table, the translations on offer and the file name of a reference's chapter page.
// The link lines themselves are built by the page writers (generator/Seitenbausteine.h).

#include "settings/Einstellung.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vespera {

struct Bibelbuch {
    std::string_view Name;    // as the references write it, Windows-1252 ("1.K\xF6nige")
    std::string_view Kuerzel; // first part of the chapter page's file name ("1koe")
};

// The 66 books in canonical order; element i is book i + 1.
const std::array<Bibelbuch, 66>& Bibelbuecher();

// One translation check box of the "Bibeltextanzeige" settings page.
struct Bibeluebersetzung {
    std::string_view Beschriftung; // caption beside the box, e.g. "UE"
    std::string_view Tag;          // folder code, "/", display name: "ue/Unrev. Elberfelder"
    std::string_view Tooltip;      // empty: the entry is not offered (hidden)

    bool Angeboten() const { return !Tooltip.empty(); }
    std::string_view Code() const;        // Tag up to the first "/"
    std::string_view Anzeigename() const; // Tag after the first "/"
};

// The ten entries baCheckBibel(0..9).
const std::array<Bibeluebersetzung, 10>& Bibeluebersetzungen();

// Which of the two link lists of a day page: the Losung's never holds "LB", whose
// translation has the New Testament only.
enum class BibelListe { Losung, Lehrtext };

// The translations that get a link in the given list, in box order: offered, chosen
// (caption + "/" occurs in BibelUebersetzungen) and, for the Losung, not "LB".
std::vector<const Bibeluebersetzung*> BibelUebersetzungenFuerListe(const Einstellung& e,
                                                                   BibelListe liste);

// The folder of the Bible text display as links use it: BibelQuelle without any blank,
// with a "/" appended when it is not empty and does not end in one.
std::string BibelQuellordner(std::string_view bibelQuelle);

// The chapter page of a reference with its verse anchor: "1.Samuel 15,22" gives
// "1sam15.html#22". Never fails; an unknown book gives an empty prefix.
std::string BibelHtmlDateiErmitteln(std::string_view BibStelle);

} // namespace vespera
