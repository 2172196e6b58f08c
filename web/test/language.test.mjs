// The page in its reader's language, in Debian's headless Chromium: each of
// the six and the pseudo-language, which leaves no English word on the
// page and still fits a phone; the language a link names, the one chosen
// and remembered, the browser's own; and the players' cards, each printed
// in its player's language, its code opening his card in it.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { before, test } from 'node:test';
import { loadCore } from '../core.js';
import {
  DEFAULTS, MODULE, NATIVE, SCREENSHOTS, brokenFiles, catalogueWords, englishWordsIn, inTempFolder, nativeFromCode,
  nativeScenario, pageSession,
} from './harness.mjs';

const CODE = '1031-6XGE-TAKV';
const LANGUAGES = ['en', 'de', 'fr', 'es', 'pl', 'ru'];
const PHONE = { viewport: { width: 360, height: 640 }, hasTouch: true, isMobile: true };

const core = loadCore(readFileSync(MODULE));
const messagesOf = (code) => core.wordsOf(code).messages;
const catalogue = catalogueWords(core.wordsOf('en'));

const session = pageSession();
const { open } = session;
before(() => mkdirSync(SCREENSHOTS, { recursive: true }));

// The texts the page shows, hidden ones too: every text of the document,
// its briefing, maps and cards among them, and its title, aria-label, alt,
// title and placeholder; but code, links written out, the languages named
// in themselves, and what is marked translate="no".
async function pageWords(page) {
  return page.evaluate(() => {
    const OWN = '[translate="no"], code, script, style, noscript, #share-link, #qr-link, option[lang]';
    const theirs = (node) => node.closest(OWN);
    const texts = [document.title];
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      if (!theirs(node.parentElement) && node.textContent.trim()) texts.push(node.textContent);
    }
    for (const element of document.body.querySelectorAll('*')) {
      const own = !theirs(element);
      for (const name of ['aria-label', 'alt', 'title', 'placeholder']) {
        if (own && element.getAttribute(name)) texts.push(element.getAttribute(name));
      }
    }
    // Shown over the page while a file is dragged onto it.
    texts.push(document.body.dataset.dropWords);
    return texts;
  });
}

// The ship and class names of a scenario, as its briefing names them: the
// same in every language.
function shipAndClassNames(bytes) {
  return inTempFolder((work) => {
    writeFileSync(path.join(work, 'names.sdf'), bytes);
    const briefing = JSON.parse(execFileSync(NATIVE, ['--read', 'names.sdf', '--json'], { cwd: work }).toString('utf8'));
    const names = briefing.sides.flatMap((side) => side.forces).flatMap((force) => force.ships_by_class)
      .flatMap((ships) => [...ships.names, ships.class, ships.class_id]).filter(Boolean);
    // A long name may wrap, on a card or the map: its words are names too.
    return [...names, ...names.flatMap((name) => name.split(' '))].sort((a, b) => b.length - a.length);
  });
}

// The English words left on a page in the pseudo-language, outside the
// names given: the ship and class names of the scenarios on show, file
// names and the program's own name and its options, which are the same in
// every language.
async function englishLeft(page, names = []) {
  const fileName = await page.textContent('#file-name');
  const all = [fileName, ...names, 'marigen', '--code'];
  return (await pageWords(page)).flatMap((text) => englishWordsIn(text, catalogue, all).map((word) => `${word} in "${text.slice(0, 80)}"`));
}

