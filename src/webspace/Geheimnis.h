#pragma once

// The upload program's care for the password while it runs: no core file and no other
// process of the same user reading its memory, and the password taken out of the
// environment it came in.

#include <optional>
#include <string>

namespace vespera::webspace {

// No core file (RLIMIT_CORE 0) and not dumpable: other processes of the user can neither
// attach to this one nor read its /proc/PID/mem or /proc/PID/environ. False when either
// could not be set.
bool ProzessAbschirmen();

// The value of the environment variable `name`, taken out: removed from the environment,
// and the bytes of its entry ("NAME=wert", in the storage the process started with)
// overwritten, so that neither getenv nor the process's environment block show it again.
// Nothing when it is not set.
std::optional<std::string> AusUmgebungNehmen(const char* name);

} // namespace vespera::webspace
