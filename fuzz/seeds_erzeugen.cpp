// Writes the larger seeds of the fuzz targets into fuzz/seeds/<ziel>/: whole synthetic
// years as the publisher's XML and text file, ZIP archives holding them, a long record
// and a settings file with many saved looks. All texts are invented
// (tests/import/Jahrgang.h). Every importer seed is read back through the importer and
// must give a whole year, so that the fuzzers start from inputs that reach the checks
// on a whole year's records. The record target gets no whole year: it reads one of the
// first eight records of a data file, and the rest would only make it slower.
// Usage: seeds_erzeugen SEED_ORDNER   (the folder holding one folder per target)

#include "../tests/import/Jahrgang.h"
#include "../tests/import/Zipbau.h"
#include "Archiv.h"
#include "LosungenImport.h"
#include "data/JahresdateiSchreiber.h"
#include "settings/Einstellungsdatei.h"
#include "settings/Einstellungsliste.h"


#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
namespace ti = vespera::testimport;

namespace {

void Schreiben(const fs::path& datei, const std::string& bytes)
{
    fs::create_directories(datei.parent_path());
    std::ofstream aus(datei, std::ios::binary | std::ios::trunc);
    aus.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!aus) {
        std::fprintf(stderr, "%s: nicht geschrieben\n", datei.c_str());
        std::exit(1);
    }
    std::printf("%8zu  %s\n", bytes.size(), datei.c_str());
}

void GanzesJahrVerlangen(const vespera::LosungenImport& import, std::size_t tage, const char* was)
{
    if (!import.Gueltig() || import.Tage.size() != tage) {
        std::fprintf(stderr, "%s: kein ganzes Jahr (%zu Tage, %zu Fehler)\n", was,
                     import.Tage.size(), import.Fehler.size());
        for (const auto& f : import.Fehler) {
            std::fprintf(stderr, "  %s\n", f.c_str());
        }
        std::exit(1);
    }
}

// The year's texts as the importer turns them into records (Windows-1252).
std::vector<vespera::Tagesdatensatz> Datensaetze(int jahr)
{
    const auto xml = ti::AlsXml(ti::Jahrgang(jahr), ti::Datumsform::Neu, false, true);
    auto import = vespera::LosungenAusXmlLesen(xml.bytes);
    GanzesJahrVerlangen(import, ti::Jahrgang(jahr).size(), "Datensätze");
    return std::move(import.Tage);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: %s SEED_ORDNER\n", argv[0]);
        return 2;
    }
    const fs::path ordner = argv[1];
    const auto jahr2024 = ti::Jahrgang(2024);
    const auto jahr2025 = ti::Jahrgang(2025, false);

    // The XML in both date forms, with and without byte-order mark and declaration.
    const auto xml2024 = ti::AlsXml(jahr2024, ti::Datumsform::Neu, true, true).bytes;
    const auto xml2025 = ti::AlsXml(jahr2025, ti::Datumsform::Alt, false, false).bytes;
    GanzesJahrVerlangen(vespera::LosungenAusXmlLesen(xml2024), 366, "XML 2024");
    GanzesJahrVerlangen(vespera::LosungenAusXmlLesen(xml2025), 365, "XML 2025");
    Schreiben(ordner / "xml_import_fuzz" / "jahr2024.xml", xml2024);
    Schreiben(ordner / "xml_import_fuzz" / "jahr2025_alte_datumsform.xml", xml2025);

    // The text file: UTF-8 with German dates; ISO-8859-15 with ISO dates, the reference
    // before its text and bare line feeds.
    const auto text2024 = ti::AlsText(jahr2024, {}).bytes;
    ti::Textform latin9;
    latin9.deutschesDatum = false;
    latin9.stelleVorText = true;
    latin9.latin9 = true;
    latin9.zeilenende = "\n";
    const auto text2025 = ti::AlsText(jahr2025, latin9).bytes;
    GanzesJahrVerlangen(vespera::LosungenAusTextLesen(text2024), 366, "Text 2024");
    GanzesJahrVerlangen(vespera::LosungenAusTextLesen(text2025), 365, "Text 2025");
    Schreiben(ordner / "text_import_fuzz" / "jahr2024.txt", text2024);
    Schreiben(ordner / "text_import_fuzz" / "jahr2025_latin9.txt", text2025);

    // Archives as downloaded: the XML packed in a folder; the text file stored unpacked.
    const auto zipXml = ti::Zip({{"Losungen Free 2024/Losungen Free 2024.xml", xml2024}});
    const auto zipText = ti::Zip({{"Losungen Free 2025.txt", text2025}}, {.packen = false});
    GanzesJahrVerlangen(vespera::LosungenAusZipLesen(zipXml), 366, "ZIP mit XML");
    GanzesJahrVerlangen(vespera::LosungenAusZipLesen(zipText), 365, "ZIP mit Text");
    Schreiben(ordner / "zip_import_fuzz" / "jahr2024_xml.zip", zipXml);
    Schreiben(ordner / "zip_import_fuzz" / "jahr2025_text_ungepackt.zip", zipText);

    // The longest record a realistic day gives: introductions and verses of several
    // hundred characters each.
    vespera::Tagesdatensatz lang = Datensaetze(2024)[0];
    lang.Losung.Einleitung = "Der Bote sagt:";
    lang.Lehrtext.Einleitung = "Ein Lehrer schreibt:";
    for (int i = 0; i < 6; ++i) {
        lang.Losung.Vers += "Erfundener langer Satz der Losung mit \xE4, \xF6, \xFC und \xDF. ";
        lang.Lehrtext.Vers += "Erfundener langer Lehrtext, Teil " + std::to_string(i + 1) + ". ";
    }
    Schreiben(ordner / "rtf_fuzz" / "langer_datensatz.rtf", vespera::DatensatzRtf(lang));

    // A settings file of a user who saved many looks: the examples and 20 own ones.
    vespera::Einstellungsliste liste;
    vespera::InhaltUebernehmen(std::nullopt, liste);
    auto inhalt = vespera::InhaltAusListe(liste);
    const std::size_t beispiele = inhalt.Slots.size();
    for (int i = 0; i < 20; ++i) {
        auto eigene = inhalt.Slots[1 + static_cast<std::size_t>(i) % (beispiele - 1)];
        eigene.Name =
            std::string(vespera::NamensPraefix) + "Eigene Ansicht " + std::to_string(i + 1);
        inhalt.Slots.push_back(std::move(eigene));
    }
    const auto einstellungen = vespera::EinstellungsdateiBytes(inhalt);
    if (!vespera::EinstellungsdateiLesen(einstellungen)) {
        std::fprintf(stderr, "Einstellungsdatei nicht lesbar\n");
        return 1;
    }
    Schreiben(ordner / "einstellungsdatei_fuzz" / "viele_ansichten.dat", einstellungen);
    return 0;
}