// Whatever a phone's screen cuts: a box whose content is wider than
// itself, one past the screen's right edge, a select whose choice is wider
// than its field, and the page wider than the screen.
async function cutOnScreen(page) {
  return page.evaluate(() => {
    const width = document.documentElement.clientWidth;
    const cut = [];
    if (document.documentElement.scrollWidth > width) cut.push(`the page is ${document.documentElement.scrollWidth} px wide`);
    const ARROW = 16;  // the select's own arrow, in px
    const name = (element) => `${element.localName}#${element.id}.${element.className} "${element.textContent.trim().slice(0, 40)}"`;
    for (const element of document.body.querySelectorAll('*')) {
      if (!element.checkVisibility() || element.closest('svg, .chart, .map-legend, pre')) continue;
      const box = element.getBoundingClientRect();
      // Read out, not shown: the boxes of a pixel.
      if (box.width <= 1) continue;
      // Its own text wider than its box, or what it holds cut at its edge;
      // what overflows a box that lets it show is judged by its own edge.
      const ownText = [...element.childNodes].some((node) => node.nodeType === Node.TEXT_NODE && node.textContent.trim());
      const clips = getComputedStyle(element).overflowX !== 'visible';
      if ((ownText || clips) && element.scrollWidth > element.clientWidth + 1 && element.clientWidth > 0) {
        cut.push(`${name(element)}: ${element.scrollWidth} px in ${element.clientWidth}`);
      }
      if (box.right > width + 0.5) cut.push(`${name(element)}: right edge at ${box.right} px`);
      if (element.localName === 'select' && element.selectedOptions[0]) {
        // Its choice laid out as the select lays it out, in the room its
        // arrow leaves, against the room the select has.
        const style = getComputedStyle(element);
        const text = Object.assign(document.createElement('div'), { textContent: element.selectedOptions[0].text });
        const room = element.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight) - ARROW;
        Object.assign(text.style, { position: 'absolute', visibility: 'hidden', width: `${room}px`, font: style.font, whiteSpace: style.whiteSpace });
        document.body.append(text);
        const needed = text.offsetHeight + parseFloat(style.paddingTop) + parseFloat(style.paddingBottom);
        const wide = text.scrollWidth > room + 1;
        text.remove();
        if (needed > element.clientHeight + 1 || wide) cut.push(`${name(element)}: its choice needs ${needed} px, ${text.scrollWidth} wide, in ${element.clientHeight}`);
      }
    }
    return cut;
  });
}

const shows = (page, fileName) => page.waitForFunction((name) => document.getElementById('file-name').textContent === name, fileName);

test('the page in each language: its markup, its script\'s words and its form are the catalogue\'s, and its lang follows', async (t) => {
  for (const code of [...LANGUAGES, 'qps']) {
    await t.test(code, async () => {
      const { page, context, errors } = await open(`#${CODE}/${code}`);
      const messages = messagesOf(code);
      assert.equal(await page.getAttribute('html', 'lang'), code);
      assert.equal(await page.title(), messages['marigen: co-op naval scenarios']);
      assert.equal(await page.textContent('#generate'), messages.Generate);
      assert.equal(await page.getAttribute('#zoom-in', 'aria-label'), messages['Zoom in']);
      assert.equal(await page.getAttribute('#seed', 'placeholder'), messages['from the clock']);
      assert.equal(await page.textContent('label[for="SIZE_AID"]'), messages['Support group']);
      assert.equal(await page.textContent('#SIZE_AID option[value="0"]'), messages['SIZE_AID\u0004none']);
      assert.equal(await page.textContent('#light option[value=""]'), messages['light\u0004any']);
      assert.equal(await page.textContent('#light option[value="night"]'), messages['light\u0004night']);
      assert.equal(await page.textContent('#code-label'), messages['Share code']);
      // A text with an element inside keeps the element where the language puts it.
      assert.equal(await page.textContent('#file-hint code'), 'marigen --read');
      assert.equal((await page.textContent('#file-hint')).replace('marigen --read', '{0}'), messages['or drop a .sdf file on the page: its briefing and map, as {0} shows them. The file stays in this browser.']);
      assert.equal(await page.textContent('#status'), messages['{0} is ready.'].replace('{0}', nativeFromCode(CODE).fileName));
      // The chooser names the language on show in itself.
      assert.equal(await page.$eval('#language', (select) => select.selectedOptions[0].textContent), core.languages.find((l) => l.code === code).name);
      assert.deepEqual(errors, []);
      await context.close();
    });
  }
});

