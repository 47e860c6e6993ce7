// Where the page puts the window's controls: the stored layout scaled as on
// the desktop at the page's density, in whole device pixels; what shows at
// the start; and how far the page's scroll bars reach.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import {
  clickPresets, controls, densities, deviceBox, launch, openPage, plotSize, pressGrafico, scaled, scaledRect,
} from './page.mjs';

// The stored layout, in layout units: [left, top, width, height].
const layout = {
  plot: [152, 24, 345, 313],
  grafico: [48, 320, 57, 25],
  costanti: [24, 40, 105, 17],
  condizioni: [16, 208, 121, 17],
  iterazioni: [16, 264, 121, 17],
  inputs: [[80, 72, 65, 24], [80, 104, 65, 24], [80, 136, 65, 24], [80, 168, 65, 24],
    [24, 232, 49, 24], [88, 232, 49, 24], [32, 288, 89, 24]],
  error: [160, 24, 337, 24],
  coordinate: [32, 368, 89, 24],
};

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

async function assertPlaced(locator, expected, ratio, what) {
  const box = await deviceBox(locator, ratio);
  for (const edge of ['left', 'top', 'width', 'height'])
    assert.ok(Math.abs(box[edge] - expected[edge]) < 0.02, `${what}: ${edge} ${box[edge]}, not ${expected[edge]}`);
}

for (const { ratio, textHeight } of densities) {
  describe(`at a device pixel ratio of ${ratio}`, () => {
    it('places every control at its scaled place, in device pixels', async () => {
      const { page, close } = await openPage(browser, { ratio });
      const c = controls(page);
      const fixed = [['plot', c.plot], ['grafico', c.grafico], ['costanti', c.costanti],
        ['condizioni', c.condizioni], ['iterazioni', c.iterazioni]];
      for (const [name, locator] of fixed) await assertPlaced(locator, scaledRect(layout[name], textHeight), ratio, name);
      for (let box = 0; box < 7; ++box)
        await assertPlaced(c.inputs[box], scaledRect(layout.inputs[box], textHeight, true), ratio, `input ${box + 1}`);

      // The boxes that show later, and the plot once enlarged.
      await page.keyboard.press('Enter');
      await assertPlaced(c.error, scaledRect(layout.error, textHeight, true), ratio, 'error box');
      await assertPlaced(c.coordinate, scaledRect(layout.coordinate, textHeight, true), ratio, 'coordinate box');
      await clickPresets(page);
      await pressGrafico(page);
      const enlarged = { left: scaled(152, textHeight), top: scaled(24, textHeight), ...plotSize(textHeight) };
      await assertPlaced(c.plot, enlarged, ratio, 'enlarged plot');
      await close();
    });

    it('starts with the focus on grafico and neither the error box nor the coordinate box', async () => {
      const { page, close } = await openPage(browser, { ratio });
      const c = controls(page);
      assert.equal(await page.evaluate(() => document.title), 'lepravo');
      assert.ok(await c.grafico.evaluate((button) => button === document.activeElement), 'grafico has the focus');
      assert.equal(await c.error.count(), 0);
      assert.equal(await c.coordinate.count(), 0);
      assert.deepEqual(await Promise.all(c.inputs.map((input) => input.value())),
        ['A', 'B', 'C', 'F', 'conigli', 'volpi', 'iterazioni']);
      await close();
    });

    it('scrolls over the farthest edges of the visible controls', async () => {
      // A small viewport, so that the bars are there in both directions.
      const { page, close } = await openPage(browser, { ratio, width: 320, height: 150 });
      const reach = () => page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.scrollHeight]);
      // In CSS pixels, which the page rounds: one device pixel either way.
      const assertReach = async (width, height, when) => {
        const [w, h] = await reach();
        assert.ok(Math.abs(w * ratio - width) <= ratio, `${when}: ${w * ratio} wide, not ${width}`);
        assert.ok(Math.abs(h * ratio - height) <= ratio, `${when}: ${h * ratio} high, not ${height}`);
      };
      // The width reference reaches 1000 units, grafico 345 down; the
      // coordinate box is not yet shown.
      const bottomAtStart = scaled(320 + 25, textHeight);
      await assertReach(scaled(1000, textHeight), bottomAtStart, 'at the start');
      await clickPresets(page);
      await pressGrafico(page);
      const size = plotSize(textHeight);
      await assertReach(scaled(152, textHeight) + size.width, scaled(24, textHeight) + size.height, 'with the enlarged plot');
      // A rejected input hides the plot: the reach shrinks to the references'.
      await controls(page).inputs[0].fill('2');
      await pressGrafico(page);
      await assertReach(scaled(1000, textHeight),
        Math.max(bottomAtStart, scaled(368, textHeight) + textHeight + 8), 'with the plot hidden');
      await close();
    });
  });
}
