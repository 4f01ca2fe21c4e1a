#pragma once

// What the web space dialog asks of the transfer library and of the keyring, as
// functions: the program uses the real ones, tests put fakes in their place (a server
// that shows a fingerprint, an upload that runs until it is cancelled, no keyring).

#include "plattform/Schluesselbund.h"
#include "webspace/Webspace.h"

#include <QHash>
#include <QString>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace vespera {

struct Webspacedienste {
    std::function<std::optional<webspace::Einrichtung>(const std::filesystem::path& benutzerOrdner)>
        einrichtungLesen;
    std::function<bool(const std::filesystem::path& benutzerOrdner, const webspace::Einrichtung&)>
        einrichtungSchreiben;
    std::function<std::optional<webspace::Ziel>(const std::string& adresse, std::string& fehler)>
        zielLesen;
    std::function<std::string(const webspace::Ergebnis&)> meldung;
    // These run on a worker thread.
    std::function<webspace::Ergebnis(const webspace::Einrichtung&, const webspace::Zugang&)>
        verbindungTesten;
    std::function<webspace::Ergebnis(
        const std::filesystem::path& benutzerOrdner, const webspace::Einrichtung&,
        const webspace::Zugang&, const std::filesystem::path& losungPfad, const std::string& jahr,
        const webspace::Rueckmeldung&, const webspace::Hochladewahl&)>
        hochladen;
    // What readers get at the public address after an upload of the year.
    std::function<webspace::Ansicht(const std::string& internetadresse, const std::string& jahr)>
        ansichtPruefen;

    std::function<plattform::Schluesselbundantwort(const QString& schluessel)> schluesselLesen;
    std::function<plattform::Schluesselbundantwort(const QString& schluessel,
                                                   const QString& passwort)>
        schluesselSchreiben;
    std::function<plattform::Schluesselbundantwort(const QString& schluessel)> schluesselLoeschen;

    // The transfer library and the desktop's keyring.
    static Webspacedienste Echt();
};

// Passwords the user typed where no keyring answers, by address: in memory for as long
// as the program runs, never written anywhere.
using Passwortgedaechtnis = QHash<QString, QString>;

} // namespace vespera
