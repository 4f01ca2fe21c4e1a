#include "Archiv.h"

#include "system/Dateien.h"
#include "text/Text.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <set>
#include <system_error>
#include <vector>

#include <sys/stat.h>

namespace vespera {

namespace fs = std::filesystem;

namespace {

struct ArchivLoeschen {
    void operator()(archive* a) const { archive_read_free(a); }
};
struct SchreibarchivLoeschen {
    void operator()(archive* a) const { archive_write_free(a); }
};
struct EintragLoeschen {
    void operator()(archive_entry* e) const { archive_entry_free(e); }
};

std::string Zitat(const std::string& cp1252) { return "\x84" + cp1252 + "\x93"; }

// An archive path as a message may show it: Windows-1252, control characters as "?",
// at most 80 characters.
std::string NameFuerMeldung(const char* roh)
{
    std::string name = Utf8ZuCp1252(roh ? roh : "");
    for (char& c : name) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 32 || b == 127 || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) {
            c = '?';
        }
    }
    if (name.size() > 80) {
        name = name.substr(0, 77) + "...";
    }
    return name;
}

std::string KleinEndung(const std::string& name)
{
    const auto punkt = name.rfind('.');
    if (punkt == std::string::npos) {
        return {};
    }
    std::string endung = name.substr(punkt + 1);
    std::transform(endung.begin(), endung.end(), endung.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return endung;
}

LosungenImport Fehler(std::string text)
{
    LosungenImport ergebnis;
    ergebnis.Fehler.push_back(std::move(text));
    return ergebnis;
}

struct Kandidat {
    std::string name; // for messages
    std::string bytes;
    bool xml = false;
};

std::string Liste(const std::vector<std::string>& namen)
{
    std::string text;
    for (std::size_t i = 0; i < namen.size(); ++i) {
        text += (i == 0 ? "" : ", ") + Zitat(namen[i]);
    }
    return text;
}

} // namespace

bool IstZipArchiv(std::string_view bytes)
{
    return bytes.starts_with("PK\x03\x04") || bytes.starts_with("PK\x05\x06");
}

LosungenImport LosungenAusZipLesen(std::string_view bytes)
{
    std::unique_ptr<archive, ArchivLoeschen> a(archive_read_new());
    archive_read_support_format_zip(a.get());
    archive_read_support_filter_none(a.get());
    const std::string kaputt = "Die Datei ist kein lesbares ZIP-Archiv; es ist besch\xE4"
                               "digt oder unvollst\xE4ndig.";
    if (archive_read_open_memory(a.get(), bytes.data(), bytes.size()) != ARCHIVE_OK) {
        return Fehler(kaputt);
    }

    std::vector<Kandidat> kandidaten;
    std::vector<std::string> andere; // names of the other files, for the message
    std::uint64_t gesamt = 0;
    std::size_t eintraege = 0;
    archive_entry* eintrag = nullptr;
    for (;;) {
        const int status = archive_read_next_header(a.get(), &eintrag);
        if (status == ARCHIVE_EOF) {
            break;
        }
        if (status != ARCHIVE_OK && status != ARCHIVE_WARN) {
            return Fehler(kaputt);
        }
        if (++eintraege > ArchivHoechstEintraege) {
            return Fehler("Das Archiv hat mehr als " + std::to_string(ArchivHoechstEintraege) +
                          " Eintr\xE4ge; ein Losungen-Download hat zwei.");
        }
        if (archive_entry_filetype(eintrag) != AE_IFREG) {
            continue;
        }
        const std::string name = NameFuerMeldung(archive_entry_pathname(eintrag));
        const std::string endung = KleinEndung(name);
        if (endung != "xml" && endung != "txt") {
            if (andere.size() < 10) {
                andere.push_back(name);
            }
            continue; // its data is skipped by the next header
        }
        // Read in pieces and stop beyond the limits: the size in the header may lie.
        Kandidat k;
        k.name = name;
        k.xml = endung == "xml";
        char puffer[65536];
        for (;;) {
            const la_ssize_t n = archive_read_data(a.get(), puffer, sizeof puffer);
            if (n == 0) {
                break;
            }
            if (n < 0) {
                return Fehler("Der Eintrag " + Zitat(name) + " des Archivs ist besch\xE4" "digt.");
            }
            k.bytes.append(puffer, static_cast<std::size_t>(n));
            gesamt += static_cast<std::uint64_t>(n);
            if (k.bytes.size() > ArchivHoechstEintragsgroesse || gesamt > ArchivHoechstGesamtgroesse) {
                return Fehler("Der Eintrag " + Zitat(name) + " des Archivs ist entpackt zu gro\xDF "
                              "(mehr als " + std::to_string(ArchivHoechstEintragsgroesse / (1024 * 1024)) +
                              " MB); eine Losungsdatei eines Jahres ist weit kleiner.");
            }
        }
        kandidaten.push_back(std::move(k));
    }

    // The XML files when there are any, else the text files.
    const bool mitXml = std::any_of(kandidaten.begin(), kandidaten.end(),
                                    [](const Kandidat& k) { return k.xml; });
    std::vector<const Kandidat*> gewaehlt;
    for (const auto& k : kandidaten) {
        if (k.xml == mitXml) {
            gewaehlt.push_back(&k);
        }
    }
    if (gewaehlt.empty()) {
        return Fehler("Das Archiv enth\xE4lt weder eine XML-Datei noch eine Textdatei (.txt)" +
                      (andere.empty() ? std::string(", es ist leer.")
                                      : ", nur " + Liste(andere) + ".") );
    }

    std::vector<LosungenImport> ergebnisse;
    std::set<int> jahre;
    for (const Kandidat* k : gewaehlt) {
        ergebnisse.push_back(k->xml ? LosungenAusXmlLesen(k->bytes) : LosungenAusTextLesen(k->bytes));
        if (ergebnisse.back().Gueltig()) {
            jahre.insert(ergebnisse.back().Jahr);
        }
    }
    if (jahre.size() > 1) {
        std::string gefunden;
        for (std::size_t i = 0; i < gewaehlt.size(); ++i) {
            if (ergebnisse[i].Gueltig()) {
                gefunden += (gefunden.empty() ? "" : ", ") + std::to_string(ergebnisse[i].Jahr) +
                            " in " + Zitat(gewaehlt[i]->name);
            }
        }
        return Fehler("Das Archiv enth\xE4lt die Losungen mehrerer Jahre (" + gefunden +
                      "); bitte jedes Jahr einzeln importieren.");
    }
    for (auto& ergebnis : ergebnisse) {
        if (ergebnis.Gueltig()) {
            return std::move(ergebnis);
        }
    }
    // None is sound: the problems of the first, named with its file.
    LosungenImport erstes = std::move(ergebnisse.front());
    erstes.Fehler.insert(erstes.Fehler.begin(), "Im Archiv: " + Zitat(gewaehlt.front()->name));
    return erstes;
}

