"""A built module as a file: what a host and Windows read from it.

Usage: /usr/bin/python3 dll_file_test.py [--wide] [--x64] PATH-TO-DLL
--wide: the wide module, which names its range and carries a larger table.
--x64: the 64-bit module, tolvik64.dll, for HSP's 64-bit runtime.
"""
import sys
import unittest

import pefile

WIDE = "--wide" in sys.argv
X64 = "--x64" in sys.argv
sys.argv = [arg for arg in sys.argv if arg not in ("--wide", "--x64")]
DLL = sys.argv.pop(1) if len(sys.argv) > 1 else "dist/tolvik.dll"
NAME = "tolvik64.dll" if X64 else "tolvik.dll"
RANGE = "対応範囲 1873年～2100年"
if X64:
    COMMENTS = "64 ビット版、" + RANGE if WIDE else "64 ビット版"
else:
    COMMENTS = RANGE if WIDE else ""
# The table, plain bytes 40 a row, is most of a module (about 114 KB wide, 20
# KB standard, in either width); a runtime linked in would add about 10 KB,
# which these limits, a little above the modules, do not leave room for.
MAX_SIZE = (120 if WIDE else 24) * 1024
EXPORT = b"getroku" if X64 else b"_getroku@16"
# The empty main block: mov eax, 1 (TRUE); then ret, which in 32 bits pops
# stdcall's three arguments (ret 12).
ENTRY_CODE = bytes.fromhex("b801000000c3") if X64 else bytes.fromhex("b801000000c20c00")


class DllFile(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pe = pefile.PE(DLL)

    def test_is_a_windows_dll_of_its_architecture(self):
        if X64:
            self.assertEqual(self.pe.OPTIONAL_HEADER.Magic, 0x20B)  # PE32+
            self.assertEqual(self.pe.FILE_HEADER.Machine, 0x8664)  # x86-64
        else:
            self.assertEqual(self.pe.OPTIONAL_HEADER.Magic, 0x10B)  # PE32
            self.assertEqual(self.pe.FILE_HEADER.Machine, 0x14C)  # i386
        self.assertTrue(self.pe.FILE_HEADER.Characteristics & 0x2000)  # IMAGE_FILE_DLL

    def test_exports_getroku_alone(self):
        exports = self.pe.DIRECTORY_ENTRY_EXPORT
        self.assertEqual(self.pe.get_string_at_rva(exports.struct.Name), NAME.encode())
        self.assertEqual(exports.struct.Base, 1)
        self.assertEqual(exports.struct.NumberOfFunctions, 1)
        self.assertEqual(exports.struct.NumberOfNames, 1)
        self.assertEqual([(s.ordinal, s.name, s.forwarder) for s in exports.symbols], [(1, EXPORT, None)])

    def test_imports_only_the_two_calls_of_the_lookup(self):
        imports = {entry.dll.decode().lower(): [i.name for i in entry.imports] for entry in self.pe.DIRECTORY_ENTRY_IMPORT}
        self.assertEqual(imports, {"kernel32.dll": [b"IsDBCSLeadByte"], "user32.dll": [b"wsprintfA"]})

    def test_entry_point_is_the_empty_main_block(self):
        entry = self.pe.OPTIONAL_HEADER.AddressOfEntryPoint
        self.assertEqual(self.pe.get_data(entry, len(ENTRY_CODE)), ENTRY_CODE)

    def test_loads_with_no_fix_up_of_its_data(self):
        # The tables hold no address: the 64-bit module, whose code addresses
        # its data relative to itself, has no base relocation at all; the
        # 32-bit one only those of its code's absolute addresses.
        relocated = [e.rva for block in getattr(self.pe, "DIRECTORY_ENTRY_BASERELOC", []) for e in block.entries if e.type]
        if X64:
            self.assertEqual(relocated, [])
        else:
            text = next(s for s in self.pe.sections if s.Name.rstrip(b"\0") == b".text")
            self.assertNotEqual(relocated, [])
            self.assertEqual([hex(rva) for rva in relocated if not text.contains_rva(rva)], [])
        self.assertFalse(self.pe.FILE_HEADER.Characteristics & 0x0001)  # not IMAGE_FILE_RELOCS_STRIPPED: it may move

    def test_has_no_tls_and_no_runtime(self):
        tls = self.pe.OPTIONAL_HEADER.DATA_DIRECTORY[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_TLS"]]
        self.assertEqual((tls.VirtualAddress, tls.Size), (0, 0))
        self.assertFalse(hasattr(self.pe, "DIRECTORY_ENTRY_TLS"))
        self.assertLess(len(self.pe.__data__), MAX_SIZE)

    def test_version_block(self):
        fixed = self.pe.VS_FIXEDFILEINFO[0]
        self.assertEqual((fixed.FileVersionMS, fixed.FileVersionLS), (0x00010000, 0x00000000))
        self.assertEqual((fixed.ProductVersionMS, fixed.ProductVersionLS), (0x00010000, 0x00000000))
        self.assertEqual(fixed.FileType, 2)  # VFT_DLL
        tables, translations = [], []
        for info in self.pe.FileInfo[0]:
            tables += getattr(info, "StringTable", [])
            translations += [var.entry for var in getattr(info, "Var", [])]
        self.assertEqual([t.LangID for t in tables], [b"041103A4"])
        self.assertEqual(
            {k.decode(): v.decode() for k, v in tables[0].entries.items()},
            {
                "Comments": COMMENTS,
                "FileDescription": "HSP拡張プラグイン",
                "FileVersion": "1.0.0.0",
                "InternalName": NAME.capitalize(),
                "LegalTrademarks": "",
                "OriginalFilename": NAME.capitalize() + " for HSP",
                "ProductName": "",
                "ProductVersion": "1.0.0.0",
            },
        )
        self.assertEqual(translations, [{b"Translation": "0x0411 0x03a4"}])

    def test_carries_no_time_stamp(self):
        self.assertEqual(self.pe.FILE_HEADER.TimeDateStamp, 0)
        self.assertEqual(self.pe.DIRECTORY_ENTRY_EXPORT.struct.TimeDateStamp, 0)


if __name__ == "__main__":
    unittest.main()
