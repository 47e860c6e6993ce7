// What the page's tests share: the engine's driver (./driver.mjs), the page
// at a device pixel ratio, its controls found as a user and a screen reader
// find them (by role and name), the layout's scaling, the screen's pixels and
// the expected pictures, which come from the model built for this machine.
import { can, engineName, launch, ratios } from './driver.mjs';
import { execFileSync } from 'node:child_process';
import { pathToFileURL } from 'node:url';

export { can, engineName, launch };

export const pagePath = required('LEPRAVO_PAGE'); // lepravo.html as built
const expectedPlotTool = process.env.LEPRAVO_EXPECTED_PLOT; // tests/e2e/expected_plot of the host's build

function required(name) {
  if (!process.env[name]) throw new Error(`${name} is not set: the tests run from ctest (tests/web/CMakeLists.txt)`);
  return process.env[name];
}

export const pageUrl = pathToFileURL(pagePath).href;

// What the window's face measures at each ratio: 96 x the ratio pixels per
// inch make the face 13 x density / 120 pixels to the em, halves away from
// zero, and its line is its Windows ascent and descent (1888 and 431 units
// of 2048) rounded apiece, as Qt measures it on Linux (11 and 15 pixels at
// 96 and 120 pixels per inch).
const faceAt = {
  0.8: { fontPixels: 8, textHeight: 9 },
  1: { fontPixels: 10, textHeight: 11 },
  1.25: { fontPixels: 13, textHeight: 15 },
  1.5: { fontPixels: 16, textHeight: 18 },
  2: { fontPixels: 21, textHeight: 23 },
  3: { fontPixels: 31, textHeight: 36 },
};
export const densityAt = (ratio) => ({ ratio, ...faceAt[ratio] });

// The ratios this engine's suites run at, with what the face measures there.
export const densities = ratios.map(densityAt);

// A fresh page at `ratio`, with what it says on its console and what it asks
// the network for, once its window shows.
// `beforeLoad` (where can.scriptBeforeLoad) runs in the page before its own
// scripts.
//
// A new tab costs a browser a process or a user context of its own, about a
// second of the processor's time; loading a page from disk anew into a tab
// that an earlier test closed, of the same size and ratio, costs a tenth of
// that and leaves nothing of the page before (it keeps no storage). So a
// closed tab waits for the next such page, unless it cannot give one: a
// page from a server (the browser's cache would answer), one with a script
// run before it, one where a button was left held, or where the suite went
// past the driver layer.
export async function openPage(browser, { ratio = 1, url = pageUrl, width = 900, height = 560, touch = false, beforeLoad } = {}) {
  const kind = url.startsWith('file:') && !beforeLoad ? `${ratio} ${width}x${height} ${touch}` : null;
  const waiting = closedTabs(browser, kind);
  let tab = waiting.pop();
  if (tab) await tab.load(url);
  else tab = await browser.open({ ratio, url, width, height, touch, beforeLoad });
  await eventually(async () => (await tab.get('button', 'grafico').count()) === 1, 'the window shows');
  await settled(tab);
  const held = new Set(); // the mouse buttons down
  const mouse = {
    move: (x, y, options) => tab.mouse.move(x, y, options),
    down: async (options = {}) => {
      held.add(options.button ?? 'left');
      await tab.mouse.down(options);
    },
    up: async (options = {}) => {
      await tab.mouse.up(options);
      held.delete(options.button ?? 'left');
    },
    click: (x, y, options) => tab.mouse.click(x, y, options),
  };
  const page = Object.create(tab, { mouse: { value: mouse } }); // the tab, its mouse watched
  const close = async () => {
    if (kind && held.size === 0 && tab.reusable()) waiting.push(tab);
    else await tab.close();
  };
  return { page, ratio, problems: tab.problems, requests: tab.requests, close };
}

const closedTabsOf = new WeakMap(); // browser -> kind of page -> its closed tabs

function closedTabs(browser, kind) {
  if (!kind) return [];
  if (!closedTabsOf.has(browser)) closedTabsOf.set(browser, new Map());
  const ofBrowser = closedTabsOf.get(browser);
  if (!ofBrowser.has(kind)) ofBrowser.set(kind, []);
  return ofBrowser.get(kind);
}

// Until `check()` holds, asked again every 20 ms for 5 s at most.
export async function eventually(check, what) {
  for (let tries = 0; tries < 250; ++tries) {
    if (await check()) return;
    await new Promise((later) => setTimeout(later, 20));
  }
  throw new Error(`never: ${what}`);
}

// After the frame that shows what the last event drew.
export async function settled(page) {
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => done(true)))));
}

export const inputNames = ['A', 'B', 'C', 'F', 'conigli', 'volpi', 'iterazioni'];
export const presetTexts = ['1.1', '0.001', '0.99', '0.0002', '80', '70', '500'];

// The page's controls, one finder each for the page's life, so that the
// engines that keep what they found last (Firefox, WebKit) keep it from one
// use to the next.
const controlsOf = new WeakMap();

export function controls(page) {
  if (!controlsOf.has(page)) controlsOf.set(page, findersOfControls(page));
  return controlsOf.get(page);
}

function findersOfControls(page) {
  const button = (name) => page.get('button', name);
  return {
    grafico: button('grafico'),
    costanti: button('costanti'),
    condizioni: button('Condizioni iniziali'),
    iterazioni: button('numero iterazioni'),
    inputs: inputNames.map((name) => page.get('textbox', name)),
    coordinate: page.get('textbox', 'coordinate'),
    error: page.get('alert', 'messaggio di errore'),
    plot: page.get('img', 'traiettoria di conigli e volpi'),
    faultBox: page.get('dialog'),
    ok: button('OK'),
  };
}

