// A call takes nothing from the heap: the host's heap is shared with the
// host's threads, and its lock would make calls wait on each other. This
// program counts every allocation the process makes (malloc, calloc, realloc;
// operator new goes through malloc), so it is built only without sanitizers.
#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <cstdlib>
#include <string>

#include "tolvikget.h"

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
}

namespace {
std::atomic<long> allocations{0};
}

extern "C" void* malloc(std::size_t n) {
    ++allocations;
    return __libc_malloc(n);
}
extern "C" void* calloc(std::size_t count, std::size_t n) {
    ++allocations;
    return __libc_calloc(count, n);
}
extern "C" void* realloc(void* p, std::size_t n) {
    ++allocations;
    return __libc_realloc(p, n);
}

namespace {

TEST(Heap, TheCountSeesAllocations) {
    const long before = allocations;
    std::string* text = new std::string(64, 'x');
    delete text;
    void* volatile block = std::malloc(20);
    std::free(block);
    EXPECT_GE(allocations - before, 3);
}

TEST(Heap, ACallTakesNothingFromTheHeap) {
    char buffer[16];
    hostvar var{};
    var.data = buffer;
    const long before = allocations;
    for (int y = first_year - 1; y <= last_year + 1; ++y)
        for (int m = 0; m <= 13; ++m)
            for (int d = 0; d <= 32; ++d) getroku(&var, y, m, d);
    getroku(&var, INT32_MIN, INT32_MIN, INT32_MIN);
    EXPECT_EQ(allocations - before, 0);
}

}  // namespace
