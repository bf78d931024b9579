#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# Write every ABI baseline anew from fresh builds: this host's processor
# from the dev preset, and each Linux cross preset's (the lines of
# cmake/presets/targets.txt under [linux-cross.json ...]) from that
# preset; each build writes abi/<processor>.abi (tests/abi/abi.cmake
# names it).  Only for a change that is meant to change the ABI; see
# docs/abi.md.
set -eu
cd "$(dirname "$0")/.."
cross=$(awk '/^\[/ { on = $1 == "[linux-cross.json" } on && !/^(\[|#|$)/ { print $1 }' cmake/presets/targets.txt)
for preset in dev $cross; do
	cmake --preset "$preset"
	cmake --build --preset "$preset" --target abi-baseline
done
