"""Writes the release archive, tolvik-<release>.zip, from the built modules
in a dist folder and the texts in the source. Usage:

    /usr/bin/python3 tools/package.py DIST-DIR OUTPUT-DIR
    /usr/bin/python3 tools/package.py --texts OUTPUT-DIR
    /usr/bin/python3 tools/package.py --for-host SOURCE OUTPUT

Every path is taken relative to the current folder; a bad argument gets the
usage line. The first prints the archive's path. The archive is reproducible: the same
inputs give the same bytes (fixed order and permissions; every file's time is
midnight of the release date in src/version.h) with the same zlib, whose
deflate makes the compressed bytes (another zlib, such as zlib-ng, makes
others from the same files). The second writes only the texts (the script
code, its table, the help file, the readme, the samples), exactly as the archive
holds them, the Windows ones in OUTPUT-DIR and the Linux ones in
OUTPUT-DIR/linux/, for the tests that read them in the host. The third
writes one text as the Windows host reads it (the build writes tolvik.as so).

Every text is kept in UTF-8 with LF line ends, once for both systems; the
archive holds it twice: Shift_JIS (code page 932) with CRLF line ends for
Windows, as the host's Windows tools read it, and UTF-8 with LF in linux/,
as the host's Linux distribution keeps its texts. @VERSION@ and @DATE@ become
the release number and date from src/version.h, and each @FIGURE:NAME@ the
figure NAME of the last scripts/bench run (the last section of
bench/figures.txt, "the figures the texts give"), so that every measured
figure a text gives is that run's and is typed nowhere; a line that begins with
";[windows]" or ";[linux]" is that system's alone, kept without the mark in
its text and left out of the other's (the samples' comments say how each
system runs them).
"""
import os
import re
import sys
import zipfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


def release_macros():
    """The release's number and date, from src/version.h."""
    with open(os.path.join(ROOT, "src", "version.h"), encoding="utf-8") as f:
        text = f.read()
    macros = dict(re.findall(r'^#define (TOLVIK_\w+) "?([^"\n]*)"?$', text, re.M))
    return macros["TOLVIK_RELEASE"], macros["TOLVIK_RELEASE_DATE"]


def bench_figures():
    """The figures the texts give, {NAME: VALUE}, from the section of
    bench/figures.txt that scripts/bench writes last."""
    text = source(os.path.join("bench", "figures.txt")).decode("utf-8")
    mark = "\n== the figures the texts give"
    if mark not in text:
        sys.exit("package.py: bench/figures.txt has no figures for the texts; run scripts/bench")
    section = text.split(mark, 1)[1].split("\n==", 1)[0]
    return dict(re.findall(r"^  (\w+) (.+)$", section, re.M))


def with_figures(text):
    """text with each @FIGURE:NAME@ made that figure; a name the bench gave
    no figure for stops the packaging."""
    if "@FIGURE:" not in text:
        return text
    figures = bench_figures()

    def figure(match):
        if match.group(1) not in figures:
            sys.exit(f"package.py: bench/figures.txt gives no figure {match.group(1)}")
        return figures[match.group(1)]
    return re.sub(r"@FIGURE:(\w+)@", figure, text)


def source(path):
    with open(os.path.join(ROOT, path), "rb") as f:
        return f.read()


def for_the_system(text, system, version, date):
    """A UTF-8 text of ours as one system's user gets it (system: "windows"
    or "linux"): the version, the date and the bench's figures filled in, the other system's lines
    left out; for Windows in Shift_JIS (code page 932) with CRLF line ends,
    for Linux in UTF-8 with LF."""
    text = with_figures(text.decode("utf-8").replace("@VERSION@", version).replace("@DATE@", date))
    lines = []
    for line in text.replace("\r\n", "\n").split("\n"):
        mark = re.match(r";\[(windows|linux)\]", line)
        if mark is None or mark.group(1) == system:
            lines.append(line[mark.end():] if mark else line)
    text = "\n".join(lines)
    return text.replace("\n", "\r\n").encode("cp932") if system == "windows" else text.encode("utf-8")


def for_the_host(text, version, date):
    """A UTF-8 text of ours as the host's Windows tools read it."""
    return for_the_system(text, "windows", version, date)


# The texts kept in UTF-8, as each system's user gets them: the Windows ones
# at the archive's top, the Linux ones in linux/. The script code is kept in
# script/, the table its script form reads in generated/ (tolvik-scriptdata
# writes it), the rest (the help file, the readme, the samples) in release/.
KEPT_IN = {"tolvik.as": "script", "tolvikdata.as": "generated"}
WINDOWS_TEXTS = ("tolvik.hs", "readme.txt", "samples/hsp3-sample.hsp", "samples/dish-sample.hsp", "samples/hsp2-sample.as")
LINUX_TEXTS = ("tolvik.as", "tolvikdata.as", "tolvik.hs", "readme.txt", "samples/hsp3-sample.hsp",
               "samples/dish-sample.hsp")

