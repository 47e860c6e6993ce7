// How long the page takes from navigation to its first drawn window, against
// a bare page of one canvas, one input and one button: the floor, which a
// browser draws as soon as it has parsed it. Both are opened from disk in
// Debian's chromium, alternately, each in a fresh context; the time is the
// page's own clock at the first frame that shows the window (the bare page's
// controls), from the start of the navigation.
//   node bench/page_start.mjs <lepravo.html> [runs]
// Prints the medians and "ratio page start lepravo / bare = X.XX", the
// median of the runs' ratios: each run opens both pages back to back, so a
// machine that slows down for a while slows both.
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
// The tests' browser, driven by the Playwright that `npm ci --prefix tests/web` installs.
import { launchChromium as launch } from '../tests/web/engines/chromium.mjs';

const [pagePath, runsText = '31'] = process.argv.slice(2);
if (!pagePath) {
  console.error('usage: node bench/page_start.mjs <lepravo.html> [runs]');
  process.exit(2);
}
const runs = Number(runsText);

const folder = mkdtempSync(join(tmpdir(), 'page-start-'));
const barePath = join(folder, 'bare.html');
writeFileSync(barePath, '<!doctype html><html><head><meta charset="utf-8"><title>bare</title></head><body>'
  + '<canvas width="688" height="344"></canvas><input value="A"><button>grafico</button></body></html>');

// Before the page's own scripts: note the first frame once `ready()` holds.
const watchFirstFrame = (readySource) => `
  window.firstFrame = new Promise((done) => {
    const ready = ${readySource};
    const check = () => (ready() ? requestAnimationFrame(() => done(performance.now())) : requestAnimationFrame(check));
    requestAnimationFrame(check);
  });`;
const pages = {
  lepravo: { url: pathToFileURL(pagePath).href, ready: '() => !!document.querySelector("[role=region]")', times: [] },
  bare: { url: pathToFileURL(barePath).href, ready: '() => !!document.querySelector("button")', times: [] },
};

const browser = await launch();
for (let run = 0; run < runs; ++run) {
  for (const measured of Object.values(pages)) {
    const context = await browser.newContext({ viewport: { width: 900, height: 560 } });
    const page = await context.newPage();
    await page.addInitScript(watchFirstFrame(measured.ready));
    await page.goto(measured.url);
    measured.times.push(await page.evaluate(() => window.firstFrame));
    await context.close();
  }
}
await browser.close();
rmSync(folder, { recursive: true });

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ours = median(pages.lepravo.times), floor = median(pages.bare.times);
const ratios = pages.lepravo.times.map((time, run) => time / pages.bare.times[run]);
console.log(`first drawn window, median of ${runs}: lepravo ${ours.toFixed(1)} ms, bare page ${floor.toFixed(1)} ms`);
console.log(`ratio page start lepravo / bare = ${median(ratios).toFixed(2)}`);
