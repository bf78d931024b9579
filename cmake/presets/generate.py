#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
"""generate.py [--check]: write the presets and the platforms table from targets.toml.

targets.toml, beside this file, says what it holds: each target's
configure, build, test and workflow presets, in the presets file of its
section, CMakePresets.json's list of those files, and docs/platforms.md's
table of targets, between its two marks.  The configure preset's
"vendor" field, which .ci/presets reads, carries the target's "ci" and
"suites" and its Debian packages: its toolchain file's set(QUV_PACKAGES
...), then its section's, then its own.

With --check, nothing is written: it fails, showing the difference,
while a committed file is not what it would write, or while a test
preset does not fail on finding no test (noTestsAction "error", its own
or inherited; the lint.presets test).
"""
import difflib
import json
import pathlib
import re
import sys

sys.dont_write_bytecode = True
import read_presets  # noqa: E402  (beside this file)

try:
    import tomllib
except ModuleNotFoundError:
    sys.exit("generate.py: targets.toml is read by tomllib, which came in Python 3.11")

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
TOOLCHAINS = HERE.parent / "toolchains"
PAGE = ROOT / "docs" / "platforms.md"
HEADER = {"version": 6, "cmakeMinimumRequired": {"major": 3, "minor": 25, "patch": 0}}
SECTION_KEYS = {"hidden", "cache", "ci", "suites", "packages", "row"}
TARGET_KEYS = {"display", "toolchain", "cache", "ci", "suites", "packages", "build", "test", "tests", "row"}
COLUMNS = [("preset", None), ("target", "target"), ("how it is tested", "tested"), ("on Debian", "releases"),
           ("Debian packages", "debian"), ("what it shows", "shows")]
# The Debian suites that a job's root may be, by the release's name on
# the page, in the page's order.
RELEASES = {"bookworm": "12", "trixie": "13", "sid": "unstable"}
DEFAULT_SUITES = read_presets.DEFAULT_SUITES
BEGIN = "<!-- The table is made from cmake/presets/targets.toml by cmake/presets/generate.py: edit it there. -->"
END = "<!-- The end of the table made from cmake/presets/targets.toml. -->"


def fail(message):
    sys.exit(f"targets.toml: {message}")


def read_table():
    """{file: (its settings, {preset: target})}, in the order of targets.toml."""
    with open(HERE / "targets.toml", "rb") as file:
        try:
            table = tomllib.load(file)
        except tomllib.TOMLDecodeError as error:
            fail(str(error))
    sections, seen = {}, set()
    for name, section in table.items():
        settings = {key: value for key, value in section.items() if key in SECTION_KEYS}
        targets = {key: value for key, value in section.items() if key not in SECTION_KEYS}
        if "cache" in settings and "hidden" not in settings:
            fail(f"[{name}] has cache variables but no hidden preset to hold them")
        for preset, target in targets.items():
            if preset in seen or preset == settings.get("hidden"):
                fail(f"[{name}.{preset}]: a second preset named {preset}")
            seen.add(preset)
            if not isinstance(target, dict):
                fail(f"[{name}] has {preset} = ..., which is neither a target nor one of {sorted(SECTION_KEYS)}")
            unknown = set(target) - TARGET_KEYS
            if unknown:
                fail(f"[{name}.{preset}]: unknown {sorted(unknown)}")
            for key in ("display", "row"):
                if key not in target:
                    fail(f"[{name}.{preset}] has no {key} (row = false for a preset that is no platform of its own)")
            suites = target.get("suites", settings.get("suites", []))
            if not isinstance(suites, list) or not all(suite in RELEASES for suite in suites):
                fail(f"[{name}.{preset}]: suites is a list of {sorted(RELEASES)}")
            row = target["row"]
            rows = row if isinstance(row, list) else [row]
            if not rows or not (row is False or isinstance(row, str) or all(isinstance(one, dict) for one in rows)):
                fail(f"[{name}.{preset}]: row is a table, a list of them, the name of a target or false")
        sections[name] = (settings, targets)
    return sections