# The CPUs of the Linux modules, as dist/linux/ holds them.
LINUX_CPUS = ("x86_64", "aarch64", "armhf")

# The almanac of each range and where dist/ holds its modules, the one that
# answers today first.
RANGES = (("generated/lunarmonths_wide.h", "wide"), ("facts/lunarmonths.h", ""))


def range_folder(almanac):
    """The archive's folder for the modules of one range, named for the years
    they answer ("1994-2020"), as the range stands in that almanac header."""
    text = source(almanac).decode("utf-8")
    years = [re.search(rf"^#define TOLVIK_ALMANAC_{end}_YEAR (\d+)$", text, re.M).group(1) for end in ("FIRST", "LAST")]
    return "-".join(years)


def entries(dist, version, date):
    """(name in the archive, bytes) of every file, in the archive's order.
    Each module lies in the folder of its range, none at the top, so that a
    script writer chooses by the years the folder's name gives; everything a
    Linux user takes lies in linux/, the Linux modules in a folder for each
    range and CPU; dist keeps the build's layout (the wide modules in wide/)."""
    windows = [(f"{range_folder(almanac)}/{module}", source(os.path.join(dist, built, module)))
               for almanac, built in RANGES for module in ("tolvik.dll", "tolvik64.dll")]
    # The CPUs named as `uname -m` names them (armhf: 32-bit arm).
    linux = [(f"linux/{range_folder(almanac)}/{cpu}/libtolvik.so",
              source(os.path.join(dist, "linux", cpu, built, "libtolvik.so")))
             for almanac, built in RANGES for cpu in LINUX_CPUS]
    return [
        *windows,
        ("tolvik.as", source(os.path.join(dist, "tolvik.as"))),  # as the build writes it for the host
        ("tolvikdata.as", source(os.path.join(dist, "tolvikdata.as"))),  # its script form's table, likewise
        *((name, for_the_system(source(release_source("windows", name)), "windows", version, date)) for name in WINDOWS_TEXTS),
        ("LICENSE", for_the_system(source("LICENSE"), "windows", version, date)),
        *((f"linux/{name}", for_the_system(source(release_source("linux", name)), "linux", version, date))
          for name in LINUX_TEXTS),
        ("linux/LICENSE", for_the_system(source("LICENSE"), "linux", version, date)),
        *linux,
    ]


def release_source(system, name):
    """The source of a text as one system's user gets it: the Linux readme
    has its own (release/linux/readme.txt); every other text is kept once for
    both, where KEPT_IN says (else in release/)."""
    linux_own = os.path.join("release", "linux", name)
    if system == "linux" and os.path.exists(os.path.join(ROOT, linux_own)):
        return linux_own
    return f"{KEPT_IN.get(name, 'release')}/{name}"


def write_texts(out, version, date):
    """The shipped texts as the archive holds them: the Windows ones in
    out, the Linux ones in out/linux."""
    for system, names, folder in (("windows", WINDOWS_TEXTS, out), ("linux", LINUX_TEXTS, os.path.join(out, "linux"))):
        for name in names:
            path = os.path.join(folder, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(for_the_system(source(release_source(system, name)), system, version, date))


USAGE = "usage: package.py DIST-DIR OUTPUT-DIR | --texts OUTPUT-DIR | --for-host SOURCE OUTPUT"


def main():
    # Every path is taken as given, relative to the current folder.
    args = sys.argv[1:]
    if not ((len(args) == 2 and args[0] not in ("--texts", "--for-host") and not args[1].startswith("--"))
            or (len(args) == 2 and args[0] == "--texts") or (len(args) == 3 and args[0] == "--for-host")):
        sys.exit(USAGE)
    version, date = release_macros()
    if args[0] == "--for-host":
        with open(args[1], "rb") as f, open(args[2], "wb") as out:
            out.write(for_the_host(f.read(), version, date))
        return
    if args[0] == "--texts":
        write_texts(args[1], version, date)
        return
    dist, out = os.path.abspath(args[0]), args[1]
    top = f"tolvik-{version}"
    path = os.path.join(out, f"{top}.zip")
    with zipfile.ZipFile(path, "w") as archive:
        for name, data in entries(dist, version, date):
            info = zipfile.ZipInfo(f"{top}/{name}", tuple(map(int, date.split("/"))) + (0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            info.create_system = 0  # MS-DOS: no Unix owner or mode beyond the above
            archive.writestr(info, data, compresslevel=9)
    print(path)


if __name__ == "__main__":
    main()
