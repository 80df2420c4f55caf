// tolvik.dll, and libtolvik.so for HSP's Linux runtime: the HSP plug-in
// module. Its one export, getroku, lives in tolvikget.cpp; on Windows
// tolvik.def names it and tolvik.rc holds the version block, on Linux
// libtolvik.map names it and the line below says what the object is.
// The module sets up nothing at load and releases nothing at unload.
#include "platform.h"

#if defined(_WIN32)

// The main block does nothing. It is the module's entry point itself (the
// module links no C runtime), so nothing else runs then either.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) {
    return TRUE;
}

#else

#include "range.h"  // its macros only
#include "version.h"

// The Linux module has no main block and no init or fini code at all. What
// it is, and so which range it answers, stands in its .comment section, which
// `readelf -p .comment` and `strings` show, as the version block's Comments
// tells the DLLs apart.
__asm__(".ident \"tolvik " TOLVIK_VERSION_TEXT ": getroku, the rokuyo of " TOLVIK_TEXT(TOLVIK_ALMANAC_FIRST_YEAR) " to " TOLVIK_TEXT(
    TOLVIK_ALMANAC_LAST_YEAR) ", for HSP's Linux runtime\"");

#endif
