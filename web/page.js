// The page: the form, the battle it makes or a share code or a file opens,
// its downloads, its players' cards, its share link, its history, and a
// choice of six, in the reader's language. All scenario text comes from
// the core and goes into the page as text (textContent, attribute values),
// as the core's own SVG documents, or as a blob: never as markup put
// together here.
import { loadCore } from './core.js';
import { counted, languageWords, number, translatedIn, usePageLanguage, word, wordIn, wordsFrom } from './words.js';
import { startFailed } from './start_failure.js';
import { markupTexts, translateMarkup } from './markup_words.js';
import { chosenLanguage, pageLanguage } from './page_language.js';
import { linkFragment, readLink } from './battle_link.js';
import { cardReading } from './card_view.js';
import { qrSvg } from './qr_code.js';
import { Handover, cornerQr } from './handover.js';
import { keptFile, playersViewLock } from './tab_memory.js';
import { ChartView } from './chart_view.js';
import { MapView } from './map_view.js';
import { pngOfSvg } from './picture.js';
import { BattleChoice } from './battle_choice.js';

const $ = (id) => document.getElementById(id);

// When each step of the start was done, in milliseconds from the start of
// the navigation: the module read out of the page, unpacked, compiled and
// started; then the first briefing and the first map in the page. The
// page's timing check reads them.
const firstShown = {};

// The module's bytes, from the data block the build puts inside the page:
// base64 of the module packed with gzip, which the browser unpacks.
async function embeddedModule() {
  const base64 = $('marigen-module').textContent;
  let packed;
  if (Uint8Array.fromBase64) {
    packed = Uint8Array.fromBase64(base64);
  } else {
    const text = atob(base64);
    packed = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i++) packed[i] = text.charCodeAt(i);
  }
  firstShown.read = performance.now();
  const unpacked = new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'));
  return new Uint8Array(await new Response(unpacked).arrayBuffer());
}

let core;
try {
  const module = await embeddedModule();
  firstShown.unpacked = performance.now();
  core = loadCore(module);
  firstShown.started = performance.now();
} catch (error) {
  startFailed(error);
  throw error;
}
$('app').hidden = false;

const SVG = 'http://www.w3.org/2000/svg';
const form = $('settings');
const seedField = $('seed');
const codeField = $('code');
const viewSwitch = $('players-view');
const lightField = $('light');
const seaField = $('sea');
const result = $('result');
const utf8 = new TextDecoder();
const map = new MapView($('map'), $('map-tip'), $('map-legend'));
const chart = map.view;
const cardChart = new ChartView($('card-chart'), $('card-tip'));
const reducedMotion = matchMedia('(prefers-reduced-motion: reduce)');

// The battle on show: { fileName, map, mapFileName }, its map in the view
// on show; for one marigen made here also { settings, seed, code,
// scenario, settingsFile, wish }, for one read from a file its fileId; and
// the blob: addresses of its downloads by link.
let shown = null;
const blobUrls = new Map();
let linking = 0;
// The player whose card is open at the top, or null.
let cardOpen = null;
// Files read, by their history entry, so that Back and Forward show them
// again; they never leave the browser.
const filesRead = new Map();

// The page's language (a code of the core's languages), and whether the
// link named it: the page's own addresses then keep it, so that a reload
// or a card opened from it speaks it too.
const languageCodes = core.languages.map(({ code }) => code);
let language = 'en';
let linkLanguage = null;
wordsFrom((code) => core.wordsOf(code));
// The markup's texts as index.html has them, in English: read once the page
// first speaks another language, which an English page never does. The
// few the script has changed by then are words of the catalogue too, and
// the script tells them again.
let markup = null;
let markupLanguage = 'en';

const choice = new BattleChoice(core, {
  section: $('choice'), list: $('cards'), about: $('choice-about'), next: $('choice-next'),
}, {
  linkOf: (code, playersView) => shareLink(code, playersView),
  open: (card, wish) => {
    openBattle(card.settings, card.seed, { push: true, wish });
    bringIntoView($('battle'));
  },
  language: () => language,
});

// Each setting's field from the core's table: its label, a choice of its
// values, its default chosen, and its hint; their words are the
// language's (tellForm).
function buildSettingField(place, setting) {
  const select = Object.assign(document.createElement('select'), { id: setting.key });
  for (const { value, words } of setting.values) select.add(new Option(words, String(value), false, value === setting.default));
  const label = Object.assign(document.createElement('label'), { htmlFor: setting.key, textContent: setting.label });
  place.append(label, select);
  if (setting.hint) {
    const hint = Object.assign(document.createElement('small'), { id: `${setting.key}-hint`, textContent: setting.hint });
    select.setAttribute('aria-describedby', hint.id);
    place.append(hint);
  }
}

