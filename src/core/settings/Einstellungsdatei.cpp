/*
 * Turns looks into the bytes of the settings file and back, and loads, saves and converts that
 * file in the system folder. Schreiber appends little-endian 16- and 32-bit words and
 * length-prefixed strings. Leser reads them back with a failure flag that stays set once the bytes
 * run short. A file holds a 32-bit total length, the current look, the selected position, the
 * highest slot index and one record per slot; the privacy fields appear only in the current
 * format. EinstellungLaden converts an old file when no current one exists, moves an unusable file
 * aside, and passes the parsed content, or nothing, to InhaltUebernehmen.
 */
#include "settings/Einstellungsdatei.h"

#include "settings/Einstellungsliste.h"
#include "settings/Standardwerte.h"
#include "system/Dateien.h"
#include "text/Text.h"

#include <limits>
#include <system_error>

namespace vespera {

namespace {

// Smallest record: every string empty. 36 16-bit fields and 6 counts in the current
// format, 34 and 5 in the old one.
constexpr std::size_t kKleinsterDatensatz = 84;
// These match the writers' calls: 36 words and 6 string lengths of 2 bytes each give 84 bytes,
// while 34 words and 5 lengths give 78.
constexpr std::size_t kKleinsterAlterDatensatz = 78;
// The longest string a 16-bit length can state; longer strings are cut to this length when
// written.
constexpr std::size_t kGroessteTextlaenge = std::numeric_limits<std::uint16_t>::max();

class Schreiber {
public:
    // Low byte first. Negative values keep their two's-complement bits, so -1 is written as FF FF.
    void Wort16(std::int16_t wert)
    {
        const auto u = static_cast<std::uint16_t>(wert);
        bytes_ += static_cast<char>(u & 0xFF);
        bytes_ += static_cast<char>(u >> 8);
    }

    void Wort32(std::int32_t wert)
    {
        const auto u = static_cast<std::uint32_t>(wert);
        for (int i = 0; i < 4; ++i) {
            bytes_ += static_cast<char>((u >> (8 * i)) & 0xFF);
        }
    }

    // A string longer than 65535 bytes is written as its first 65535 bytes with that length, so
    // reading it back gives the shorter string.
    void Text(const std::string& text)
    {
        const std::size_t laenge = std::min(text.size(), kGroessteTextlaenge);
        Wort16(static_cast<std::int16_t>(static_cast<std::uint16_t>(laenge)));
        bytes_.append(text, 0, laenge);
    }

    // The order of calls is the file format. It must match Leser::Datensatz call for call, and a
    // record in the old format ends after FramesetDatei.
    void Datensatz(const Einstellung& e, Dateiformat format)
    {
        Text(e.Name);
        Wort16(e.BibelLinks);
        Wort16(e.BibelAusrichtung);
        Text(e.BibelQuelle);
        Wort16(e.BibelFenster);
        Text(e.BibelUebersetzungen);
        Wort16(e.Reserve);
        Wort16(e.SbGrundfarbe);
        Wort16(e.SbLinie1);
        Wort16(e.SbPfeilfarbe);
        Wort16(e.SbLinie4);
        Wort16(e.SbFace);
        Wort16(e.SbLinie2);
        Wort16(e.SbLinie3);
        Wort16(e.SbHintergrund);
        Wort16(e.Schriftfamilie);
        Wort16(e.Schriftfarbe);
        Wort16(e.SchriftGross);
        Wort16(e.Hintergrundfarbe);
        Wort16(e.TextAusrichtung);
        Wort16(e.LeerzeileVorLosung);
        Wort16(e.LeerzeileVorLehrtext);
        Wort16(e.LeerzeileNachLehrtext);
        Wort16(e.TitelSchriftfarbe);
        Wort16(e.Titel1Hintergrund);
        Wort16(e.Titel2Hintergrund);
        Wort16(e.ZeileZumKalender);
        Wort16(e.ZeileTagZurueck);
        Wort16(e.Druckformatseiten);
        Wort16(e.Pfeile);
        Wort16(e.KalenderZeile1);
        Wort16(e.KalenderZeile2);
        Wort16(e.Hyperlinkfarbe);
        Wort16(e.LinkAusrichtung);
        Wort16(e.StartseiteLink);
        Text(e.StartseiteDatei);
        Wort16(e.StartseiteFenster);
        Wort16(e.FramesetNachladen);
        Text(e.FramesetDatei);
        if (format == Dateiformat::Aktuell) {
            Wort16(e.DatenschutzLink);
            Text(e.DatenschutzDatei);
            Wort16(e.DatenschutzFenster);
        }
    }

