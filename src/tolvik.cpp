// tolvik.dll: the HSP plug-in module. Its one export, getroku, lives in
// tolvikget.cpp; tolvik.def names it and tolvik.rc holds the version block.
// The module sets up nothing at load and releases nothing at unload, so its
// main block does nothing. It is the module's entry point itself (the module
// links no C runtime), so nothing else runs then either.
#include "platform.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) {
    return TRUE;
}
