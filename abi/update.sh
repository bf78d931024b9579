#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# Write both ABI baselines anew from fresh builds: abi/lp64.abi from the
# dev preset on a 64-bit host (x86-64), abi/ilp32.abi from the i686
# cross preset (g++-i686-linux-gnu and qemu-user).  Each build writes the
# baseline of its data model (tests/abi/abi.cmake picks it).  Only for a
# change that is meant to change the ABI; see docs/abi.md.
set -eu
cd "$(dirname "$0")/.."
for preset in dev i686; do
	cmake --preset "$preset"
	cmake --build --preset "$preset" --target abi-baseline
done
