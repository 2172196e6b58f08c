// One player's card as his phone shows it: the card's own words, taken
// from its drawing in the order they stand there and set as text that
// wraps to the screen, at the page's size; and the card's small chart in a
// frame of its own, his squadron at its centre. The card itself (the core's
// SVG document) is what prints and downloads; this is the same card to
// read on a small screen.

// The y of an element in the card's own units: its y and the translations
// of the groups around it.
function cardY(node, root) {
  let y = Number(node.getAttribute('y') ?? 0);
  for (let group = node.parentElement; group && group !== root; group = group.parentElement) {
    const moved = /translate\(\s*[-\d.]+[\s,]+([-\d.]+)\s*\)/.exec(group.getAttribute('transform') ?? '');
    if (moved) y += Number(moved[1]);
  }
  return y;
}

// The card's lines of text outside its small chart, top to bottom, each a
// list of its texts left to right: [{ x, size, bold, name, text, fill }].
function cardRows(root) {
  const rows = new Map();
  for (const node of root.querySelectorAll('text')) {
    if (node.closest('.view')) continue;
    const y = Math.round(cardY(node, root));
    if (!rows.has(y)) rows.set(y, []);
    rows.get(y).push({
      x: Number(node.getAttribute('x') ?? 0),
      size: Number(node.getAttribute('font-size') ?? 0),
      bold: node.getAttribute('font-weight') === 'bold',
      // A field's name is drawn in grey before its value.
      name: node.classList.contains('mg-grey'),
      text: node.textContent,
      fill: node.getAttribute('fill'),
      key: node.closest('.sighting-key') !== null,
      y,
    });
  }
  return [...rows.entries()].sort(([a], [b]) => a - b).map(([, texts]) => texts.sort((a, b) => a.x - b.x));
}

const element = (tag, className, text) => Object.assign(document.createElement(tag), { className, textContent: text ?? '' });

// The share command, which the card keeps on one line with no-break
// spaces, as a piece that does not wrap and copies with plain spaces.
const COMMAND = /marigen\u00a0--code=[^\s\u00a0]+/;
function withCommand(node) {
  for (const child of [...node.childNodes]) {
    const found = child.nodeType === Node.TEXT_NODE && COMMAND.exec(child.textContent);
    if (!found) continue;
    const after = child.splitText(found.index);
    after.splitText(found[0].length);
    after.replaceWith(element('code', 'card-command', found[0].replace(/\u00a0/g, ' ')));
  }
  return node;
}

// The colour of the band a text stands on: the smallest filled rectangle
// around it (the paper is the largest).
function bandColour(root, { x, y }) {
  const around = [...root.querySelectorAll(':scope > rect[fill]')]
    .map((rect) => ({ rect, box: ['x', 'y', 'width', 'height'].map((name) => Number(rect.getAttribute(name))) }))
    .filter(({ box: [left, top, width, height] }) => x >= left && x <= left + width && y >= top && y <= top + height)
    .sort((a, b) => a.box[2] * a.box[3] - b.box[2] * b.box[3]);
  return around[0]?.rect.getAttribute('fill') ?? null;
}

// The card's words as text: its title line on its colour, its headings,
// its fields as a list of names and values, and its other lines; a line
// that starts where the one above it did goes on in the same field.
function cardText(root) {
  const text = document.createElement('div');
  text.className = 'card-text';
  const largest = Math.max(...cardRows(root).map((row) => row[0].size));
  let last = null;  // { x, value: the element a further line goes in }
  let list = null;
  for (const row of cardRows(root)) {
    const [first, ...others] = row;
    if (first.size === largest) {
      const title = element('h3', 'card-title', row.map((each) => each.text).join(' · '));
      const colour = bandColour(root, first);
      if (colour && first.fill) Object.assign(title.style, { background: colour, color: first.fill });
      text.append(title);
      last = list = null;
    } else if (first.name && others.length > 0) {
      if (!list) text.append((list = element('dl', 'card-fields')));
      const value = element('dd', '', others.map((each) => each.text).join(' '));
      list.append(element('dt', '', first.text), value);
      last = { x: others[0].x, value };
    } else if (last && !first.bold && Math.abs(first.x - last.x) < 1) {
      // Words the card wrapped go on in the same line; a longitude, which
      // a place's further line starts with, on a line of its own.
      const more = row.map((each) => each.text).join(' ');
      if (/^\d+°/.test(more)) last.value.append(document.createElement('br'), more);
      else last.value.append(` ${more}`);
    } else if (first.key) {
      // The lines' key, side by side under the chart: a line each.
      for (const each of row) text.append(element('p', 'card-line', each.text));
      last = list = null;
    } else {
      const line = element(first.bold ? 'h4' : 'p', first.bold ? 'card-heading' : 'card-line', row.map((each) => each.text).join(' '));
      text.append(line);
      last = first.bold ? null : { x: first.x, value: line };
      list = null;
    }
  }
  for (const line of text.querySelectorAll('p, dd')) withCommand(line);
  return text;
}

// The card's small chart alone, as an SVG document of its own: the card
// cut to the frame of its chart, and where on it the squadron sails (the
// middle of its ships, in the chart's units), or null without a chart.
function chartOfCard(root, number) {
  const frame = root.querySelector('.view > rect');
  if (!frame) return null;
  const chart = root.cloneNode(true);
  const box = ['x', 'y', 'width', 'height'].map((name) => Number(frame.getAttribute(name)));
  chart.setAttribute('viewBox', box.join(' '));
  chart.querySelector('title')?.remove();
  const ships = [...root.querySelectorAll(`.view .p${number}[transform]`)]
    .map((ship) => /translate\(\s*([-\d.]+)[\s,]+([-\d.]+)/.exec(ship.getAttribute('transform')))
    .filter(Boolean)
    .map(([, x, y]) => ({ x: Number(x), y: Number(y) }));
  const centre = ships.length > 0
    ? { x: ships.reduce((sum, ship) => sum + ship.x, 0) / ships.length, y: ships.reduce((sum, ship) => sum + ship.y, 0) / ships.length }
    : { x: box[0] + box[2] / 2, y: box[1] + box[3] / 2 };
  return { svg: chart, box: { x: box[0], y: box[1], width: box[2], height: box[3] }, centre };
}

// Player number's card, parsed (the core's SVG root), to read: { text,
// chart } where chart is chartOfCard's, or null.
export function cardReading(root, number) {
  return { text: cardText(root), chart: chartOfCard(root, number) };
}
