"""The Linux module as a file, as the dynamic loader and a user's tools read
it (binutils' readelf): one export, nothing it needs, nothing run at load,
a stack that is not executable, the CPU it is for, and what it says it is.

Usage: /usr/bin/python3 so_file_test.py --cpu x86_64|aarch64|armhf [--wide] PATH-TO-libtolvik.so
"""
import re
import struct
import subprocess
import sys
import unittest

args = sys.argv[1:]
CPU = args[args.index("--cpu") + 1]
WIDE = "--wide" in args
PATH = args[-1]
del sys.argv[1:]

MACHINE = {"x86_64": "Advanced Micro Devices X86-64", "aarch64": "AArch64", "armhf": "ARM"}[CPU]
YEARS = "1873 to 2100" if WIDE else "1994 to 2020"


def readelf(*flags):
    return subprocess.run(["readelf", "-W", *flags, PATH], check=True, capture_output=True, text=True).stdout


def dynamic_symbols():
    """(name, type, binding, defined) of each entry of the file's .dynsym,
    but the null entry and section symbols, from the ELF structures: the
    section headers, the symbol table and its string table."""
    with open(PATH, "rb") as f:
        data = f.read()
    wide = data[4] == 2  # ELFCLASS64
    order = "<" if data[5] == 1 else ">"
    if wide:
        shoff, = struct.unpack_from(order + "Q", data, 0x28)
        shentsize, shnum = struct.unpack_from(order + "HH", data, 0x3A)
        section = lambda i: struct.unpack_from(order + "IIQQQQIIQQ", data, shoff + i * shentsize)
    else:
        shoff, = struct.unpack_from(order + "I", data, 0x20)
        shentsize, shnum = struct.unpack_from(order + "HH", data, 0x2E)
        section = lambda i: struct.unpack_from(order + "IIIIIIIIII", data, shoff + i * shentsize)
    SHT_DYNSYM = 11
    types = {0: "NOTYPE", 1: "OBJECT", 2: "FUNC", 3: "SECTION", 4: "FILE", 6: "TLS", 10: "GNU_IFUNC"}
    bindings = {0: "LOCAL", 1: "GLOBAL", 2: "WEAK", 10: "GNU_UNIQUE"}
    symbols = []
    for i in range(shnum):
        header = section(i)
        if header[1] != SHT_DYNSYM:
            continue
        offset, size, link, entsize = header[4], header[5], header[6], header[9]
        strings = section(link)[4]
        for at in range(offset + entsize, offset + size, entsize):  # entry 0 is the null symbol
            if wide:
                name, info, _, shndx = struct.unpack_from(order + "IBBH", data, at)
            else:
                name, _, _, info, _, shndx = struct.unpack_from(order + "IIIBBH", data, at)
            if info & 0xF == 3:
                continue
            text = data[strings + name:data.index(b"\0", strings + name)].decode()
            symbols.append((text, types.get(info & 0xF, str(info & 0xF)), bindings.get(info >> 4, str(info >> 4)),
                            shndx != 0))
    return symbols


class SharedObject(unittest.TestCase):
    def test_is_a_shared_object_for_its_cpu(self):
        header = readelf("-h")
        self.assertRegex(header, r"Type:\s+DYN")
        self.assertRegex(header, rf"Machine:\s+{re.escape(MACHINE)}\n")
        self.assertIn("ELF64" if CPU != "armhf" else "ELF32", header)

    def test_exports_getroku_alone_and_needs_no_symbol(self):
        # Every entry of the dynamic symbol table but the null one and those
        # of sections, whatever its binding (GNU_UNIQUE among them), read
        # from the file's own fields rather than from readelf's columns.
        self.assertEqual(dynamic_symbols(), [("getroku", "FUNC", "GLOBAL", True)])

    def test_needs_no_library_and_runs_nothing_at_load_or_unload(self):
        dynamic = readelf("-d")
        for tag in ("NEEDED", "INIT", "FINI", "INIT_ARRAY", "FINI_ARRAY", "PREINIT_ARRAY", "TEXTREL"):
            self.assertNotRegex(dynamic, rf"\({tag}\)", tag)
        sections = readelf("-S")
        for name in (".init", ".fini", ".init_array", ".fini_array", ".ctors", ".dtors"):
            self.assertNotRegex(sections, rf"\]\s+{re.escape(name)}\s", name)

    def test_has_nothing_for_the_loader_to_fix_up(self):
        # No table holds an address, and no code reaches one through the GOT.
        self.assertIn("There are no relocations in this file.", readelf("-r"))

    def test_stack_is_not_executable(self):
        stack = [line for line in readelf("-l").splitlines() if "GNU_STACK" in line]
        self.assertEqual(len(stack), 1)
        self.assertRegex(stack[0], r"\sRW\s+0x")

    def test_says_what_it_is(self):
        comment = readelf("-p", ".comment")
        self.assertRegex(comment, rf"tolvik \d+\.\d+\.\d+\.\d+: getroku, the rokuyo of {YEARS}, for HSP's Linux runtime")

    if CPU == "armhf":  # what a Raspberry Pi Zero or 1 runs, with 32-bit Raspberry Pi OS
        def test_armhf_is_armv6_with_vfp_hard_float(self):
            attributes = readelf("-A")
            self.assertRegex(attributes, r"Tag_CPU_arch: v6\n")
            self.assertRegex(attributes, r"Tag_FP_arch: VFPv2\n")
            self.assertRegex(attributes, r"Tag_ABI_VFP_args: VFP registers\n")
            self.assertIn("hard-float ABI", readelf("-h"))


if __name__ == "__main__":
    unittest.main()
