#pragma once

// The desktop's keyring (Secret Service or KWallet, through qtkeychain) for the web
// space password. Nothing falls back to a file: where no keyring answers, the caller is
// told so and keeps the password in memory only. Each call waits for the keyring's
// answer with a local event loop (the keyring may ask the user to unlock it).

#include <QString>

namespace vespera::plattform {

enum class Schluesselbundstatus {
    Ok,
    NichtGefunden,   // the keyring answers but holds no password for this key
    NichtVerfuegbar, // no keyring answers (no session bus, no service), or it refused access
    Fehler,
};

struct Schluesselbundantwort {
    Schluesselbundstatus status = Schluesselbundstatus::Fehler;
    QString passwort; // with Ok when reading
    QString fehler;   // the keyring's own words otherwise (never the password)
};

// The keyring entry of a web space address: "webspace:" and the address as given, so
// that each target has its own entry.
QString SchluesselbundSchluessel(const QString& adresse);

Schluesselbundantwort SchluesselbundLesen(const QString& schluessel);
Schluesselbundantwort SchluesselbundSchreiben(const QString& schluessel, const QString& passwort);
// Ok also when there was no entry.
Schluesselbundantwort SchluesselbundLoeschen(const QString& schluessel);

} // namespace vespera::plattform
