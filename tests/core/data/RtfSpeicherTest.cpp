// The RTF reader must not allocate more than a small multiple of its input, however
// the input is built. Counts every byte requested through operator new in this test
// program while a measurement runs.

#include "data/RtfDokument.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

namespace {
std::atomic<bool> gMessen{false};
std::atomic<std::size_t> gAngefordert{0};
} // namespace

__attribute__((noinline)) void* operator new(std::size_t groesse)
{
    if (gMessen.load(std::memory_order_relaxed)) {
        gAngefordert.fetch_add(groesse, std::memory_order_relaxed);
    }
    if (void* p = std::malloc(groesse == 0 ? 1 : groesse)) {
        return p;
    }
    throw std::bad_alloc();
}

// Not inlined, so that the compiler does not pair malloc and free across the
// replacement and warn about a mismatch that is none.
__attribute__((noinline)) void operator delete(void* p) noexcept
{
    std::free(p);
}

__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace vespera {
namespace {

// The sum of all requests during `RtfSetzen` (an upper bound of the peak).
std::size_t Angefordert(const std::string& rtf)
{
    RtfDokument d;
    gAngefordert = 0;
    gMessen = true;
    d.RtfSetzen(rtf);
    gMessen = false;
    return gAngefordert.load();
}

TEST(RtfSpeicher, bleibtBeiEinemKleinenVielfachenDerEingabe)
{
    constexpr std::size_t n = 100'000;
    const std::string faelle[] = {
        "{\\rtf1 " + std::string(n, '{') + "x" + std::string(n, '}') + "}",
        "{\\rtf1 " + std::string(n, '{'), // unterminated
        "{\\rtf1 " + std::string(n, 'a') + "}",
        [] {
            std::string s = "{\\rtf1 ";
            for (std::size_t i = 0; i < n / 4; ++i) {
                s += "\\par";
            }
            return s;
        }(),
        "{\\rtf1\\bin2147483647 x}", // declared length far beyond the input
        "{\\rtf1\\uc255\\u1488 " + std::string(n, '?') + "}",
    };
    for (const auto& rtf : faelle) {
        const std::size_t angefordert = Angefordert(rtf);
        EXPECT_LE(angefordert, 8 * rtf.size() + 1024) << rtf.substr(0, 40);
    }
}

} // namespace
} // namespace vespera
