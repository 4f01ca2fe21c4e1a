/*
 * Reads the yearly texts from a ZIP download, and packs a year's output folder into a ZIP, both
 * through libarchive. LosungenAusZipLesen reads the bytes from memory and keeps the regular .xml
 * and .txt entries within count and size limits. It parses each entry and returns one result only
 * when the sound ones agree, preferring XML. JahrAlsZipSchreiben takes the list from
 * VersandlisteLesen and refuses targets inside the packed folder or in place of a root file. It
 * then streams each file through a writer lambda given to DateiErsetzenDurch.
 */
#include "Archiv.h"

#include "einbettung/Versand.h"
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

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vespera {

namespace fs = std::filesystem;

namespace {

// Deleters, so that unique_ptr frees the read archive, the write archive and an entry on every
// return path.
struct ArchivLoeschen {
    void operator()(archive* a) const { archive_read_free(a); }
};
struct SchreibarchivLoeschen {
    void operator()(archive* a) const { archive_write_free(a); }
};
struct EintragLoeschen {
    void operator()(archive_entry* e) const { archive_entry_free(e); }
};

std::string Zitat(const std::string& cp1252)
{
    // Puts one fixed byte before and one after the Windows-1252 text. Every file name in a message
    // is framed this way.
    return "\x84" + cp1252 + "\x93";
}

// An archive path as a message may show it: Windows-1252, control characters as "?",
// at most 80 characters.
std::string NameFuerMeldung(const char* roh)
{
    // A null path reads as empty. Malformed UTF-8, and characters that Windows-1252 lacks, become
    // "?" here.
    std::string name = Utf8ZuCp1252(roh ? roh : "");
    for (char& c : name) {
        const auto b = static_cast<unsigned char>(c);
        // Replaces C0 controls, DEL and the five bytes that Windows-1252 leaves undefined, so no
        // control byte from the archive reaches a message.
        if (b < 32 || b == 127 || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) {
            c = '?';
        }
    }
    if (name.size() > 80) {
        // 77 bytes plus "..." keep the result at 80 bytes, so a 100-byte name gives 77 + 3.
        name = name.substr(0, 77) + "...";
    }
    return name;
}

std::string KleinEndung(const std::string& name)
{
    // Searches the whole path, folder part included. "Daten/X.XML" gives "xml" and
    // "ordner.v2/datei" gives "v2/datei". A path without a dot, or one ending in ".", gives an
    // empty string.
    const auto punkt = name.rfind('.');
    if (punkt == std::string::npos) {
        return {};
    }
    std::string endung = name.substr(punkt + 1);
    std::transform(endung.begin(), endung.end(), endung.begin(), [](char c) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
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
    // The whole unpacked entry, held in memory until every entry has been read.
    std::string bytes;
    // Decided by the extension: true for "xml", false for "txt".
    bool xml = false;
};

std::string Liste(const std::vector<std::string>& namen)
{
    std::string text;
    for (std::size_t i = 0; i < namen.size(); ++i) {
        // Joins the names with ", ", each framed by Zitat.
        text += (i == 0 ? "" : ", ") + Zitat(namen[i]);
    }
    return text;
}

} // namespace

bool IstZipArchiv(std::string_view bytes)
{
    // Looks only at the first four bytes. Whether the rest can be read is left to
    // LosungenAusZipLesen.
    return bytes.starts_with("PK\x03\x04") || bytes.starts_with("PK\x05\x06");
}

LosungenImport LosungenAusZipLesen(std::string_view bytes)
{
    std::unique_ptr<archive, ArchivLoeschen> a(archive_read_new());
    archive_read_support_format_zip(a.get());
    // Only the ZIP format is registered, with no outer compression filter.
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
        // A warning still counts as a readable header. Any other status ends the import with the
        // same message as an unreadable archive.
        if (status != ARCHIVE_OK && status != ARCHIVE_WARN) {
            return Fehler(kaputt);
        }
        // Every entry is counted before the type check, folders and skipped files included, so an
        // archive of many empty folders is refused too.
        if (++eintraege > ArchivHoechstEintraege) {
            return Fehler("Das Archiv hat mehr als " + std::to_string(ArchivHoechstEintraege) +
                          " Eintr\xE4ge; ein Losungen-Download hat zwei.");
        }
        // Folders, links and other non-regular entries are neither read nor listed in andere.
        if (archive_entry_filetype(eintrag) != AE_IFREG) {
            continue;
        }
        // The kind is decided by the whole path; only messages show it shortened.
        const char* pfad = archive_entry_pathname(eintrag);
        const std::string endung = KleinEndung(pfad ? pfad : "");
        const std::string name = NameFuerMeldung(pfad);
        if (endung != "xml" && endung != "txt") {
            // Only the first 10 other names are kept for the message.
            if (andere.size() < 10) {
                andere.push_back(name);
            }
            continue; // its data is skipped by the next header
        }
        // Checked only for entries that would be read. An encrypted file of another kind is
        // skipped like any other.
        if (archive_entry_is_encrypted(eintrag)) {
            return Fehler("Der Eintrag " + Zitat(name) +
                          " des Archivs ist verschl\xFCsselt; "
                          "bitte den Download ohne Kennwort verwenden oder die Datei zuerst "
                          "entpacken.");
        }
        // Read in pieces and stop beyond the limits: the size in the header may lie.
        Kandidat k;
        k.name = name;
        k.xml = endung == "xml";
        // 64 KiB on the stack, reused for every entry.
        char puffer[65536];
        for (;;) {
            const la_ssize_t n = archive_read_data(a.get(), puffer, sizeof puffer);
            if (n == 0) {
                break;
            }
            if (n < 0) {
                return Fehler("Der Eintrag " + Zitat(name) +
                              " des Archivs ist besch\xE4"
                              "digt.");
            }
            k.bytes.append(puffer, static_cast<std::size_t>(n));
            gesamt += static_cast<std::uint64_t>(n);
            // Checked after appending, so an entry is refused as soon as it passes the limit. At
            // that point it holds at most one 64 KiB piece more than the limit.
            if (k.bytes.size() > ArchivHoechstEintragsgroesse) {
                return Fehler("Der Eintrag " + Zitat(name) +
                              " des Archivs ist entpackt zu gro\xDF "
                              "(mehr als " +
                              std::to_string(ArchivHoechstEintragsgroesse / (1024 * 1024)) +
                              " MB); eine Losungsdatei eines Jahres ist weit kleiner.");
            }
            // gesamt adds up only the .xml and .txt entries read so far.
            if (gesamt > ArchivHoechstGesamtgroesse) {
                return Fehler(
                    "Die XML- und Textdateien des Archivs sind entpackt zusammen zu gro\xDF "
                    "(mehr als " +
                    std::to_string(ArchivHoechstGesamtgroesse / (1024 * 1024)) + " MB, zuletzt " +
                    Zitat(name) + "); ein Losungen-Download ist weit kleiner.");
            }
        }
        kandidaten.push_back(std::move(k));
    }

    if (kandidaten.empty()) {
        // The message lists up to 10 other files. When there were none, as in an archive of only
        // folders, it says the archive is empty.
        return Fehler(
            "Das Archiv enth\xE4lt weder eine XML-Datei noch eine Textdatei (.txt)" +
            (andere.empty() ? std::string(", es ist leer.") : ", nur " + Liste(andere) + "."));
    }

    // Every XML and text file is read: the archive is taken only when all sound ones
    // agree on the year, and files of one kind on every day's texts.
    std::vector<LosungenImport> ergebnisse;
    ergebnisse.reserve(kandidaten.size());
    for (const Kandidat& k : kandidaten) {
        ergebnisse.push_back(k.xml ? LosungenAusXmlLesen(k.bytes) : LosungenAusTextLesen(k.bytes));
    }
    std::set<int> jahre;
    std::string gefunden;
    for (std::size_t i = 0; i < kandidaten.size(); ++i) {
        // Unsound results take no part in the year check.
        if (ergebnisse[i].Gueltig()) {
            jahre.insert(ergebnisse[i].Jahr);
            gefunden += (gefunden.empty() ? "" : ", ") + std::to_string(ergebnisse[i].Jahr) +
                        " in " + Zitat(kandidaten[i].name);
        }
    }
    // Two or more distinct years among the sound results refuse the archive. The message names
    // each sound file with its year.
    if (jahre.size() > 1) {
        return Fehler("Das Archiv enth\xE4lt die Losungen mehrerer Jahre (" + gefunden +
                      "); bitte jedes Jahr einzeln importieren.");
    }
    for (std::size_t i = 0; i < kandidaten.size(); ++i) {
        for (std::size_t j = i + 1; j < kandidaten.size(); ++j) {
            // Only files of the same kind are compared. An XML file and a text file may differ in
            // Tage and still pass.
            if (kandidaten[i].xml == kandidaten[j].xml && ergebnisse[i].Gueltig() &&
                ergebnisse[j].Gueltig() && ergebnisse[i].Tage != ergebnisse[j].Tage) {
                return Fehler("Das Archiv enth\xE4lt zwei " +
                              std::string(kandidaten[i].xml ? "XML-Dateien" : "Textdateien") +
                              " des Jahres " + std::to_string(ergebnisse[i].Jahr) +
                              " mit verschiedenen Texten: " + Zitat(kandidaten[i].name) + " und " +
                              Zitat(kandidaten[j].name) + ". Es ist unklar, welche gilt.");
            }
        }
    }

    // The first sound XML file, else the first sound text file.
    const auto erstesGueltiges = [&](bool xml) -> std::ptrdiff_t {
        // Returns the index of the first sound candidate of the given kind, or -1 if there is
        // none.
        for (std::size_t i = 0; i < kandidaten.size(); ++i) {
            if (kandidaten[i].xml == xml && ergebnisse[i].Gueltig()) {
                return static_cast<std::ptrdiff_t>(i);
            }
        }
        return -1;
    };
    // A sound text file is taken only when no XML file is sound.
    std::ptrdiff_t gewaehlt = erstesGueltiges(true);
    if (gewaehlt < 0) {
        gewaehlt = erstesGueltiges(false);
    }
    if (gewaehlt >= 0) {
        LosungenImport ergebnis = std::move(ergebnisse[static_cast<std::size_t>(gewaehlt)]);
        // Any XML candidate is unsound at this point, since a sound one would have been chosen.
        if (!kandidaten[static_cast<std::size_t>(gewaehlt)].xml) {
            // A text file taken although the archive has an XML file: say which and why.
            for (std::size_t i = 0; i < kandidaten.size(); ++i) {
                if (kandidaten[i].xml) {
                    const auto& fehler = ergebnisse[i].Fehler;
                    ergebnis.Hinweise.insert(
                        ergebnis.Hinweise.begin(),
                        "Die XML-Datei " + Zitat(kandidaten[i].name) +
                            " des Archivs ist fehlerhaft" +
                            (fehler.empty() ? std::string() : " (" + fehler.front() + ")") +
                            "; importiert wurde die Textdatei " +
                            Zitat(kandidaten[static_cast<std::size_t>(gewaehlt)].name) + ".");
                    // Only the first XML file is named, with the first of its errors, and the note
                    // goes to the front of Hinweise.
                    break;
                }
            }
        }
        return ergebnis;
    }
    // None is sound: the problems of the first XML file (else the first text file),
    // named with its file.
    std::size_t erstes = 0;
    // Picks the first XML candidate, else index 0. With no XML file every candidate is a text
    // file, so index 0 is the first of them.
    for (std::size_t i = 0; i < kandidaten.size(); ++i) {
        if (kandidaten[i].xml) {
            erstes = i;
            break;
        }
    }
    LosungenImport ergebnis = std::move(ergebnisse[erstes]);
    // The entry's name goes before the parser's errors.
    ergebnis.Fehler.insert(ergebnis.Fehler.begin(), "Im Archiv: " + Zitat(kandidaten[erstes].name));
    return ergebnis;
}

namespace {

// Reads the open regular file `datei` of `laenge` bytes into the archive in pieces.
bool EintragStreamen(archive* a, int datei, std::uint64_t laenge, const std::string& name,
                     std::string& fehler)
{
    char puffer[65536];
    std::uint64_t gelesen = 0;
    // Reads exactly laenge bytes, the size that fstat gave and that the entry header holds, so the
    // data matches the header. Bytes the file gained after fstat are not packed.
    while (gelesen < laenge) {
        const std::size_t stueck =
            static_cast<std::size_t>(std::min<std::uint64_t>(sizeof puffer, laenge - gelesen));
        const ssize_t n = ::read(datei, puffer, stueck);
        // An interrupted read is repeated.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // End of file before laenge means the file shrank after fstat. A read error is named
        // through SystemfehlerText(errno).
        if (n <= 0) {
            fehler = "Die Datei " + Zitat(name) +
                     (n < 0 ? " kann nicht gelesen werden: " + SystemfehlerText(errno)
                            : std::string(" wurde beim Packen gek\xFCrzt."));
            return false;
        }
        // archive_write_data returns the number of bytes it took. Any count other than n is a
        // failure, reported with libarchive's error text when there is one.
        if (archive_write_data(a, puffer, static_cast<std::size_t>(n)) != n) {
            const char* text = archive_error_string(a);
            fehler = "Das ZIP-Archiv kann nicht angelegt werden" +
                     (text ? ": " + std::string(text) : std::string("."));
            return false;
        }
        gelesen += static_cast<std::uint64_t>(n);
    }
    return true;
}

// Whether `pfad` is `ordner` or lies inside it, once both are resolved.
bool LiegtIn(const fs::path& pfad, const fs::path& ordner)
{
    std::error_code e;
    // weakly_canonical resolves links and ".." in the existing part of each path. A target reached
    // through a link or a relative path is therefore compared by where it really lies.
    const fs::path p = fs::weakly_canonical(pfad, e);
    const fs::path o = fs::weakly_canonical(ordner, e);
    if (e) {
        return false;
    }
    // A component prefix test: "/x/2024/a.zip" lies in "/x/2024", but "/x/20245" does not, because
    // components compare whole. Equal paths count as inside.
    auto pi = p.begin();
    for (auto oi = o.begin(); oi != o.end(); ++oi, ++pi) {
        if (oi->empty()) {
            continue; // the trailing separator of a folder path
        }
        if (pi == p.end() || *pi != *oi) {
            return false;
        }
    }
    return true;
}

} // namespace

bool JahrAlsZipSchreiben(const fs::path& losungPfad, const std::string& jahr, const fs::path& ziel,
                         std::string* fehler, std::vector<std::string>* uebersprungen)
{
    // Stores the message only when the caller passed fehler, and always returns false.
    const auto scheitern = [&](std::string text) {
        if (fehler) {
            *fehler = std::move(text);
        }
        return false;
    };
    const fs::path jahresordner = losungPfad / PfadAusCp1252(jahr);
    // The core's list of the year's files, the same the upload sends, in its order.
    // Links are never followed: their targets could be any file the user can read.
    Versandliste liste = VersandlisteLesen(losungPfad, jahr);
    if (!liste.JahrVorhanden) {
        return scheitern("Die Internet-Losungen f\xFCr " + jahr + " gibt es nicht (" +
                         Zitat(PfadZuCp1252(jahresordner)) + ").");
    }
    // An archive inside the folder it packs would carry the previous archive into the
    // next one; one in place of a file of the output root would destroy that file.
    bool anWurzeldatei = false;
    std::string wurzelnamen;
    for (std::size_t i = 0; i < Wurzeldateien.size(); ++i) {
        anWurzeldatei = anWurzeldatei || LiegtIn(ziel, losungPfad / Wurzeldateien[i]);
        // Builds the name list in reading form: three names a, b and c give "a, b oder c", and two
        // give "a oder b".
        wurzelnamen += (i == 0                          ? ""
                        : i + 1 == Wurzeldateien.size() ? " oder "
                                                        : ", ") +
                       std::string(Wurzeldateien[i]);
    }
    // Both checks run before anything is opened or written.
    if (LiegtIn(ziel, jahresordner) || anWurzeldatei) {
        return scheitern("Das ZIP-Archiv " + Zitat(PfadZuCp1252(ziel)) + " darf nicht im Ordner " +
                         Zitat(PfadZuCp1252(jahresordner)) +
                         " liegen, den es packt, und nicht an der Stelle von " + wurzelnamen + ".");
    }
    if (!liste.Unlesbar.empty()) {
        return scheitern("Der Ordner " + Zitat(PfadZuCp1252(liste.Unlesbar)) +
                         " kann nicht gelesen werden.");
    }
    // Without heute.html there is no archive: it stays in the list, so that opening it
    // names why (missing, a link, no regular file).
    std::vector<Versanddatei>& dateien = liste.Dateien;
    // Only the last entry is checked, so the packing loop writes HeuteSeiteDatei after every other
    // file.
    if (dateien.empty() || dateien.back().first != HeuteSeiteDatei) {
        dateien.emplace_back(HeuteSeiteDatei, losungPfad / HeuteSeiteDatei);
    }

    // DateiErsetzenDurch calls the writer with the open target descriptor. The writer fills
    // meldung on failure and returns whether the archive was completed.
    const auto schreiber = [&](int zieldatei, std::string& meldung) {
        std::unique_ptr<archive, SchreibarchivLoeschen> a(archive_write_new());
        archive_write_set_format_zip(a.get());
        // The lambda captures nothing, so it converts to the plain function pointer that
        // libarchive expects. It gets the descriptor back through the client-data pointer.
        const auto schreiben = [](archive*, void* daten, const void* puffer,
                                  size_t laenge) -> la_ssize_t {
            const int fd = *static_cast<int*>(daten);
            const char* p = static_cast<const char*>(puffer);
            size_t rest = laenge;
            // write may take fewer bytes than asked, so the loop runs until all bytes are written.
            // EINTR repeats the call. An error or a zero-byte write reports -1 to libarchive.
            while (rest > 0) {
                const ssize_t n = ::write(fd, p, rest);
                if (n < 0 && errno == EINTR) {
                    continue;
                }
                if (n <= 0) {
                    return -1;
                }
                p += n;
                rest -= static_cast<size_t>(n);
            }
            return static_cast<la_ssize_t>(laenge);
        };
        // The descriptor is passed by address as libarchive's client data, which the callback
        // reads back.
        int fd = zieldatei;
        if (archive_write_open(a.get(), &fd, nullptr, schreiben, nullptr) != ARCHIVE_OK) {
            meldung = "Das ZIP-Archiv kann nicht angelegt werden.";
            return false;
        }
        for (const auto& [name, pfad] : dateien) {
            // O_NOFOLLOW: a file swapped for a link after the listing is refused, not read.
            const int quelle = ::open(pfad.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            // O_NONBLOCK keeps the open from waiting on a FIFO or a similar file; the fstat check
            // then refuses such a file.
            if (quelle < 0) {
                const int nummer = errno;
                // ENOENT and ELOOP get their own wording. ELOOP is what O_NOFOLLOW reports for a
                // link.
                meldung =
                    nummer == ENOENT ? "Die Datei " + Zitat(PfadZuCp1252(pfad)) + " fehlt."
                    : nummer == ELOOP
                        ? "Die Datei " + Zitat(PfadZuCp1252(pfad)) +
                              " ist eine symbolische Verkn\xFCpfung; gepackt werden nur gew\xF6hnliche Dateien."
                        : "Die Datei " + Zitat(PfadZuCp1252(pfad)) +
                              " kann nicht gelesen werden: " + SystemfehlerText(nummer);
                return false;
            }
            // Closes the source descriptor on every exit from this iteration.
            struct Schliessen {
                int fd;
                ~Schliessen() { ::close(fd); }
            } schliessen{quelle};
            struct stat info {};
            if (::fstat(quelle, &info) != 0 || !S_ISREG(info.st_mode)) {
                meldung =
                    "Die Datei " + Zitat(PfadZuCp1252(pfad)) +
                    " ist keine gew\xF6hnliche Datei; gepackt werden nur gew\xF6hnliche Dateien.";
                return false;
            }
            std::unique_ptr<archive_entry, EintragLoeschen> eintrag(archive_entry_new());
            archive_entry_set_pathname(eintrag.get(), name.c_str());
            archive_entry_set_filetype(eintrag.get(), AE_IFREG);
            // Every entry gets permissions 0644 and the source's modification time, not the
            // source's own mode.
            archive_entry_set_perm(eintrag.get(), 0644);
            // The header size comes from fstat, and EintragStreamen then writes exactly that many
            // bytes.
            archive_entry_set_size(eintrag.get(), static_cast<la_int64_t>(info.st_size));
            archive_entry_set_mtime(eintrag.get(), info.st_mtime, 0);
            if (archive_write_header(a.get(), eintrag.get()) != ARCHIVE_OK) {
                const char* text = archive_error_string(a.get());
                meldung = "Das ZIP-Archiv kann nicht angelegt werden" +
                          (text ? ": " + std::string(text) : std::string("."));
                return false;
            }
            if (!EintragStreamen(a.get(), quelle, static_cast<std::uint64_t>(info.st_size),
                                 PfadZuCp1252(pfad), meldung)) {
                return false;
            }
        }
        // Closing writes the end of the archive, so a failure here leaves the ZIP incomplete.
        if (archive_write_close(a.get()) != ARCHIVE_OK) {
            meldung = "Das ZIP-Archiv kann nicht angelegt werden.";
            return false;
        }
        return true;
    };
    const Schreibergebnis ergebnis = DateiErsetzenDurch(ziel, schreiber, Sicherung::Ohne);
    if (!ergebnis) {
        return scheitern(ergebnis.Fehler);
    }
    // The files the list left out are handed to the caller only on success.
    if (uebersprungen) {
        *uebersprungen = std::move(liste.Ausgelassen);
    }
    return true;
}

} // namespace vespera
