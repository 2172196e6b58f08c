// The page: the form, the scenario it makes, its downloads and its share
// link. All scenario text comes from the core and goes into the page as
// text (textContent, attribute values), as the core's own SVG document, or
// as a blob: never as markup put together here.
import { loadCore, SETTING_KEYS } from './core.js';

const $ = (id) => document.getElementById(id);

// The module's bytes, from the data block the build puts inside the page;
// decoded by the browser where it can, which takes a tenth of the time.
function embeddedModule() {
  const base64 = $('marigen-module').textContent;
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(base64);
  const text = atob(base64);
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
  return bytes;
}

let core;
try {
  core = loadCore(embeddedModule());
} catch (error) {
  $('status').textContent = `marigen could not start in this page (${error.message}).`;
  throw error;
}

const SVG = 'http://www.w3.org/2000/svg';
const form = $('settings');
const seedField = $('seed');
const codeField = $('code');
const viewSwitch = $('players-view');
const result = $('result');
const utf8 = new TextDecoder();

// The scenario on show, its map in the chosen view, and the blob:
// addresses of its downloads by link.
let shown = null;
let map = null;
const blobUrls = new Map();
let linking = 0;

function readForm() {
  return Object.fromEntries(SETTING_KEYS.map((key) => [key, Number($(key).value)]));
}

function writeForm(settings) {
  for (const key of SETTING_KEYS) $(key).value = String(settings[key]);
}

// A message next to its field, which is marked invalid and described by it;
// no message clears both.
function setMessage(field, message, text) {
  message.textContent = text ?? '';
  message.hidden = !text;
  if (text) field.setAttribute('aria-invalid', 'true');
  else field.removeAttribute('aria-invalid');
}

function say(text) {
  $('status').textContent = text;
}

function setLink(id, bytes, type, fileName) {
  const anchor = $(id);
  if (blobUrls.has(id)) URL.revokeObjectURL(blobUrls.get(id));
  const url = URL.createObjectURL(new Blob([bytes], { type }));
  blobUrls.set(id, url);
  anchor.download = fileName;
  anchor.href = url;
}

function dropLinks() {
  clearTimeout(linking);
  for (const [id, url] of blobUrls) {
    URL.revokeObjectURL(url);
    $(id).removeAttribute('href');
  }
  blobUrls.clear();
}

// Making a blob costs the browser a round trip of its own: the links are
// made right after the scenario is on screen, not before.
function makeLinks() {
  clearTimeout(linking);
  linking = setTimeout(() => {
    setLink('download-scenario', shown.scenario, 'application/octet-stream', shown.fileName);
    setLink('download-settings', shown.settingsFile, 'text/plain', 'marigen.cfg');
    setLink('download-map', map, 'image/svg+xml', shown.fileName.replace(/\.sdf$/, '.svg'));
  });
}

function hideScenario() {
  shown = null;
  result.hidden = true;
  dropLinks();
  $('map').replaceChildren();
}

function shareLink(code) {
  return `${location.origin}${location.pathname}${location.search}#${code}`;
}

// The core's SVG document, parsed as SVG and nothing else, into the page.
function showMap(bytes) {
  const chart = new DOMParser().parseFromString(utf8.decode(bytes), 'image/svg+xml');
  const root = chart.documentElement;
  const ok = root.namespaceURI === SVG && root.localName === 'svg' && !chart.querySelector('parsererror');
  $('map').replaceChildren(...(ok ? [document.importNode(root, true)] : []));
}

// When the first briefing and the first map stood in the page, in
// milliseconds from the start of the navigation: the page's timing check.
const firstShown = {};

// The briefing and the map in the view chosen; the map's download follows
// the view.
function showView(view) {
  $('briefing').textContent = view.briefing;
  firstShown.briefing ??= performance.now();
  map = view.map;
  showMap(map);
  firstShown.map ??= performance.now();
  $('map-caption').textContent = viewSwitch.checked ? "Map, players' view" : 'Map';
}

