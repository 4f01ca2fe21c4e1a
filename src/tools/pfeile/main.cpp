// vespera-pfeile: draws the navigation arrows of the generated pages.
//
//   vespera-pfeile                  bitmaps of all 140 colours into <program folder>/System
//   vespera-pfeile --bmp ORDNER     the same into ORDNER/BilderBmpDunk and ORDNER/BilderBmpHell
//   vespera-pfeile --gif ORDNER     the nine GIF files the pages use into ORDNER
//
// --bmp and --gif may be combined. QImage needs no application object, so the tool
// runs without a display.

#include "Pfeilbilder.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path Programmordner(const char* argv0)
{
    std::error_code fehler;
    const fs::path selbst = fs::read_symlink("/proc/self/exe", fehler);
    if (!fehler) {
        return selbst.parent_path();
    }
    return fs::absolute(fs::path(argv0), fehler).parent_path();
}

int Benutzung()
{
    std::cerr << "Aufruf: vespera-pfeile [--bmp ORDNER] [--gif ORDNER]\n"
                 "  ohne Optionen: Bitmaps aller 140 Farben in den Ordner System des Programms\n"
                 "  --bmp ORDNER   Bitmaps in ORDNER/BilderBmpDunk und ORDNER/BilderBmpHell\n"
                 "  --gif ORDNER   die neun GIF-Dateien der Seiten (Pfeile 001 und 009,\n"
                 "                 xdruckformat.gif) in ORDNER\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::optional<fs::path> bmpOrdner;
    std::optional<fs::path> gifOrdner;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--bmp" || arg == "--gif") && i + 1 < argc) {
            (arg == "--bmp" ? bmpOrdner : gifOrdner) = fs::path(argv[++i]);
        } else {
            return Benutzung();
        }
    }
    if (!bmpOrdner && !gifOrdner) {
        bmpOrdner = Programmordner(argv[0]) / "System";
    }

    std::string fehler;
    if (bmpOrdner && !vespera::pfeile::BitmapsErzeugen(*bmpOrdner, fehler)) {
        std::cerr << "vespera-pfeile: " << fehler << "\n";
        return 1;
    }
    if (gifOrdner && !vespera::pfeile::GifsErzeugen(*gifOrdner, fehler)) {
        std::cerr << "vespera-pfeile: " << fehler << "\n";
        return 1;
    }
    std::cout << "Fertig!\n";
    return 0;
}
