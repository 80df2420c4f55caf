"""Writes the release archive, tolvik-<release>.zip, from the built modules
in a dist folder and the texts in the source. Usage:

    /usr/bin/python3 tools/package.py DIST-DIR OUTPUT-DIR
    /usr/bin/python3 tools/package.py --texts OUTPUT-DIR
    /usr/bin/python3 tools/package.py --for-host SOURCE OUTPUT

The first prints the archive's path. The archive is reproducible: the same
inputs give the same bytes (fixed order and permissions; every file's time is
midnight of the release date in src/version.h) with the same zlib, whose
deflate makes the compressed bytes (another zlib, such as zlib-ng, makes
others from the same files). The second writes only the
texts kept in release/ (tolvik.hs, readme.txt), exactly as the archive holds
them, for the tests that read them in the host. The third writes one text
as the host reads it (the build writes tolvik.as so).

Every text is kept in UTF-8 with LF line ends; in the archive it is
Shift_JIS (code page 932) with CRLF line ends, as the host's tools read it:
tolvik.as as the build writes it into the dist folder, the others converted
here, with @VERSION@ and @DATE@ replaced by the release number and date from
src/version.h.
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


def source(path):
    with open(os.path.join(ROOT, path), "rb") as f:
        return f.read()


def for_the_host(text, version, date):
    """A UTF-8 text of ours as the host's tools read it: Shift_JIS (code page
    932), CRLF line ends, the version and date filled in."""
    text = text.decode("utf-8").replace("@VERSION@", version).replace("@DATE@", date)
    return text.replace("\r\n", "\n").replace("\n", "\r\n").encode("cp932")


# The texts kept in release/ in UTF-8, converted for the archive.
RELEASE_TEXTS = ("tolvik.hs", "readme.txt")

# The CPUs of the Linux modules, as dist/linux/ holds them.
LINUX_CPUS = ("x86_64", "aarch64", "armhf")


def range_folder(almanac):
    """The archive's folder for the modules of one range, named for the years
    they answer ("1994-2020"), as the range stands in that almanac header."""
    text = source(os.path.join("src", almanac)).decode("utf-8")
    years = [re.search(rf"^#define TOLVIK_ALMANAC_{end}_YEAR (\d+)$", text, re.M).group(1) for end in ("FIRST", "LAST")]
    return "-".join(years)


def entries(dist, version, date):
    """(name in the archive, bytes) of every file, in the archive's order.
    Each module lies in the folder of its range, none at the top, so that a
    script writer chooses by the years the folder's name gives; dist keeps
    the build's layout (the wide modules in wide/)."""
    modules = []
    for almanac, built in (("lunarmonths_wide.h", "wide"), ("lunarmonths.h", "")):
        for module in ("tolvik.dll", "tolvik64.dll"):
            modules.append((f"{range_folder(almanac)}/{module}", source(os.path.join(dist, built, module))))
        # The Linux modules, in a folder for each CPU, named as `uname -m`
        # names it (armhf: 32-bit arm).
        for cpu in LINUX_CPUS:
            modules.append((f"{range_folder(almanac)}/linux/{cpu}/libtolvik.so",
                            source(os.path.join(dist, "linux", cpu, built, "libtolvik.so"))))
    return [
        *modules,
        ("linux/tolvik.as", source("release/tolvik.as")),  # as a Linux user includes it: UTF-8, LF
        ("tolvik.as", source(os.path.join(dist, "tolvik.as"))),  # as the build writes it for the host
        *((name, for_the_host(source(f"release/{name}"), version, date)) for name in RELEASE_TEXTS),
        ("LICENSE", for_the_host(source("LICENSE"), version, date)),
        ("samples/hsp3-sample.hsp", for_the_host(source("release/samples/hsp3-sample.hsp"), version, date)),
        ("samples/hsp2-sample.as", for_the_host(source("release/samples/hsp2-sample.as"), version, date)),
    ]


def main():
    if not (len(sys.argv) == 3 or (len(sys.argv) == 4 and sys.argv[1] == "--for-host")):
        sys.exit("usage: package.py DIST-DIR OUTPUT-DIR | --texts OUTPUT-DIR | --for-host SOURCE OUTPUT")
    version, date = release_macros()
    if sys.argv[1] == "--for-host":
        with open(sys.argv[2], "rb") as f, open(sys.argv[3], "wb") as out:
            out.write(for_the_host(f.read(), version, date))
        return
    if sys.argv[1] == "--texts":
        for name in RELEASE_TEXTS:
            with open(os.path.join(sys.argv[2], name), "wb") as f:
                f.write(for_the_host(source(f"release/{name}"), version, date))
        return
    dist, out = sys.argv[1], sys.argv[2]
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