for (const setting of core.settings) buildSettingField(document.querySelector(`[data-setting="${setting.key}"]`), setting);

// The form in the page's language: each setting's label, hint and values,
// the lights and sea areas wished for, and the seed's hint. It is built in
// English.
let formLanguage = 'en';
function tellForm() {
  const { settings, lights } = language === 'en' ? core : languageWords(language);
  for (const setting of formLanguage === language ? [] : settings) {
    document.querySelector(`label[for="${setting.key}"]`).textContent = setting.label;
    const select = $(setting.key);
    setting.values.forEach(({ words }, i) => { select.options[i].text = words; });
    if (setting.hint) $(`${setting.key}-hint`).textContent = setting.hint;
  }
  formLanguage = language;
  fillChoices(lightField, lights);
  fillSeaAreas();
  $('seed-hint').textContent = word('seedHint', core.maxSeed);
}

// The languages a reader may choose, each named in itself; the
// pseudo-language of the tests only while the page speaks it.
const offeredLanguages = () => core.languages.filter(({ code, forTests }) => !forTests || code === language);

function languageOptions(select, chosen) {
  select.replaceChildren(...offeredLanguages().map(({ code, name }) => Object.assign(new Option(name, code, false, code === chosen), { lang: code })));
}

// The page speaks a language: its markup, its form and its chooser, and
// its lang, which screen readers and fonts follow. The rest of the page
// on show is told anew by retell.
function speak(code, { fromLink }) {
  language = code;
  linkLanguage = fromLink ? code : null;
  usePageLanguage(code);
  document.documentElement.lang = code;
  if (markupLanguage !== code) {
    markup ??= markupTexts(document.documentElement);
    translateMarkup(markup, (english, context) => translatedIn(code, english, context));
    markupLanguage = code;
  }
  document.body.dataset.dropWords = word('dropFile');
  languageOptions($('language'), code);
  $('language-choice').hidden = false;
  tellForm();
}

// The view a battle opens in: the players' view when asked for or while
// the tab holds to it; a full view asked for then waits behind the
// warning.
function chooseView(playersView) {
  if (playersView) playersViewLock.on = true;
  viewSwitch.checked = playersView || playersViewLock.on;
  return !playersView && playersViewLock.on;
}

function readForm() {
  return Object.fromEntries(core.settingKeys.map((key) => [key, Number($(key).value)]));
}

function writeForm(settings) {
  for (const key of core.settingKeys) $(key).value = String(settings[key]);
  fillSeaAreas();
}

function sameSettings(a, b) {
  return core.settingKeys.every((key) => a[key] === b[key]);
}

// The battle wished for, as --light and --sea take it: null for any.
const NO_WISH = { light: null, sea: null };

function readWish() {
  return { light: lightField.value || null, sea: seaField.value || null };
}

function writeWish(wish) {
  lightField.value = wish.light ?? '';
  seaField.value = wish.sea ?? '';
}

function sameWish(a, b) {
  return a.light === b.light && a.sea === b.sea;
}

// The choices beside "any" are the core's, { value, words }: the three
// lights, and the four sea areas of the theatre chosen, which follow a
// change of theatre (an area of the other one goes back to any). Their
// values are the command line's words, --light's and --sea's.
function fillChoices(select, choices) {
  const kept = select.value;
  select.replaceChildren(select.options[0], ...choices.map(({ value, words }) => new Option(words, value)));
  select.value = choices.some(({ value }) => value === kept) ? kept : '';
}

function fillSeaAreas() {
  const { seaAreas } = language === 'en' ? core : languageWords(language);
  fillChoices(seaField, seaAreas[$('REGION').value] ?? []);
}

// What the page says of the moment (the status line, the problem in the
// battle's place, a field's message), each kept as the function that
// shows it, so that a change of language says it again in the new one.
const spoken = new Map();

function keep(place, show) {
  spoken.delete(place);
  if (show) {
    spoken.set(place, show);
    show();
  }
}

// A saying that asks the core, worded once in each language: first, its
// words in the page's language now, where they are known already.
function inEachLanguage(saying, first) {
  const said = new Map(first === undefined ? [] : [[language, first]]);
  return () => {
    if (!said.has(language)) said.set(language, saying());
    return said.get(language);
  };
}

// A message next to its field, which is marked invalid and described by it;
// no message (saying null, or one that gives no words) clears both.
function setMessage(field, message, saying) {
  keep(message.id, () => {
    const text = saying?.() ?? '';
    message.textContent = text;
    message.hidden = !text;
    if (text) field.setAttribute('aria-invalid', 'true');
    else field.removeAttribute('aria-invalid');
  });
}

// The status line, read out by screen readers as it changes.
function say(saying, { error = false } = {}) {
  keep('status', () => {
    $('status').textContent = saying();
    $('status').classList.toggle('error', error);
  });
}

