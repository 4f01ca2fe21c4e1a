#pragma once

// What each kind of target is, in one table: the name of its address scheme, its default
// port, whether it runs over TLS or WebDAV, whether the password travels readable, and
// the scheme libcurl is given for it. The address reader (Ziel.cpp) and the transfer
// (Uebertragung.cpp) ask only this table.

#include "webspace/Webspace.h"

#include <span>
#include <string_view>

namespace vespera::webspace {

struct Protokollart {
    Protokoll protokoll;
    std::string_view schema;    // in the target's address: "sftp", "ftps", …
    int standardport;           // when the address names none
    bool tls;                   // FTP with explicit TLS, HTTPS
    bool dav;                   // WebDAV: PUT, MOVE, MKCOL, DELETE
    bool unverschluesselt;      // the password travels readable: only after the warning
    std::string_view urlSchema; // what libcurl is given ("ftp" for FTPS: explicit TLS)
};

// Every kind, in the order the address's help names them.
std::span<const Protokollart> Protokollarten();
// The row of `protokoll`.
const Protokollart& ArtVon(Protokoll protokoll);
// The row whose scheme is `schema`; nullptr when none is.
const Protokollart* ArtZumSchema(std::string_view schema);

} // namespace vespera::webspace
