// The table of the kinds of target.
#include "webspace/Protokolle.h"

#include <array>

namespace vespera::webspace {

namespace {

// ArtVon and ArtZumSchema both return the first row that matches, so each protocol and each scheme
// should appear once here.
constexpr std::array<Protokollart, 5> kArten{{
    // protokoll, schema, port, tls, dav, unverschluesselt, urlSchema
    {Protokoll::Sftp, "sftp", 22, false, false, false, "sftp"},
    {Protokoll::Ftps, "ftps", 21, true, false, false, "ftp"},
    {Protokoll::Ftp, "ftp", 21, false, false, true, "ftp"},
    {Protokoll::Davs, "davs", 443, true, true, false, "https"},
    {Protokoll::Dav, "dav", 80, false, true, true, "http"},
}};

} // namespace

std::span<const Protokollart> Protokollarten()
{
    return kArten;
}

const Protokollart& ArtVon(Protokoll protokoll)
{
    for (const auto& art : kArten) {
        if (art.protokoll == protokoll) {
            return art;
        }
    }
    // A protocol with no row falls back to the first row, the SFTP one.
    return kArten.front();
}

const Protokollart* ArtZumSchema(std::string_view schema)
{
    for (const auto& art : kArten) {
        // The comparison is exact and case-sensitive, so "SFTP" finds no row.
        if (art.schema == schema) {
            return &art;
        }
    }
    return nullptr;
}

} // namespace vespera::webspace
