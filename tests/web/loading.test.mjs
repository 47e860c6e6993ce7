// The page opened from disk and from a web server on this machine: it asks
// for nothing but itself, says nothing on the console, and names the program
// after the page's file, as the desktop names it after its executable.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { readFileSync } from 'node:fs';
import {
  can, clickPresets, controls, faultBoxOpens, launch, openPage, pageUrl, pagePath, pressGrafico,
} from './page.mjs';

let browser, server, origin;
const served = []; // the paths the server was asked for
before(async () => {
  browser = await launch();
  const page = readFileSync(pagePath);
  // The page at any path that ends in .html, and for a folder.
  server = createServer((request, response) => {
    served.push(request.url);
    const path = new URL(request.url, 'http://localhost').pathname;
    if (path.endsWith('.html') || path.endsWith('/')) {
      response.writeHead(200, { 'content-type': 'text/html; charset=utf-8' });
      response.end(page);
    } else {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((listening) => server.listen(0, '127.0.0.1', listening));
  origin = `http://127.0.0.1:${server.address().port}`;
});
after(async () => {
  await browser.close();
  await new Promise((closed) => server.close(closed));
});

// The fault box of a value too large to store is named `caption`.
async function assertFaultCaption(page, caption) {
  await clickPresets(page);
  await controls(page).inputs[0].fill('1e39');
  await pressGrafico(page);
  await faultBoxOpens(page);
  assert.equal(await page.get('dialog', caption).count(), 1, `the fault box is named ${caption}`);
}

// Requests for anything but the page itself; inline data is part of it.
// Where the engine does not report them, the server's log still tells.
function assertNoOtherRequests(requests, url) {
  if (can.requests) assert.deepEqual(requests.filter((request) => request !== url && !request.startsWith('data:')), []);
}

describe('opened from disk', () => {
  it('asks for nothing but itself and says nothing on the console', async () => {
    const { page, requests, problems, close } = await openPage(browser);
    await clickPresets(page);
    await pressGrafico(page);
    assertNoOtherRequests(requests, pageUrl);
    assert.deepEqual(problems, []);
    // Its text is set in the face it carries, whatever the machine has installed.
    assert.deepEqual(await page.evaluate(() => [...document.fonts].map((face) => [face.family.replace(/"/g, ''), face.status])),
      [['Liberation Sans Narrow', 'loaded']]);
    await assertFaultCaption(page, 'lepravo');
    await close();
  });
});

// Browsers that decode base64 only through atob, and that read a face's
// bytes in the background, as some still do.
describe('in a browser that takes its time over the face', { skip: !can.scriptBeforeLoad }, () => {
  it('decodes the face itself and makes the window once the face is read', async () => {
    const slowFace = () => {
      delete Uint8Array.fromBase64;
      const NativeFontFace = FontFace;
      window.FontFace = function (family, source) {
        const face = new NativeFontFace(family, source);
        let read = false;
        Object.defineProperty(face, 'status', { get: () => (read ? 'loaded' : 'loading') });
        const load = face.load.bind(face);
        face.load = () => new Promise((later) => setTimeout(later, 100)).then(load).then((loaded) => {
          read = true;
          window.faceReadAt = performance.now();
          return loaded;
        });
        return face;
      };
      new MutationObserver(() => {
        if (!window.windowMadeAt && document.querySelector('[role=region]')) window.windowMadeAt = performance.now();
      }).observe(document, { childList: true, subtree: true });
    };
    const { page, close } = await openPage(browser, { beforeLoad: slowFace });
    await clickPresets(page);
    await pressGrafico(page);
    const [faceReadAt, windowMadeAt] = await page.evaluate(() => [window.faceReadAt, window.windowMadeAt]);
    assert.ok(faceReadAt > 0 && windowMadeAt >= faceReadAt, `face read at ${faceReadAt} ms, window made at ${windowMadeAt} ms`);
    assert.equal(await controls(page).coordinate.count(), 1);
    assert.deepEqual(await page.evaluate(() => [...document.fonts].map((face) => face.status)), ['loaded']);
    await close();
  });
});

describe('served from 127.0.0.1', () => {
  const cases = [
    { path: '/lepravo.html', caption: 'lepravo' },
    // A copy under another name: cut at its first dot, all but its first letter small.
    { path: '/copie/LePRAVO.Test.html', caption: 'Lepravo' },
    { path: '/una%20cartella/', caption: 'lepravo' },
    // A copy saved under a name with a letter the address escapes.
    { path: '/l%C3%A8pravo.html', caption: 'lèpravo' },
  ];
  for (const { path, caption } of cases) {
    it(`at ${path}: asks for nothing else, is titled lepravo, and its faults say ${caption}`, async () => {
      served.length = 0;
      const url = origin + path;
      const { page, requests, problems, close } = await openPage(browser, { url });
      assert.equal(await page.evaluate(() => document.title), 'lepravo');
      await assertFaultCaption(page, caption);
      assertNoOtherRequests(requests, url);
      assert.deepEqual(served, [path], 'not even a favicon');
      assert.deepEqual(problems, []);
      await close();
    });
  }
});
