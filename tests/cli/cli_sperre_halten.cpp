// Holds the lock of a System folder for a number of seconds, standing in for a running
// window in the CLI tests. Prints "gesperrt" once it holds the lock.
// Usage: cli_sperre_halten SYSTEMORDNER [SEKUNDEN]

#include "plattform/Sperre.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "Aufruf: cli_sperre_halten SYSTEMORDNER [SEKUNDEN]\n");
        return 2;
    }
    vespera::plattform::Sperre sperre(argv[1]);
    if (!sperre.Nehmen()) {
        return 1;
    }
    std::printf("gesperrt\n");
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::seconds(argc > 2 ? std::stoi(argv[2]) : 30));
    return 0;
}