def toolchain(word):
    """The preset's toolchainFile and the Debian packages that the file names."""
    if "/" in word:
        return word, []
    path = TOOLCHAINS / f"{word}.cmake"
    if not path.is_file():
        fail(f"toolchain = {json.dumps(word)}, but there is no cmake/toolchains/{word}.cmake")
    found = re.search(r"^set\(QUV_PACKAGES ([^)]*)\)", path.read_text(), re.MULTILINE)
    return "${sourceDir}/cmake/toolchains/" + path.name, found.group(1).split() if found else []


def packages(settings, target):
    """The Debian packages of a target's job: its toolchain's, its section's, its own."""
    own = toolchain(target["toolchain"])[1] if "toolchain" in target else []
    return own + settings.get("packages", []) + target.get("packages", [])


def configure(settings, name, target):
    """A target's configure preset."""
    preset = {"name": name, "inherits": settings.get("hidden", "base"), "displayName": target["display"]}
    if "toolchain" in target:
        preset["toolchainFile"] = toolchain(target["toolchain"])[0]
    if target.get("cache"):
        preset["cacheVariables"] = target["cache"]
    fields = {key: target.get(key, settings.get(key)) for key in ("ci", "suites")}
    fields = {key: value for key, value in fields.items() if value is not None}
    if "ci" in fields:
        fields.setdefault("suites", DEFAULT_SUITES)
    jobs = packages(settings, target)
    if fields or jobs:
        preset["vendor"] = {"quv": fields | {"packages": jobs}}
    return preset


def presets(settings, targets):
    """The presets file of one section, as an object."""
    configures, builds, tests, more_tests, workflows = [], [], [], [], []
    if "hidden" in settings:
        hidden = {"name": settings["hidden"], "hidden": True, "inherits": "base"}
        configures.append(hidden | ({"cacheVariables": settings["cache"]} if settings.get("cache") else {}))
    for name, target in targets.items():
        configures.append(configure(settings, name, target))
        builds.append({"name": name, "configurePreset": name} | target.get("build", {}))
        tests.append({"name": name, "configurePreset": name, "inherits": "base"} | target.get("test", {}))
        for more in target.get("tests", []):
            more_tests.append({"name": more["name"], "configurePreset": name, "inherits": "base"} | more)
        workflows.append({"name": name, "steps": [{"type": step, "name": name} for step in ("configure", "build", "test")]})
    return HEADER | {"include": ["base.json"], "configurePresets": configures, "buildPresets": builds,
                     "testPresets": tests + more_tests, "workflowPresets": workflows}


def text(data):
    """JSON with one line for each preset."""
    members = []
    for key, value in data.items():
        if isinstance(value, list) and value and isinstance(value[0], dict):
            items = ",\n".join(f"    {json.dumps(item)}" for item in value)
            members.append(f"  {json.dumps(key)}: [\n{items}\n  ]")
        else:
            members.append(f"  {json.dumps(key)}: {json.dumps(value)}")
    return "{\n" + ",\n".join(members) + "\n}\n"


def releases(targets):
    """The page's cell of the Debian releases that CI tests the targets on.

    targets is {name: (settings, target)}, the presets of one row: "12,
    13", or, where they differ, "`dev`: 12, 13; the others: 13".
    """
    cells = {}
    for name, (settings, target) in targets.items():
        named = target.get("suites", settings.get("suites", DEFAULT_SUITES))
        if not target.get("ci", settings.get("ci")):
            continue
        cell = ", ".join(release for suite, release in RELEASES.items() if suite in named)
        cells.setdefault(cell, []).append(name)
    if len(cells) <= 1:
        return next(iter(cells), "not in CI")
    most = max(cells, key=lambda cell: len(cells[cell]))
    return "; ".join([", ".join(f"`{name}`" for name in names) + f": {cell}" for cell, names in cells.items() if cell != most]
                     + [f"the others: {most}"])


