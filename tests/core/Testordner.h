/*
 * Gives each test its own empty folder under the system temp directory and removes it, with
 * everything inside, when the object goes out of scope. The object cannot be copied, so no two
 * objects ever remove the same folder. The two free helpers write and read whole files there as
 * raw bytes, with no newline translation.
 */
#pragma once

// A fresh temporary folder per test, removed again at its end.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

namespace vespera::test {

class Testordner {
public:
    Testordner()
    {
        std::random_device zufall;
        // Two random_device draws are joined into the name, so that tests running at the same time
        // get different folders.
        pfad_ = std::filesystem::temp_directory_path() /
                ("vespera_daten_" + std::to_string(zufall()) + std::to_string(zufall()));
        std::filesystem::create_directories(pfad_);
    }
    ~Testordner()
    {
        std::error_code fehler;
        // The error_code overload keeps remove_all from throwing inside the destructor; a folder
        // that cannot be removed is left behind without notice.
        std::filesystem::remove_all(pfad_, fehler);
    }
    Testordner(const Testordner&) = delete;
    Testordner& operator=(const Testordner&) = delete;

    const std::filesystem::path& Pfad() const { return pfad_; }

private:
    std::filesystem::path pfad_;
};

inline void DateiSchreiben(const std::filesystem::path& pfad, std::string_view inhalt)
{
    std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
    aus.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
}

inline std::string DateiLesen(const std::filesystem::path& pfad)
{
    std::ifstream ein(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(ein), {});
}

} // namespace vespera::test