    std::string& Bytes() { return bytes_; }

private:
    std::string bytes_;
};

// Reads from a byte range; every read checks what remains and fails for good once
// the bytes run out.
class Leser {
public:
    explicit Leser(std::string_view bytes) : bytes_(bytes) {}

    bool Ok() const { return ok_; }
    std::size_t Rest() const { return bytes_.size() - pos_; }

    // Once bytes are short it returns 0 and does not move; callers see the failure only through
    // Ok().
    std::int16_t Wort16()
    {
        if (!Brauche(2)) {
            return 0;
        }
        const auto u = static_cast<std::uint16_t>(Byte(0) | (Byte(1) << 8));
        pos_ += 2;
        return static_cast<std::int16_t>(u);
    }

    std::int32_t Wort32()
    {
        if (!Brauche(4)) {
            return 0;
        }
        const std::uint32_t u = Byte(0) | (Byte(1) << 8) | (Byte(2) << 16) | (Byte(3) << 24);
        pos_ += 4;
        return static_cast<std::int32_t>(u);
    }

    void Text(std::string& ziel)
    {
        // The length is read as unsigned, so 0xFFFF means 65535 bytes, not -1. After any failure
        // the target string keeps its previous contents.
        const auto laenge = static_cast<std::uint16_t>(Wort16());
        if (!Brauche(laenge)) {
            return;
        }
        ziel.assign(bytes_.substr(pos_, laenge));
        pos_ += laenge;
    }

    void Datensatz(Einstellung& e, Dateiformat format)
    {
        Text(e.Name);
        e.BibelLinks = Wort16();
        e.BibelAusrichtung = Wort16();
        Text(e.BibelQuelle);
        e.BibelFenster = Wort16();
        Text(e.BibelUebersetzungen);
        e.Reserve = Wort16();
        e.SbGrundfarbe = Wort16();
        e.SbLinie1 = Wort16();
        e.SbPfeilfarbe = Wort16();
        e.SbLinie4 = Wort16();
        e.SbFace = Wort16();
        e.SbLinie2 = Wort16();
        e.SbLinie3 = Wort16();
        e.SbHintergrund = Wort16();
        e.Schriftfamilie = Wort16();
        e.Schriftfarbe = Wort16();
        e.SchriftGross = Wort16();
        e.Hintergrundfarbe = Wort16();
        e.TextAusrichtung = Wort16();
        e.LeerzeileVorLosung = Wort16();
        e.LeerzeileVorLehrtext = Wort16();
        e.LeerzeileNachLehrtext = Wort16();
        e.TitelSchriftfarbe = Wort16();
        e.Titel1Hintergrund = Wort16();
        e.Titel2Hintergrund = Wort16();
        e.ZeileZumKalender = Wort16();
        e.ZeileTagZurueck = Wort16();
        e.Druckformatseiten = Wort16();
        e.Pfeile = Wort16();
        e.KalenderZeile1 = Wort16();
        e.KalenderZeile2 = Wort16();
        e.Hyperlinkfarbe = Wort16();
        e.LinkAusrichtung = Wort16();
        e.StartseiteLink = Wort16();
        Text(e.StartseiteDatei);
        e.StartseiteFenster = Wort16();
        e.FramesetNachladen = Wort16();
        Text(e.FramesetDatei);
        if (format == Dateiformat::Aktuell) {
            e.DatenschutzLink = Wort16();
            Text(e.DatenschutzDatei);
            e.DatenschutzFenster = Wort16();
        } else {
            e.DatenschutzLink = 0;
            e.DatenschutzDatei = "../../datenschutz.html";
            e.DatenschutzFenster = 2;
        }
    }

private:
    bool Brauche(std::size_t anzahl)
    {
        // Once a read has failed, every later Brauche fails too, even one asking for zero bytes.
        if (!ok_ || anzahl > Rest()) {
            ok_ = false;
        }
        return ok_;
    }

