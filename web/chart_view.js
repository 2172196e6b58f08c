// The map on show in its frame: zoomed and moved by two fingers and one,
// the mouse wheel with Ctrl (a touchpad's pinch), the keyboard and the
// buttons; and a tap shows the tooltip of the ship under it or near it,
// which on a touch screen no hover shows. The map itself is the core's SVG,
// untouched but for a transform on its root.

const MAX_ZOOM = 8;
const STEP = 1.5;
// A finger is broad and a ship small: a tap looks this far around itself,
// nearest first.
const TAP_REACH = [0, 8, 16, 24];
const TAP_DIRECTIONS = 8;
const TAP_SLOP = 10;

export class ChartView {
  #frame;
  #tip;
  #svg = null;
  #scale = 1;
  #x = 0;
  #y = 0;
  #pointers = new Map();
  #tap = null;
  #onChange;
  #told = null;  // the zoom and width onChange last heard of

  // frame: the element the map goes in, focusable; tip: where a tooltip
  // is shown, beside the frame in a positioned parent; onChange is told
  // of each new zoom, width or drawing, once the frame is laid out.
  constructor(frame, tip, { onChange = () => {} } = {}) {
    this.#frame = frame;
    this.#tip = tip;
    this.#onChange = onChange;
    frame.addEventListener('pointerdown', (event) => this.#down(event));
    frame.addEventListener('pointermove', (event) => this.#move(event));
    frame.addEventListener('pointerup', (event) => this.#up(event, true));
    frame.addEventListener('pointercancel', (event) => this.#up(event, false));
    frame.addEventListener('wheel', (event) => this.#wheel(event), { passive: false });
    frame.addEventListener('keydown', (event) => this.#key(event));
    new ResizeObserver(() => this.#apply()).observe(frame);
  }

  get svg() {
    return this.#svg;
  }

  get scale() {
    return this.#scale;
  }

  // The map's <svg> element; a new battle starts from the whole map, the
  // same battle in another view keeps the zoom.
  show(svg, { keepZoom = false } = {}) {
    this.#svg = svg;
    this.#told = null;
    this.#frame.replaceChildren(...(svg ? [svg] : []));
    this.hideTip();
    if (!keepZoom) {
      this.#scale = 1;
      this.#x = 0;
      this.#y = 0;
    }
    this.#apply();
  }

  // Zoom by factor about a point of the frame (its centre by default).
  zoomBy(factor, at = this.#centre()) {
    const scale = Math.min(MAX_ZOOM, Math.max(1, this.#scale * factor));
    const applied = scale / this.#scale;
    this.#x = at.x - (at.x - this.#x) * applied;
    this.#y = at.y - (at.y - this.#y) * applied;
    this.#scale = scale;
    this.#moved();
  }

  panBy(dx, dy) {
    this.#x += dx;
    this.#y += dy;
    this.#moved();
  }

  // Zoomed by scale with this point of the drawing (in the units of box,
  // its viewBox) at the middle of the frame, as far as the edges allow.
  focus(point, box, scale) {
    const width = this.#frame.clientWidth;
    const height = this.#frame.clientHeight;
    this.#scale = Math.min(MAX_ZOOM, Math.max(1, scale));
    this.#x = width / 2 - this.#scale * ((point.x - box.x) / box.width) * width;
    this.#y = height / 2 - this.#scale * ((point.y - box.y) / box.height) * this.#drawnHeight();
    this.#moved();
  }

  // A tooltip names the ship that was under the finger: once the map
  // moves, it would name another, so it goes.
  #moved() {
    this.hideTip();
    this.#apply();
  }

  reset() {
    this.zoomBy(1 / this.#scale);
  }

  hideTip() {
    this.#tip.hidden = true;
  }

  #centre() {
    return { x: this.#frame.clientWidth / 2, y: this.#frame.clientHeight / 2 };
  }

  // The drawing's height at a zoom of 1: the frame's, unless the frame is
  // made taller to show the whole height of a zoomed drawing.
  #drawnHeight() {
    return this.#svg?.clientHeight || this.#frame.clientHeight;
  }

  // The map covers its frame at every zoom: it is never moved off it.
  #apply() {
    const width = this.#frame.clientWidth;
    const height = this.#frame.clientHeight;
    this.#x = Math.min(0, Math.max(width - width * this.#scale, this.#x));
    this.#y = Math.min(0, Math.max(height - this.#drawnHeight() * this.#scale, this.#y));
    const zoomed = this.#scale > 1;
    if (this.#svg) this.#svg.style.transform = zoomed ? `translate(${this.#x}px, ${this.#y}px) scale(${this.#scale})` : '';
    this.#frame.classList.toggle('zoomed', zoomed);
    const told = `${this.#scale} ${width}`;
    if (told !== this.#told && width > 0) {
      this.#told = told;
      this.#onChange();
    }
  }

  #local(event) {
    const box = this.#frame.getBoundingClientRect();
    return { x: event.clientX - box.left, y: event.clientY - box.top };
  }

  #down(event) {
    if (event.pointerType === 'mouse' && event.button !== 0) return;
    this.#pointers.set(event.pointerId, this.#local(event));
    this.#tap = this.#pointers.size === 1 ? { id: event.pointerId, ...this.#local(event), moved: 0 } : null;
    if (this.#scale > 1 || this.#pointers.size > 1) this.#frame.setPointerCapture(event.pointerId);
  }

  #move(event) {
    const before = this.#pointers.get(event.pointerId);
    if (!before) return;
    const now = this.#local(event);
    if (this.#tap?.id === event.pointerId) this.#tap.moved = Math.max(this.#tap.moved, Math.hypot(now.x - this.#tap.x, now.y - this.#tap.y));
    if (this.#pointers.size === 2) {
      const [other] = [...this.#pointers].filter(([id]) => id !== event.pointerId).map(([, at]) => at);
      const apart = Math.hypot(before.x - other.x, before.y - other.y);
      const mid = { x: (before.x + other.x) / 2, y: (before.y + other.y) / 2 };
      const newMid = { x: (now.x + other.x) / 2, y: (now.y + other.y) / 2 };
      if (apart > 0) this.zoomBy(Math.hypot(now.x - other.x, now.y - other.y) / apart, mid);
      this.panBy(newMid.x - mid.x, newMid.y - mid.y);
      event.preventDefault();
    } else if (this.#scale > 1) {
      this.panBy(now.x - before.x, now.y - before.y);
      event.preventDefault();
    }
    this.#pointers.set(event.pointerId, now);
  }

  #up(event, ended) {
    if (!this.#pointers.delete(event.pointerId)) return;
    const tap = this.#tap;
    if (ended && tap?.id === event.pointerId && tap.moved < TAP_SLOP) this.#showTipNear(event.clientX, event.clientY);
    if (tap?.id === event.pointerId) this.#tap = null;
  }

  #wheel(event) {
    if (!event.ctrlKey) return;
    event.preventDefault();
    this.zoomBy(Math.exp(-event.deltaY / 200), this.#local(event));
  }

  #key(event) {
    const step = Math.max(20, this.#frame.clientWidth / 8);
    const keys = {
      '+': () => this.zoomBy(STEP),
      '=': () => this.zoomBy(STEP),
      '-': () => this.zoomBy(1 / STEP),
      '_': () => this.zoomBy(1 / STEP),
      0: () => this.reset(),
      ArrowLeft: () => this.panBy(step, 0),
      ArrowRight: () => this.panBy(-step, 0),
      ArrowUp: () => this.panBy(0, step),
      ArrowDown: () => this.panBy(0, -step),
      Escape: () => this.hideTip(),
    };
    const action = keys[event.key];
    if (!action || event.altKey || event.ctrlKey || event.metaKey) return;
    // At the whole map the arrows scroll the page, as anywhere else.
    if (event.key.startsWith('Arrow') && this.#scale === 1) return;
    event.preventDefault();
    action();
  }

  // The tooltip of the drawing nearest the tap: the first element, from
  // the tap outwards, inside one that carries a <title> of its own.
  #titleNear(clientX, clientY) {
    for (const reach of TAP_REACH) {
      const turns = reach === 0 ? 1 : TAP_DIRECTIONS;
      for (let turn = 0; turn < turns; turn++) {
        const angle = (turn / turns) * 2 * Math.PI;
        for (const hit of document.elementsFromPoint(clientX + reach * Math.cos(angle), clientY + reach * Math.sin(angle))) {
          if (!this.#svg?.contains(hit)) continue;
          for (let node = hit; node && node !== this.#svg; node = node.parentElement) {
            const title = [...node.children].find((child) => child.localName === 'title');
            if (title) return title.textContent;
          }
        }
      }
    }
    return null;
  }

  #showTipNear(clientX, clientY) {
    const text = this.#titleNear(clientX, clientY);
    if (!text) {
      this.hideTip();
      return;
    }
    const tip = this.#tip;
    tip.textContent = text;
    tip.hidden = false;
    // Beside the tap, inside the frame.
    const frame = this.#frame.getBoundingClientRect();
    const x = clientX - frame.left;
    const y = clientY - frame.top;
    const left = Math.max(4, Math.min(x + 12, frame.width - tip.offsetWidth - 4));
    const top = y + 16 + tip.offsetHeight < frame.height ? y + 16 : Math.max(4, y - 16 - tip.offsetHeight);
    tip.style.left = `${left}px`;
    tip.style.top = `${top}px`;
  }
}
