#pragma once

// Milliseconds since a CLOCK_REALTIME time in nanoseconds that the calling script took
// just before it started the program.

#include <cstdlib>
#include <ctime>

inline double MillisekundenSeit(const char* startNs)
{
    timespec jetzt{};
    clock_gettime(CLOCK_REALTIME, &jetzt);
    const long double ns = static_cast<long double>(jetzt.tv_sec) * 1e9L + jetzt.tv_nsec;
    return static_cast<double>((ns - std::strtold(startNs, nullptr)) / 1e6L);
}
