// SPDX-FileCopyrightText: 2026 The quv developers
// SPDX-License-Identifier: MIT
// node wasi-run.mjs PROGRAM.wasm [ARG...]: run a WASI (preview 1) program
// under node, with the arguments and environment it is given and the
// file system from /, and exit with its status.
import { readFile } from 'node:fs/promises';
import { argv, env, exit } from 'node:process';
import { WASI } from 'node:wasi';

const wasi = new WASI({ version: 'preview1', args: argv.slice(2), env, preopens: { '/': '/' }, returnOnExit: true });
const module = await WebAssembly.compile(await readFile(argv[2]));
// The import object written out: node 18 has no wasi.getImportObject().
const instance = await WebAssembly.instantiate(module, { wasi_snapshot_preview1: wasi.wasiImport });
exit(wasi.start(instance));
