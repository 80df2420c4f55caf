// libFuzzer target over the text helpers. Input: a delimiter byte, a 16-bit
// field index, a 32-bit value, then the text (any bytes: lead bytes anywhere,
// the last byte too, blanks, commas, zero bytes).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "reference.h"
#include "tolvikget.h"

namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

// True when part is a view of bytes inside whole (or empty).
bool within(std::string_view part, std::string_view whole) {
    return part.empty() || (part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size());
}

bool is_trimmed(std::string_view s) {
    return s.empty() || (!reference::blank(s.front()) && !reference::blank(s.back()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 7) return 0;
    const char ch = static_cast<char>(data[0]);
    std::uint16_t index;
    std::memcpy(&index, data + 1, 2);
    std::int32_t value;
    std::memcpy(&value, data + 3, 4);
    // The text on the heap at its exact size, so that reading past its end shows.
    const std::string text(reinterpret_cast<const char*>(data + 7), size - 7);
    const std::string_view s = text;

    const std::string_view trimmed = trimstr(s);
    check(within(trimmed, s), "trimstr stays within its text");
    check(is_trimmed(trimmed), "trimstr leaves no blank at either end");
    check(trimstr(trimmed) == trimmed, "trimstr is idempotent");
    check(trimmed == reference::trimstr(s), "trimstr drops only blank bytes at the ends");

    const std::int32_t count = countchar(ch, s);
    check(count >= 0 && static_cast<std::size_t>(count) <= s.size(), "countchar is at most the byte length");
    check(count == reference::countchar(ch, s), "countchar counts the characters mbcopy yields");

    const std::string_view field = getfield(ch, index, s);
    check(within(field, s), "getfield stays within its text");
    check(is_trimmed(field), "getfield's field is trimmed");
    check(field == reference::getfield(ch, index, s), "getfield follows the field walk");
    if (index == 0) check(field.empty(), "field 0 is empty");
    if (static_cast<std::int64_t>(index) > std::int64_t{count} + 1) check(field.empty(), "no field past the last");

    // mbcopy: any start and count keep within the text; the ones callers use
    // (start >= 1, count >= 1, a text of at least one byte) follow the walk.
    const std::int32_t start = value % 64, wanted = (value / 64) % 8;
    const std::string_view part = mbcopy(s, start, wanted);
    check(within(part, s), "mbcopy stays within its text");
    if (!s.empty() && start >= 1 && wanted >= 1) check(part == reference::mbcopy(s, start, wanted), "mbcopy follows the walk");

    const numtext number = numtostr(value);
    check(std::string_view(number) == std::to_string(value), "numtostr writes the value in decimal");
    return 0;
}
