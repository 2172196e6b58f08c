// What the page's tests share: where the built page and the native program
// are, the page served on 127.0.0.1, Debian's headless Chromium, and the
// native program's scenario for the same settings and seed.
import { execFileSync, spawn, spawnSync } from 'node:child_process';
import { accessSync, constants, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { after, before } from 'node:test';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { startServer } from '../serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '../..');

export const SITE = path.resolve(process.env.MARIGEN_SITE ?? path.join(repo, 'build-web/site'));
// The module on its own, as the build writes it before putting it in the page.
export const MODULE = path.resolve(process.env.MARIGEN_MODULE ?? path.join(SITE, '../marigen.wasm'));
export const NATIVE = path.resolve(process.env.MARIGEN_BINARY ?? path.join(repo, 'build/marigen'));
export const SCREENSHOTS = path.resolve(process.env.MARIGEN_SCREENSHOTS ?? path.join(repo, 'build-web/screenshots'));

export const DEFAULTS = {
  N_PLAYERS: 4, N_SPP: 3, SAME_CLASS: 1, REGION: 1, TIME: 3,
  SIZE_CARGO: 0, SIZE_WARSHIPS: 1, SIZE_ESCORT: 1, ENEMY_DIST: 1, SIZE_AID: 1,
};

function onPath(name) {
  for (const dir of (process.env.PATH ?? '').split(path.delimiter)) {
    const file = path.join(dir, name);
    try {
      accessSync(file, constants.X_OK);
      return file;
    } catch {
      // not here
    }
  }
  return null;
}

// Debian's chromium, headless, reaching for nothing on the network. Each
// launch has a fresh profile; the sandbox does not start as root.
const CHROMIUM_FLAGS = [
  '--disable-dev-shm-usage', '--disable-gpu', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync',
];
const AS_ROOT = process.getuid?.() === 0;

function chromiumPath() {
  const found = process.env.CHROMIUM ?? onPath('chromium');
  if (!found) throw new Error('no chromium on PATH (apt-get install chromium)');
  return found;
}

export async function launchBrowser() {
  return chromium.launch({
    executablePath: chromiumPath(), headless: true, chromiumSandbox: !AS_ROOT, args: CHROMIUM_FLAGS,
  });
}

export async function serveSite() {
  return startServer(SITE, 0);
}

// A page of the site served (its url) at this fragment, in a fresh browser
// context with these options, once it has started: { page, context,
// errors }, errors the page's own and its console's. The browser prefers
// English unless the options say otherwise, whatever the machine's locale.
export async function openPage(browser, url, hash = '', options = {}) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 }, locale: 'en-GB', ...options });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  await page.goto(url + hash);
  await page.waitForFunction(() => window.marigenReady !== undefined);
  return { page, context, errors };
}

// For a file of browser tests: the site served and one browser for all its
// tests, both started before the first and closed after the last; open()
// is openPage() on them, and url the site's address.
export function pageSession() {
  const session = {
    site: null,
    browser: null,
    get url() {
      return session.site.url;
    },
    open: (hash = '', options = {}) => openPage(session.browser, session.site.url, hash, options),
  };
  before(async () => {
    session.site = await serveSite();
    session.browser = await launchBrowser();
  });
  after(async () => {
    await session.browser?.close();
    session.site?.server.close();
  });
  return session;
}

// What fn(folder) returns for a fresh folder of its own, which goes
// afterwards whatever fn does; for an async fn, once its promise settles.
export function inTempFolder(fn) {
  const work = mkdtempSync(path.join(tmpdir(), 'marigen-web-'));
  const remove = () => rmSync(work, { recursive: true, force: true });
  let result;
  try {
    result = fn(work);
  } catch (error) {
    remove();
    throw error;
  }
  if (typeof result?.then === 'function') return result.finally(remove);
  remove();
  return result;
}

// The command line's options for a wish ({ light, sea }, null for any).
export const wishArgs = ({ light, sea }) => [...(light ? [`--light=${light}`] : []), ...(sea ? [`--sea=${sea}`] : [])];

// A run of the command line with a marigen.cfg of these settings, this
// seed and its further options (such as a wish): { status, error, files },
// error the first line of its message without "marigen: ", files the
// [{ fileName, bytes }] it writes.
export function nativeRun(settings, seed, options = []) {
  return inTempFolder((work) => {
    const config = path.join(work, 'marigen.cfg');
    writeFileSync(config, Object.entries(settings).map(([key, value]) => `#define ${key} ${value}\n`).join(''));
    const out = path.join(work, 'out');
    mkdirSync(out);
    const run = spawnSync(NATIVE, [`--config=${config}`, `--seed=${seed}`, `--output-dir=${out}`, ...options]);
    return {
      status: run.status,
      error: run.stderr.toString('utf8').split('\n')[0].replace(/^marigen: /, ''),
      files: readdirSync(out).map((fileName) => ({ fileName, bytes: readFileSync(path.join(out, fileName)) })),
    };
  });
}

