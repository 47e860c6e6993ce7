// How long the page takes from navigation to its first drawn window, against
// a bare page of one canvas, one input and one button: the floor, which a
// browser draws as soon as it has parsed it. A third page, the bare one
// followed by lepravo's data blocks (its WebAssembly and its face, as base64),
// runs nothing either: it shows how much of the ratio a page pays for
// carrying the program in one file, before any of it runs. The pages are
// opened from disk, one after another, each in a fresh tab, in the engine the
// tests' driver layer chooses (LEPRAVO_ENGINE=chromium, firefox or webkit;
// tests/web/driver.mjs). Firefox keeps there the process that loads file:
// pages from one tab to the next, so that no page pays for starting it.
// The time is the page's own first contentful paint (the Paint Timing API),
// read once the page has loaded: no script runs before the page's, which
// classic WebDriver cannot give. Nothing in lepravo is contentful before the
// window (its fault box is closed, its other blocks are scripts), so that
// paint is the window's. A frame the page's requestAnimationFrame sees is
// not always drawn: Firefox runs one between the page's script and the end of
// its parsing, and paints the window only in the next.
// A page's clock may count in whole milliseconds (Firefox's and WebKit's do,
// for a page that is not cross-origin isolated), a large part of a bare
// page's few: its step is printed with the medians.
//   node bench/page_start.mjs <lepravo.html> [runs]
// Prints the medians, "ratio page start lepravo / bare = X.XX", the median
// of the runs' ratios, and the same for the bare page with the bytes: each
// run opens the pages back to back, so a machine that slows down for a while
// slows them all.
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
// The tests' driver layer, with the engines that `npm ci --prefix tests/web` installs.
import { engineName, launch } from '../tests/web/driver.mjs';

const [pagePath, runsText = '31'] = process.argv.slice(2);
if (!pagePath) {
  console.error('usage: [LEPRAVO_ENGINE=chromium|firefox|webkit] node bench/page_start.mjs <lepravo.html> [runs]');
  process.exit(2);
}
const runs = Number(runsText);

const folder = mkdtempSync(join(tmpdir(), 'page-start-'));
const barePage = (carried) => '<!doctype html><html><head><meta charset="utf-8"><title>bare</title></head><body>'
  + '<canvas width="688" height="344"></canvas><input value="A"><button>grafico</button>' + carried + '</body></html>';
// The page's script blocks that are data, not script: what it carries.
const dataBlocks = readFileSync(pagePath, 'utf8').match(/<script type="(?!text\/javascript)[^"]+"[^>]*>[^<]*<\/script>/g);
if (!dataBlocks) throw new Error(`${pagePath} carries no data blocks`);
const barePath = join(folder, 'bare.html'), carryingPath = join(folder, 'bare-with-bytes.html');
writeFileSync(barePath, barePage(''));
writeFileSync(carryingPath, barePage(dataBlocks.join('\n')));

const pages = {
  lepravo: { url: pathToFileURL(resolve(pagePath)).href, times: [] },
  bare: { url: pathToFileURL(barePath).href, times: [] },
  'bare with the bytes': { url: pathToFileURL(carryingPath).href, times: [] },
};

const firstContentfulPaint = () => performance.getEntriesByName('first-contentful-paint')[0]?.startTime;
// The smallest step of the page's clock seen in 20 ms of reading it.
const clockStep = () => {
  let step = Infinity;
  for (let last = performance.now(), start = last; last - start < 20;) {
    const now = performance.now();
    if (now > last) step = Math.min(step, now - last);
    last = now;
  }
  return step;
};

let step;
const browser = await launch();
try {
  for (let run = 0; run < runs; ++run) {
    for (const measured of Object.values(pages)) {
      const tab = await browser.open({ url: measured.url });
      await tab.waitFor(firstContentfulPaint);
      measured.times.push(await tab.evaluate(firstContentfulPaint));
      if (run === runs - 1 && measured === pages.bare) step = await tab.evaluate(clockStep);
      await tab.close();
    }
  }
} finally {
  await browser.close();
  rmSync(folder, { recursive: true });
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const floor = pages.bare.times;
const ratioToFloor = (times) => median(times.map((time, run) => time / floor[run])).toFixed(2);
console.log(`${engineName}: first drawn window, median of ${runs}: `
  + Object.entries(pages).map(([name, measured]) => `${name} ${median(measured.times).toFixed(1)} ms`).join(', ')
  + ` (the page's clock in steps of ${step.toFixed(3)} ms)`);
console.log(`ratio page start lepravo / bare = ${ratioToFloor(pages.lepravo.times)}`);
console.log(`ratio page start bare with the bytes / bare = ${ratioToFloor(pages['bare with the bytes'].times)}`);
