"""The release archive: what a script writer downloads. Builds it twice with
tools/package.py from a dist folder and checks it.

Usage: /usr/bin/python3 package_test.py DIST-DIR
"""
import os
import re
import subprocess
import sys
import tempfile
import unittest
import zipfile

DIST = sys.argv.pop(1) if len(sys.argv) > 1 else "dist"
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
PACKAGE = os.path.join(ROOT, "tools", "package.py")
sys.path.insert(0, os.path.join(ROOT, "tools"))
sys.dont_write_bytecode = True  # no tools/__pycache__ left in the work tree
import package  # noqa: E402  the packager's own reading of src/version.h

RELEASE = package.release_macros()[0]
TOP = f"tolvik-{RELEASE}/"
# Each module in the folder named for its range, none at the top; the one
# that answers today first. The Linux ones in linux/, by range and CPU.
WINDOWS_MODULES = {
    "1873-2100/tolvik.dll": "wide/tolvik.dll",
    "1873-2100/tolvik64.dll": "wide/tolvik64.dll",
    "1994-2020/tolvik.dll": "tolvik.dll",
    "1994-2020/tolvik64.dll": "tolvik64.dll",
}
LINUX_MODULES = {
    "linux/1873-2100/x86_64/libtolvik.so": "linux/x86_64/wide/libtolvik.so",
    "linux/1873-2100/aarch64/libtolvik.so": "linux/aarch64/wide/libtolvik.so",
    "linux/1873-2100/armhf/libtolvik.so": "linux/armhf/wide/libtolvik.so",
    "linux/1994-2020/x86_64/libtolvik.so": "linux/x86_64/libtolvik.so",
    "linux/1994-2020/aarch64/libtolvik.so": "linux/aarch64/libtolvik.so",
    "linux/1994-2020/armhf/libtolvik.so": "linux/armhf/libtolvik.so",
}
MODULES = {**WINDOWS_MODULES, **LINUX_MODULES}
# The texts a Windows user reads, in code page 932 with CRLF.
TEXTS = [
    "tolvik.as",
    "tolvikdata.as",
    "tolvik.hs",
    "readme.txt",
    "samples/hsp3-sample.hsp",
    "samples/dish-sample.hsp",
    "samples/hsp2-sample.as",
    "LICENSE",
]
# What a Linux user takes, all in linux/: the texts in UTF-8 with LF.
LINUX_TEXTS = [
    "linux/tolvik.as",
    "linux/tolvikdata.as",
    "linux/tolvik.hs",
    "linux/readme.txt",
    "linux/samples/hsp3-sample.hsp",
    "linux/samples/dish-sample.hsp",
    "linux/LICENSE",
]
LISTING = [*WINDOWS_MODULES, *TEXTS, *LINUX_TEXTS, *LINUX_MODULES]


def build(out):
    result = subprocess.run([sys.executable, PACKAGE, DIST, out], check=True, capture_output=True, text=True)
    return result.stdout.strip()


