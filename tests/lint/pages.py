# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
"""pages.py CHECK SOURCE: the pages say what the tree has.

  names    every QUV_ name that a page gives (the pages that
           tests/blocks.sh lists, and the manual pages) stands in a file
           of the tree that is not a page or the changelog; aside are
           autoconf's QUV_CFLAGS and QUV_LIBS, which
           PKG_CHECK_MODULES([QUV], ...) makes, and the symbol version
           nodes (QUV_1.0)
  options  docs/building.md's options table names CMake's two that the
           root CMakeLists.txt sets, then every option and cache variable
           of cmake/QuvOptions.cmake, in its order, each with its
           default: ON, OFF, "top level", "as `QUV_LINT`", "empty" for
           "", or the value
  ctest    every ctest command on a page either runs a test preset
           (whose noTestsAction decides) or says --no-tests=error, so
           that it fails on finding no test
"""
import pathlib
import re
import subprocess
import sys

NAME = re.compile(r"QUV_[A-Za-z0-9_]*")


def pages(source):
    """The pages, as tests/blocks.sh knows them, and the manual pages."""
    listed = subprocess.run(["sh", str(source / "tests/blocks.sh"), "pages", str(source)], check=True,
                            capture_output=True, text=True).stdout.split()
    if not listed:
        sys.exit("FAIL: tests/blocks.sh lists no page")
    return [source / page for page in listed] + sorted(source.glob("man/*.3"))


def names(source):
    given = {}
    for page in pages(source):
        for number, line in enumerate(page.read_text().splitlines(), 1):
            if page.suffix == ".3" and line.startswith(".TH "):
                continue  # the manual page's title, its name in capitals
            for name in NAME.findall(line):
                if name in ("QUV_CFLAGS", "QUV_LIBS") or re.match(r"QUV_[0-9]", name):
                    continue
                given.setdefault(name, f"{page.relative_to(source)}:{number}")
    if not given:
        return ["the pages give no QUV_ name at all: not the pages of this tree?"]
    # The tree's files, as packaging/source-files.sh lists them (build
    # trees and .git left out).
    files = subprocess.run(["sh", str(source / "packaging/source-files.sh"), str(source)], check=True,
                           capture_output=True, text=True).stdout.split("\n")
    skip = {str(page.relative_to(source)) for page in pages(source)} | {"CHANGELOG.md", "tests/lint/pages.py"}
    known = set()
    for file in files:
        path = source / file
        if file and file not in skip and path.is_file() and not path.is_symlink():
            known.update(NAME.findall(path.read_text(errors="replace")))
    return [f"{where}: {name} is named, and no file of the tree has it" for name, where in given.items()
            if name not in known]


def options(source):
    page = (source / "docs/building.md").read_text()
    table = re.search(r"^## Options\n(.*?)(?=^## )", page, re.S | re.M)
    if not table:
        return ["docs/building.md has no '## Options' section"]
    rows = re.findall(r"^\| `([A-Za-z0-9_]+)` \| ([^|]*) \|", table.group(1), re.M)
    text = (source / "cmake/QuvOptions.cmake").read_text()
    declared = []
    for match in re.finditer(r'^\s*option\((\w+)\s+"[^"]*"\s+(\S+?)\s*\)|^\s*set\((\w+)\s+("[^"]*"|[^\s"]+)\s+CACHE\s', text,
                             re.M):
        if match.group(1):
            default = {"ON": "ON", "OFF": "OFF", "${quv_top_level}": "top level", "${QUV_LINT}": "as `QUV_LINT`"}.get(match.group(2))
            declared.append((match.group(1), default or f"`{match.group(2)}`"))
        else:
            value = match.group(4).strip('"')
            declared.append((match.group(3), f"`{value}`" if value else "empty"))
    problems = []
    if not declared:
        return ["cmake/QuvOptions.cmake declares no option or cache variable"]
    root = (source / "CMakeLists.txt").read_text()
    own = [(name, None) for name in ("CMAKE_BUILD_TYPE", "BUILD_SHARED_LIBS")]
    for name, _ in own:
        if name not in root:
            problems.append(f"CMakeLists.txt does not set {name}'s default, which the table gives")
    want = own + declared
    have = [name for name, _ in rows]
    if have != [name for name, _ in want]:
        problems.append("docs/building.md's options table lists\n  " + " ".join(have) +
                        "\nwhere CMake's two and cmake/QuvOptions.cmake give, in this order,\n  " +
                        " ".join(name for name, _ in want))
    defaults = dict(rows)
    for name, default in declared:
        if name in defaults and not defaults[name].strip().startswith(default):
            problems.append(f"docs/building.md gives {name} the default '{defaults[name].strip()}'; "
                            f"cmake/QuvOptions.cmake, {default}")
    return problems


def ctest(source):
    problems = []
    for page in pages(source):
        for number, line in enumerate(page.read_text().splitlines(), 1):
            for match in re.finditer(r"(?<![\w./-])ctest[ \t]+(-[^`;&|\n]*)", line):
                words = match.group(1).split()
                if "--preset" not in words and not any(w.startswith("--preset=") for w in words) and \
                        "--no-tests=error" not in words:
                    problems.append(f"{page.relative_to(source)}:{number}: 'ctest {match.group(1).strip()}' "
                                    "runs no preset and passes on finding no test: add --no-tests=error")
    return problems


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("names", "options", "ctest"):
        sys.exit("usage: pages.py names|options|ctest SOURCE")
    source = pathlib.Path(sys.argv[2])
    problems = globals()[sys.argv[1]](source)
    for problem in problems:
        print(f"FAIL: {problem}", file=sys.stderr)
    if not problems:
        print(f"{sys.argv[1]}: the pages agree with the tree")
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
