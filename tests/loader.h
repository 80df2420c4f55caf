// The one seam between module_test and the system's loader: open a module as
// the host does and find its getroku, lay a buffer before a page that cannot
// be touched, and see in a child process where a call faults. A Windows side
// (LoadLibrary, VirtualProtect, a vectored handler, a child started anew) and
// a Linux side (dlopen, mprotect, a signal handler, a forked child), with one
// meaning for both.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

#include "hspdllh4.h"

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <dlfcn.h>
#include <link.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <ucontext.h>
#include <unistd.h>
#endif

namespace loader {

// How a child that made a faulting call ends.
enum child_exit : int {
    fault_as_expected = 70,  // a write fault at the address expected, raised inside the module
    other_fault = 71,        // another fault, at another address or outside the module
    returned = 72,           // getroku came back
    no_module = 73,          // the child could not load the module
};

// The module the fault handler holds faults against, and the address a
// fault must be at (nullptr: address 0).
inline void* faulting_module = nullptr;
inline char* expected_fault_address = nullptr;

// Defined by the test: the child's part of the fault case `which`, for the
// module at module_path; returns its exit code (returned when getroku came
// back). On Windows the child is this program run again with "--fault
// WHICH MODULE", which its main hands to this function; on Linux, a fork.
int run_fault_case(const char* which, const char* module_path);

#if defined(_WIN32)

// The module at path, loaded as the host loads it, or nullptr.
inline void* open(const char* path) { return reinterpret_cast<void*>(LoadLibraryA(path)); }
inline std::string why_not() { return "error " + std::to_string(GetLastError()); }
inline void close(void* module) { FreeLibrary(static_cast<HMODULE>(module)); }

// The module's getroku, by the name the host looks it up by, or nullptr.
inline getroku_export getroku_of(void* module) {
    if (module == nullptr) return nullptr;
    return reinterpret_cast<getroku_export>(
        reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), getroku_export_name)));
}

// The last n bytes of a writable page that a page of no access follows.
inline char* bytes_before_a_no_access_page(std::size_t n) {
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    auto* pages = static_cast<char*>(VirtualAlloc(nullptr, 2 * system.dwPageSize, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    DWORD old = 0;
    if (pages == nullptr || !VirtualProtect(pages + system.dwPageSize, system.dwPageSize, PAGE_NOACCESS, &old)) return nullptr;
    return pages + system.dwPageSize - n;
}

inline LONG CALLBACK end_on_fault(EXCEPTION_POINTERS* info) {
    const EXCEPTION_RECORD& record = *info->ExceptionRecord;
    MEMORY_BASIC_INFORMATION where{};
    VirtualQuery(record.ExceptionAddress, &where, sizeof where);
    const bool expected = record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION && record.NumberParameters >= 2 &&
                          record.ExceptionInformation[0] == 1 &&  // a write
                          reinterpret_cast<char*>(record.ExceptionInformation[1]) == expected_fault_address &&
                          where.AllocationBase == faulting_module;
    ExitProcess(expected ? fault_as_expected : other_fault);
}

// From here on, a fault ends the process with fault_as_expected when it is
// a write at expected_fault_address from inside faulting_module.
inline void end_the_process_on_a_fault() { AddVectoredExceptionHandler(1, end_on_fault); }

// The exit code of this program run again as "PROGRAM --fault CASE MODULE",
// whose main hands the case to the test's child.
inline int exit_code_of_child(const char* which, const char* module_path) {
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string command = std::string("\"") + self + "\" --fault " + which + " \"" + module_path + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &child)) return -1;
    WaitForSingleObject(child.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(child.hProcess, &code);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    return static_cast<int>(code);
}

#else

inline void* open(const char* path) { return dlopen(path, RTLD_NOW | RTLD_LOCAL); }
inline std::string why_not() {
    const char* error = dlerror();
    return error != nullptr ? error : "no error";
}
inline void close(void* module) { dlclose(module); }

inline getroku_export getroku_of(void* module) {
    return module == nullptr ? nullptr : reinterpret_cast<getroku_export>(dlsym(module, getroku_export_name));
}

inline char* bytes_before_a_no_access_page(std::size_t n) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void* pages = mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED || mprotect(static_cast<char*>(pages) + page, page, PROT_NONE) != 0) return nullptr;
    return static_cast<char*>(pages) + page - n;
}

// The address of the instruction that faulted.
inline void* faulting_instruction(const ucontext_t& context) {
#if defined(__x86_64__)
    return reinterpret_cast<void*>(context.uc_mcontext.gregs[REG_RIP]);
#elif defined(__aarch64__)
    return reinterpret_cast<void*>(context.uc_mcontext.pc);
#elif defined(__arm__)
    return reinterpret_cast<void*>(context.uc_mcontext.arm_pc);
#else
#error "the faulting instruction of this CPU"
#endif
}

// Where faulting_module's code and data lie, [begin, end), found before the
// call: the handler may call nothing that is not async-signal-safe, which
// dladdr and dlsym are not.
inline const char* module_begin = nullptr;
inline const char* module_end = nullptr;

inline int find_module_extent(dl_phdr_info* info, std::size_t, void* base) {
    if (reinterpret_cast<void*>(info->dlpi_addr) != base) return 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD) continue;
        const char* begin = reinterpret_cast<const char*>(info->dlpi_addr + segment.p_vaddr);
        if (module_begin == nullptr || begin < module_begin) module_begin = begin;
        if (begin + segment.p_memsz > module_end) module_end = begin + segment.p_memsz;
    }
    return 1;
}

inline void end_on_fault(int, siginfo_t* info, void* context) {
    const char* pc = static_cast<const char*>(faulting_instruction(*static_cast<ucontext_t*>(context)));
    const bool in_module = pc >= module_begin && pc < module_end;
    _exit(in_module && info->si_addr == expected_fault_address ? fault_as_expected : other_fault);
}

// From here on, a fault ends the process with fault_as_expected when it is
// at expected_fault_address from inside faulting_module.
inline void end_the_process_on_a_fault() {
    Dl_info ours{};
    if (dladdr(reinterpret_cast<void*>(getroku_of(faulting_module)), &ours) != 0)
        dl_iterate_phdr(find_module_extent, ours.dli_fbase);
    struct sigaction action {};
    action.sa_sigaction = end_on_fault;
    action.sa_flags = SA_SIGINFO;
    sigaction(SIGSEGV, &action, nullptr);
}

// The exit code of a forked child that runs the case.
inline int exit_code_of_child(const char* which, const char* module_path) {
    const pid_t child = fork();
    if (child == 0) _exit(run_fault_case(which, module_path));
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

#endif

}  // namespace loader
