// The ZIP for uploading and the upload carry the same files: whoever unpacks the ZIP of
// a modern year on the web space gets what the upload would have sent, the embedding
// script and the calendar of all years included.

#include "Archiv.h"
#include "Ausgabewurzel.h"

#include "webspace/Webspace.h"

#include <archive.h>
#include <archive_entry.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace vespera {
namespace {

namespace fs = std::filesystem;

// The entry names of the ZIP file `zip`, in archive order.
std::vector<std::string> Eintraege(const fs::path& zip)
{
    std::vector<std::string> namen;
    archive* a = archive_read_new();
    archive_read_support_format_zip(a);
    if (archive_read_open_filename(a, zip.c_str(), 65536) == ARCHIVE_OK) {
        archive_entry* e = nullptr;
        while (archive_read_next_header(a, &e) == ARCHIVE_OK) {
            namen.emplace_back(archive_entry_pathname(e));
        }
    }
    archive_read_free(a);
    return namen;
}

TEST(ZipWieHochladen, modernesJahrGenauDieDateienDerHochladelisteInIhrerFolge)
{
    std::random_device zufall;
    const fs::path wurzel =
        fs::temp_directory_path() / ("vespera_zip_hoch_" + std::to_string(zufall()));
    const fs::path losung = wurzel / "losung";
    testimport::AusgabewurzelAnlegen(losung);

    std::vector<std::string> hochladen;
    for (const auto& [relativ, datei] : webspace::Hochladeliste(losung, "2026")) {
        hochladen.push_back(relativ);
    }
    std::string fehler;
    ASSERT_TRUE(JahrAlsZipSchreiben(losung, "2026", wurzel / "2026.zip", &fehler)) << fehler;
    EXPECT_EQ(Eintraege(wurzel / "2026.zip"), hochladen);
    EXPECT_EQ(hochladen, testimport::ModernesJahr2026);
    fs::remove_all(wurzel);
}

} // namespace
} // namespace vespera
