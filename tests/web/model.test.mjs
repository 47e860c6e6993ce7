// The model's WebAssembly, started afresh again and again, computes the
// stored digest every time: each start compiles it anew, so each meets the
// engine's tiers from the first, as a freshly opened page does. An engine that
// loses a value while it moves a running function into compiled code (WebKit's
// JavaScriptCore 2.50 did, on a few starts in a hundred, until the program
// was built for it: cmake/wasm32-emscripten.cmake) fails here. The program
// is the model's alone (model_digest.cpp), so that a start costs a few
// milliseconds where a page's would cost a tenth of a second.
import { after, before, it } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launch } from './page.mjs';

// In batches, each well within a driver's time for one script (WebDriver's is 30 s).
const batches = 5, startsInABatch = 30, starts = batches * startsInABatch;

let browser, folder;
before(async () => {
  browser = await launch();
  folder = mkdtempSync(join(tmpdir(), 'lepravo-model-'));
});
after(async () => {
  await browser.close();
  rmSync(folder, { recursive: true, force: true });
});

// What each of `count` fresh starts of the program printed.
function startAfresh(count) {
  const printed = [];
  for (let k = 0; k < count; ++k) {
    let line = '';
    modelDigest({ print: (text) => { line += text; } }); // the program's module, in the page
    printed.push(line);
  }
  return printed;
}

it(`computes the stored digest in each of ${starts} fresh starts`, async () => {
  const program = readFileSync(process.env.LEPRAVO_MODEL_DIGEST, 'utf8');
  const page = join(folder, 'model.html');
  writeFileSync(page, `<!doctype html><meta charset="utf-8"><title>model</title><script>${program}</script>`);
  const tab = await browser.open({ url: pathToFileURL(page).href });
  const printed = [];
  for (let batch = 0; batch < batches; ++batch) printed.push(...await tab.evaluate(startAfresh, startsInABatch));
  await tab.close();
  const stored = printed[0].split(' ')[1];
  const wrong = printed.map((line, start) => ({ line, start })).filter(({ line }) => line !== `${stored} ${stored}`);
  assert.match(stored, /^[0-9a-f]{16}$/, `the program printed "${printed[0]}"`);
  assert.deepEqual(wrong, [], `${wrong.length} of ${starts} starts computed another digest than ${stored}`);
  assert.deepEqual(tab.problems, []);
});