class Archive(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        first, second = os.path.join(cls.tmp.name, "a"), os.path.join(cls.tmp.name, "b")
        os.mkdir(first)
        os.mkdir(second)
        cls.path, cls.again = build(first), build(second)
        cls.zip = zipfile.ZipFile(cls.path)

    @classmethod
    def tearDownClass(cls):
        cls.zip.close()
        cls.tmp.cleanup()

    def read(self, name):
        return self.zip.read(TOP + name)

    def test_is_named_for_the_version_and_lists_its_files_under_one_folder(self):
        self.assertEqual(os.path.basename(self.path), f"tolvik-{RELEASE}.zip")
        self.assertEqual(self.zip.namelist(), [TOP + name for name in LISTING])
        self.assertIsNone(self.zip.testzip())

    def test_holds_the_built_modules(self):
        for name, built in MODULES.items():
            with open(os.path.join(DIST, built), "rb") as f:
                self.assertEqual(self.read(name), f.read(), name)

    def test_include_files_are_the_kept_ones_and_the_built_ones(self):
        # On Linux as kept (UTF-8, LF); for Windows as the build wrote them into dist.
        for name in ("tolvik.as", "tolvikdata.as"):
            with open(os.path.join(ROOT, package.release_source("linux", name)), "rb") as f:
                self.assertEqual(self.read(f"linux/{name}"), f.read(), name)
            with open(os.path.join(DIST, name), "rb") as f:
                self.assertEqual(self.read(name), f.read(), name)

    def test_linux_texts_are_utf8_with_lf_and_say_what_linux_needs(self):
        for name in LINUX_TEXTS:
            data = self.read(name)
            data.decode("utf-8")
            self.assertNotIn(b"\r", data, name)
            self.assertTrue(data.endswith(b"\n"), name)
        # The help file the same as the Windows one; the readme a Linux user's own:
        # its files and steps Linux's, no Windows path or DLL among them.
        readme = self.read("linux/readme.txt").decode("utf-8")
        for said in ("hspcmp -i", "common", "gpiod initalize failed.", "hsp3dish dish-sample.ax", "tolvik_script"):
            self.assertIn(said, readme)
        for windows in ("tolvik.dll", "\\", "exe"):
            self.assertNotIn(windows, readme)
        self.assertEqual(self.read("linux/tolvik.hs").decode("utf-8").replace("\n", "\r\n"),
                         self.read("tolvik.hs").decode("cp932"))
        sample = self.read("linux/samples/hsp3-sample.hsp").decode("utf-8")
        self.assertIn("libtolvik.so", sample)
        self.assertIn("hspcmp -i", sample)
        self.assertNotIn("tolvik.dll", sample)
        self.assertNotIn("[linux]", sample)
        windows_sample = self.read("samples/hsp3-sample.hsp").decode("cp932")
        self.assertNotIn("libtolvik.so", windows_sample)
        self.assertNotIn("[windows]", windows_sample)

    def test_every_path_a_text_names_is_in_the_archive(self):
        # A path: folders and a file of the archive's, written with / or \
        # (the Windows texts), from the archive's top or, in a text of
        # linux/, from linux/ too (linux/tolvik.as also names linux/'s own).
        files = {name[len(TOP):] for name in self.zip.namelist()}
        folders = {name.rsplit("/", 1)[0] + "/" for name in files if "/" in name}
        folders |= {folder.split("/", 1)[0] + "/" for folder in folders}
        folders |= {"/".join(folder.split("/")[:2]) + "/" for folder in folders}
        path = re.compile(r"(?<![\w./\\-])((?:linux|samples|1873-2100|1994-2020)(?:[/\\][\w.-]+)*[/\\]?)")
        named = 0
        for name in TEXTS + LINUX_TEXTS:
            data = self.read(name)
            text = data.decode("utf-8") if name.startswith("linux/") else data.decode("cp932")
            for found in path.findall(text):
                p = found.replace("\\", "/")
                if "/" not in p:
                    continue  # a bare word such as "linux"
                named += 1
                # A text of linux/ may name a path from there (linux/readme.txt does).
                here = [p, "linux/" + p] if name.startswith("linux/") else [p]
                self.assertTrue(any(q in files or q.rstrip("/") + "/" in folders for q in here),
                                f"{name} names {found}, which the archive does not hold")
        self.assertGreater(named, 20)

    def test_texts_are_code_page_932_with_crlf_line_ends(self):
        for name in TEXTS:
            data = self.read(name)
            data.decode("cp932")  # raises on a byte sequence that is not
            self.assertTrue(data.endswith(b"\r\n"), name)
            self.assertEqual(data.count(b"\n"), data.count(b"\r\n"), name)
            self.assertEqual(data.count(b"\r"), data.count(b"\r\n"), name)

    def test_help_file_has_its_header_and_a_getroku_record(self):
        lines = self.read("tolvik.hs").decode("cp932").split("\r\n")
        tags = [line for line in lines if line.startswith("%")]
        self.assertEqual(tags[:7], ["%dll", "%ver", "%date", "%author", "%note", "%type", "%port"])
        value = {tag: lines[lines.index(tag) + 1] for tag in tags[:7]}
        self.assertEqual(value["%dll"], "tolvik")
        self.assertEqual(value["%ver"], RELEASE)
        self.assertRegex(value["%date"], r"^\d{4}/\d{2}/\d{2}$")
        self.assertIn("tolvik.as", value["%note"])
        index = lines.index("%index")
        self.assertEqual(lines[index + 1], "getroku")
        self.assertTrue(lines[index + 2] and not lines[index + 2].startswith("%"))
        record = tags[tags.index("%index"):]
        for tag in ("%prm", "%inst", "%sample", "%href"):
            self.assertIn(tag, record)
        inst = "\r\n".join(lines[lines.index("%inst"):lines.index("%sample")])
        for fact in ("-1", "1994", "2020", "1873", "2100", "埋め草", "tolvik.as"):
            self.assertIn(fact, inst)
        self.assertEqual(inst.count("\r\n^p\r\n"), 2)  # one preformatted block, bracketed

    def test_help_file_has_a_record_for_each_function_typed_as_it_is_called(self):
        lines = self.read("tolvik.hs").decode("cp932").split("\r\n")
        self.assertEqual([lines[i + 1] for i, line in enumerate(lines) if line == "%index"],
                         ["getroku", "rokuyo", "rokuyocode", "kyureki", "sekki", "getkyureki", "shukujitsu", "wareki",
                          "getwareki", "youbi", "getshinreki", "kanshi", "senjitsu", "zassetsu", "senjitsucode",
                          "zassetsucode", "tsuusan", "nissu", "eigyoubi", "renkyuu", "eigyoubisuu", "gethizuke",
                          "geteigyoubi", "eigyoubi_settei", "eigyoubi_yasumi", "eigyoubi_shukkin", "sekkijikoku",
                          "sakubou", "sakuboujikoku", "getsurei", "hinode", "nanchuu", "hinoiri", "tsukinode",
                          "tsukinoiri", "kimenhi", "shiomei", "basho_settei"])
        # The host's reader types a record by the last %type above it.
        def type_of(keyword):
            index = next(i for i, line in enumerate(lines) if line == "%index" and lines[i + 1] == keyword)
            return [lines[i + 1] for i in range(index) if lines[i] == "%type"][-1]
        for command in ("getroku", "getkyureki", "getwareki", "getshinreki", "gethizuke", "geteigyoubi", "eigyoubi_settei",
                        "eigyoubi_yasumi", "eigyoubi_shukkin", "basho_settei"):
            self.assertEqual(type_of(command), "拡張命令", command)
        for function in ("rokuyo", "rokuyocode", "kyureki", "sekki", "shukujitsu", "wareki", "youbi", "kanshi", "senjitsu",
                         "zassetsu", "senjitsucode", "zassetsucode", "tsuusan", "nissu", "eigyoubi", "renkyuu", "eigyoubisuu",
                         "sekkijikoku", "sakubou", "sakuboujikoku", "getsurei", "hinode", "nanchuu", "hinoiri", "tsukinode",
                         "tsukinoiri", "kimenhi", "shiomei"):
            self.assertEqual(type_of(function), "拡張関数", function)

    def test_help_records_have_no_doubled_blank_lines(self):
        # ^ and ^p each make a line break in the host's reader; two in a row
        # show as an empty line more than the text means.
        lines = self.read("tolvik.hs").decode("cp932").split("\r\n")
        for i in range(len(lines) - 1):
            self.assertFalse(lines[i].startswith("^") and lines[i + 1] == "^", f"line {i + 1}: {lines[i]} then ^")

    def test_readme_and_help_carry_the_version_and_date_filled_in_and_no_build_notes(self):
        for name in ("tolvik.hs", "readme.txt"):
            text = self.read(name).decode("cp932")
            self.assertNotIn("@VERSION@", text, name)
            self.assertNotIn("@DATE@", text, name)
            self.assertIn(RELEASE, text, name)
            for note in ("scripts/", "src/", "version.h"):  # what builds the archive is not in it
                self.assertNotIn(note, text, name)

    def test_readme_gives_the_modules_sizes_as_explorer_shows_them(self):
        text = self.read("readme.txt").decode("cp932")
        found = re.search(r"広範囲版は (\d+) KB、標準版は (\d+) KB。\s*64 ビット版は (\d+) KB と (\d+) KB", text)
        self.assertIsNotNone(found, "the sizes in readme.txt")
        for given, name in zip(found.groups(), ("1873-2100/tolvik.dll", "1994-2020/tolvik.dll", "1873-2100/tolvik64.dll",
                                                "1994-2020/tolvik64.dll")):
            self.assertEqual(int(given), -(-len(self.read(name)) // 1024), name)  # KiB, rounded up

    def test_every_figure_a_text_gives_is_the_last_benchs(self):
        """Each measured figure the texts give (times, milliseconds,
        microseconds, frames, seconds, calls' worth, KB of a .ax), but in the
        history of earlier releases and the modules' sizes (the test above),
        is a figure or a target of bench/figures.txt, the last scripts/bench
        run: no text keeps a figure of its own to go stale."""
        with open(os.path.join(ROOT, "bench", "figures.txt"), encoding="utf-8") as f:
            held = set(re.findall(r"\d[\d,.]*\d|\d", f.read()))
        with open(os.path.join(ROOT, "README.md"), encoding="utf-8") as f:
            readme_md = f.read()
        texts = {
            "readme.txt": self.read("readme.txt").decode("cp932").split("■ 更新履歴")[0],
            "linux/readme.txt": self.read("linux/readme.txt").decode("utf-8"),
            "tolvik.hs": self.read("tolvik.hs").decode("cp932"),
            "README.md": readme_md,
        }
        figure = re.compile(r"(\d[\d,.]*(?:～\d[\d,.]*)?) ?(倍|ミリ秒|マイクロ秒|ナノ秒|フレーム|秒|回分|KB|times|ms|ns|us|frames)(?![A-Za-z])")
        sizes = re.compile(r"広範囲版は \d+ KB、標準版は \d+ KB。\s*64 ビット版は \d+ KB と \d+ KB")
        found = 0
        for name, text in texts.items():
            if name != "README.md":  # which tells of @FIGURE:NAME@
                self.assertFalse("@FIGURE:" in text, f"{name} keeps a @FIGURE: unfilled")
            for match in figure.finditer(sizes.sub("", text)):
                found += 1
                for number in match.group(1).split("～"):
                    self.assertIn(number.rstrip(".,"), held, f"{name}: {match.group(0)} is no figure of bench/figures.txt")
        self.assertGreater(found, 20)

    def test_each_figure_stands_where_the_text_names_it(self):
        """Each @FIGURE:NAME@ of a text is, in the archive, the figure NAME
        as bench/figures.txt gives it (the whole of it: a range's both ends),
        between the same words: read here from the bench's section apart
        from the packager."""
        with open(os.path.join(ROOT, "bench", "figures.txt"), encoding="utf-8") as f:
            section = f.read().split("\n== the figures the texts give", 1)[1]
        own = {}
        for line in section.splitlines()[1:]:
            if line.startswith("=="):
                break
            name, _, value = line.strip().partition(" ")
            own[name] = value
        places = 0
        for name, encoding in (("readme.txt", "cp932"), ("linux/readme.txt", "utf-8"), ("tolvik.hs", "cp932")):
            with open(os.path.join(ROOT, "release", name), encoding="utf-8") as f:
                written = f.read()
            packed = self.read(name).decode(encoding).replace("\r\n", "\n")
            for match in re.finditer(r"@FIGURE:(\w+)@", written):
                line_start = written.rfind("\n", 0, match.start()) + 1
                before = re.split(r"@FIGURE:\w+@", written[line_start:match.start()])[-1][-12:]
                line_end = written.find("\n", match.end())
                after = re.split(r"@FIGURE:\w+@", written[match.end():line_end])[0][:8]
                self.assertIn(match.group(1), own, f"{name}: no figure {match.group(1)} in bench/figures.txt")
                self.assertIn(before + own[match.group(1)] + after, packed, f"{name}: @FIGURE:{match.group(1)}@")
                places += 1
        self.assertGreater(places, 30)

    def test_a_second_build_gives_the_same_bytes(self):
        with open(self.path, "rb") as f, open(self.again, "rb") as g:
            self.assertEqual(f.read(), g.read())


class Arguments(unittest.TestCase):
    def test_a_bad_argument_gets_the_usage_line_and_no_archive(self):
        for args in ([], ["--for-host", "x"], ["--texts"], [DIST], [DIST, "a", "b"], ["--for-host", "a", "b", "c"]):
            result = subprocess.run([sys.executable, PACKAGE, *args], capture_output=True, text=True)
            self.assertEqual(result.returncode, 1, args)
            self.assertTrue(result.stderr.startswith("usage: package.py "), (args, result.stderr))

    def test_both_folders_are_taken_from_the_current_folder(self):
        with tempfile.TemporaryDirectory() as tmp:
            os.symlink(os.path.abspath(DIST), os.path.join(tmp, "built"))
            os.mkdir(os.path.join(tmp, "out"))
            result = subprocess.run([sys.executable, PACKAGE, "built", "out"], cwd=tmp, check=True, capture_output=True,
                                    text=True)
            self.assertTrue(os.path.isfile(os.path.join(tmp, result.stdout.strip())), result.stdout)


if __name__ == "__main__":
    unittest.main()
