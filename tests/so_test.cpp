// The Linux module through the dynamic loader, as HSP's Linux runtime uses
// it: dlopen, dlsym of "getroku", and the variable's buffer itself. Run
// natively on x86-64 and under qemu-user on arm (the toolchain's emulator).
// Usage: so_test PATH-TO-libtolvik.so [STANDARD-libtolvik.so] [GoogleTest flags]
// (the wide module is also held against the standard one).
#include <dlfcn.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <ucontext.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "almanac.h"
#include "hspdllh4.h"
#include "sweep.h"

namespace {

using getroku_fn = getroku_export;

const char* so_path = "libtolvik.so";
const char* standard_path = nullptr;
void* module = nullptr;
getroku_fn getroku = nullptr;

// The export of a loaded module, or nullptr.
getroku_fn export_of(void* loaded) {
    return loaded == nullptr ? nullptr : reinterpret_cast<getroku_fn>(dlsym(loaded, getroku_export_name));
}

class So : public testing::Test {
protected:
    static void SetUpTestSuite() {
        module = dlopen(so_path, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(module, nullptr) << dlerror();
        getroku = export_of(module);
        ASSERT_NE(getroku, nullptr) << dlerror();
    }
};

// The sweep's lookup: the call as the Linux runtime makes it. The sweep
// checks the record's type code as well, which this entry has none of.
std::int32_t as_the_runtime_calls(hostvar* var, std::int32_t y, std::int32_t m, std::int32_t d) {
    var->type = hostvar_text;
    return call_as_host(getroku, var, y, m, d);
}

// Every position of the range and dates out of range, on one thread and on
// 16 at once: each answer right, five bytes written, none out of range.
TEST_F(So, AnswersEveryPositionAndRefusesDatesOutOfRangeOnManyThreads) {
    EXPECT_EQ(sweep::wrong_answers(as_the_runtime_calls, 1, 1), 0);
    EXPECT_EQ(sweep::wrong_answers(as_the_runtime_calls, 16, 3), 0);
}

// The wide module answers every position of 1994-2020 exactly as the
// standard one does: registered by main when it is given the standard one.
class WideAgreesWithTheStandardModule : public So {
public:
    void TestBody() override;
};

void WideAgreesWithTheStandardModule::TestBody() {
    void* standard_module = dlopen(standard_path, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(standard_module, nullptr) << dlerror();
    ASSERT_NE(standard_module, module);
    const getroku_fn standard = export_of(standard_module);
    ASSERT_NE(standard, nullptr);
    int compared = 0;
    for (int y = 1994; y <= 2020; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= 31; ++d, ++compared) {
                char wide_answer[8] = {}, standard_answer[8] = {};
                ASSERT_EQ(getroku(wide_answer, y, m, d), 0);
                ASSERT_EQ(standard(standard_answer, y, m, d), 0);
                ASSERT_EQ(std::memcmp(wide_answer, standard_answer, sizeof wide_answer), 0) << y << "-" << m << "-" << d;
            }
    EXPECT_EQ(compared, 10044);
    dlclose(standard_module);
}

// Two pages, the second one no access: the first's last n bytes.
char* bytes_before_a_no_access_page(std::size_t n) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void* pages = mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED || mprotect(static_cast<char*>(pages) + page, page, PROT_NONE) != 0) return nullptr;
    return static_cast<char*>(pages) + page - n;
}

// A buffer of exactly five bytes before a page that cannot be touched: the
// module writes the five and nothing past them (a byte more would kill this
// program).
TEST_F(So, StaysWithinFiveBytes) {
    char* buffer = bytes_before_a_no_access_page(5);
    ASSERT_NE(buffer, nullptr);
    for (int y = first_year; y <= last_year; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= 31; ++d) {
                ASSERT_EQ(getroku(buffer, y, m, d), 0);
                ASSERT_EQ(std::memcmp(buffer, almanac::name[almanac::expected_code(y, m, d)], 5), 0) << y << "-" << m << "-" << d;
            }
}

// A text the module cannot write must fault into the caller (SIGSEGV), not
// come back as an answer. Each case runs in a child process, whose handler
// sees the fault and ends the child with a code that tells what it saw.
enum child_exit : int {
    fault_as_expected = 70,  // a fault at the address expected, the instruction inside the module
    other_fault = 71,        // at another address, or outside the module
    returned = 72,           // getroku came back
};

char* expected_fault_address = nullptr;

// The address of the instruction that faulted.
void* faulting_instruction(const ucontext_t& context) {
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

void end_on_fault(int, siginfo_t* info, void* context) {
    Dl_info at{}, ours{};
    const bool in_module = dladdr(faulting_instruction(*static_cast<ucontext_t*>(context)), &at) != 0 &&
                           dladdr(reinterpret_cast<void*>(getroku), &ours) != 0 && at.dli_fbase == ours.dli_fbase;
    _exit(in_module && info->si_addr == expected_fault_address ? fault_as_expected : other_fault);
}

// "null": a null text; "short": 3 writable bytes before a no-access page.
int exit_code_of_case(const char* which) {
    const pid_t child = fork();
    if (child == 0) {
        char* text = nullptr;
        if (std::strcmp(which, "short") == 0) {
            text = bytes_before_a_no_access_page(3);
            expected_fault_address = text + 3;
        }
        struct sigaction action {};
        action.sa_sigaction = end_on_fault;
        action.sa_flags = SA_SIGINFO;
        sigaction(SIGSEGV, &action, nullptr);
        getroku(text, 2000, 1, 1);
        _exit(returned);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(So, AnUnwritableTextFaultsIntoTheCaller) {
    EXPECT_EQ(exit_code_of_case("null"), fault_as_expected) << "a null text";
    EXPECT_EQ(exit_code_of_case("short"), fault_as_expected) << "3 bytes before a no-access page";
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc > 1) so_path = argv[1];
    if (argc > 2) {
        standard_path = argv[2];
        testing::RegisterTest("So", "WideAgreesWithTheStandardModule", nullptr, nullptr, __FILE__, __LINE__,
                              []() -> So* { return new WideAgreesWithTheStandardModule; });
    }
    return RUN_ALL_TESTS();
}
