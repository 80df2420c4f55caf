// The part of the HSP host's plug-in interface that tolvik uses: the head of
// the host's variable record, as the host lays it out for a variable argument.
#pragma once

#include <cstddef>
#include <cstdint>

// The host's code for a text (string) variable.
inline constexpr std::int16_t hostvar_text = 2;

// The host owns the record and its buffer. The module writes `type` and the
// bytes `data` points to, and nothing else; the rest of the record (the bytes
// between the two fields and whatever follows `data`) belongs to the host.
struct hostvar {
    std::int16_t type;        // offset 0: the variable's type code
    std::byte host_part[14];  // offsets 2 to 15: the host's, never touched
    char* data;               // offset 16: the variable's buffer
};

static_assert(offsetof(hostvar, type) == 0);
static_assert(offsetof(hostvar, data) == 16);

// One call of getroku as a host makes it for the variable whose record is
// var: 32-bit HSP hands the record; HSP's 64-bit runtime and its Linux
// runtime (a module built with TOLVIK_TEXT_ENTRY) the buffer var->data
// itself. Returns getroku's status.
template <typename Getroku>
std::int32_t call_as_host(Getroku getroku, hostvar* var, std::int32_t year, std::int32_t month, std::int32_t day) {
#if defined(TOLVIK_TEXT_ENTRY)
    return getroku(var->data, year, month, day);
#else
    return getroku(var, year, month, day);
#endif
}

#if defined(_WIN32)
// How a host calls a module's getroku, and the name it finds the export by:
// 32-bit HSP passes the record, to the stdcall decorated name; HSP's 64-bit
// runtime (TOLVIK_TEXT_ENTRY) passes the variable's buffer itself, to the
// plain name.
#if defined(TOLVIK_TEXT_ENTRY)
using getroku_export = std::int32_t (*)(char* text, std::int32_t year, std::int32_t month, std::int32_t day);
inline constexpr const char* getroku_export_name = "getroku";
#else
using getroku_export = std::int32_t(__stdcall*)(hostvar* var, std::int32_t year, std::int32_t month, std::int32_t day);
inline constexpr const char* getroku_export_name = "_getroku@16";
#endif
#elif defined(TOLVIK_TEXT_ENTRY)
// HSP's Linux runtime calls the plain name with the variable's buffer, in
// the C calling convention.
using getroku_export = std::int32_t (*)(char* text, std::int32_t year, std::int32_t month, std::int32_t day);
inline constexpr const char* getroku_export_name = "getroku";
#endif
