// Writes the README's picture of the page, docs/lepravo-web.png: lepravo.html
// in Debian's chromium, with the three preset panels clicked and "grafico"
// pressed, in a viewport as large as the window on the desktop picture. Run
// it after a change to the page's look, and view the picture before
// committing it.
//   node scripts/web_screenshot.mjs [lepravo.html]   (default: the web build's)
// It needs the tests' Playwright: npm ci --prefix tests/web.
import { existsSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import { launchChromium as launch } from '../tests/web/engines/chromium.mjs';

const page = process.argv[2] || 'build/web/src/app/lepravo.html';
if (!existsSync(page)) {
  console.error(`Build first: cmake --preset web && cmake --build --preset web --target lepravo_page (no ${page})`);
  process.exit(1);
}
const browser = await launch();
const tab = await browser.newPage({ viewport: { width: 810, height: 447 } });
await tab.goto(pathToFileURL(page).href);
for (const name of ['costanti', 'Condizioni iniziali', 'numero iterazioni', 'grafico'])
  await tab.getByRole('button', { name, exact: true }).click();
await tab.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
await tab.screenshot({ path: 'docs/lepravo-web.png' });
await browser.close();
