// How long the page takes from navigation to its first drawn window, against
// a bare page of one canvas, one input and one button: the floor, which a
// browser draws as soon as it has parsed it. Both are opened from disk,
// alternately, each in a fresh tab, in the engine the tests' driver layer
// chooses (LEPRAVO_ENGINE=chromium, firefox or webkit; tests/web/driver.mjs).
// Firefox keeps there the process that loads file: pages from one tab to the
// next, so that neither page pays for starting it.
// The time is the page's own first contentful paint (the Paint Timing API),
// read once the page has loaded: no script runs before the page's, which
// classic WebDriver cannot give. Nothing in either page is contentful before
// the window (lepravo's fault box is closed, its other blocks are scripts), so
// that paint is the window's. A frame the page's requestAnimationFrame sees is
// not always drawn: Firefox runs one between the page's script and the end of
// its parsing, and paints the window only in the next.
//   node bench/page_start.mjs <lepravo.html> [runs]
// Prints the medians and "ratio page start lepravo / bare = X.XX", the
// median of the runs' ratios: each run opens both pages back to back, so a
// machine that slows down for a while slows both.
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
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
const barePath = join(folder, 'bare.html');
writeFileSync(barePath, '<!doctype html><html><head><meta charset="utf-8"><title>bare</title></head><body>'
  + '<canvas width="688" height="344"></canvas><input value="A"><button>grafico</button></body></html>');

const pages = {
  lepravo: { url: pathToFileURL(resolve(pagePath)).href, times: [] },
  bare: { url: pathToFileURL(barePath).href, times: [] },
};

const firstContentfulPaint = () => performance.getEntriesByName('first-contentful-paint')[0]?.startTime;

const browser = await launch();
try {
  for (let run = 0; run < runs; ++run) {
    for (const measured of Object.values(pages)) {
      const tab = await browser.open({ url: measured.url });
      await tab.waitFor(firstContentfulPaint);
      measured.times.push(await tab.evaluate(firstContentfulPaint));
      await tab.close();
    }
  }
} finally {
  await browser.close();
  rmSync(folder, { recursive: true });
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ours = median(pages.lepravo.times), floor = median(pages.bare.times);
const ratios = pages.lepravo.times.map((time, run) => time / pages.bare.times[run]);
console.log(`${engineName}: first drawn window, median of ${runs}: lepravo ${ours.toFixed(1)} ms, bare page ${floor.toFixed(1)} ms`);
console.log(`ratio page start lepravo / bare = ${median(ratios).toFixed(2)}`);