// The scenario the command line writes for these settings and this seed,
// with its further options (such as a wish): { fileName, bytes }.
export function nativeScenario(settings, seed, options = []) {
  const run = nativeRun(settings, seed, options);
  if (run.status !== 0) throw new Error(`marigen --seed=${seed} ${options.join(' ')} failed: ${run.error}`);
  return run.files[0];
}

// What the command line makes of a share code: the scenario file, and its
// briefing and map in the host's view or the players'.
export function nativeFromCode(code, { playersView = false } = {}) {
  return inTempFolder((work) => {
    const args = [`--code=${code}`, '--summary', '--map', `--output-dir=${work}`];
    if (playersView) args.push('--players-view');
    const briefing = execFileSync(NATIVE, args).toString('utf8');
    const fileName = readdirSync(work).find((name) => name.endsWith('.sdf'));
    return {
      fileName,
      bytes: readFileSync(path.join(work, fileName)),
      briefing,
      map: readFileSync(path.join(work, fileName.replace(/\.sdf$/, '.svg'))),
    };
  });
}

// The players' cards the command line writes with --cards, for a share code
// ({ code }) or for a file of these bytes read under this name ({ fileName,
// bytes }): [{ fileName, bytes }], P1 first.
export function nativeCards({ code, fileName, bytes }) {
  return inTempFolder((work) => {
    const out = path.join(work, 'out');
    mkdirSync(out);
    if (code) {
      execFileSync(NATIVE, [`--code=${code}`, '--cards', `--output-dir=${out}`]);
    } else {
      writeFileSync(path.join(work, fileName), bytes);
      execFileSync(NATIVE, ['--read', fileName, '--cards', `--output-dir=${out}`], { cwd: work });
    }
    const numberOf = (name) => Number(/\.P(\d+)\.svg$/.exec(name)[1]);
    return readdirSync(out).filter((name) => name.endsWith('.svg')).sort((a, b) => numberOf(a) - numberOf(b))
      .map((name) => ({ fileName: name, bytes: readFileSync(path.join(out, name)) }));
  });
}

// The files `marigen --count=N` writes from a share code, with its further
// options: [{ fileName, bytes }] in the order of their seeds.
export function nativeBatch(code, count, options = []) {
  return inTempFolder((work) => {
    execFileSync(NATIVE, [`--code=${code}`, `--count=${count}`, `--output-dir=${work}`, ...options]);
    const seedOf = (name) => Number(/-(\d+)\.sdf$/.exec(name)[1]);
    return readdirSync(work).sort((a, b) => seedOf(a) - seedOf(b))
      .map((fileName) => ({ fileName, bytes: readFileSync(path.join(work, fileName)) }));
  });
}

// What `marigen --read NAME` prints for a file of these bytes in the
// working folder: { status, stdout, stderr }.
export function nativeRead(fileName, bytes, { playersView = false } = {}) {
  return inTempFolder((work) => {
    writeFileSync(path.join(work, fileName), bytes);
    const args = ['--read', fileName, ...(playersView ? ['--players-view'] : [])];
    const run = spawnSync(NATIVE, args, { cwd: work, encoding: 'utf8' });
    return { status: run.status, stdout: run.stdout, stderr: run.stderr };
  });
}

// Bytes that are no scenario, each with a different fault for the reader.
export function brokenFiles(generated) {
  const text = generated.toString('latin1');
  return [
    { what: 'an empty file', name: 'empty.sdf', bytes: Buffer.alloc(0) },
    { what: 'a section twice', name: 'twice.sdf', bytes: Buffer.from('[SCENARIO]\r\nDate = 19410823\r\n[SCENARIO]\r\n') },
    { what: 'a damaged line in a generated file', name: 'damaged.sdf', bytes: Buffer.from(text.replace(/\nOrientation = [^\r]*/, '\nOrientation = north'), 'latin1') },
    { what: 'a picture, not a scenario', name: 'picture.sdf', bytes: Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13]) },
  ];
}

// The names of the ships on side 2 of a scenario file: the enemy of the
// players, who are on side 1 in every file marigen writes.
export function enemyNames(bytes) {
  const groupSide = new Map();
  const names = [];
  let section = '';
  let fields = {};
  const close = () => {
    const group = /^GROUP(\d+)$/.exec(section);
    if (group && fields.Side) groupSide.set(group[1], fields.Side);
    if (section.startsWith('UNIT') && fields.Group && groupSide.get(fields.Group.split('.')[0]) === '2') {
      names.push(fields.Name);
    }
  };
  for (const line of bytes.toString('latin1').split('\r\n')) {
    const header = /^\[(.*)\]$/.exec(line);
    if (header) {
      close();
      section = header[1];
      fields = {};
    } else {
      const equals = line.indexOf(' = ');
      if (equals > 0) fields[line.slice(0, equals)] = line.slice(equals + 3);
    }
  }
  close();
  return names;
}

