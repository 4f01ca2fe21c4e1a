// Started by GeheimnisTest with a password in its environment: does what the upload
// program does first (ProzessAbschirmen, then AusUmgebungNehmen) and reports, one
// "name=wert" line each, what the process shows of it afterwards from the inside.
#include "webspace/Geheimnis.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/prctl.h>
#include <sys/resource.h>

int main()
{
    using namespace vespera::webspace;
    const bool abgeschirmt = ProzessAbschirmen();
    const auto passwort = AusUmgebungNehmen("VESPERA_PASSWORT");
    const auto nochmal = AusUmgebungNehmen("VESPERA_PASSWORT");
    rlimit kern{};
    ::getrlimit(RLIMIT_CORE, &kern);
    std::ifstream datei("/proc/self/environ", std::ios::binary);
    const std::string umgebung{std::istreambuf_iterator<char>(datei), {}};
    const char* anderes = std::getenv("VESPERA_ANDERES");
    std::printf("abgeschirmt=%d\n", abgeschirmt ? 1 : 0);
    std::printf("dumpable=%d\n", ::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0));
    std::printf("kern=%llu/%llu\n", static_cast<unsigned long long>(kern.rlim_cur),
                static_cast<unsigned long long>(kern.rlim_max));
    std::printf("passwort=%s\n", passwort ? passwort->c_str() : "(keins)");
    std::printf("nochmal=%s\n", nochmal ? nochmal->c_str() : "(keins)");
    std::printf("getenv=%s\n", std::getenv("VESPERA_PASSWORT") ? "ja" : "nein");
    std::printf("environ_gelesen=%d\n", umgebung.empty() ? 0 : 1);
    std::printf("environ_name=%d\n",
                umgebung.find("VESPERA_PASSWORT") != std::string::npos ? 1 : 0);
    std::printf("environ_wert=%d\n",
                passwort && umgebung.find(*passwort) != std::string::npos ? 1 : 0);
    std::printf("anderes=%s\n", anderes ? anderes : "(keins)");
    std::printf("ende\n");
    return 0;
}
