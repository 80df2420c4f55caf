// A module through the Windows loader, as the host uses it: LoadLibrary,
// GetProcAddress by the name the host looks up, and a buffer of the host's:
// tolvik.dll (32 bits) through the host's variable record, tolvik64.dll
// (TOLVIK_TEXT_ENTRY) with the buffer itself, as HSP's 64-bit runtime passes it.
// Usage: dll_test PATH-TO-DLL [GoogleTest flags]
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

#include "almanac.h"
#include "hspdllh4.h"
#include "sweep.h"

namespace {

using getroku_fn = getroku_export;
constexpr const char* export_name = getroku_export_name;
#if defined(TOLVIK_TEXT_ENTRY)
constexpr const char* other_names[] = {"_getroku@16", "getroku@16"};
#else
constexpr const char* other_names[] = {"getroku", "getroku@16"};
#endif

const char* dll_path = "tolvik.dll";
HMODULE module = nullptr;
getroku_fn getroku = nullptr;

constexpr char canary = '\xCC';

// The export of a loaded module, by the name the host looks up; nullptr
// when it is missing or the module is.
getroku_fn export_of(HMODULE loaded) {
    if (loaded == nullptr) return nullptr;
    return reinterpret_cast<getroku_fn>(reinterpret_cast<void*>(GetProcAddress(loaded, export_name)));
}

// One call as the host makes it, the answer going to buffer: the status.
// The 32-bit module also sets the record's type code, which must be 2.
std::int32_t ask(getroku_fn fn, char* buffer, std::int32_t y, std::int32_t m, std::int32_t d) {
    hostvar var{};
    var.type = 4;
    var.data = buffer;
    const std::int32_t status = call_as_host(fn, &var, y, m, d);
#if !defined(TOLVIK_TEXT_ENTRY)
    EXPECT_EQ(var.type, 2);
#endif
    return status;
}

class Dll : public testing::Test {
protected:
    static void SetUpTestSuite() {
        module = LoadLibraryA(dll_path);
        ASSERT_NE(module, nullptr) << "cannot load " << dll_path << ", error " << GetLastError();
        getroku = export_of(module);
        ASSERT_NE(getroku, nullptr);
    }
};

TEST_F(Dll, ExportsOneNameOnly) {
    EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(module, MAKEINTRESOURCEA(1))), reinterpret_cast<void*>(getroku));
    for (const char* name : other_names) EXPECT_EQ(GetProcAddress(module, name), nullptr) << name;
    EXPECT_EQ(GetProcAddress(module, MAKEINTRESOURCEA(2)), nullptr);
}

TEST_F(Dll, AnswersEveryPositionOfEveryMonth) {
    for (int y = first_year; y <= last_year; ++y) {
        for (int m = 1; m <= 12; ++m) {
            for (int d = 1; d <= 31; ++d) {
                char buffer[16];
                std::fill(std::begin(buffer), std::end(buffer), canary);
                ASSERT_EQ(ask(getroku, buffer, y, m, d), 0) << y << "-" << m << "-" << d;
                ASSERT_EQ(std::memcmp(buffer, almanac::name[almanac::expected_code(y, m, d)], 5), 0)
                    << y << "-" << m << "-" << d;
                ASSERT_TRUE(std::all_of(buffer + 5, std::end(buffer), [](char b) { return b == canary; }));
            }
        }
    }
}

TEST_F(Dll, RefusesDatesOutOfRange) {
    const std::int32_t dates[][3] = {
        {first_year - 1, 12, 31}, {last_year + 1, 1, 1},  {2000, 0, 1},         {2000, 13, 1},        {2000, 1, 0},
        {2000, 1, 32},  {-1, -1, -1},  {INT32_MIN, 1, 1},    {INT32_MAX, 1, 1},    {2000, INT32_MIN, 1},
        {2000, INT32_MAX, 1}, {2000, 1, INT32_MIN}, {2000, 1, INT32_MAX},
    };
    for (const auto& date : dates) {
        char buffer[16];
        std::fill(std::begin(buffer), std::end(buffer), canary);
        EXPECT_EQ(ask(getroku, buffer, date[0], date[1], date[2]), -1) << date[0] << "-" << date[1] << "-" << date[2];
        EXPECT_TRUE(std::all_of(std::begin(buffer), std::end(buffer), [](char b) { return b == canary; }));
    }
}

#if defined(TOLVIK_WIDE)
// The wide module, given the standard one as well: every position the
// standard module answers gets exactly its answer, February 1995's filler
// included.
const char* standard_path = nullptr;

TEST_F(Dll, AgreesWithTheStandardModule) {
    ASSERT_NE(standard_path, nullptr) << "usage: dll_test_wide WIDE-DLL STANDARD-DLL";
    const HMODULE standard_module = LoadLibraryExA(standard_path, nullptr, 0);
    ASSERT_NE(standard_module, nullptr) << "cannot load " << standard_path;
    ASSERT_NE(standard_module, module);
    const getroku_fn standard = export_of(standard_module);
    ASSERT_NE(standard, nullptr);
    int compared = 0;
    for (int y = 1994; y <= 2020; ++y) {
        for (int m = 1; m <= 12; ++m) {
            for (int d = 1; d <= 31; ++d) {
                char wide_answer[8] = {}, standard_answer[8] = {};
                ASSERT_EQ(ask(getroku, wide_answer, y, m, d), 0);
                ASSERT_EQ(ask(standard, standard_answer, y, m, d), 0);
                ASSERT_EQ(std::memcmp(wide_answer, standard_answer, sizeof wide_answer), 0) << y << "-" << m << "-" << d;
                ++compared;
            }
        }
    }
    EXPECT_EQ(compared, 10044);
    FreeLibrary(standard_module);
}
#endif

