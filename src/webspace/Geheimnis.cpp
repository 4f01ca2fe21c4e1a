// Keeping the password out of core files, other processes and the environment.
#include "webspace/Geheimnis.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include <sys/prctl.h>
#include <sys/resource.h>

extern char** environ;

namespace vespera::webspace {

bool ProzessAbschirmen()
{
    const rlimit keine{0, 0};
    const bool ohneKern = ::setrlimit(RLIMIT_CORE, &keine) == 0;
    const bool nichtAbziehbar = ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0;
    return ohneKern && nichtAbziehbar;
}

std::optional<std::string> AusUmgebungNehmen(const char* name)
{
    const std::size_t laenge = std::strlen(name);
    std::vector<char*> eintraege;
    for (char** e = environ; e && *e; ++e) {
        if (std::strncmp(*e, name, laenge) == 0 && (*e)[laenge] == '=') {
            eintraege.push_back(*e);
        }
    }
    if (eintraege.empty()) {
        return std::nullopt;
    }
    // getenv's answer: the first entry.
    std::string wert(eintraege.front() + laenge + 1);
    ::unsetenv(name);
    // The entries came with the process (nothing here sets the variable): their storage
    // stays where the kernel put it and shows in /proc/PID/environ until overwritten.
    for (char* eintrag : eintraege) {
        ::explicit_bzero(eintrag, std::strlen(eintrag));
    }
    return wert;
}

} // namespace vespera::webspace