export async function clickPresets(page) {
  const c = controls(page);
  for (const panel of [c.costanti, c.condizioni, c.iterazioni]) await panel.click();
}

// Replaces the seven inputs' texts, as a user selecting each and typing.
export async function typeInputs(page, texts) {
  const inputs = controls(page).inputs;
  for (let box = 0; box < 7; ++box) await inputs[box].fill(texts[box]);
}

export async function pressGrafico(page) {
  await controls(page).grafico.click();
  await settled(page);
}

// The text of the error box, spaces kept.
export async function errorText(page) {
  return controls(page).error.evaluate((box) => box.textContent);
}

// The layout's scaling: units × measured / 16, halves away from zero.
export function scaled(units, measured) {
  const product = units * measured;
  return Math.sign(product) * Math.floor((2 * Math.abs(product) + 16) / 32);
}

// A control's place in layout units, scaled: edges scaled, an edit box as
// high as a text line and 8.
export function scaledRect([left, top, width, height], textHeight, isEditBox = false) {
  const l = scaled(left, textHeight), t = scaled(top, textHeight);
  const r = scaled(left + width, textHeight), b = scaled(top + height, textHeight);
  return { left: l, top: t, width: r - l, height: isEditBox ? textHeight + 8 : b - t };
}

// The size of the enlarged plot: the width reference's width, the height reference's height.
export function plotSize(textHeight) {
  return { width: scaled(1000, textHeight), height: scaled(500 - 192, textHeight) - scaled(-192, textHeight) };
}

// Where a control shows, in device pixels of the page.
export async function deviceBox(control, ratio) {
  const box = await control.box();
  return { left: box.x * ratio, top: box.y * ratio, width: box.width * ratio, height: box.height * ratio };
}

// What the screen shows, one pixel per device pixel of the viewport:
// { width, height, at(x, y) -> [r, g, b] }.
export async function screenOf(page) {
  return page.screen();
}

// The black pixels of what the plot area must show after "grafico" with
// `texts` (the presets when none), as "x,y" strings, from the host's model.
export function expectedPlot(size, texts = []) {
  if (!expectedPlotTool) throw new Error('LEPRAVO_EXPECTED_PLOT is not set: the host build\'s expected_plot');
  const lines = execFileSync(expectedPlotTool, [String(size.width), String(size.height), ...texts], { encoding: 'utf8' });
  return new Set(lines.split('\n').filter(Boolean).map((line) => line.replace(' ', ',')));
}

// Where the screen's `area` (device pixels) differs from a black-on-white
// picture: pixels that should be black and are not, white ones that are
// not, and any other colour. Positions from the area's top-left corner.
export function pictureDifferences(screen, area, expectedBlack) {
  const differences = [];
  for (let y = 0; y < area.height; ++y) {
    for (let x = 0; x < area.width; ++x) {
      const [r, g, b] = screen.at(area.left + x, area.top + y);
      const shouldBeBlack = expectedBlack.has(`${x},${y}`);
      const isBlack = r === 0 && g === 0 && b === 0, isWhite = r === 255 && g === 255 && b === 255;
      if (shouldBeBlack ? !isBlack : !isWhite) differences.push(`(${x}, ${y}) is ${r},${g},${b}`);
    }
  }
  return differences;
}

// The enlarged plot area's place on the screen, in device pixels, at a
// layout scale of `textHeight`.
export function plotArea(textHeight) {
  return { left: scaled(152, textHeight), top: scaled(24, textHeight), ...plotSize(textHeight) };
}

// The mouse over the device pixel (x, y) of a control, at its centre; where
// the engine puts the pointer on whole CSS pixels only, on the first of
// those in that pixel, or past it where none is. Gives the device pixel the
// pointer is on, { x, y }.
export async function pointAt(page, control, ratio, x, y) {
  const box = await control.box();
  if (can.fractionalPointer) {
    await page.mouse.move(box.x + (x + 0.5) / ratio, box.y + (y + 0.5) / ratio);
    return { x, y };
  }
  // Controls sit on whole device pixels.
  const corner = [Math.round(box.x * ratio), Math.round(box.y * ratio)];
  const css = [x, y].map((pixel, axis) => Math.ceil((corner[axis] + pixel) / ratio));
  await page.mouse.move(...css);
  const [reachedX, reachedY] = css.map((place, axis) => Math.floor(place * ratio) - corner[axis]);
  return { x: reachedX, y: reachedY };
}

// What the read-out says for the device pixel { x, y } of a plot `height`
// pixels high: the data point, rabbits right of the axis at x = 10, foxes
// above the one 20 pixels above the bottom.
export function readingAt({ x, y }, height) {
  return `${x - 10}  ${height - y - 20}`;
}

// Whether the fault box is open, and its text (caption and message).
export async function faultBoxShows(page) {
  return (await controls(page).faultBox.count()) === 1;
}

export async function faultBoxOpens(page) {
  await eventually(() => faultBoxShows(page), 'the fault box opens');
}

export async function faultBoxText(page) {
  return controls(page).faultBox.evaluate((box) => box.textContent.replace(/\s+/g, ' ').trim());
}

// The accessible name of the focused element: its label or its text.
export async function focusedName(page) {
  return page.evaluate(() => document.activeElement.getAttribute('aria-label') || document.activeElement.textContent);
}

// What assistive technology gets from the page, where the engine gives its
// whole accessibility tree (see ./driver.mjs).
export async function accessibleNodes(page) {
  if (!can.accessibilityTree) throw new Error(`${engineName} gives no accessibility tree: skip on can.accessibilityTree`);
  return page.accessibleNodes();
}
