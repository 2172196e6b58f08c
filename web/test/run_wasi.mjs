// Runs a WebAssembly command-line program built for wasm32-wasi under
// node, its standard output and error passed through, and exits with its
// status: node web/test/run_wasi.mjs PROGRAM.wasm [ARG]...
import { readFile } from 'node:fs/promises';
import { WASI } from 'node:wasi';

const [program, ...args] = process.argv.slice(2);
const wasi = new WASI({ version: 'preview1', args: [program, ...args], env: {}, returnOnExit: true });
const module = await WebAssembly.compile(await readFile(program));
const instance = await WebAssembly.instantiate(module, wasi.getImportObject());
process.exitCode = wasi.start(instance);