// Calls share nothing but the read-only table: 16 threads at once, every
// answer right.
TEST_F(Dll, ManyThreadsGetEveryAnswerRight) {
    // The sweep checks the record's type code too, which the 64-bit module
    // has none of: for it, the code is set here.
    const auto lookup = [](hostvar* var, std::int32_t y, std::int32_t m, std::int32_t d) {
#if defined(TOLVIK_TEXT_ENTRY)
        var->type = hostvar_text;
#endif
        return call_as_host(getroku, var, y, m, d);
    };
    EXPECT_EQ(sweep::wrong_answers(lookup, 16, 3), 0);
}

// Counts the access violations raised while it is installed: none may be
// raised and handled out of sight.
LONG faults = 0;
LONG CALLBACK count_fault(EXCEPTION_POINTERS* info) {
    if (info->ExceptionRecord->ExceptionCode == EXCEPTION_ACCESS_VIOLATION) InterlockedIncrement(&faults);
    return EXCEPTION_CONTINUE_SEARCH;
}

// A five-byte buffer and (32 bits) the record's head each end where a
// no-access page begins: the module must write five bytes and read nothing
// past `data`.
TEST_F(Dll, StaysWithinFiveBytesAndTheRecordsHead) {
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    const DWORD page = system.dwPageSize;
    auto* pages = static_cast<char*>(VirtualAlloc(nullptr, 4 * page, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    ASSERT_NE(pages, nullptr);
    DWORD old = 0;
    ASSERT_TRUE(VirtualProtect(pages + page, page, PAGE_NOACCESS, &old));
    ASSERT_TRUE(VirtualProtect(pages + 3 * page, page, PAGE_NOACCESS, &old));
    char* buffer = pages + page - 5;
    auto* var = reinterpret_cast<hostvar*>(pages + 3 * page - (offsetof(hostvar, data) + sizeof(char*)));
    var->data = buffer;

    faults = 0;
    void* handler = AddVectoredExceptionHandler(1, count_fault);
    for (int y = first_year; y <= last_year; ++y) {
        for (int m = 1; m <= 12; ++m) {
            for (int d = 1; d <= 31; ++d) {
                ASSERT_EQ(call_as_host(getroku, var, y, m, d), 0);
                ASSERT_EQ(std::memcmp(buffer, almanac::name[almanac::expected_code(y, m, d)], 5), 0);
            }
        }
    }
    RemoveVectoredExceptionHandler(handler);
    EXPECT_EQ(faults, 0);
    VirtualFree(pages, 0, MEM_RELEASE);
}

// A buffer the module cannot write must fault into the caller, not come
// back as a written answer. Each case runs in a child process of this
// program ("dll_test --fault CASE DLL"), whose own handler sees the fault
// and ends the process with a code that tells what it saw.
enum child_exit : DWORD {
    fault_as_expected = 70,  // a write fault inside the module, at the address expected
    other_fault = 71,        // some other exception
    returned = 72,           // getroku came back
    no_module = 73,
};

char* expected_fault_address = nullptr;

LONG CALLBACK end_on_fault(EXCEPTION_POINTERS* info) {
    const EXCEPTION_RECORD& record = *info->ExceptionRecord;
    MEMORY_BASIC_INFORMATION where{};
    VirtualQuery(record.ExceptionAddress, &where, sizeof where);
    const bool expected = record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION && record.NumberParameters >= 2 &&
                          record.ExceptionInformation[0] == 1 &&  // a write
                          reinterpret_cast<char*>(record.ExceptionInformation[1]) == expected_fault_address &&
                          static_cast<HMODULE>(where.AllocationBase) == module;
    ExitProcess(expected ? fault_as_expected : other_fault);
}

// The child: "null" passes a record whose data pointer is 0 (64 bits: a
// null text), "short" a buffer with 3 writable bytes before a no-access page.
int run_fault_case(const char* which, const char* path) {
    module = LoadLibraryA(path);
    getroku = export_of(module);
    if (getroku == nullptr) return no_module;
    hostvar var{};
    if (std::strcmp(which, "short") == 0) {
        SYSTEM_INFO system;
        GetSystemInfo(&system);
        auto* pages = static_cast<char*>(VirtualAlloc(nullptr, 2 * system.dwPageSize, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
        DWORD old = 0;
        VirtualProtect(pages + system.dwPageSize, system.dwPageSize, PAGE_NOACCESS, &old);
        var.data = pages + system.dwPageSize - 3;
        expected_fault_address = pages + system.dwPageSize;
    }
    AddVectoredExceptionHandler(1, end_on_fault);
    call_as_host(getroku, &var, 2000, 1, 1);
    return returned;
}

DWORD exit_code_of_case(const char* which) {
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string command = std::string("\"") + self + "\" --fault " + which + " \"" + dll_path + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &child)) return 0;
    WaitForSingleObject(child.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(child.hProcess, &code);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    return code;
}

TEST_F(Dll, AnUnwritableBufferFaultsIntoTheCaller) {
    EXPECT_EQ(exit_code_of_case("null"), fault_as_expected) << "a data pointer of 0";
    EXPECT_EQ(exit_code_of_case("short"), fault_as_expected) << "3 bytes before a no-access page";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--fault") == 0) return run_fault_case(argv[2], argv[3]);
    testing::InitGoogleTest(&argc, argv);
    if (argc > 1) dll_path = argv[1];
#if defined(TOLVIK_WIDE)
    if (argc > 2) standard_path = argv[2];
#endif
    return RUN_ALL_TESTS();
}
