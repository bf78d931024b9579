#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
"""generate.py [--check]: write the cross targets' presets from targets.txt.

Each line of targets.txt, beside this file, is one target: its configure,
build, test and workflow presets, in the presets file of its section.
The configure preset's "vendor" field, which .ci/presets reads, names
the Debian packages of the target's toolchain file (its
set(QUV_PACKAGES ...)) and those the line adds.

With --check, nothing is written: it fails, showing the difference,
while a committed file is not what it would write, or while a test
preset of any presets file here does not fail on finding no test
(noTestsAction "error", its own or inherited; the lint.presets test).
"""
import difflib
import json
import pathlib
import re
import shlex
import sys

HERE = pathlib.Path(__file__).resolve().parent
TOOLCHAINS = HERE.parent / "toolchains"
HEADER = {"version": 6, "cmakeMinimumRequired": {"major": 3, "minor": 25, "patch": 0}, "include": ["base.json"]}


def settings(words, where):
    """The cache variables and the vendor fields of NAME=value words."""
    cache, vendor = {}, {}
    for word in words:
        name, equals, value = word.partition("=")
        if not equals:
            sys.exit(f"{where}: {word!r} is not NAME=value")
        if name == "ci":
            vendor["ci"] = True if value == "true" else value
        elif name == "packages":
            vendor["packages"] = value.split(",")
        else:
            cache[name] = value
    return cache, vendor


def toolchain(word, where):
    """The preset's toolchainFile and the Debian packages that the file names."""
    if "/" in word:
        return word, []
    path = TOOLCHAINS / f"{word}.cmake"
    if not path.is_file():
        sys.exit(f"{where}: there is no cmake/toolchains/{word}.cmake")
    found = re.search(r"^set\(QUV_PACKAGES ([^)]*)\)", path.read_text(), re.MULTILINE)
    return "${sourceDir}/cmake/toolchains/" + path.name, found.group(1).split() if found else []


def read_table():
    """{file: {hidden preset, its settings, the targets}} in the order of targets.txt."""
    files = {}
    current = None
    table = HERE / "targets.txt"
    for number, line in enumerate(table.read_text().splitlines(), 1):
        where = f"{table.name}:{number}"
        words = shlex.split(line, comments=True)
        if not words:
            continue
        if words[0].startswith("["):
            section = shlex.split(line[1 : line.index("]")])
            if len(section) != 2:
                sys.exit(f"{where}: a section is [<file> <hidden preset>]")
            rest = line[line.index("]") + 1 :]
            current = {"hidden": section[1], "settings": settings(rest.split(), where), "targets": []}
            files[section[0]] = current
        elif current is None or len(words) < 3:
            sys.exit(f"{where}: a target is <preset> <toolchain> \"<display name>\" <setting>... after a [section]")
        else:
            current["targets"].append((words[0], words[1], words[2], words[3:], where))
    return files


def presets(section):
    """The presets file of one section, as an object."""
    hidden_cache, hidden_vendor = section["settings"]
    configure = [{"name": section["hidden"], "hidden": True, "inherits": "base", "cacheVariables": hidden_cache}]
    names = []
    for name, file, display, words, where in section["targets"]:
        cache, vendor = settings(words, where)
        toolchain_file, packages = toolchain(file, where)
        preset = {"name": name, "inherits": section["hidden"], "displayName": display, "toolchainFile": toolchain_file}
        if cache:
            preset["cacheVariables"] = cache
        packages += hidden_vendor.get("packages", []) + vendor.get("packages", [])
        preset["vendor"] = {"quv": {"ci": vendor.get("ci", hidden_vendor.get("ci", True)), "packages": packages}}
        configure.append(preset)
        names.append(name)
    steps = ("configure", "build", "test")
    return HEADER | {
        "configurePresets": configure,
        "buildPresets": [{"name": n, "configurePreset": n} for n in names],
        "testPresets": [{"name": n, "configurePreset": n, "inherits": "base"} for n in names],
        "workflowPresets": [{"name": n, "steps": [{"type": s, "name": n} for s in steps]} for n in names],
    }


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


def silent_test_presets():
    """The test presets of every file here whose ctest passes on finding no test."""
    found = {}
    for path in sorted(HERE.glob("*.json")):
        for preset in json.loads(path.read_text()).get("testPresets", []):
            found[preset["name"]] = (path.name, preset)

    def action(name, seen=()):
        if name not in found or name in seen:
            return None
        preset = found[name][1]
        own = preset.get("execution", {}).get("noTestsAction")
        if own:
            return own
        parents = preset.get("inherits", [])
        for parent in [parents] if isinstance(parents, str) else parents:
            inherited = action(parent, seen + (name,))
            if inherited:
                return inherited
        return None

    return [f"{file}: {name}" for name, (file, _) in found.items() if action(name) != "error"]


def main():
    check = sys.argv[1:] == ["--check"]
    if sys.argv[1:] not in ([], ["--check"]):
        print("usage: generate.py [--check]", file=sys.stderr)
        return 2
    stale = False
    for name, section in read_table().items():
        path = HERE / name
        wanted = text(presets(section))
        have = path.read_text() if path.exists() else ""
        if have == wanted:
            continue
        if check:
            stale = True
            diff = difflib.unified_diff(have.splitlines(True), wanted.splitlines(True), name, f"{name} from targets.txt")
            sys.stdout.writelines(diff)
        else:
            path.write_text(wanted)
            print(f"wrote cmake/presets/{name}")
    if stale:
        print("the presets are not those of targets.txt: python3 cmake/presets/generate.py writes them")
    silent = silent_test_presets() if check else []
    for where in silent:
        print(f"{where}: the test preset passes on finding no test: give it, or a base, \"noTestsAction\": \"error\"")
    return 1 if stale or silent else 0


if __name__ == "__main__":
    sys.exit(main())
