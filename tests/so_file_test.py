"""The Linux module as a file, as the dynamic loader and a user's tools read
it (binutils' readelf): one export, nothing it needs, nothing run at load,
a stack that is not executable, the CPU it is for, and what it says it is.

Usage: /usr/bin/python3 so_file_test.py --cpu x86_64|aarch64|armhf [--wide] PATH-TO-libtolvik.so
"""
import re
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


class SharedObject(unittest.TestCase):
    def test_is_a_shared_object_for_its_cpu(self):
        header = readelf("-h")
        self.assertRegex(header, r"Type:\s+DYN")
        self.assertRegex(header, rf"Machine:\s+{re.escape(MACHINE)}\n")
        self.assertIn("ELF64" if CPU != "armhf" else "ELF32", header)

    def test_exports_getroku_alone_and_needs_no_symbol(self):
        symbols = []
        for line in readelf("--dyn-syms").splitlines():
            fields = line.split()
            if len(fields) >= 8 and fields[0].rstrip(":").isdigit() and fields[0] != "0:":
                symbols.append((fields[3], fields[4], fields[6], fields[7]))  # type, bind, section, name
        self.assertEqual([s for s in symbols if s[2] == "UND"], [], "undefined symbols")
        exported = [(kind, name) for kind, bind, _, name in symbols if bind in ("GLOBAL", "WEAK", "UNIQUE")]
        self.assertEqual(exported, [("FUNC", "getroku")])

    def test_needs_no_library_and_runs_nothing_at_load_or_unload(self):
        dynamic = readelf("-d")
        for tag in ("NEEDED", "INIT", "FINI", "INIT_ARRAY", "FINI_ARRAY", "PREINIT_ARRAY", "TEXTREL"):
            self.assertNotRegex(dynamic, rf"\({tag}\)", tag)
        sections = readelf("-S")
        for name in (".init", ".fini", ".init_array", ".fini_array", ".ctors", ".dtors"):
            self.assertNotRegex(sections, rf"\]\s+{re.escape(name)}\s", name)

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
