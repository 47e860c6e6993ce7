// The read-out: a press on the plot writes the coordinates under the pointer
// next to it and into the coordinate box, with any button; the release
// blanks the label and draws the axes and the trajectory again, wherever the
// release happens.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import {
  can, clickPresets, controls, densities, errorText, expectedPlot, launch, openPage, pictureDifferences, plotArea,
  pointAt, pressGrafico, readingAt, scaled, screenOf, settled,
} from './page.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

// Black pixels of the screen in `box` (relative to the plot area) that the
// plot itself does not have: the label's ink.
function labelInk(screen, area, expected, box) {
  let ink = 0;
  for (let y = box.top; y < box.top + box.height; ++y)
    for (let x = box.left; x < box.left + box.width; ++x) {
      const [r, g, b] = screen.at(area.left + x, area.top + y);
      ink += r === 0 && g === 0 && b === 0 && !expected.has(`${x},${y}`);
    }
  return ink;
}

// The presets drawn, then A typed out of range and the left button held on
// the plot: whatever ends the hold redraws, and so shows A's message.
async function holdWithABadValue(page, ratio) {
  await clickPresets(page);
  await pressGrafico(page);
  await controls(page).inputs[0].fill('2');
  await pointAt(page, controls(page).plot, ratio, 200, 100);
  await page.mouse.down();
}

// Ten places on the plot `area` (device pixels of the page) for the pointer,
// in CSS pixels of the viewport, each with the pixel of the plot it is on.
function pointerPlaces(area, ratio) {
  const places = [];
  for (let k = 0; k < 10; ++k) {
    if (can.fractionalPointer) {
      const pixel = [101 + 7 * k, 97 + 5 * k];
      for (const [where, within] of [['corner', 0], ['centre', 0.5]])
        places.push({ where, pixel, css: pixel.map((p, axis) => (p + within + [area.left, area.top][axis]) / ratio) });
    } else {
      const css = [Math.ceil(area.left / ratio) + 81 + 5 * k, Math.ceil(area.top / ratio) + 77 + 3 * k];
      places.push({ where: `CSS pixel ${css}`, css, pixel: css.map((c, axis) => Math.floor(c * ratio) - [area.left, area.top][axis]) });
    }
  }
  return places;
}

