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
