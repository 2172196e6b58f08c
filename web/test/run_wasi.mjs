// Runs a WebAssembly command-line program built for wasm32-wasi under
// node, its standard output and error passed through, and exits with its
// status: node web/test/run_wasi.mjs PROGRAM.wasm [ARG]...
// The imports are named by hand: node 18, Debian 12's, has no
// getImportObject, and node 20 and later accept them this way too.
import { readFile } from 'node:fs/promises';
import { WASI } from 'node:wasi';

const [program, ...args] = process.argv.slice(2);
const wasi = new WASI({ version: 'preview1', args: [program, ...args], env: {}, returnOnExit: true });
const module = await WebAssembly.compile(await readFile(program));
const instance = await WebAssembly.instantiate(module, { wasi_snapshot_preview1: wasi.wasiImport });
process.exitCode = wasi.start(instance);
