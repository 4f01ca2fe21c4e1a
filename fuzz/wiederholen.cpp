// Replays inputs through one fuzz target without libFuzzer: linked with the target's
// source, it feeds every file of the given folders once to LLVMFuzzerTestOneInput, in
// the order of their names. The normal test run replays the committed seeds and earlier
// findings this way, so a reader change that crashes or fails a target's checks on one
// of them fails the tests; a target's checks end the program with abort().
// Usage: NAME_wiederholen SEEDORDNER [ORDNER...]
// The seed folder must hold at least one file; further folders (findings) may be
// missing.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "Aufruf: %s SEEDORDNER [ORDNER...]\n", argv[0]);
        return 2;
    }
    if (LLVMFuzzerInitialize) {
        LLVMFuzzerInitialize(&argc, &argv);
    }
    int gesamt = 0;
    for (int i = 1; i < argc; ++i) {
        const fs::path ordner = argv[i];
        std::error_code fehler;
        if (!fs::is_directory(ordner, fehler)) {
            if (i == 1) {
                std::fprintf(stderr, "Kein Ordner mit Seeds: %s\n", ordner.c_str());
                return 1;
            }
            continue;
        }
        std::vector<fs::path> dateien;
        for (const auto& eintrag : fs::recursive_directory_iterator(ordner)) {
            if (eintrag.is_regular_file()) {
                dateien.push_back(eintrag.path());
            }
        }
        std::sort(dateien.begin(), dateien.end());
        if (i == 1 && dateien.empty()) {
            std::fprintf(stderr, "Keine Seeds in %s\n", ordner.c_str());
            return 1;
        }
        for (const auto& datei : dateien) {
            std::ifstream ein(datei, std::ios::binary);
            const std::vector<char> bytes{std::istreambuf_iterator<char>(ein),
                                          std::istreambuf_iterator<char>()};
            if (!ein.eof() && ein.fail()) {
                std::fprintf(stderr, "Nicht lesbar: %s\n", datei.c_str());
                return 1;
            }
            // Named before the run, so that a crash shows which input it was.
            std::fprintf(stderr, "%s (%zu Bytes)\n", datei.c_str(), bytes.size());
            // A copy of exactly its size, as libFuzzer passes it: a read past the end
            // is caught by AddressSanitizer in the sanitizer build.
            const std::vector<std::uint8_t> eingabe(bytes.begin(), bytes.end());
            LLVMFuzzerTestOneInput(eingabe.data(), eingabe.size());
            ++gesamt;
        }
    }
    std::fprintf(stderr, "%d Eingaben wiederholt\n", gesamt);
    return 0;
}