test('the English page is as it was', async () => {
  const { page, context } = await open(`#${CODE}`);
  assert.equal(await page.getAttribute('html', 'lang'), 'en');
  assert.equal(await page.textContent('#spoiler-text'), 'This page is in the players\' view. The full view names every enemy ship and shows where it sails: a spoiler for a player.');
  assert.deepEqual(await page.$$eval('#language option', (options) => options.map((option) => `${option.value} ${option.textContent}`)),
    ['en English', 'de Deutsch', 'fr Français', 'es Español', 'pl Polski', 'ru Русский']);
  assert.equal(await page.textContent('#download-settings'), 'Settings (marigen.cfg)');
  assert.equal(await page.textContent('label[for="TIME"] + select option'), 'day hours, 06:00 to 17:59');
  await context.close();
});

test('in the pseudo-language no English word is left on the page, whatever it shows, and a phone cuts nothing', async (t) => {
  const { page, context, errors } = await open(`#${CODE}/qps`, PHONE);
  const read = nativeScenario(DEFAULTS, 1).bytes;
  // The battle's briefing, map and cards name its ships and classes, and
  // a file read its own.
  const ships = [...shipAndClassNames(nativeFromCode(CODE).bytes), ...shipAndClassNames(read)];
  const check = async (what, { names = [], layout = true } = {}) => {
    await t.test(what, async () => {
      assert.deepEqual(await englishLeft(page, [...names, ...ships]), []);
      if (layout) assert.deepEqual(await cutOnScreen(page), []);
    });
  };
  await page.waitForSelector('#player-card-list li');
  await check('a battle, its cards and their QR codes');
  await page.check('#players-view');
  await page.click('#card-nav li:nth-child(2) button');
  await check('the players\' view open on a card');
  await page.click('#players-view');
  await check('the warning before the full view');
  await page.click('#spoiler-show');
  await page.click('#choose');
  await page.waitForSelector('#cards li');
  await check('six battles');
  await page.click('#choice-close');
  await page.selectOption('#N_PLAYERS', '2');
  await check('the settings changed since the battle');
  await page.fill('#seed', 'abc');
  await page.click('#generate');
  await check('a seed that is none', { names: ['abc'] });
  await page.fill('#code', '1031-6XGE-TAKW');
  await check('a mistyped code');
  for (const [key, value] of Object.entries({ ...DEFAULTS, REGION: 2, TIME: 1 })) await page.selectOption(`#${key}`, String(value));
  await page.fill('#seed', '0');
  await page.selectOption('#light', 'night');
  await page.selectOption('#sea', 'Central Pacific');
  await page.click('#generate');
  await page.waitForSelector('#problem:not([hidden])');
  await check('a wish no seed meets', { names: ['TIME 1'] });
  const [broken] = brokenFiles(read).filter((file) => file.what === 'a damaged line in a generated file');
  await page.setInputFiles('#file-input', { name: broken.name, mimeType: 'application/octet-stream', buffer: broken.bytes });
  await page.waitForFunction(() => document.getElementById('problem-text').textContent.includes('damaged.sdf'));
  await check('a file that is no scenario', { names: [broken.name, 'Orientation', 'north'] });
  await page.setInputFiles('#file-input', { name: 'mine.sdf', mimeType: 'application/octet-stream', buffer: read });
  await shows(page, 'mine.sdf');
  await check('a file read');
  const bad = await open('#ZZZZ/qps', PHONE);
  await t.test('a link that opens no battle', async () => {
    assert.deepEqual(await englishLeft(bad.page, ['ZZZZ']), []);
    assert.deepEqual(await cutOnScreen(bad.page), []);
  });
  await bad.context.close();
  assert.deepEqual(errors, []);
  await context.close();
});

