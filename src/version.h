// The module's version, in the one place it is set.
#pragma once

#define TOLVIK_VERSION_MAJOR 1
#define TOLVIK_VERSION_MINOR 0
#define TOLVIK_VERSION_PATCH 0
#define TOLVIK_VERSION_BUILD 0
#define TOLVIK_VERSION_TEXT "1.0.0.0"

// The day this version is released, as the release archive's help file and
// readme give it.
#define TOLVIK_RELEASE_DATE "2026/12/22"
