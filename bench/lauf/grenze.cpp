// The physical limit of a year run: writes given bytes into the same number of files.
// Usage: bench_lauf_grenze PAKET ZIELORDNER
// PAKET holds, per file: the name, a NUL, the size as decimal text, a NUL, the bytes.
// The package is read in one piece; then every file is created, written and closed.

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: bench_lauf_grenze PAKET ZIELORDNER\n");
        return 2;
    }
    std::FILE* paket = std::fopen(argv[1], "rb");
    if (!paket) {
        return 1;
    }
    std::string daten;
    char puffer[1 << 16];
    for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, paket)) > 0;) {
        daten.append(puffer, n);
    }
    std::fclose(paket);

    const std::string ziel = std::string(argv[2]) + "/";
    std::size_t pos = 0;
    while (pos < daten.size()) {
        const std::size_t nameEnde = daten.find('\0', pos);
        const std::size_t groesseEnde = daten.find('\0', nameEnde + 1);
        if (nameEnde == std::string::npos || groesseEnde == std::string::npos) {
            return 1;
        }
        const std::string name = daten.substr(pos, nameEnde - pos);
        const std::size_t groesse = std::strtoul(daten.c_str() + nameEnde + 1, nullptr, 10);
        std::FILE* datei = std::fopen((ziel + name).c_str(), "wb");
        if (!datei) {
            return 1;
        }
        std::fwrite(daten.data() + groesseEnde + 1, 1, groesse, datei);
        std::fclose(datei);
        pos = groesseEnde + 1 + groesse;
    }
    return 0;
}
