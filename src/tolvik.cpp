// tolvik.dll: the HSP plug-in module. Its one export, getroku, lives in
// tolvikget.cpp; tolvik.def names it and tolvik.rc holds the version block.
// The module sets up nothing at load and releases nothing at unload, so its
// main block does nothing.
#include "platform.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) {
    return TRUE;
}
