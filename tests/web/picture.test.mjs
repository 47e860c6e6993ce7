// The plot, pixel for pixel, against the picture the host's model gives:
// the same as on the desktop, on the screen and in the canvas, one canvas
// pixel on each device pixel.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import {
  clickPresets, controls, densities, expectedPlot, launch, openPage, pictureDifferences, plotArea, presetTexts,
  pressGrafico, screenOf, settled, typeInputs,
} from './page.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

// The canvas's own pixels: the black ones as "x,y", and how many are neither black nor white.
async function canvasPicture(page) {
  return controls(page).plot.evaluate((canvas) => {
    const { data, width, height } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    const black = [];
    let others = 0;
    for (let k = 0; k < width * height; ++k) {
      const [r, g, b] = [data[4 * k], data[4 * k + 1], data[4 * k + 2]];
      if (r === 0 && g === 0 && b === 0) black.push(`${k % width},${Math.floor(k / width)}`);
      else if (r !== 255 || g !== 255 || b !== 255) ++others;
    }
    return { width, height, black, others };
  });
}

for (const { ratio, textHeight } of densities) {
  describe(`at a device pixel ratio of ${ratio}`, () => {
    const area = plotArea(textHeight);

    it('draws the preset trajectory as the desktop does, on the screen and in the canvas', async () => {
      const { page, close } = await openPage(browser, { ratio, width: 1000, height: 700 });
      await clickPresets(page);
      await pressGrafico(page);
      const expected = expectedPlot(area);
      assert.ok(expected.size > 1500, 'the expected picture has the axes and the trajectory');
      assert.deepEqual(pictureDifferences(await screenOf(page), area, expected).slice(0, 10), []);
      const canvas = await canvasPicture(page);
      assert.deepEqual([canvas.width, canvas.height], [area.width, area.height], 'one canvas pixel per device pixel');
      assert.equal(canvas.others, 0);
      assert.deepEqual(new Set(canvas.black), expected);
      await close();
    });

    it('draws the same picture from typed presets and on every press', async () => {
      const { page, close } = await openPage(browser, { ratio, width: 1000, height: 700 });
      await typeInputs(page, presetTexts);
      await controls(page).grafico.focus();
      await page.keyboard.press('Enter');
      await settled(page);
      await pressGrafico(page);
      assert.deepEqual(pictureDifferences(await screenOf(page), area, expectedPlot(area)).slice(0, 10), []);
      await close();
    });

    const runs = [
      { name: 'a count of 1 draws the axes only', texts: [...presetTexts.slice(0, 6), '1'] },
      { name: 'a count below 1 draws the axes only', texts: [...presetTexts.slice(0, 6), '-5'] },
      // A / B = 1100: more foxes make the rabbits negative at once.
      { name: 'negative rabbits are drawn left of the axis, cut at the edge', texts: [...presetTexts.slice(0, 5), '1200', '6'] },
    ];
    for (const { name, texts } of runs) {
      it(name, async () => {
        const { page, close } = await openPage(browser, { ratio, width: 1000, height: 700 });
        await typeInputs(page, texts);
        await pressGrafico(page);
        assert.deepEqual(pictureDifferences(await screenOf(page), area, expectedPlot(area, texts)).slice(0, 10), []);
        await close();
      });
    }
  });
}