    // The cast through unsigned char stops bytes above 127 from sign-extending before they are
    // shifted into place.
    std::uint32_t Byte(std::size_t i) const { return static_cast<unsigned char>(bytes_[pos_ + i]); }

    std::string_view bytes_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

// Reads a settings file within the limit, or nothing.
std::optional<std::string> DateiHolen(const std::filesystem::path& pfad)
{
    // Whatever DateiLesen does not report as read within EinstellungsdateiHoechstgroesse gives
    // nothing.
    Dateiinhalt inhalt = DateiLesen(pfad, EinstellungsdateiHoechstgroesse);
    if (!inhalt.Gelesen()) {
        return std::nullopt;
    }
    return std::move(inhalt.Bytes);
}

// Moves an unreadable settings file aside as "<name>.defekt" (or ".defekt.2", ".defekt.3"
// ... when that exists) so that the first save does not destroy the looks it may still
// hold. Returns the new path, or nothing when it could not be moved.
std::optional<std::filesystem::path> DefekteDateiBeiseitelegen(const std::filesystem::path& pfad)
{
    for (int nummer = 1; nummer < 1000; ++nummer) {
        std::filesystem::path kopie = pfad;
        kopie += ".defekt";
        if (nummer > 1) {
            kopie += "." + std::to_string(nummer);
        }
        std::error_code fehler;
        // Uses symlink_status, so a name taken by a link, even a dangling one, counts as taken.
        if (std::filesystem::exists(std::filesystem::symlink_status(kopie, fehler))) {
            continue;
        }
        // link + unlink: never replaces a copy that appeared in the meantime.
        std::filesystem::create_hard_link(pfad, kopie, fehler);
        if (fehler) {
            // Where no hard link can be made, the file is renamed instead.
            std::filesystem::rename(pfad, kopie, fehler);
            if (fehler) {
                return std::nullopt;
            }
            return kopie;
        }
        // The result of removing the original is not checked; the copy's path is returned either
        // way.
        std::filesystem::remove(pfad, fehler);
        return kopie;
    }
    return std::nullopt;
}

} // namespace

std::string EinstellungsdateiBytes(const Einstellungsinhalt& inhalt, Dateiformat format)
{
    Schreiber s;
    // Holds the place of the total byte count, which is written over the first four bytes once
    // everything is appended; the count includes those four bytes.
    s.Wort32(0); // length word, filled in below
    s.Datensatz(inhalt.Akt, format);
    s.Wort32(inhalt.Position);
    const Einstellung leer;
    // At least one slot is always written: an empty list gives one default record and a
    // highest-slot word of 0.
    const std::size_t slots = std::max<std::size_t>(inhalt.Slots.size(), 1);
    // Stores the highest index, not the count: 3 slots write 2.
    s.Wort32(static_cast<std::int32_t>(slots - 1));
    for (std::size_t i = 0; i < slots; ++i) {
        s.Datensatz(i < inhalt.Slots.size() ? inhalt.Slots[i] : leer, format);
    }
    std::string& bytes = s.Bytes();
    const auto laenge = static_cast<std::uint32_t>(bytes.size());
    for (int i = 0; i < 4; ++i) {
        bytes[static_cast<std::size_t>(i)] = static_cast<char>((laenge >> (8 * i)) & 0xFF);
    }
    return std::move(bytes);
}

std::optional<Einstellungsinhalt> EinstellungsdateiLesen(std::string_view bytes, Dateiformat format)
{
    if (bytes.size() <= 3) {
        return std::nullopt;
    }
    Leser l(bytes);
    const std::int32_t laenge = l.Wort32();
    // The stored length must equal the whole byte count, its own four bytes included, so a
    // truncated or padded file is refused before any record is read.
    if (laenge < 0 || static_cast<std::size_t>(laenge) != bytes.size()) {
        return std::nullopt;
    }

    Einstellungsinhalt inhalt;
    l.Datensatz(inhalt.Akt, format);
    inhalt.Position = l.Wort32();
    const std::int32_t hoechsterSlot = l.Wort32();
    // One check covers the look, the position and the slot word, because a failed read leaves the
    // flag set.
    if (!l.Ok() || hoechsterSlot < 0) {
        return std::nullopt;
    }
    // Every record needs at least its fixed part; check before making room for them.
    const std::size_t kleinster =
        format == Dateiformat::Aktuell ? kKleinsterDatensatz : kKleinsterAlterDatensatz;
    const auto anzahl = static_cast<std::size_t>(hoechsterSlot) + 1;
    // Dividing instead of multiplying keeps a huge slot word from overflowing. For example, 200
    // bytes left in the current format allow 200 / 84 = 2 records, so a highest slot of 1 passes
    // and 2 is refused.
    if (anzahl > l.Rest() / kleinster) {
        return std::nullopt;
    }
    inhalt.Slots.assign(anzahl, Einstellung{});
    for (std::size_t i = 0; i < anzahl && l.Ok(); ++i) {
        l.Datensatz(inhalt.Slots[i], format);
    }
    if (!l.Ok()) {
        return std::nullopt;
    }
    if (format == Dateiformat::Alt) {
        inhalt.Slots[0] = Einstellung{}; // the new slot 0 is an empty record
    }
    return inhalt;
}

Einstellungsinhalt InhaltAusListe(const Einstellungsliste& liste)
{
    Einstellungsinhalt inhalt;
    inhalt.Akt = liste.AktEinstellung();
    inhalt.Position = liste.Auswahl();
    inhalt.Slots = liste.GespeicherteEinstellungen();
    return inhalt;
}

Schreibergebnis EinstellungSpeichernErgebnis(const std::filesystem::path& systemPfad,
                                             const Einstellungsliste& liste, Schreibsenke& senke)
{
    // The file is replaced as a whole through the given sink with Sicherung::AufPlatte;
    // EinstellungsdateiBytes is called with its default format.
    return DateiErsetzen(systemPfad / Einstellungsdatei,
                         EinstellungsdateiBytes(InhaltAusListe(liste)), Sicherung::AufPlatte,
                         senke);
}

Schreibergebnis EinstellungSpeichernErgebnis(const std::filesystem::path& systemPfad,
                                             const Einstellungsliste& liste)
{
    Dateisenke senke;
    return EinstellungSpeichernErgebnis(systemPfad, liste, senke);
}

bool EinstellungSpeichern(const std::filesystem::path& systemPfad, const Einstellungsliste& liste,
                          Schreibsenke& senke)
{
    return EinstellungSpeichernErgebnis(systemPfad, liste, senke).Ok;
}

bool EinstellungSpeichern(const std::filesystem::path& systemPfad, const Einstellungsliste& liste)
{
    Dateisenke senke;
    return EinstellungSpeichern(systemPfad, liste, senke);
}

bool AlteEinstelldateiUmschreiben(const std::filesystem::path& systemPfad, Schreibsenke& senke)
{
    // Nothing changes when the old file cannot be read or parsed.
    const auto bytes = DateiHolen(systemPfad / AlteEinstellungsdatei);
    if (!bytes) {
        return false;
    }
    const auto inhalt = EinstellungsdateiLesen(*bytes, Dateiformat::Alt);
    if (!inhalt) {
        return false;
    }
    // The old content is written in the current format under the new file name; this function does
    // not remove the old file.
    return DateiErsetzen(systemPfad / Einstellungsdatei, EinstellungsdateiBytes(*inhalt),
                         Sicherung::AufPlatte, senke)
        .Ok;
}

bool AlteEinstelldateiUmschreiben(const std::filesystem::path& systemPfad)
{
    Dateisenke senke;
    return AlteEinstelldateiUmschreiben(systemPfad, senke);
}

bool EinstellungLaden(const std::filesystem::path& systemPfad, Einstellungsliste& liste,
                      std::optional<std::filesystem::path>* defekteKopie)
{
    // Start-up of either front end: what a killed writer left in the folder goes.
    VerwaisteTemporaerdateienEntfernen(systemPfad);
    const std::filesystem::path pfad = systemPfad / Einstellungsdatei;
    std::error_code fehler;
    if (!std::filesystem::exists(pfad, fehler)) {
        // Its result is ignored: the current file is read next either way, and a failed conversion
        // simply leaves it missing.
        AlteEinstelldateiUmschreiben(systemPfad);
    }

    std::optional<Einstellungsinhalt> inhalt;
    const Dateiinhalt datei = DateiLesen(pfad, EinstellungsdateiHoechstgroesse);
    if (datei.Gelesen()) {
        inhalt = EinstellungsdateiLesen(datei.Bytes);
    }
    // A file that is there but cannot be used: kept aside before anything writes over it.
    // A missing file is no damage, nor a folder or other non-file of that name.
    if (!inhalt && (datei.Gelesen() || datei.Status == Lesestatus::ZuGross)) {
        // If the move fails the caller receives an empty optional, and the default looks are still
        // set up below.
        auto kopie = DefekteDateiBeiseitelegen(pfad);
        if (defekteKopie) {
            *defekteKopie = std::move(kopie);
        }
    }

    // Returns false when the defaults were used and true when the file's looks were taken over.
    return InhaltUebernehmen(std::move(inhalt), liste);
}

bool EinstellungLaden(const std::filesystem::path& systemPfad, Einstellungsliste& liste)
{
    return EinstellungLaden(systemPfad, liste, nullptr);
}

std::string DefekteEinstellungsdateiMeldung(const std::filesystem::path& kopie)
{
    // Only the copy's file name, converted by PfadZuCp1252, goes into the message; its folder does
    // not.
    return "Die Einstellungsdatei " + std::string(Einstellungsdatei) +
           " war besch\xE4"
           "digt und konnte nicht gelesen werden. Sie wurde unver\xE4ndert als " +
           "\x84" + PfadZuCp1252(kopie.filename()) + "\x93 aufbewahrt; es gelten die " +
           "Beispieleinstellungen.";
}

bool InhaltUebernehmen(std::optional<Einstellungsinhalt> inhalt, Einstellungsliste& liste)
{
    // The list is emptied first, so nothing from the earlier list survives either branch.
    liste.Leeren();
    if (!inhalt) {
        StandardwerteSetzen(liste.AktEinstellung());
        BeispieleinstellungenAnlegen(liste);
        liste.Auswaehlen(8);
        return false;
    }

    EinstellungNormalisieren(inhalt->Akt, Einstellungsart::Aktuell);
    liste.AktEinstellung() = std::move(inhalt->Akt);
    std::vector<Einstellung> behalten;
    behalten.reserve(inhalt->Slots.size());
    // Starts at 1, so slot 0 of the file is never taken over. A saved slot is kept only when
    // EinstellungNormalisieren returns true, and the later slots move up to close any gap.
    for (std::size_t i = 1; i < inhalt->Slots.size(); ++i) {
        Einstellung& slot = inhalt->Slots[i];
        if (EinstellungNormalisieren(slot, Einstellungsart::Gespeichert)) {
            behalten.push_back(std::move(slot));
        }
    }
    liste.SlotsAnhaengen(std::move(behalten));
    // -1 and any position outside the list select nothing.
    liste.Auswaehlen(inhalt->Position);
    return true;
}

} // namespace vespera