// Why no battle is where one was asked for, in its place at the top:
// saying() gives its title and its text.
function showProblem(saying) {
  keep('problem', () => {
    const [title, text] = saying();
    $('problem-title').textContent = title;
    $('problem-text').textContent = text;
    $('problem').hidden = false;
  });
  say(() => saying().join(': '), { error: true });
}

function clearProblem() {
  keep('problem', null);
  $('problem').hidden = true;
  $('problem-title').textContent = '';
  $('problem-text').textContent = '';
}

// The PNG's name beside the core's name of an SVG file: NAME.P1.png for
// NAME.P1.svg.
function pngName(svgName) {
  return svgName.replace(/\.svg$/, '.png');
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
// made right after the battle is on screen, not before.
function makeLinks() {
  clearTimeout(linking);
  linking = setTimeout(() => {
    if (shown.scenario) {
      setLink('download-scenario', shown.scenario, 'application/octet-stream', shown.fileName);
      setLink('download-settings', shown.settingsFile, 'text/plain', 'marigen.cfg');
    }
    setLink('download-map', shown.map, 'image/svg+xml', shown.mapFileName);
  });
}

function shareLink(code, playersView, player = null, linkedLanguage = null) {
  const fragment = linkFragment({ code, playersView, player, language: linkedLanguage });
  return `${location.origin}${location.pathname}${location.search}${fragment}`;
}

// What the address's fragment asks for (readLink's), or null for none.
function linkedBattle() {
  const linked = readLink(location.hash, languageCodes);
  return linked.code === '' ? null : linked;
}

// One of the core's SVG documents, parsed as SVG and nothing else, for
// the page: its root, or null.
function svgOf(bytes) {
  const parsed = new DOMParser().parseFromString(utf8.decode(bytes), 'image/svg+xml');
  const root = parsed.documentElement;
  const ok = root.namespaceURI === SVG && root.localName === 'svg' && !parsed.querySelector('parsererror');
  return ok ? document.importNode(root, true) : null;
}

function showMap(bytes, keepZoom) {
  map.show(svgOf(bytes), { keepZoom });
}

// A file's download, from a PNG the browser draws of one of the core's
// SVG documents.
async function downloadPng(bytes, fileName) {
  const picture = await pngOfSvg(bytes);
  const anchor = Object.assign(document.createElement('a'), { href: URL.createObjectURL(picture), download: fileName });
  anchor.click();
  setTimeout(() => URL.revokeObjectURL(anchor.href), 60_000);
}

// The players' cards of the battle on show, one per player squadron as
// --cards writes them: each in the page with its downloads, the SVG file
// and a PNG for chat programs, and, served from a web server, the QR code
// of its link for the printed card. Printing the page prints them, one a
// page. They are the players' view in either view, so a change of view
// keeps them; they are made once the battle is on screen, or at once for
// the players' view, which opens on them. Each is in the language chosen
// for its player, the page's until one is, and so is its link's: each
// friend's phone opens his card in his own language.
const cardUrls = [];
let carding = 0;
// [{ fileName, bytes }] of the battle on show in a language, by its code,
// once made.
const playerCards = new Map();
// The language chosen for each player's card, by his number, for every
// battle of the evening.
const cardLanguages = new Map();
const cardLanguage = (number) => cardLanguages.get(number) ?? language;

function cardsOfShown(code = language) {
  if (!playerCards.has(code)) playerCards.set(code, core.playerCards(code));
  return playerCards.get(code);
}

function dropCards() {
  clearTimeout(carding);
  for (const url of cardUrls.splice(0)) URL.revokeObjectURL(url);
  playerCards.clear();
  $('player-card-list').replaceChildren();
  $('player-cards').hidden = true;
  $('handover').hidden = true;
  document.body.classList.remove('with-cards');
}

// The card's two downloads, labelled with its tag (P3).
function cardDownloads({ fileName, bytes }, number) {
  const tag = `P${number}`;
  const url = URL.createObjectURL(new Blob([bytes], { type: 'image/svg+xml' }));
  cardUrls.push(url);
  const file = Object.assign(document.createElement('a'), {
    className: 'button', href: url, download: fileName, textContent: word('cardSvg', tag),
  });
  const picture = Object.assign(document.createElement('button'), {
    className: 'button', type: 'button', textContent: word('cardPng', tag),
  });
  picture.addEventListener('click', () => downloadPng(bytes, pngName(fileName)));
  for (const control of [file, picture]) control.setAttribute('aria-describedby', 'stale');
  return [file, picture];
}

// Links to a battle need an address others can open: not a file's.
const linksWork = () => location.protocol !== 'file:';

// A player's card in the list, in its language, with its code, its
// downloads and the choice of its language, which the host's words are
// about.
function fillCard(item, number) {
  const code = cardLanguage(number);
  const card = cardsOfShown(code)[number - 1];
  item.lang = code;
  const parts = [];
  // The card names itself by its title, "Player 3 of 4: NAME.sdf".
  const svg = svgOf(card.bytes);
  if (svg) parts.push(svg);
  // Printed, each card carries the code of its own link (placed once the
  // card is laid out: cornerQr).
  if (shown.code && linksWork()) {
    const tag = `P${number}`;
    const below = Object.assign(document.createElement('div'), { className: 'card-qr' });
    below.append(qrSvg(shareLink(shown.code, true, number, code), wordIn(code, 'qrName', wordIn(code, 'qrCard', tag))),
      Object.assign(document.createElement('p'), { textContent: wordIn(code, 'qrPrinted', tag) }));
    parts.push(below);
  }
  const downloads = Object.assign(document.createElement('p'), { className: 'downloads', lang: language });
  downloads.append(...cardDownloads(card, number));
  parts.push(downloads);
  item.replaceChildren(...parts, item.querySelector('.card-language') ?? cardLanguageChoice(item, number));
}

function cardLanguageChoice(item, number) {
  const field = Object.assign(document.createElement('p'), { className: 'card-language', lang: language });
  const select = Object.assign(document.createElement('select'), { id: `card-language-${number}` });
  languageOptions(select, cardLanguage(number));
  select.addEventListener('change', () => {
    cardLanguages.set(number, select.value);
    fillCard(item, number);
    cornerQr(item);
    handover.refresh();
  });
  field.append(Object.assign(document.createElement('label'), { htmlFor: select.id, textContent: word('cardLanguage', `P${number}`) }), select);
  return field;
}

function cardItem(number) {
  const item = document.createElement('li');
  item.className = 'player-card';
  fillCard(item, number);
  return item;
}

function makeCards() {
  clearTimeout(carding);
  carding = setTimeout(() => {
    const cards = cardsOfShown();
    showHandover(cards.length);
    if (cards.length === 0) return;
    const items = cards.map((card, i) => cardItem(i + 1));
    $('player-card-list').replaceChildren(...items);
    $('player-cards').hidden = false;
    document.body.classList.add('with-cards');
    items.forEach(cornerQr);
  });
}

// "P1 … P8" at the top of the players' view, each opening that player's
// card above the battle: his card's words as text and his part of its
// chart, for his phone.
function showCardNav() {
  const nav = $('card-nav');
  const cards = viewSwitch.checked ? cardsOfShown() : [];
  if (cards.length === 0) cardOpen = null;
  nav.hidden = cards.length === 0;
  $('card-nav-list').replaceChildren(...cards.map((card, i) => {
    const number = i + 1;
    const button = Object.assign(document.createElement('button'), { type: 'button', textContent: `P${number}` });
    button.setAttribute('aria-pressed', String(cardOpen === number));
    button.addEventListener('click', () => openCard(cardOpen === number ? null : number, { push: true }));
    const item = document.createElement('li');
    item.append(button);
    return item;
  }));
  showCardView();
}

function showCardView() {
  const view = $('card-view');
  const card = cardOpen === null ? null : cardsOfShown()[cardOpen - 1];
  const root = card ? svgOf(card.bytes) : null;
  view.hidden = !root;
  $('card-chart').style.height = '';
  if (!root) {
    $('card-view-text').replaceChildren();
    cardChart.show(null);
    return;
  }
  const reading = cardReading(root, cardOpen);
  $('card-view-text').replaceChildren(reading.text);
  $('card-view-downloads').replaceChildren(...cardDownloads(card, cardOpen));
  cardChart.show(reading.chart?.svg ?? null);
  if (reading.chart) {
    // His squadron in the middle, at least one pixel to a unit of the
    // card: its smallest text, 12 units, is 12 px or more. A screen too
    // narrow for the chart's width at that size shows its whole height,
    // its scale bar at the foot too.
    const { box, centre } = reading.chart;
    const scale = box.width / $('card-chart').clientWidth;
    if (scale > 1) $('card-chart').style.height = `${box.height}px`;
    cardChart.focus(centre, box, scale);
  }
}

// A card opened (a number) or closed (null) above the battle on show.
function openCard(number, { push }) {
  cardOpen = number;
  showCardNav();
  recordShown(push);
  if (number !== null) {
    $('card-view').scrollIntoView({ block: 'start', behavior: reducedMotion.matches ? 'auto' : 'smooth' });
    $('card-view').focus({ preventScroll: true });
  }
}

// The battle handed over by QR code, for a battle with a share code.
const handover = new Handover({
  section: $('handover'), about: $('handover-about'), fromFile: $('handover-file'), codes: $('handover-codes'),
  choice: $('handover-choice'), code: $('qr-code'), title: $('qr-title'), link: $('qr-link'),
});

function showHandover(players) {
  if (!shown?.code) handover.hide();
  else handover.show(players, { linkOf: (player) => shareLink(shown.code, true, player, player && cardLanguage(player)), linksWork: linksWork() });
}


// The briefing and the map in the view chosen; the map's downloads follow
// the view.
function showView(view, { keepZoom = false } = {}) {
  shown.map = view.map;
  shown.playersView = viewSwitch.checked;
  $('briefing').textContent = view.briefing;
  firstShown.briefing ??= performance.now();
  showMap(view.map, keepZoom);
  firstShown.map ??= performance.now();
  $('map-caption').textContent = word(viewSwitch.checked ? 'mapPlayersView' : 'map');
  showShareLink();
}

// The share link of the battle on show in the view on show, and what it
// opens. A battle read from a file has no share code, and a page opened
// from the disk no address to share.
function showShareLink() {
  const share = $('share');
  share.hidden = !shown.code;
  if (!shown.code) return;
  const anchor = $('share-link');
  const note = $('share-note');
  if (location.protocol === 'file:') {
    anchor.removeAttribute('href');
    anchor.textContent = '';
    $('copy-link').hidden = true;
    note.textContent = word('shareNeedsServer');
    return;
  }
  const address = shareLink(shown.code, viewSwitch.checked);
  anchor.href = address;
  anchor.textContent = address;
  $('copy-link').hidden = !navigator.clipboard;
  note.textContent = viewSwitch.checked
    ? word('sharePlayersView')
    : word('shareFullView');
}

// History: each battle shown is an entry of its own, so that Back and
// Forward walk through them; a change of view only rewrites the entry.
function record(push, state, address) {
  if (push) history.pushState(state, '', address);
  else history.replaceState(state, '', address);
}

// An entry keeps what its address does not say: the code, the view and a
// language the link named are in the fragment.
function recordShown(push) {
  if (shown.code) {
    const fragment = linkFragment({ code: shown.code, playersView: viewSwitch.checked, player: cardOpen, language: linkLanguage });
    record(push, { wish: shown.wish }, fragment);
  } else {
    record(push, { file: shown.fileId }, `${location.pathname}${location.search}`);
  }
}

// Puts a battle on show: its facts, downloads and view, with player's card
// open at the top (a number, or null); warned, when a full view asked for
// waits behind the warning.
function present(battle, { push, warned = false, player = null }) {
  dropLinks();
  clearProblem();
  $('spoiler').hidden = !warned;
  $('stale').hidden = true;
  result.classList.remove('stale');
  shown = battle;
  cardOpen = player;
  dropCards();
  const generated = Boolean(battle.code);
  if (generated) {
    writeForm(battle.settings);
    writeWish(battle.wish);
    setMessage(codeField, $('code-message'), null);
    keptFile.forget();
  } else {
    // A file's settings cannot be known: the form stays as it was, and
    // says so; a choice of six from the form is not this file's.
    choice.hide();
    $('stale').hidden = false;
  }
  $('file-name').textContent = battle.fileName;
  tellBattle();
  $('download-scenario').hidden = !generated;
  $('download-settings').hidden = !generated;
  showView(battle);
  result.hidden = false;
  showCardNav();
  recordShown(push);
  choice.mark(battle.code);
  checkForm();
  makeLinks();
  makeCards();
}

// The words of the battle on show that are the page's: where it comes
// from, and why the form is not its own.
function tellBattle() {
  const generated = Boolean(shown.code);
  $('code-label').textContent = word(generated ? 'codeLabel' : 'readFromLabel');
  $('result-code').textContent = generated ? shown.code : word('readFrom');
  $('stale').textContent = generated ? word('formChanged', shown.fileName) : word('formNotFile');
}

// The battle of these settings and this seed, made the one on show, its
// seed in the form as a typed one would be, and the wish it was found by
// (a code opens its battle whatever the wish: none).
function openBattle(settings, seed, { push, warned = false, player = null, wish = NO_WISH }) {
  seedField.value = String(seed);
  setMessage(seedField, $('seed-message'), null);
  const battle = { ...core.generate(settings, seed, viewSwitch.checked, language), wish };
  present(battle, { push, warned, player });
  say(() => word('ready', battle.fileName));
}

function isShown(settings, seed) {
  return shown?.code !== undefined && seed === shown.seed && sameSettings(settings, shown.settings);
}

// The seed the form asks for, the way a run with or without --seed and
// with the form's --light and --sea takes it: from the seed typed, or the
// clock's when none is, the first whose battle with these settings meets
// the wish. { seed, from, skipped, fromClock }; null for text that is no
// seed (the message by the field) or a wish no seed meets (the core's
// words in the battle's place, the battle on show staying).
function formSeed(settings, wish) {
  const typed = seedField.value.trim();
  let from;
  if (typed === '') {
    setMessage(seedField, $('seed-message'), null);
    from = core.seedFromClock(new Date());
  } else {
    const parsed = core.parseSeed(typed, language);
    const message = parsed.error ? () => core.parseSeed(typed, language).error : null;
    setMessage(seedField, $('seed-message'), message);
    if (parsed.error) {
      say(message, { error: true });
      return null;
    }
    from = parsed.seed;
  }
  const found = core.findSeed(settings, from, wish, language);
  if (found.error) {
    const reason = inEachLanguage(() => core.findSeed(settings, from, wish, language).error, found.error);
    showProblem(() => [word('noWishedBattle'), reason()]);
    bringIntoView($('battle'));
    return null;
  }
  return { seed: found.seed, from, skipped: found.skipped, fromClock: typed === '' };
}

function generateFromForm({ push }) {
  const chosen = readForm();
  const wish = readWish();
  const asked = formSeed(chosen, wish);
  if (!asked) return false;
  // A seed typed and passed over gives way to the one found, which makes
  // this battle again.
  if (!asked.fromClock) seedField.value = String(asked.seed);
  const battle = { ...core.generate(chosen, asked.seed, viewSwitch.checked, language), wish };
  present(battle, { push });
  const reconciled = !sameSettings(chosen, battle.settings);
  say(() => {
    const wished = core.wishWords(chosen, wish, language);
    if (!wished) return word(reconciled ? 'readyReconciled' : 'ready', battle.fileName);
    const key = reconciled ? 'readyWishReconciled' : 'readyWish';
    return counted(key, asked.skipped, battle.fileName, asked.from, number(asked.skipped), wished);
  });
  return true;
}

// A code from a link (readLink's): its battle in the view it asks for,
// with the card it names open; or, in the battle's place, what is wrong
// with the code as it stands in the link. What else in the link means
// nothing here is said above the battle, which opens all the same.
function openLink(linked, { push, wish }) {
  const warned = chooseView(linked.playersView);
  const decoded = core.decode(linked.code, language);
  if (decoded.error) {
    shown = null;
    result.hidden = true;
    dropLinks();
    dropCards();
    map.show(null);
    showProblem(() => [word('linkProblem'), word('linkCodeProblem', linked.code, core.decode(linked.code, language).error)]);
    return;
  }
  const players = decoded.settings.N_PLAYERS;
  const player = linked.player !== null && linked.player <= players ? linked.player : null;
  openBattle(decoded.settings, decoded.seed, { push, warned, player, wish });
  // A card's link opens on the card: P1 … P8 above it, at the top.
  if (player !== null) $('card-nav').scrollIntoView({ block: 'start' });
  if (linked.player !== null && player === null) {
    showProblem(() => [word('linkPartProblem'), counted('linkNoSuchCard', players, `P${linked.player}`, number(players))]);
  } else if (linked.unknown.length > 0) {
    showProblem(() => [word('linkPartProblem'), word('linkUnknownPart', linked.unknown.join('/'))]);
  }
}

// A code typed or pasted into the field, alone or in a link: its battle
// once it is whole and right, in the view on show or the link's players'
// view, and the field empty for the next one; until then the battle on
// show stays, and the decoder's words say what is wrong once there is
// something to say. A language the link names is the sender's: the page
// stays in its reader's.
function openTypedCode({ submitted }) {
  const text = codeField.value;
  const linked = readLink(text, languageCodes);
  const decoded = core.decode(linked.code, language);
  if (decoded.error) {
    const quiet = !submitted && (decoded.unfinished || linked.code === '');
    const reason = () => core.decode(linked.code, language).error;
    setMessage(codeField, $('code-message'), quiet ? null : reason);
    if (!quiet) say(() => word('codeProblem', reason()), { error: true });
    return false;
  }
  setMessage(codeField, $('code-message'), null);
  codeField.value = '';
  const playersView = linked.playersView || viewSwitch.checked;
  if (isShown(decoded.settings, decoded.seed) && playersView === viewSwitch.checked) {
    if (linked.player !== null) openCard(linked.player <= decoded.settings.N_PLAYERS ? linked.player : null, { push: true });
    return true;
  }
  chooseView(playersView);
  openBattle(decoded.settings, decoded.seed, {
    push: true, player: linked.player !== null && linked.player <= decoded.settings.N_PLAYERS ? linked.player : null,
  });
  return true;
}

// A file picked or dropped: its briefing and map, as --read shows them, or
// the reader's words in their place; the bytes stay in this page and this
// tab. Each file read has an id of its own, across reloads too.
const newFileId = () => `${Date.now().toString(36)}-${(filesRead.size + 1).toString(36)}`;
async function readFile(file, { push = true, fileId = newFileId() } = {}) {
  const bytes = new Uint8Array(await file.slice(0, core.fileLimit).arrayBuffer());
  const read = core.read(file.name, bytes, viewSwitch.checked, language);
  if (read.error) {
    // Read again for its reason in another language: it stays unread.
    const reason = inEachLanguage(() => core.read(file.name, bytes, false, language).error, read.error);
    showProblem(() => [word('notAScenario'), reason()]);
    return false;
  }
  filesRead.set(fileId, file);
  present({ ...read, fileId }, { push });
  keptFile.keep(fileId, file.name, bytes);
  say(() => word('fileRead', file.name));
  return true;
}

// On a narrow screen a part asked for may be out of sight: brought into it.
function bringIntoView(element) {
  const top = element.getBoundingClientRect().top;
  if (top < 0 || top > window.innerHeight * 0.6) {
    element.scrollIntoView({ block: 'start', behavior: reducedMotion.matches ? 'auto' : 'smooth' });
  }
}

// The form no longer what the battle on show was made of: said at the
// battle and in the status, so that its downloads are not taken for the
// new settings' battle.
function checkForm() {
  if (!shown?.code) return;
  const chosen = readForm();
  const typed = seedField.value.trim();
  const changed = !sameSettings(chosen, shown.settings) ||
    (typed !== '' && typed !== String(shown.seed)) || !sameWish(readWish(), shown.wish);
  const stale = $('stale');
  if (changed === !stale.hidden) return;
  stale.hidden = !changed;
  result.classList.toggle('stale', changed);
  if (changed) {
    stale.textContent = word('formChanged', shown.fileName);
    say(() => word('formChanged', shown.fileName));
  } else {
    say(() => word('ready', shown.fileName));
  }
}

form.addEventListener('submit', (event) => {
  event.preventDefault();
  if (generateFromForm({ push: true })) bringIntoView($('battle'));
});

$('REGION').addEventListener('change', fillSeaAreas);
form.addEventListener('input', checkForm);
form.addEventListener('change', checkForm);

$('reroll').addEventListener('click', () => {
  const draw = new Uint32Array(1);
  let seed;
  do {
    crypto.getRandomValues(draw);
    seed = draw[0] % (core.maxSeed + 1);
  } while (seed === shown?.seed);
  seedField.value = String(seed);
  if (generateFromForm({ push: true })) bringIntoView($('battle'));
});

function offer({ cards, shortfall }) {
  if (cards.length === 0) {
    say(() => word('noMoreBattles', shortfall(language)), { error: true });
    return;
  }
  choice.mark(shown?.code);
  say(() => counted('battlesOffered', cards.length, number(cards.length), cards[0].seed, cards.at(-1).seed));
  bringIntoView($('choice'));
}

$('choose').addEventListener('click', () => {
  const chosen = readForm();
  const wish = readWish();
  const asked = formSeed(chosen, wish);
  if (asked) offer(choice.show(chosen, asked.seed, viewSwitch.checked, wish));
});

$('choice-next').addEventListener('click', () => offer(choice.showNext()));

$('choice-close').addEventListener('click', () => {
  choice.hide();
  $('choose').focus();
});

$('open-code').addEventListener('submit', (event) => {
  event.preventDefault();
  if (openTypedCode({ submitted: true })) bringIntoView($('battle'));
});

codeField.addEventListener('input', () => openTypedCode({ submitted: false }));

// The links to the parts of the page move the focus there, not the
// address: its fragment is the battle's share code.
for (const link of document.querySelectorAll('.jump a')) {
  link.addEventListener('click', (event) => {
    event.preventDefault();
    const part = $(link.hash.slice(1));
    part.scrollIntoView({ block: 'start', behavior: reducedMotion.matches ? 'auto' : 'smooth' });
    part.focus({ preventScroll: true });
  });
}

$('zoom-in').addEventListener('click', () => chart.zoomBy(1.5));
$('zoom-out').addEventListener('click', () => chart.zoomBy(1 / 1.5));
$('zoom-reset').addEventListener('click', () => chart.reset());

// Said beside the button pressed, and read out there, for a few seconds.
let copying = 0;
function confirmCopy(text) {
  clearTimeout(copying);
  $('copy-done').textContent = text;
  copying = setTimeout(() => { $('copy-done').textContent = ''; }, 5000);
}

$('copy-link').addEventListener('click', async () => {
  try {
    await navigator.clipboard.writeText($('share-link').href);
    confirmCopy(word('copied'));
  } catch {
    confirmCopy(word('copyRefused'));
  }
});

$('download-png').addEventListener('click', () => downloadPng(shown.map, pngName(shown.mapFileName)));

$('print-cards').addEventListener('click', () => window.print());

$('card-close').addEventListener('click', () => {
  openCard(null, { push: true });
  $('card-nav').querySelector('button')?.focus();
});

function applyView() {
  dropLinks();
  showView(core.view(viewSwitch.checked, language), { keepZoom: true });
  showCardNav();
  recordShown(false);
  choice.redraw(viewSwitch.checked);
  choice.mark(shown.code);
  makeLinks();
}

viewSwitch.addEventListener('change', () => {
  if (viewSwitch.checked) playersViewLock.on = true;
  else if (playersViewLock.on) {
    // The full view is a choice made knowingly.
    viewSwitch.checked = true;
    $('spoiler').hidden = false;
    $('spoiler-keep').focus();
    return;
  }
  if (shown) applyView();
});

$('spoiler-show').addEventListener('click', () => {
  playersViewLock.on = false;
  $('spoiler').hidden = true;
  viewSwitch.checked = false;
  applyView();
  viewSwitch.focus();
});

$('spoiler-keep').addEventListener('click', () => {
  $('spoiler').hidden = true;
  viewSwitch.focus();
});

$('file-input').addEventListener('change', async (event) => {
  const [file] = event.currentTarget.files;
  event.currentTarget.value = '';
  if (file && await readFile(file)) bringIntoView($('battle'));
});

// A file dragged anywhere onto the page.
const carriesFiles = (event) => [...(event.dataTransfer?.types ?? [])].includes('Files');
document.addEventListener('dragover', (event) => {
  if (!carriesFiles(event)) return;
  event.preventDefault();
  document.body.classList.add('dropping');
});
document.addEventListener('dragleave', (event) => {
  if (!event.relatedTarget) document.body.classList.remove('dropping');
});
document.addEventListener('drop', async (event) => {
  if (!carriesFiles(event)) return;
  event.preventDefault();
  document.body.classList.remove('dropping');
  const [file] = event.dataTransfer.files;
  if (file && await readFile(file)) bringIntoView($('battle'));
});

window.addEventListener('popstate', (event) => {
  const state = event.state;
  if (state?.file !== undefined) {
    const file = filesRead.get(state.file) ?? keptFile.take(state.file);
    if (file) readFile(file, { push: false, fileId: state.file });
    return;
  }
  const linked = linkedBattle();
  if (!linked) return;
  if (linked.language && linked.language !== language) {
    speak(linked.language, { fromLink: true });
    retell();
  }
  // Another card or view of the battle on show keeps it; anything else
  // opens the link's battle.
  const decoded = core.decode(linked.code, language);
  if (!decoded.error && isShown(decoded.settings, decoded.seed)) {
    const warned = chooseView(linked.playersView);
    if (viewSwitch.checked !== shown.playersView) applyView();
    $('spoiler').hidden = !warned;
    openCard(linked.player !== null && linked.player <= decoded.settings.N_PLAYERS ? linked.player : null, { push: false });
    return;
  }
  openLink(linked, { push: false, wish: state?.wish });
});

// A language chosen: remembered for the site, and the page speaks it at
// once, the battle on show too; the address no longer names the link's.
$('language').addEventListener('change', (event) => {
  chosenLanguage.set(event.currentTarget.value);
  speak(event.currentTarget.value, { fromLink: false });
  retell();
  if (shown) recordShown(false);
});

// Everything on show that is worded, told again in the page's language:
// the battle's own words, its briefing, map and cards, the six battles,
// and what the page has said of the moment.
function retell() {
  if (shown) {
    tellBattle();
    dropLinks();
    showView(core.view(viewSwitch.checked, language), { keepZoom: true });
    makeLinks();
    dropCards();
    showCardNav();
    makeCards();
  }
  choice.redraw(viewSwitch.checked);
  if (shown) choice.mark(shown.code);
  for (const show of spoken.values()) show();
}

// The page's first battle: a file's kept over a reload, a link's, or the
// form's; in the language of the link, or the one chosen here before, or
// the browser's.
const kept = history.state?.file !== undefined ? keptFile.take(history.state.file) : null;
const linked = linkedBattle();
const first = pageLanguage(linked?.language ?? null, languageCodes, (tag) => core.languageOfLocale(tag));
speak(first.code, { fromLink: first.fromLink });
if (kept) {
  chooseView(false);
  await readFile(kept, { push: false, fileId: history.state.file });
} else if (linked) {
  openLink(linked, { push: false, wish: history.state?.wish });
} else {
  chooseView(false);
  generateFromForm({ push: false });
}
// The page has started: with its first scenario, or a bad link's message.
window.marigenShown = firstShown;
window.marigenReady = performance.now();
