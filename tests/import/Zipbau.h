#pragma once

// ZIP archives for the tests, built in memory with libarchive's writer.

#include <archive.h>
#include <archive_entry.h>

#include <string>
#include <utility>
#include <vector>

namespace vespera::testimport {

// How Zip builds: with a `kennwort` every entry is encrypted with it; `packen` false
// stores the entries uncompressed.
struct Zipart {
    const char* kennwort = nullptr;
    bool packen = true;
};

// A ZIP built in memory with libarchive's writer: (name, bytes) per entry. No times are
// set and the last block is not padded, so the bytes are the same on every run.
inline std::string Zip(const std::vector<std::pair<std::string, std::string>>& eintraege,
                       Zipart art = {})
{
    std::string zip;
    archive* a = archive_write_new();
    archive_write_set_format_zip(a);
    archive_write_set_format_option(a, "zip", "compression", art.packen ? "deflate" : "store");
    archive_write_set_bytes_in_last_block(a, 1);
    if (art.kennwort) {
        archive_write_set_options(a, "zip:encryption=zipcrypt");
        archive_write_set_passphrase(a, art.kennwort);
    }
    archive_write_open(
        a, &zip, nullptr,
        [](archive*, void* daten, const void* puffer, size_t laenge) -> la_ssize_t {
            static_cast<std::string*>(daten)->append(static_cast<const char*>(puffer), laenge);
            return static_cast<la_ssize_t>(laenge);
        },
        nullptr);
    for (const auto& [name, bytes] : eintraege) {
        archive_entry* e = archive_entry_new();
        archive_entry_set_pathname(e, name.c_str());
        archive_entry_set_filetype(e, AE_IFREG);
        archive_entry_set_perm(e, 0644);
        archive_entry_set_size(e, static_cast<la_int64_t>(bytes.size()));
        archive_write_header(a, e);
        archive_write_data(a, bytes.data(), bytes.size());
        archive_entry_free(e);
    }
    archive_write_close(a);
    archive_write_free(a);
    return zip;
}

} // namespace vespera::testimport
