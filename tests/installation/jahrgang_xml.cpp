// Writes a small complete year in the publisher's XML form, for the import of an
// installed program.   jahrgang_xml JAHR DATEI

#include "../import/Jahrgang.h"

#include <cstdlib>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        return 2;
    }
    using namespace vespera::testimport;
    const auto xml = AlsXml(Jahrgang(std::atoi(argv[1])), Datumsform::Neu, false, true);
    std::ofstream(argv[2], std::ios::binary) << xml.bytes;
    return 0;
}
