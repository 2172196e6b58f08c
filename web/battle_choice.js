// A choice of battles: one set of settings with six seeds in a row, the six
// files `marigen --count=6` writes from the first of them, side by side as
// small cards (sea area, date and light, forces, the chart in the view on
// show); a click on a card opens its battle.

export const CHOICE_SIZE = 6;

export class BattleChoice {
  #core;
  #parts;
  #linkOf;
  #open;
  #settings = null;
  #first = 0;
  #after = 0;  // the seed after the last card's
  #playersView = false;
  #cards = [];
  #urls = [];

  // parts: { section, list, about, next }; linkOf(code, playersView) gives
  // a battle's share link, open(card) opens it.
  constructor(core, parts, { linkOf, open }) {
    this.#core = core;
    this.#parts = parts;
    this.#linkOf = linkOf;
    this.#open = open;
  }

  get shown() {
    return !this.#parts.section.hidden;
  }

  // The cards of these settings from this seed, in either view; fewer
  // where the seeds run out.
  show(settings, firstSeed, playersView) {
    this.#settings = settings;
    this.#first = firstSeed;
    this.#playersView = playersView;
    this.#forget();
    this.#cards = [];
    for (let seed = firstSeed; this.#cards.length < CHOICE_SIZE && seed <= this.#core.maxSeed; seed++) {
      this.#cards.push(this.#core.card(settings, seed, playersView));
    }
    const last = this.#cards.at(-1).seed;
    this.#after = last + 1;
    this.#parts.list.replaceChildren(...this.#cards.map((card) => this.#cardItem(card, playersView)));
    const [first] = this.#cards;
    const about = this.#parts.about;
    about.replaceChildren(
      `Seeds ${firstSeed} to ${last} of these settings: the ${this.#cards.length} files that `,
      Object.assign(document.createElement('code'), { textContent: `marigen --code=${first.code} --count=${this.#cards.length}` }),
      ' writes.',
    );
    this.#parts.next.disabled = this.#after > this.#core.maxSeed;
    this.#parts.section.hidden = false;
    return this.#cards;
  }

  // The six battles after these.
  showNext() {
    return this.show(this.#settings, this.#after, this.#playersView);
  }

  // The same seeds in the other view.
  redraw(playersView) {
    if (this.shown) this.show(this.#settings, this.#first, playersView);
  }

  // Marks the card of the battle on show, if it is one of them.
  mark(code) {
    this.#cards.forEach((card, i) => {
      const item = this.#parts.list.children[i];
      if (card.code === code) item.setAttribute('aria-current', 'true');
      else item.removeAttribute('aria-current');
    });
  }

  hide() {
    this.#parts.section.hidden = true;
    this.#parts.list.replaceChildren();
    this.#forget();
    this.#cards = [];
  }

  #forget() {
    for (const url of this.#urls) URL.revokeObjectURL(url);
    this.#urls = [];
  }

  #blob(bytes, type) {
    const url = URL.createObjectURL(new Blob([bytes], { type }));
    this.#urls.push(url);
    return url;
  }

  #cardItem(card, playersView) {
    const item = document.createElement('li');
    item.className = 'card';
    const open = document.createElement('a');
    open.className = 'card-open';
    open.href = this.#linkOf(card.code, playersView);
    const chart = document.createElement('img');
    chart.alt = '';
    chart.src = this.#blob(card.map, 'image/svg+xml');
    const text = (tag, words, className) => Object.assign(document.createElement(tag), { textContent: words, className });
    open.append(
      chart,
      text('strong', `Seed ${card.seed}`),
      text('span', card.summary.where, 'card-where'),
      text('span', card.summary.when),
      text('span', card.summary.forces),
    );
    // A plain click opens the battle here; with a modifier, the browser
    // opens the link as it would any other.
    open.addEventListener('click', (event) => {
      if (event.button !== 0 || event.ctrlKey || event.metaKey || event.shiftKey || event.altKey) return;
      event.preventDefault();
      this.#open(card);
    });
    const download = text('a', 'Download .sdf', 'button');
    download.href = this.#blob(card.scenario, 'application/octet-stream');
    download.download = card.fileName;
    download.setAttribute('aria-label', `Download .sdf, seed ${card.seed}`);
    item.append(open, download);
    return item;
  }
}