def rows(sections):
    """The lines of docs/platforms.md's table of targets."""
    everything = {name: (settings, target) for settings, targets in sections.values() for name, target in targets.items()}
    sharing = {}
    for name, (_, target) in everything.items():
        if isinstance(target["row"], str):
            owner = everything.get(target["row"], (None, {}))[1].get("row")
            if not isinstance(owner, dict):
                fail(f"{name} shares the row of {target['row']}, which has no row of its own")
            sharing.setdefault(target["row"], []).append(name)
    lines = ["| " + " | ".join(title for title, _ in COLUMNS) + " |", "|" + "---|" * len(COLUMNS)]
    for name, (settings, target) in everything.items():
        row = target["row"]
        if row is False or isinstance(row, str):
            continue
        names = [name] + sharing.get(name, [])
        defaults = {"debian": ", ".join(dict.fromkeys(p for n in names for p in packages(*everything[n]))),
                    "releases": releases({n: everything[n] for n in names})}
        if "toolchain" in target and "/" not in target["toolchain"]:
            defaults["target"] = target["toolchain"]
        defaults |= settings.get("row", {})
        for one in [row] if isinstance(row, dict) else row:
            cells = defaults | one
            if isinstance(row, dict):
                cells["preset"] = ", ".join(f"`{n}`" for n in names)
            elif "label" in one:
                cells["preset"] = f"`{name}`: {one['label']}"
            else:
                fail(f"{name}: each of its rows needs a label")
            missing = [key for _, key in COLUMNS[1:] if not cells.get(key)]
            if missing:
                fail(f"{name}: its row of docs/platforms.md has no {', '.join(missing)}")
            lines.append("| " + " | ".join([cells["preset"]] + [cells[key] for _, key in COLUMNS[1:]]) + " |")
    return lines


def page(sections):
    """docs/platforms.md, with the table of targets between its marks."""
    have = PAGE.read_text().splitlines(True)
    marks = [i for i, line in enumerate(have) if line.rstrip("\n") in (BEGIN, END)]
    if len(marks) != 2 or have[marks[0]].rstrip("\n") != BEGIN:
        sys.exit(f"docs/platforms.md: the table of targets is not between the lines\n{BEGIN}\n{END}")
    table = ["\n"] + [line + "\n" for line in rows(sections)] + ["\n"]
    return "".join(have[: marks[0] + 1] + table + have[marks[1] :])


def silent_test_presets():
    """The test presets whose ctest passes on finding no test."""
    found = read_presets.read(ROOT / "CMakePresets.json")["testPresets"]
    return [name for name, preset in found.items()
            if not preset.get("hidden") and read_presets.inherited(found, name, "execution", "noTestsAction") != "error"]


def main():
    check = sys.argv[1:] == ["--check"]
    if sys.argv[1:] not in ([], ["--check"]):
        print("usage: generate.py [--check]", file=sys.stderr)
        return 2
    sections = read_table()
    wanted = {ROOT / "CMakePresets.json": text(HEADER | {"include": [f"cmake/presets/{name}.json" for name in sections]})}
    for name, (settings, targets) in sections.items():
        wanted[HERE / f"{name}.json"] = text(presets(settings, targets))
    wanted[PAGE] = page(sections)
    stale = False
    for path in sorted(set(HERE.glob("*.json")) - set(wanted) - {HERE / "base.json"}):
        stale = True
        print(f"cmake/presets/{path.name} is no section of targets.toml: remove it, or give it a section")
    for path, content in wanted.items():
        have = path.read_text() if path.exists() else ""
        if have == content:
            continue
        where = path.relative_to(ROOT).as_posix()
        if check:
            stale = True
            diff = difflib.unified_diff(have.splitlines(True), content.splitlines(True), where, f"{where} from targets.toml")
            sys.stdout.writelines(diff)
        else:
            path.write_text(content)
            print(f"wrote {where}")
    if stale:
        print("the files are not those of cmake/presets/targets.toml: python3 cmake/presets/generate.py writes them")
    silent = silent_test_presets() if check else []
    for name in silent:
        print(f"test preset {name} passes on finding no test: give it, or a base, \"noTestsAction\": \"error\"")
    return 1 if stale or silent else 0


if __name__ == "__main__":
    sys.exit(main())
