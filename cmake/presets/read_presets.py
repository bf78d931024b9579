# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
"""The one reader of CMake presets files, for .ci/presets and generate.py.

read(path) gives every preset of a presets file and of the files it
includes, by kind ("configurePresets", "testPresets"...) and name, in the
order that CMake reads them: an included file's before the includer's.
A preset's inherited fields are then found as CMake finds them: its own
first, then each preset that it inherits from, in the order it names
them, with theirs.  Python 3.9 and later (Debian 11's): CI's machine
runs it with its own python3.
"""
import json
import pathlib

# The Debian suites of the CI jobs of a preset that names none: today's
# stable.  generate.py writes them into the presets, and .ci/run runs the
# builds that no preset describes there.
DEFAULT_SUITES = ["trixie"]

KINDS = ("configurePresets", "buildPresets", "testPresets", "packagePresets", "workflowPresets")


def read(path):
    """{kind: {name: preset}} of the presets file at path and its includes."""
    found = {kind: {} for kind in KINDS}
    _read(pathlib.Path(path).resolve(), set(), found)
    return found


def _read(path, seen, found):
    if path in seen:
        return
    seen.add(path)
    data = json.loads(path.read_text())
    for included in data.get("include", []):
        _read((path.parent / included).resolve(), seen, found)
    for kind in KINDS:
        for preset in data.get(kind, []):
            if preset["name"] in found[kind]:
                raise ValueError(f"{path.name}: {kind}: {preset['name']} is defined twice")
            found[kind][preset["name"]] = preset


def parents(preset):
    """The names that a preset inherits from, in its order."""
    names = preset.get("inherits", [])
    return [names] if isinstance(names, str) else list(names)


def lineage(presets, name, seen=()):
    """The preset called name, then those it inherits from, in CMake's order."""
    if name in seen:
        raise ValueError(f"{name} inherits from itself")
    if name not in presets:
        raise ValueError(f"{seen[-1] if seen else name} inherits from {name}, which no file defines")
    yield presets[name]
    for parent in parents(presets[name]):
        yield from lineage(presets, parent, seen + (name,))


def inherited(presets, name, *keys):
    """The value at keys ("execution", "noTestsAction"...) that the preset has or inherits, or None."""
    for preset in lineage(presets, name):
        value = preset
        for key in keys:
            value = value.get(key) if isinstance(value, dict) else None
        if value is not None:
            return value
    return None


def vendor(presets, name):
    """quv's vendor field of a configure preset, merged along "inherits".

    CMake leaves a vendor field to its vendor: ours takes each key from
    the preset or the first it inherits from that has it, and the
    packages of all of them, the inherited ones first.
    """
    own = dict(presets[name].get("vendor", {}).get("quv", {}))
    packages = []
    for parent in parents(presets[name]):
        fields = vendor(presets, parent)
        packages += fields.get("packages", [])
        for key, value in fields.items():
            own.setdefault(key, value)
    own["packages"] = packages + presets[name].get("vendor", {}).get("quv", {}).get("packages", [])
    return own
