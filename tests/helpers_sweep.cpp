// Every text of up to 7 bytes over a small alphabet through the text helpers,
// and longer texts (8 to 24 bytes, past the searches' eight-byte steps) of
// one plain byte with one or two others anywhere in them, each result held
// against the helpers' literal definitions (reference.h).
// Cross-built, it runs the helpers as the module is built from them (the
// same library, the system's lead-byte test) under Wine, in the ANSI code
// page the locale gives.
// Usage: helpers_sweep CODE-PAGE (Windows: the ANSI code page the run must
// be in, so that a wrong setup cannot pass for the right one; elsewhere 932,
// the stand-ins' code page). Exit status 0 when every result is right.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/reference.h"
#include "tolvikget.h"

namespace {

// A blank, the delimiter, plain ASCII, '@' (0x40, a trail byte of code page
// 932 and a delimiter below), a lead byte of code page 932 (a delimiter
// below too) and 0xA0, a byte that follows a lead byte in code page 932 but
// starts none.
constexpr char alphabet[] = {' ', ',', 'a', '@', '\x81', '\xA0'};
constexpr int longest = 7;
// The longer texts: their length, the byte the others are placed among, and
// how many of those at most.
constexpr int long_from = 8, long_to = 24;
constexpr char background = 'a';
constexpr int most_placed = 2;
// Delimiters: the module's own, a blank (trimming then drops delimiters too),
// one that can be the trail byte of a character and one that is a lead byte.
constexpr char delimiters[] = {',', ' ', '@', '\x81'};

long checked = 0, wrong = 0;

void expect(bool right, const char* helper, const std::string& text, int a, int b) {
    ++checked;
    if (right) return;
    if (++wrong <= 20) {
        std::printf("%s differs from its definition for \"", helper);
        for (unsigned char c : text) std::printf("\\x%02X", c);
        std::printf("\" (%d, %d)\n", a, b);
    }
}

// Every helper over s; getfield for the indexes 0 to last_index.
void check(const std::string& s, int last_index) {
    const int n = static_cast<int>(s.size());
    expect(trimstr(s) == reference::trimstr(s), "trimstr", s, 0, 0);
    for (char ch : delimiters) {
        expect(countchar(ch, s) == reference::countchar(ch, s), "countchar", s, ch, 0);
        for (int index = 0; index <= last_index; ++index)
            expect(getfield(ch, static_cast<std::uint16_t>(index), s) == reference::getfield(ch, static_cast<std::uint16_t>(index), s),
                   "getfield", s, ch, index);
    }
    if (n == 0) return;  // mbcopy's callers never pass the empty text
    for (int start = 1; start <= n + 1; ++start)
        for (int count = 1; count <= 2; ++count)
            expect(mbcopy(s, start, count) == reference::mbcopy(s, start, count), "mbcopy", s, start, count);
}

// Every text of `left` more bytes after s.
void sweep(std::string& s, int left) {
    check(s, static_cast<int>(s.size()) + 2);
    if (left == 0) return;
    for (char c : alphabet) {
        s.push_back(c);
        sweep(s, left - 1);
        s.pop_back();
    }
}

// s, and every text made from it by placing up to `left` bytes of the
// alphabet at its places from `from` on, one byte to a place; getfield up to
// field 4, as the rows have 3.
void place(std::string& s, std::size_t from, int left) {
    check(s, 4);
    if (left == 0) return;
    for (std::size_t at = from; at < s.size(); ++at) {
        for (char c : alphabet) {
            s[at] = c;
            place(s, at + 1, left - 1);
        }
        s[at] = background;
    }
}

}  // namespace

#if defined(_WIN32)
unsigned code_page() { return GetACP(); }
#else
unsigned code_page() { return 932; }
#endif

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: helpers_sweep CODE-PAGE\n");
        return 2;
    }
    if (code_page() != std::strtoul(argv[1], nullptr, 10)) {
        std::printf("the ANSI code page is %u, not %s\n", code_page(), argv[1]);
        return 1;
    }
    // The helpers ask the system which bytes lead (on Windows, the real
    // IsDBCSLeadByte); the definitions take the code page's own list.
    reference::code_page = code_page();
    for (int b = 0; b < 256; ++b)
        expect(sys::is_lead_byte(static_cast<char>(b)) == reference::is_lead_byte(static_cast<char>(b)),
               "the system's lead-byte test", std::string(1, static_cast<char>(b)), b, 0);
    std::string s;
    sweep(s, longest);
    for (int n = long_from; n <= long_to; ++n) {
        std::string text(static_cast<std::size_t>(n), background);
        place(text, 0, most_placed);
    }
    std::printf("code page %u: %ld results, %ld wrong\n", code_page(), checked, wrong);
    return wrong == 0 ? 0 : 1;
}
