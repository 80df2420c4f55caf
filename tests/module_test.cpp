// A module through the system's loader, as the host uses it (tests/loader.h
// is the one seam to the loader): tolvik.dll (32 bits) through the host's
// variable record; tolvik64.dll and libtolvik.so (TOLVIK_TEXT_ENTRY) with
// the buffer itself, as HSP's 64-bit and Linux runtimes pass it. Built as
// dll_test and dll_test64 under Wine, as so_test natively or under qemu.
// Usage: module_test PATH [STANDARD-PATH] [GoogleTest flags]
// (the wide module is also held against the standard one).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "almanac.h"
#include "loader.h"
#include "sweep.h"

namespace {

const char* module_path = nullptr;
const char* standard_path = nullptr;
void* module = nullptr;
getroku_export getroku = nullptr;

class Module : public testing::Test {
protected:
    static void SetUpTestSuite() {
        module = loader::open(module_path);
        ASSERT_NE(module, nullptr) << "cannot load " << module_path << ": " << loader::why_not();
        getroku = loader::getroku_of(module);
        ASSERT_NE(getroku, nullptr) << "no " << getroku_export_name << " in " << module_path;
    }
};

// The sweep's lookup: the call as the host makes it. The sweep checks that
// the record's type code is set to 2, which the 32-bit entry does and the
// text entry, having none, leaves to its caller.
std::int32_t as_the_host_calls(hostvar* var, std::int32_t y, std::int32_t m, std::int32_t d) {
#if defined(TOLVIK_TEXT_ENTRY)
    var->type = hostvar_text;
#endif
    return call_as_host(getroku, var, y, m, d);
}

// Every position of the range and dates out of range: each answer right,
// five bytes written, nothing written out of range.
TEST_F(Module, AnswersEveryPositionAndRefusesDatesOutOfRange) {
    EXPECT_EQ(sweep::wrong_answers(as_the_host_calls, 1, 1), 0);
}

// Calls share nothing but the read-only table: 16 threads at once.
TEST_F(Module, ManyThreadsGetEveryAnswerRight) {
    EXPECT_EQ(sweep::wrong_answers(as_the_host_calls, 16, 3), 0);
}

// A five-byte buffer, and the record's head (which 32-bit HSP hands), each
// end where a page of no access begins: the module writes the five bytes
// and reads nothing past `data` (a byte more would kill this program).
TEST_F(Module, StaysWithinFiveBytesAndTheRecordsHead) {
    char* buffer = loader::bytes_before_a_no_access_page(5);
    auto* var = reinterpret_cast<hostvar*>(loader::bytes_before_a_no_access_page(offsetof(hostvar, data) + sizeof(char*)));
    ASSERT_NE(buffer, nullptr);
    ASSERT_NE(var, nullptr);
    var->data = buffer;
    for (int y = first_year; y <= last_year; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= 31; ++d) {
                ASSERT_EQ(call_as_host(getroku, var, y, m, d), 0);
                ASSERT_EQ(std::memcmp(buffer, almanac::name[almanac::expected_code(y, m, d)], 5), 0) << y << "-" << m << "-" << d;
            }
}

// A buffer the module cannot write must fault into the caller, not come
// back as a written answer, each case in a child process.
TEST_F(Module, AnUnwritableBufferFaultsIntoTheCaller) {
    EXPECT_EQ(loader::exit_code_of_child("null", module_path), loader::fault_as_expected) << "no buffer at all";
    EXPECT_EQ(loader::exit_code_of_child("short", module_path), loader::fault_as_expected) << "3 bytes before a no-access page";
}

#if defined(_WIN32)
// The DLL exports getroku by the name the host looks up and as ordinal 1,
// and nothing else (Linux: so_file_test reads the object's symbols).
TEST_F(Module, ExportsOneNameOnly) {
    const auto dll = static_cast<HMODULE>(module);
#if defined(TOLVIK_TEXT_ENTRY)
    const char* other_names[] = {"_getroku@16", "getroku@16"};
#else
    const char* other_names[] = {"getroku", "getroku@16"};
#endif
    EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(dll, MAKEINTRESOURCEA(1))), reinterpret_cast<void*>(getroku));
    for (const char* name : other_names) EXPECT_EQ(GetProcAddress(dll, name), nullptr) << name;
    EXPECT_EQ(GetProcAddress(dll, MAKEINTRESOURCEA(2)), nullptr);
}
#endif

// The wide module answers every position of 1994-2020 exactly as the
// standard one does, February 1995's filler included: registered by main
// when it is given the standard one.
class WideAgreesWithTheStandardModule : public Module {
public:
    void TestBody() override {
        void* standard_module = loader::open(standard_path);
        ASSERT_NE(standard_module, nullptr) << "cannot load " << standard_path << ": " << loader::why_not();
        ASSERT_NE(standard_module, module);
        const getroku_export standard = loader::getroku_of(standard_module);
        ASSERT_NE(standard, nullptr);
        int compared = 0;
        for (int y = 1994; y <= 2020; ++y)
            for (int m = 1; m <= 12; ++m)
                for (int d = 1; d <= 31; ++d, ++compared) {
                    char wide_answer[8] = {}, standard_answer[8] = {};
                    hostvar wide_var{}, standard_var{};
                    wide_var.data = wide_answer;
                    standard_var.data = standard_answer;
                    ASSERT_EQ(call_as_host(getroku, &wide_var, y, m, d), 0);
                    ASSERT_EQ(call_as_host(standard, &standard_var, y, m, d), 0);
                    ASSERT_EQ(std::memcmp(wide_answer, standard_answer, sizeof wide_answer), 0) << y << "-" << m << "-" << d;
                }
        EXPECT_EQ(compared, 10044);
        loader::close(standard_module);
    }
};

}  // namespace

// "null": no buffer (a record whose data pointer is 0, or a null text);
// "short": 3 writable bytes before a page of no access.
int loader::run_fault_case(const char* which, const char* path) {
    void* loaded = open(path);
    const getroku_export fn = getroku_of(loaded);
    if (fn == nullptr) return no_module;
    faulting_module = loaded;
    hostvar var{};
    if (std::strcmp(which, "short") == 0) {
        var.data = bytes_before_a_no_access_page(3);
        expected_fault_address = var.data + 3;
    }
    end_the_process_on_a_fault();
    call_as_host(fn, &var, 2000, 1, 1);
    return returned;
}

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--fault") == 0) return loader::run_fault_case(argv[2], argv[3]);
    testing::InitGoogleTest(&argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: module_test PATH [STANDARD-PATH] [GoogleTest flags]\n");
        return 2;
    }
    module_path = argv[1];
    if (argc > 2) {
        standard_path = argv[2];
        testing::RegisterTest("Module", "WideAgreesWithTheStandardModule", nullptr, nullptr, __FILE__, __LINE__,
                              []() -> Module* { return new WideAgreesWithTheStandardModule; });
    }
    return RUN_ALL_TESTS();
}