for (const { ratio, textHeight } of densities) {
  describe(`at a device pixel ratio of ${ratio}`, () => {
    it('labels the point under the pointer while any button is held, and erases the label on release', async () => {
      const { page, close } = await openPage(browser, { ratio, width: 1000, height: 700 });
      await clickPresets(page);
      await pressGrafico(page);
      const c = controls(page);
      const area = plotArea(textHeight);
      const expected = expectedPlot(area);
      // 80 rabbits and 70 foxes: the trajectory's first point, or the
      // pixel nearest it that the pointer reaches.
      for (const button of can.rightButton ? ['left', 'right', 'middle'] : ['left']) {
        const at = await pointAt(page, c.plot, ratio, 80 + 10, area.height - 70 - 20);
        const reading = readingAt(at, area.height);
        await page.mouse.down({ button });
        await settled(page);
        assert.equal(await c.coordinate.value(), reading, button);
        const held = await screenOf(page);
        assert.ok(labelInk(held, area, expected, { left: at.x, top: at.y, width: 60, height: 15 }) > 20,
          `${button}: the label is written right of and below the pointer`);
        await page.mouse.up({ button });
        await settled(page);
        assert.deepEqual(pictureDifferences(await screenOf(page), area, expected).slice(0, 5), [],
          `${button}: the release leaves the plot as drawn`);
        assert.equal(await c.coordinate.value(), reading, `${button}: the box keeps the label`);
      }
      await close();
    });

    it('leaves the label where the button went down when it comes up far from there', async () => {
      const { page, close } = await openPage(browser, { ratio, width: 1000, height: 700 });
      await clickPresets(page);
      await pressGrafico(page);
      const area = plotArea(textHeight);
      const expected = expectedPlot(area);
      const at = await pointAt(page, controls(page).plot, ratio, 400, 100);
      const label = { left: at.x, top: at.y, width: 60, height: 15 };
      await page.mouse.down();
      await pointAt(page, controls(page).plot, ratio, 400, 250);
      await page.mouse.up();
      await settled(page);
      assert.ok(labelInk(await screenOf(page), area, expected, label) > 20, 'the label stays');
      await close();
    });

    it('hears a second button pressed while one is held as another press', { skip: !can.rightButton }, async () => {
      const { page, close } = await openPage(browser, { ratio });
      await clickPresets(page);
      await pressGrafico(page);
      const c = controls(page);
      const height = plotArea(textHeight).height;
      const first = await pointAt(page, c.plot, ratio, 110, height - 120);
      await page.mouse.down({ button: 'left' });
      assert.equal(await c.coordinate.value(), readingAt(first, height));
      const second = await pointAt(page, c.plot, ratio, 60, height - 70);
      await page.mouse.down({ button: 'right' });
      assert.equal(await c.coordinate.value(), readingAt(second, height));
      await page.mouse.up({ button: 'right' });
      await page.mouse.up({ button: 'left' });
      await close();
    });

    // Where a real mouse sits, on a pixel's top-left corner, and in its
    // centre; where the engine puts the pointer only on whole CSS pixels, at
    // those, each reading the device pixel that holds it.
    it('reads the device pixel under the pointer, at pixel corners and centres', async () => {
      const { page, close } = await openPage(browser, { ratio, width: 1000, height: 700 });
      await clickPresets(page);
      await pressGrafico(page);
      const area = plotArea(textHeight);
      const misread = [];
      for (const { css, pixel, where } of pointerPlaces(area, ratio)) {
        await page.mouse.move(...css);
        await page.mouse.down();
        const wanted = `${pixel[0] - 10}  ${area.height - pixel[1] - 20}`;
        const read = await controls(page).coordinate.value();
        if (read !== wanted) misread.push(`${where} of pixel ${pixel}: ${read}, not ${wanted}`);
        await page.mouse.up();
      }
      assert.deepEqual(misread, []);
      await close();
    });

    it('ends a hold when the window is deactivated, as a release that checks the boxes again', async () => {
      const { page, close } = await openPage(browser, { ratio });
      await holdWithABadValue(page, ratio);
      // What the browser tells the page when the user goes to another window.
      await page.evaluate(() => window.dispatchEvent(new FocusEvent('blur')));
      await settled(page);
      assert.equal(await errorText(page), ' non va bene,scegli A fra 1 e 1.5, esclusi ');
      await page.mouse.up();
      await close();
    });

    it('keeps the hold while one of two buttons comes up, so the other\'s release blanks its label', { skip: !can.rightButton }, async () => {
      const { page, close } = await openPage(browser, { ratio, width: 1000, height: 700 });
      await clickPresets(page);
      await pressGrafico(page);
      const c = controls(page);
      const area = plotArea(textHeight);
      await pointAt(page, c.plot, ratio, 300, 100);
      await page.mouse.down({ button: 'left' });
      await pointAt(page, c.plot, ratio, 500, 250);
      await page.mouse.down({ button: 'right' });
      await page.mouse.up({ button: 'right' });
      await pointAt(page, c.plot, ratio, 300, 100);
      await page.mouse.up({ button: 'left' });
      await settled(page);
      assert.deepEqual(pictureDifferences(await screenOf(page), area, expectedPlot(area)).slice(0, 5), [],
        'no label is left behind');
      await close();
    });

    it('opens no context menu of the browser over the plot', { skip: !can.rightButton }, async () => {
      const { page, close } = await openPage(browser, { ratio });
      await clickPresets(page);
      await pressGrafico(page);
      await page.evaluate(() => {
        window.menus = [];
        window.addEventListener('contextmenu', (event) => window.menus.push(event.defaultPrevented));
      });
      await pointAt(page, controls(page).plot, ratio, 200, 100);
      await page.mouse.down({ button: 'right' });
      await page.mouse.up({ button: 'right' });
      assert.deepEqual(await page.evaluate(() => window.menus), [true], 'the menu was asked for, and kept shut');
      await close();
    });

    it('reads negative coordinates left of and below the axes', async () => {
      const { page, close } = await openPage(browser, { ratio });
      await clickPresets(page);
      await pressGrafico(page);
      const area = plotArea(textHeight);
      const at = await pointAt(page, controls(page).plot, ratio, 10 - 5, area.height - 20 + 3);
      assert.ok(at.x < 10 && at.y > area.height - 20, 'left of and below the axes');
      await page.mouse.down();
      assert.equal(await controls(page).coordinate.value(), readingAt(at, area.height));
      await page.mouse.up();
      await close();
    });

    it('hears the release outside the plot, and then checks the inputs again', async () => {
      const { page, close } = await openPage(browser, { ratio });
      await holdWithABadValue(page, ratio);
      const panel = await controls(page).costanti.box();
      await page.mouse.move(panel.x + 5, panel.y + 5, { steps: 4 });
      await page.mouse.up();
      await settled(page);
      assert.equal(await errorText(page), ' non va bene,scegli A fra 1 e 1.5, esclusi ');
      assert.equal(await controls(page).plot.count(), 0, 'the plot is hidden');
      await close();
    });

    it('reads the plot at its first size before any drawing', async () => {
      const { page, close } = await openPage(browser, { ratio });
      const height = scaled(24 + 313, textHeight) - scaled(24, textHeight);
      const at = await pointAt(page, controls(page).plot, ratio, 50, 60);
      await page.mouse.down();
      assert.equal(await controls(page).coordinate.count(), 0, 'the coordinate box shows from the first drawing on');
      await page.mouse.up();
      await settled(page);
      assert.equal(await controls(page).coordinate.value(), readingAt(at, height));
      assert.equal(await errorText(page), ' non va bene,scegli A fra 1 e 1.5, esclusi ');
      await close();
    });
  });
}
