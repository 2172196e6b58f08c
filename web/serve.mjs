// Serves a folder of static files on 127.0.0.1, for trying the page as a
// web host would serve it, and for its tests:
//   node web/serve.mjs build-web/site [PORT]
// PORT is 8080 unless given; 0 takes a free port; the address is printed
// either way.
import { createServer } from 'node:http';
import { open, realpath } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

// The file under `root` that the request names, or null. Only plain names
// below root are served: no "..", no hidden files, and no link that leads
// out of it.
async function fileFor(root, url) {
  let name;
  try {
    name = decodeURIComponent(new URL(url, 'http://localhost').pathname);
  } catch {
    return null;
  }
  if (name.endsWith('/')) name += 'index.html';
  const parts = name.split('/').filter((part) => part !== '');
  if (parts.some((part) => part.startsWith('.') || part.includes('\\') || part.includes('\0'))) return null;
  try {
    const file = await realpath(path.join(root, ...parts));
    return file.startsWith(root + path.sep) ? file : null;
  } catch {
    return null;
  }
}

export async function startServer(folder, port = 0) {
  const root = await realpath(folder);
  const server = createServer(async (request, response) => {
    const file = request.method === 'GET' || request.method === 'HEAD' ? await fileFor(root, request.url) : null;
    let handle;
    try {
      handle = file && await open(file, 'r');
      const body = handle && (await handle.stat()).isFile() ? await handle.readFile() : null;
      if (!body) {
        response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('not found\n');
        return;
      }
      response.writeHead(200, {
        'Content-Type': TYPES[path.extname(file)] ?? 'application/octet-stream',
        'Content-Length': body.length,
        'Cache-Control': 'no-cache',
        'X-Content-Type-Options': 'nosniff',
      });
      response.end(request.method === 'HEAD' ? undefined : body);
    } catch {
      if (!response.headersSent) response.writeHead(500).end();
    } finally {
      await handle?.close();
    }
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', resolve);
  });
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

if (process.argv[1] && fileURLToPath(import.meta.url) === path.resolve(process.argv[1])) {
  const [folder, port = '8080'] = process.argv.slice(2);
  if (!folder || !/^[0-9]+$/.test(port) || Number(port) > 65535) {
    console.error('usage: node web/serve.mjs FOLDER [PORT]  (PORT: 0 to 65535, 8080 unless given)');
    process.exit(2);
  }
  try {
    const { url } = await startServer(folder, Number(port));
    console.log(`marigen: serving ${folder} at ${url} (Ctrl+C stops)`);
  } catch (error) {
    // What went wrong in one line, and for a busy port what to do instead.
    const reasons = {
      EADDRINUSE: `port ${port} is taken; choose another: node web/serve.mjs ${folder} ${Number(port) === 65535 ? 8081 : Number(port) + 1}`,
      ENOENT: `${folder}: no such folder`,
    };
    console.error(`marigen: ${reasons[error.code] ?? error.message}`);
    process.exit(1);
  }
}