test('a link with a language opens the page in it and keeps it; a link without one opens in the browser\'s', async (t) => {
  const links = [
    { hash: `#${CODE}/players/P3/de`, language: 'de', playersView: true, card: 3 },
    { hash: `#${CODE}/ru`, language: 'ru', playersView: false },
    { hash: `#${CODE}/players/FR`, language: 'fr', playersView: true },
    { hash: `#${CODE}/players/P3`, language: 'es', playersView: true, card: 3, locale: 'es-MX' },
    { hash: `#${CODE}/plyers/pl`, language: 'pl', playersView: true, blamed: 'plyers' },
  ];
  for (const { hash, language, playersView, card, locale, blamed } of links) {
    await t.test(hash, async () => {
      const { page, context, errors } = await open(hash, { ...PHONE, ...(locale ? { locale } : {}) });
      assert.equal(await page.getAttribute('html', 'lang'), language);
      assert.equal(await page.isChecked('#players-view'), playersView);
      assert.equal(await page.textContent('#file-name'), nativeFromCode(CODE).fileName);
      if (card) assert.equal(await page.isVisible('#card-view'), true);
      if (blamed) assert.ok((await page.textContent('#problem-text')).includes(blamed));
      else assert.equal(await page.isHidden('#problem'), true);
      assert.deepEqual(errors, []);
      await context.close();
    });
  }
  await t.test('its language stays in the address, as another card opens and over a reload', async () => {
    const { page, context } = await open(`#${CODE}/players/P3/de`, PHONE);
    await page.click('#card-nav li:nth-child(2) button');
    assert.match(page.url(), new RegExp(`#${CODE}/players/P2/de$`));
    await page.reload();
    await page.waitForFunction(() => window.marigenReady !== undefined);
    assert.equal(await page.getAttribute('html', 'lang'), 'de');
    // The share link the host sends names none: each friend's phone speaks its own.
    assert.equal(await page.getAttribute('#share-link', 'href'), `${session.url}#${CODE}/players`);
    await context.close();
  });
});

test('the chooser: a labelled select, each language named in itself, remembered for the site, speaking at once', async () => {
  const { page, context } = await open(`#${CODE}/players/P2/de`);
  assert.equal(await page.textContent('label[for="language"]'), 'Sprache');
  // Chosen with the keyboard, as any select.
  await page.focus('#language');
  await page.selectOption('#language', 'fr');
  assert.equal(await page.getAttribute('html', 'lang'), 'fr');
  assert.equal(await page.textContent('#generate'), 'Générer');
  assert.equal(await page.textContent('label[for="language"]'), 'Langue');
  assert.equal(await page.textContent('#status'), messagesOf('fr')['{0} is ready.'].replace('{0}', nativeFromCode(CODE).fileName));
  // The battle stays, its card open; the address no longer names German.
  assert.equal(await page.isVisible('#card-view'), true);
  assert.match(page.url(), new RegExp(`#${CODE}/players/P2$`));
  // Remembered: a page of the site opened later, without a language in its link, speaks it.
  const later = await context.newPage();
  await later.goto(`${session.url}#${CODE}`);
  await later.waitForFunction(() => window.marigenReady !== undefined);
  assert.equal(await later.getAttribute('html', 'lang'), 'fr');
  // A link's language still comes first.
  await later.goto(`${session.url}#${CODE}/pl`);
  await later.waitForFunction(() => document.documentElement.lang === 'pl');
  await context.close();
});

test('a change of language tells again what the page said, in the new one', async () => {
  const { page, context } = await open('#1031-6XGE-TAKW');
  const english = await page.textContent('#problem-text');
  await page.selectOption('#language', 'ru');
  const russian = await page.textContent('#problem-text');
  assert.notEqual(russian, english);
  assert.ok(russian.includes(core.decode('1031-6XGE-TAKW', 'ru').error), russian);
  assert.ok((await page.textContent('#status')).includes(core.decode('1031-6XGE-TAKW', 'ru').error));
  await context.close();
});

test('the browser\'s preferred languages: the first of them that marigen has', async (t) => {
  const cases = [
    { languages: ['pt-BR', 'de-AT', 'fr'], expected: 'de' },
    { languages: ['ru'], expected: 'ru' },
    { languages: ['ja-JP', 'pt'], expected: 'en' },
    { languages: ['es-419', 'en-US'], expected: 'es' },
  ];
  for (const { languages, expected } of cases) {
    await t.test(languages.join(', '), async () => {
      const context = await session.browser.newContext();
      await context.addInitScript((tags) => {
        Object.defineProperty(Navigator.prototype, 'languages', { get: () => tags });
      }, languages);
      const page = await context.newPage();
      await page.goto(`${session.url}#${CODE}`);
      await page.waitForFunction(() => window.marigenReady !== undefined);
      assert.equal(await page.getAttribute('html', 'lang'), expected);
      await context.close();
    });
  }
});

