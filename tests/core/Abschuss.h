#pragma once

// Kills a writer at random moments: a child process runs `schreiben(i)` for i = 0, 1,
// 2, ... until the parent sends SIGKILL after a random pause; then `pruefen()` looks at
// what is on disk. Used to show that a file is always either the old or the new one.

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <random>

#include <sys/wait.h>
#include <unistd.h>

namespace vespera::test {

inline void Abschiessen(int versuche, int hoechstPauseMikrosekunden,
                        const std::function<void(int)>& schreiben,
                        const std::function<void(int versuch)>& pruefen)
{
    std::mt19937 zufall(20261213);
    std::uniform_int_distribution<int> pause(0, hoechstPauseMikrosekunden);
    for (int versuch = 0; versuch < versuche; ++versuch) {
        const pid_t kind = fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            for (int i = 0;; ++i) {
                schreiben(i);
            }
        }
        usleep(static_cast<useconds_t>(pause(zufall)));
        kill(kind, SIGKILL);
        int status = 0;
        waitpid(kind, &status, 0);
        pruefen(versuch);
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
    }
}

} // namespace vespera::test
