// The server a newcomer starts to try the page: what it says, in one line,
// when it cannot serve.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import path from 'node:path';
import test from 'node:test';
import { fileURLToPath } from 'node:url';
import { startServer } from '../serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const SERVE = path.join(here, '../serve.mjs');

test('a busy port, a missing folder and a bad port are one line each', async () => {
  const { server, url } = await startServer(here, 0);
  const port = Number(new URL(url).port);
  try {
    const cases = [
      { args: [here, String(port)], status: 1,
        line: `marigen: port ${port} is taken; choose another: node web/serve.mjs ${here} ${port + 1}` },
      { args: [path.join(here, 'no-such-folder'), '0'], status: 1,
        line: `marigen: ${path.join(here, 'no-such-folder')}: no such folder` },
      { args: [here, 'eighty'], status: 2,
        line: 'usage: node web/serve.mjs FOLDER [PORT]  (PORT: 0 to 65535, 8080 unless given)' },
    ];
    for (const { args, status, line } of cases) {
      const run = spawnSync(process.execPath, [SERVE, ...args], { encoding: 'utf8', timeout: 10_000 });
      assert.equal(run.status, status, args.join(' '));
      assert.equal(run.stderr, `${line}\n`);
      assert.equal(run.stdout, '');
    }
  } finally {
    server.close();
  }
});
