// Zooming while the page is open changes its device pixel ratio: the window
// scales again to the new density, its controls stay in whole device
// pixels, and the plot keeps one canvas pixel on each device pixel.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import {
  clickPresets, controls, densityAt, deviceBox, expectedPlot, launch, openPage, pictureDifferences, plotArea,
  pressGrafico, settled,
} from './page.mjs';
import { decodePng } from './png.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

const [before1, at125] = [densityAt(1), densityAt(1.25)];

// What zooming does to the page: a new ratio of device pixels to CSS
// pixels, and as many device pixels as before in the viewport.
async function zoomTo(page, ratio) {
  const { session } = page;
  const [width, height, was] = await page.evaluate(() => [innerWidth, innerHeight, devicePixelRatio]);
  await session.send('Emulation.setDeviceMetricsOverride', {
    width: Math.round(width * was / ratio), height: Math.round(height * was / ratio), deviceScaleFactor: ratio, mobile: false,
  });
  await page.waitFor((wanted) => devicePixelRatio === wanted, ratio);
  await settled(page);
  return session;
}

// The screen as the session's zoom shows it. (Playwright's own screenshot
// puts back the ratio the page was opened at.)
async function zoomedScreen(session) {
  const { data } = await session.send('Page.captureScreenshot', { format: 'png' });
  return decodePng(Buffer.from(data, 'base64'));
}

// An edge scaled again from where it stands, as the window scales: halves away from zero.
function rescaled(edge, from, to) {
  const product = edge * to;
  return Math.sign(product) * Math.floor((2 * Math.abs(product) + from) / (2 * from));
}

describe('zoomed twice, from a ratio of 1 to 1.25 and then to 1.5', () => {
  it('scales the window again at each zoom, from where its controls stand', async () => {
    const { page, close } = await openPage(browser, { ratio: 1, width: 1100, height: 700 });
    const c = controls(page);
    const movable = [c.grafico, c.costanti, c.condizioni, c.iterazioni, ...c.inputs];
    await zoomTo(page, 1.25);
    const at125 = await Promise.all(movable.map((control) => deviceBox(control, 1.25)));
    const at150 = densityAt(1.5);
    await zoomTo(page, at150.ratio);
    const placesAfter = await Promise.all(movable.map((control) => deviceBox(control, at150.ratio)));
    placesAfter.forEach((place, k) => {
      const was = at125[k];
      for (const edge of ['left', 'top'])
        assert.ok(Math.abs(place[edge] - rescaled(was[edge], densityAt(1.25).textHeight, at150.textHeight)) < 0.02,
          `control ${k}: ${edge} ${place[edge]}, not ${rescaled(was[edge], densityAt(1.25).textHeight, at150.textHeight)}`);
      assert.ok(Math.abs(place.width - Math.round(place.width)) < 0.02, `control ${k} is ${place.width} wide`);
    });
    await close();
  });
});

describe('zoomed from a ratio of 1 to 1.25', () => {
  it('scales the window again in whole device pixels, and keeps the picture sharp', async () => {
    const { page, problems, close } = await openPage(browser, { ratio: before1.ratio, width: 1100, height: 700 });
    await clickPresets(page);
    await pressGrafico(page);
    const c = controls(page);
    const placesBefore = await Promise.all([c.grafico, c.costanti, ...c.inputs].map((control) => deviceBox(control, 1)));
    const session = await zoomTo(page, at125.ratio);

    const placesAfter = await Promise.all([c.grafico, c.costanti, ...c.inputs].map((control) => deviceBox(control, at125.ratio)));
    placesAfter.forEach((place, k) => {
      const was = placesBefore[k];
      const left = rescaled(was.left, before1.textHeight, at125.textHeight);
      const top = rescaled(was.top, before1.textHeight, at125.textHeight);
      assert.ok(Math.abs(place.left - left) < 0.02 && Math.abs(place.top - top) < 0.02,
        `control ${k} at ${place.left}, ${place.top}, not ${left}, ${top}`);
    });

    // The picture drawn before the zoom stays at the top-left of the larger
    // plot, one to one; the rest is white until the next drawing.
    const area = plotArea(at125.textHeight);
    const box = await deviceBox(c.plot, at125.ratio);
    for (const edge of ['left', 'top', 'width', 'height']) {
      assert.ok(Math.abs(box[edge] - Math.round(box[edge])) < 0.02, `the plot's ${edge} is ${box[edge]}`);
      box[edge] = Math.round(box[edge]);
    }
    assert.deepEqual([box.width, box.height], [area.width, area.height]);
    assert.deepEqual(pictureDifferences(await zoomedScreen(session), { ...area, left: box.left, top: box.top },
      expectedPlot(plotArea(before1.textHeight))).slice(0, 10), []);

    await pressGrafico(page);
    assert.deepEqual(pictureDifferences(await zoomedScreen(session), { ...area, left: box.left, top: box.top },
      expectedPlot(area)).slice(0, 10), []);
    assert.deepEqual(problems, []);
    await close();
  });
});
