#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# Write the ABI baselines anew from fresh builds: x86-64 from the dev
# preset, 32-bit PowerPC from ppc32.  Only for a change that is meant to
# change the ABI; see docs/abi.md.
set -eu
cd "$(dirname "$0")/.."
for preset in dev ppc32; do
	cmake --preset "$preset"
	cmake --build --preset "$preset" --target abi-baseline
done
