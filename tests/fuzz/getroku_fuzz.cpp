// libFuzzer target over getroku with any 32-bit year, month and day.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "almanac.h"
#include "tolvikget.h"

// Takes a date from the input's first 12 bytes, decides by its own range test what getroku must
// answer, and aborts when the status, type code or any of the 16 buffer bytes differ.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 12) return 0;
    std::int32_t date[3];
    std::memcpy(date, data, sizeof date);
    const auto [y, m, d] = date;
    const bool in_range = y >= 1994 && y <= 2020 && m >= 1 && m <= 12 && d >= 1 && d <= 31;

    char buffer[16];
    std::memset(buffer, 0xCC, sizeof buffer);
    hostvar var{};
    // Varies with the input's length (12 bytes give 12), since the call must leave 2 whatever
    // stood here.
    var.type = static_cast<std::int16_t>(size);
    var.data = buffer;
    const std::int32_t status = getroku(&var, y, m, d);

    bool ok = var.type == 2 && status == (in_range ? 0 : -1);
    const int first_spared = in_range ? 5 : 0;  // on 0 the name and its zero; on -1 nothing
    for (int i = first_spared; i < 16; ++i) ok = ok && buffer[i] == '\xCC';
    // Only a date in range has an almanac entry to compare.
    if (in_range) ok = ok && std::memcmp(buffer, almanac::name[almanac::expected_code(y, m, d)], 5) == 0;
    if (!ok) {
        std::fprintf(stderr, "getroku(%d, %d, %d) gave status %d\n", y, m, d, status);
        std::abort();
    }
    return 0;
}