// What zbarimg reads in a picture: the texts of its QR codes.
function qrTexts(picture) {
  try {
    return execFileSync('zbarimg', ['--quiet', '--raw', '-Sdisable', '-Sqrcode.enable', picture]).toString('utf8').trim().split('\n');
  } catch (failure) {
    if (failure.status === 4) return [];
    throw failure;
  }
}

test('printed, each player\'s card is in his language, and its QR code opens his card in it', async () => {
  // The policy lets no script of the page fetch; this test reads a card's link back.
  const { page, context, errors } = await open(`#${CODE}`, { bypassCSP: true });
  await page.waitForSelector('#player-card-list .card-qr svg', { state: 'attached' });
  await page.selectOption('#card-language-2', 'de');
  await page.selectOption('#card-language-3', 'ru');
  const languages = ['en', 'de', 'ru', 'en'];
  assert.deepEqual(await page.$$eval('#player-card-list > li', (items) => items.map((item) => item.lang)), languages);
  // The card is the core's, asked for in his language.
  const card = await page.$eval('#player-card-list > li:nth-child(3) a[download]', async (link) => (await fetch(link.href)).text());
  const { settings, seed } = core.decode(CODE);
  core.generate(settings, seed);
  assert.equal(card, Buffer.from(core.playerCards('ru')[2].bytes).toString('utf8'));
  assert.notEqual(card, Buffer.from(core.playerCards('en')[2].bytes).toString('utf8'));
  // The hand-over's code of P2 opens his card in German.
  await page.click('#handover-choice button:text-is("P2")');
  assert.equal(await page.textContent('#qr-link'), `${session.url}#${CODE}/players/P2/de`);
  const pdf = await page.pdf({ format: 'A5' });
  inTempFolder((work) => {
    writeFileSync(path.join(work, 'cards.pdf'), pdf);
    execFileSync('pdftoppm', ['-r', '200', '-png', path.join(work, 'cards.pdf'), path.join(work, 'page')]);
    const pages = readdirSync(work).filter((name) => name.endsWith('.png')).sort();
    assert.equal(pages.length, 4);
    assert.deepEqual(pages.map((name) => qrTexts(path.join(work, name))),
      languages.map((code, i) => [`${session.url}#${CODE}/players/P${i + 1}/${code}`]));
    const text = execFileSync('pdftotext', ['-layout', path.join(work, 'cards.pdf'), '-']).toString('utf8').split('\f');
    languages.forEach((code, i) => {
      const tag = `P${i + 1}`;
      const printed = messagesOf(code)['{0}: scan for this card on your phone'].replace('{0}', tag);
      // The words below the code of a card that has no room for it in its corner.
      if (text[i].includes(`${tag}:`)) assert.ok(text[i].replace(/\s+/g, ' ').includes(printed), `${tag}: ${text[i]}`);
    });
    execFileSync('pdftoppm', ['-r', '100', '-png', '-f', '3', '-l', '3', path.join(work, 'cards.pdf'), path.join(SCREENSHOTS, 'card-ru-a5')]);
  });
  assert.deepEqual(errors, []);
  await context.close();
});

test('screenshots of the page in German, French, Russian and the pseudo-language, at 360 and 1280 px', async () => {
  for (const code of ['de', 'fr', 'ru', 'qps']) {
    for (const width of [360, 1280]) {
      const { page, context } = await open(`#${CODE}/${code}`, { viewport: { width, height: 900 } });
      await page.waitForSelector('#player-card-list li');
      await page.screenshot({ path: path.join(SCREENSHOTS, `language-${code}-${width}.png`), fullPage: true });
      const friend = await open(`#${CODE}/players/P3/${code}`, { viewport: { width, height: 900 } });
      await friend.page.screenshot({ path: path.join(SCREENSHOTS, `language-${code}-${width}-card.png`) });
      await friend.context.close();
      await context.close();
    }
  }
});