bool JahrAlsZipSchreiben(const fs::path& losungPfad, const std::string& jahr, const fs::path& ziel,
                         std::string* fehler)
{
    const auto scheitern = [&](std::string text) {
        if (fehler) {
            *fehler = std::move(text);
        }
        return false;
    };
    const fs::path jahresordner = losungPfad / PfadAusCp1252(jahr);
    std::error_code e;
    if (!fs::is_directory(jahresordner, e)) {
        return scheitern("Die Internet-Losungen f\xFCr " + jahr + " gibt es nicht (" +
                         Zitat(PfadZuCp1252(jahresordner)) + ").");
    }
    // The entries in a fixed order: the year's files by name, then heute.html.
    std::vector<std::pair<std::string, fs::path>> dateien;
    for (fs::directory_iterator it(jahresordner, e); !e && it != fs::directory_iterator();
         it.increment(e)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(TemporaerPraefix) || !it->is_regular_file(e)) {
            continue;
        }
        dateien.emplace_back(jahresordner.filename().string() + "/" + name, it->path());
    }
    if (e) {
        return scheitern("Der Ordner " + Zitat(PfadZuCp1252(jahresordner)) +
                         " kann nicht gelesen werden.");
    }
    std::sort(dateien.begin(), dateien.end());
    dateien.emplace_back("heute.html", losungPfad / "heute.html");

    std::string zip;
    std::unique_ptr<archive, SchreibarchivLoeschen> a(archive_write_new());
    archive_write_set_format_zip(a.get());
    const auto schreiben = [](archive*, void* daten, const void* puffer, size_t laenge) -> la_ssize_t {
        static_cast<std::string*>(daten)->append(static_cast<const char*>(puffer), laenge);
        return static_cast<la_ssize_t>(laenge);
    };
    if (archive_write_open(a.get(), &zip, nullptr, schreiben, nullptr) != ARCHIVE_OK) {
        return scheitern("Das ZIP-Archiv kann nicht angelegt werden.");
    }
    for (const auto& [name, pfad] : dateien) {
        const Dateiinhalt inhalt = DateiLesen(pfad, 64u * 1024u * 1024u);
        if (!inhalt.Gelesen()) {
            return scheitern(inhalt.Fehler);
        }
        std::unique_ptr<archive_entry, EintragLoeschen> eintrag(archive_entry_new());
        archive_entry_set_pathname(eintrag.get(), name.c_str());
        archive_entry_set_filetype(eintrag.get(), AE_IFREG);
        archive_entry_set_perm(eintrag.get(), 0644);
        archive_entry_set_size(eintrag.get(), static_cast<la_int64_t>(inhalt.Bytes.size()));
        struct stat info {};
        if (::stat(pfad.c_str(), &info) == 0) {
            archive_entry_set_mtime(eintrag.get(), info.st_mtime, 0);
        }
        if (archive_write_header(a.get(), eintrag.get()) != ARCHIVE_OK ||
            archive_write_data(a.get(), inhalt.Bytes.data(), inhalt.Bytes.size()) !=
                static_cast<la_ssize_t>(inhalt.Bytes.size())) {
            return scheitern("Das ZIP-Archiv kann nicht angelegt werden: " +
                             std::string(archive_error_string(a.get()) ? archive_error_string(a.get())
                                                                       : ""));
        }
    }
    if (archive_write_close(a.get()) != ARCHIVE_OK) {
        return scheitern("Das ZIP-Archiv kann nicht angelegt werden.");
    }
    const Schreibergebnis ergebnis = DateiErsetzen(ziel, zip, Sicherung::Ohne);
    if (!ergebnis) {
        return scheitern(ergebnis.Fehler);
    }
    return true;
}

} // namespace vespera
