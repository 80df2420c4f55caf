// The armhf libtolvik.so's getroku run on an ARMv6 CPU (a Raspberry Pi Zero
// or 1: qemu-arm -cpu arm1176), where Debian's armhf C library, built for
// ARMv7, cannot start a program. So this program takes nothing from any
// library: it is built for ARMv6 with no C library and no start-up code,
// talks to the kernel through raw system calls, and loads the object itself,
// as the dynamic loader would: it maps the object's segments, checks that
// there is nothing to fix up (no relocation, which the object, holding no
// address in its data, does not need) and finds getroku in its dynamic
// symbol table.
//
// Usage: armv6_run PATH-TO-libtolvik.so
// Prints, for each year from 1870 to 2105, "YYYY " and one mark for each
// month 1 to 12 and day 1 to 31: the code 0 to 5 of the name getroku wrote,
// "-" for out of range (-1, the text as it was), "?" for anything else; as
// positions_expected prints what the almanac gives. Exits with 0, or with 1
// and a line on standard error when the object cannot be loaded.

namespace {

// ---- The kernel, ARM EABI ---------------------------------------------------

long syscall3(long number, long a, long b, long c) {
    register long r0 asm("r0") = a;
    register long r1 asm("r1") = b;
    register long r2 asm("r2") = c;
    register long r7 asm("r7") = number;
    asm volatile("svc #0" : "+r"(r0) : "r"(r1), "r"(r2), "r"(r7) : "memory");
    return r0;
}

long syscall6(long number, long a, long b, long c, long d, long e, long f) {
    register long r0 asm("r0") = a;
    register long r1 asm("r1") = b;
    register long r2 asm("r2") = c;
    register long r3 asm("r3") = d;
    register long r4 asm("r4") = e;
    register long r5 asm("r5") = f;
    register long r7 asm("r7") = number;
    asm volatile("svc #0" : "+r"(r0) : "r"(r1), "r"(r2), "r"(r3), "r"(r4), "r"(r5), "r"(r7) : "memory");
    return r0;
}

constexpr long sys_exit = 1, sys_write = 4, sys_open = 5, sys_lseek = 19, sys_mmap2 = 192;

[[noreturn]] void exit_with(int status) {
    for (;;) syscall3(sys_exit, status, 0, 0);
}

unsigned length_of(const char* text) {
    unsigned n = 0;
    while (text[n] != '\0') ++n;
    return n;
}

void write_out(int fd, const char* bytes, unsigned n) { syscall3(sys_write, fd, reinterpret_cast<long>(bytes), n); }

[[noreturn]] void fail(const char* why) {
    write_out(2, "armv6_run: ", 11);
    write_out(2, why, length_of(why));
    write_out(2, "\n", 1);
    exit_with(1);
}

// Maps length bytes (of fd from 0, or anonymous when fd is -1), readable,
// writable and executable; fails when the kernel will not.
unsigned char* map(unsigned length, int fd) {
    constexpr long read_write_exec = 7, map_private = 2, map_anonymous = 0x20;
    const long at = syscall6(sys_mmap2, 0, length, read_write_exec, map_private | (fd < 0 ? map_anonymous : 0), fd, 0);
    if (at < 0 && at > -4096) fail("mmap2 failed");
    return reinterpret_cast<unsigned char*>(at);
}

// ---- The object, ELF32 little-endian ----------------------------------------

unsigned word(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<unsigned>(p[3]) << 24; }
unsigned half(const unsigned char* p) { return p[0] | p[1] << 8; }

using getroku_fn = int (*)(char* text, int year, int month, int day);

// Loads the object at path and returns its getroku.
getroku_fn load(const char* path) {
    const long fd = syscall3(sys_open, reinterpret_cast<long>(path), 0, 0);
    if (fd < 0) fail("cannot open the object");
    const long size = syscall3(sys_lseek, fd, 0, 2);
    if (size < 52) fail("the object is too short");
    const unsigned char* file = map(static_cast<unsigned>(size), static_cast<int>(fd));
    if (word(file) != 0x464C457F || file[4] != 1 || file[5] != 1 || half(file + 18) != 40) fail("not an ELF32 ARM object");

    // The segments, at one base, as their addresses lie.
    const unsigned phoff = word(file + 28), phentsize = half(file + 42), phnum = half(file + 44);
    unsigned end = 0, dynamic = 0;
    for (unsigned i = 0; i < phnum; ++i) {
        const unsigned char* ph = file + phoff + i * phentsize;
        if (word(ph) == 1 && word(ph + 8) + word(ph + 20) > end) end = word(ph + 8) + word(ph + 20);  // PT_LOAD
        if (word(ph) == 2) dynamic = word(ph + 8);                                                       // PT_DYNAMIC
    }
    unsigned char* base = map((end + 4095) & ~4095u, -1);
    for (unsigned i = 0; i < phnum; ++i) {
        const unsigned char* ph = file + phoff + i * phentsize;
        if (word(ph) != 1) continue;
        for (unsigned k = 0; k < word(ph + 16); ++k) base[word(ph + 8) + k] = file[word(ph + 4) + k];
    }

    // Nothing to fix up: no relocation table (DT_REL, DT_RELA, DT_JMPREL).
    for (const unsigned char* d = base + dynamic; word(d) != 0; d += 8) {
        if (word(d) == 17 || word(d) == 7 || word(d) == 23) fail("the object has relocations");
    }

    // getroku in the dynamic symbol table (its section and its strings').
    const unsigned shoff = word(file + 32), shentsize = half(file + 46), shnum = half(file + 48);
    for (unsigned i = 0; i < shnum; ++i) {
        const unsigned char* sh = file + shoff + i * shentsize;
        if (word(sh + 4) != 11) continue;  // SHT_DYNSYM
        const unsigned char* strings = file + word(file + shoff + word(sh + 24) * shentsize + 16);
        for (unsigned at = word(sh + 16); at < word(sh + 16) + word(sh + 20); at += 16) {
            const char* name = reinterpret_cast<const char*>(strings + word(file + at));
            const char wanted[] = "getroku";
            unsigned k = 0;
            while (k < sizeof wanted && name[k] == wanted[k]) ++k;
            if (k == sizeof wanted && half(file + at + 14) != 0)
                return reinterpret_cast<getroku_fn>(base + word(file + at + 4));
        }
    }
    fail("no getroku in the object's dynamic symbols");
}

// ---- The sweep ---------------------------------------------------------------

// The names in code page 932, code 0 to 5: 先勝 友引 先負 仏滅 大安 赤口.
constexpr unsigned char names[6][4] = {{0x90, 0xE6, 0x8F, 0x9F}, {0x97, 0x46, 0x88, 0xF8}, {0x90, 0xE6, 0x95, 0x89},
                                       {0x95, 0xA7, 0x96, 0xC5}, {0x91, 0xE5, 0x88, 0xC0}, {0x90, 0xD4, 0x8C, 0xFB}};

char mark(getroku_fn getroku, int y, int m, int d) {
    char text[8] = {'k', 'e', 'p', 't', '\0', 'x', 'x', 'x'};
    const int status = getroku(text, y, m, d);
    if (status == -1) return text[0] == 'k' && text[3] == 't' && text[4] == '\0' ? '-' : '?';
    if (status != 0 || text[4] != '\0') return '?';
    for (int code = 0; code < 6; ++code) {
        int same = 0;
        for (int b = 0; b < 4; ++b) same += static_cast<unsigned char>(text[b]) == names[code][b];
        if (same == 4) return static_cast<char>('0' + code);
    }
    return '?';
}

}  // namespace

extern "C" [[noreturn]] void start(long* stack) {
    if (stack[0] != 2) fail("usage: armv6_run PATH-TO-libtolvik.so");
    const getroku_fn getroku = load(reinterpret_cast<const char*>(stack[2]));
    char line[5 + 12 * 31 + 1];
    for (int y = 1870; y <= 2105; ++y) {
        // The year's digits by constant divisors, which need no division routine.
        const char year[] = {static_cast<char>('0' + y / 1000), static_cast<char>('0' + y / 100 % 10),
                             static_cast<char>('0' + y / 10 % 10), static_cast<char>('0' + y % 10), ' '};
        unsigned n = 0;
        for (char c : year) line[n++] = c;
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= 31; ++d) line[n++] = mark(getroku, y, m, d);
        line[n++] = '\n';
        write_out(1, line, n);
    }
    exit_with(0);
}

// The kernel starts the program here, the stack holding argc, then argv.
asm(".text\n.global _start\n_start:\n\tmov r0, sp\n\tbl start\n");