// When the page at `url` had its first briefing and map in the DOM (the
// page's own window.marigenShown, milliseconds from the start of the
// navigation), for `count` loads in one tab after a first one that warms
// the browser up. Chromium is driven over its DevTools pipe with nothing
// but navigations and a read once the page has loaded, so that no test
// machinery runs in the page while it loads.
export async function measureLoads(url, count) {
  const profile = mkdtempSync(path.join(tmpdir(), 'marigen-chromium-'));
  const args = ['--headless', ...CHROMIUM_FLAGS, `--user-data-dir=${profile}`, '--remote-debugging-pipe'];
  if (AS_ROOT) args.push('--no-sandbox');
  const chromium = spawn(chromiumPath(), [...args, 'about:blank'], { stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe'] });
  const [, , , commands, replies] = chromium.stdio;
  replies.setEncoding('utf8');
  const waiting = new Map();
  let received = '';
  let next = 0;
  replies.on('data', (chunk) => {
    received += chunk;
    for (let end; (end = received.indexOf('\0')) >= 0; received = received.slice(end + 1)) {
      const reply = JSON.parse(received.slice(0, end));
      waiting.get(reply.id)?.(reply);
      waiting.delete(reply.id);
    }
  });
  const send = (method, params, sessionId) => new Promise((resolve, reject) => {
    const id = ++next;
    waiting.set(id, (reply) => (reply.error ? reject(new Error(`${method}: ${reply.error.message}`)) : resolve(reply.result)));
    commands.write(`${JSON.stringify({ id, method, params, sessionId })}\0`);
  });
  try {
    const { targetId } = await send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await send('Target.attachToTarget', { targetId, flatten: true });
    const times = [];
    for (let load = 0; load <= count; load++) {
      // Each load from a near-empty page of the same site, as a link opened
      // afresh: the time of leaving the last scenario is not the page's.
      await send('Page.navigate', { url: new URL('blank', url).href }, sessionId);
      await new Promise((resolve) => setTimeout(resolve, 100));
      await send('Page.navigate', { url: `${url}?load=${load}` }, sessionId);
      let ready;
      await new Promise((resolve) => setTimeout(resolve, 400));
      for (let tries = 0; tries < 50 && ready === undefined; tries++) {
        if (tries > 0) await new Promise((resolve) => setTimeout(resolve, 100));
        const expression = `location.search === '?load=${load}' && window.marigenReady ? window.marigenShown : undefined`;
        const { result } = await send('Runtime.evaluate', { expression, returnByValue: true }, sessionId);
        ready = result.value;
      }
      if (typeof ready?.briefing !== 'number') throw new Error(`no scenario on ${url} after 5 s`);
      if (load > 0) times.push(ready);
    }
    return times;
  } finally {
    const exited = new Promise((resolve) => (chromium.exitCode !== null ? resolve() : chromium.once('exit', resolve)));
    await Promise.race([send('Browser.close', {}), exited]).catch(() => {});
    const killer = setTimeout(() => chromium.kill('SIGKILL'), 5000);
    await exited;
    clearTimeout(killer);
    rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  }
}

// A letter of a word, as the core's tests count them: ASCII letters and
// everything from U+00C0 up but × and ÷ and the punctuation and spaces of
// U+2000 to U+206F, so that "Zerstörer" is one word.
const WORD = /[A-Za-z\u00C0-\u00D6\u00D8-\u00F6\u00F8-\u1FFF\u2070-\uFFFF]+/gu;

// Every word of two letters or more of the English catalogue, in lower
// case, from the core's English messages ({ messages } of wordsOf('en')):
// their texts and the names they go by.
export function catalogueWords({ messages }) {
  const words = new Set();
  const texts = Object.entries(messages).flatMap(([key, text]) => [key.split('\u0004').at(-1), ...[text].flat()]);
  for (const text of texts) for (const word of text.match(WORD) ?? []) if (word.length >= 2) words.add(word.toLowerCase());
  return words;
}

// The catalogue's English words that a text has outside the names given
// (ship names, file names), in the order they stand.
export function englishWordsIn(text, catalogue, names = []) {
  let rest = text;
  for (const name of names.filter(Boolean)) rest = rest.split(name).join(' ');
  return (rest.match(WORD) ?? []).filter((word) => /^[A-Za-z]+$/.test(word) && catalogue.has(word.toLowerCase()));
}