function show(scenario) {
  dropLinks();
  shown = scenario;
  writeForm(scenario.settings);
  codeField.value = scenario.code;
  setMessage(codeField, $('code-message'), null);
  $('file-name').textContent = scenario.fileName;
  $('result-code').textContent = scenario.code;
  const address = shareLink(scenario.code);
  $('share-link').href = address;
  $('share-link').textContent = address;
  history.replaceState(null, '', `#${scenario.code}`);
  showView(scenario);
  result.hidden = false;
  makeLinks();
}

// On a narrow screen the scenario is below the form: bring it into sight
// when the user asked for it.
function reveal() {
  const top = result.getBoundingClientRect().top;
  if (top > window.innerHeight * 0.8) result.scrollIntoView({ block: 'start', behavior: 'smooth' });
}

// The form's settings with the typed seed, or the clock's when none is
// typed, the way a run with or without --seed takes it.
function generateFromForm() {
  const typed = seedField.value.trim();
  let seed;
  if (typed === '') {
    seed = core.seedFromClock(new Date());
  } else {
    const parsed = core.parseSeed(typed);
    if (parsed.error) {
      setMessage(seedField, $('seed-message'), parsed.error);
      hideScenario();
      say('');
      return false;
    }
    seed = parsed.seed;
  }
  setMessage(seedField, $('seed-message'), null);
  const chosen = readForm();
  const scenario = core.generate(chosen, seed, viewSwitch.checked);
  show(scenario);
  const reconciled = SETTING_KEYS.some((key) => chosen[key] !== scenario.settings[key]);
  say(`${scenario.fileName} is ready.${reconciled ? ' The convoy and the warship group are as the rule under them says.' : ''}`);
  return true;
}

// A code typed into the field or given in the link: its battle, or the
// decoder's message and no scenario until the code is mended.
function openCode(text) {
  const decoded = core.decode(text);
  if (decoded.error) {
    setMessage(codeField, $('code-message'), decoded.error);
    hideScenario();
    say('');
    return false;
  }
  seedField.value = String(decoded.seed);
  setMessage(seedField, $('seed-message'), null);
  show(core.generate(decoded.settings, decoded.seed, viewSwitch.checked));
  say(`${shown.fileName} is ready.`);
  return true;
}

function codeInLink() {
  const fragment = location.hash.slice(1);
  try {
    return decodeURIComponent(fragment);
  } catch {
    return fragment;
  }
}

form.addEventListener('submit', (event) => {
  event.preventDefault();
  if (generateFromForm()) reveal();
});

$('reroll').addEventListener('click', () => {
  const draw = new Uint32Array(1);
  let seed;
  do {
    crypto.getRandomValues(draw);
    seed = draw[0] % (core.maxSeed + 1);
  } while (seed === shown?.seed);
  seedField.value = String(seed);
  if (generateFromForm()) reveal();
});

$('open-code').addEventListener('submit', (event) => {
  event.preventDefault();
  if (openCode(codeField.value)) reveal();
});

// A code is read as it is typed: once mended, it shows its battle.
codeField.addEventListener('input', () => {
  if (codeField.value.trim() === '') setMessage(codeField, $('code-message'), null);
  else openCode(codeField.value);
});

$('map-size').addEventListener('click', (event) => {
  const full = $('map').classList.toggle('full');
  event.currentTarget.setAttribute('aria-pressed', String(full));
});

const copyButton = $('copy-link');
copyButton.hidden = !navigator.clipboard;
copyButton.addEventListener('click', async () => {
  try {
    await navigator.clipboard.writeText($('share-link').href);
    say('The share link is copied.');
  } catch {
    say('This browser did not let the page copy: select the link and copy it.');
  }
});

viewSwitch.addEventListener('change', () => {
  if (!shown) return;
  dropLinks();
  showView(core.view(viewSwitch.checked));
  makeLinks();
});

window.addEventListener('hashchange', () => {
  const code = codeInLink();
  if (code && code !== shown?.code) {
    codeField.value = code;
    openCode(code);
  }
});

const linked = codeInLink();
if (linked) {
  codeField.value = linked;
  openCode(linked);
} else {
  generateFromForm();
}
// The page has started: with its first scenario, or a bad link's message.
window.marigenShown = firstShown;
window.marigenReady = performance.now();
