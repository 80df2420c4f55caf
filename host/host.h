// What the parts of tolvik-host share.
#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdint>
#include <string>

#include "hspdllh4.h"

// The export as the host declares it: stdcall, four 32-bit arguments.
using getroku_fn = std::int32_t(__stdcall*)(hostvar*, std::int32_t, std::int32_t, std::int32_t);

// Writes text to standard output (UTF-16 to a console, UTF-8 elsewhere).
void print(const std::wstring& text);

// The timing mode: the cost of a call against a raw lookup, and how calls
// scale over threads, measured for about `seconds` each. Returns 0.
int run_timing(getroku_fn getroku, double seconds);
