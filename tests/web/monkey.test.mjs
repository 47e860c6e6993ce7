// Seeded random use of the page: clicks and presses anywhere with any
// button, keys, typed texts, the fault box closed when it opens. Whatever
// comes, the page reports no error, the plot and the error box never show
// together or are both gone, and the page draws the preset picture exactly
// at the end. LEPRAVO_MONKEY_SEED and LEPRAVO_MONKEY_EVENTS change the run.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import {
  clickPresets, controls, densityAt, expectedPlot, faultBoxShows, launch, openPage, pictureDifferences, plotArea,
  pressGrafico, screenOf, typeInputs, presetTexts,
} from './page.mjs';

const seed = Number(process.env.LEPRAVO_MONKEY_SEED || 20261215);
const events = Number(process.env.LEPRAVO_MONKEY_EVENTS || 2000);

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

// mulberry32: small, fast and the same everywhere.
function randomFrom(start) {
  let state = start >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const texts = ['1.1', '0.001', '0.99', '0.0002', '80', '70', '500', '1e39', '0', '-5', '20000', '19999', '1.5', '2',
  '$FF', '1,1', '', '   ', '1e-40', '3.5', '9999999999', '-2147483648', 'conigli', '1.4999', '0.01', '1200'];
const keys = ['Tab', 'Shift+Tab', 'Enter', 'Space', 'Escape', 'Backspace', 'Delete', 'ArrowLeft', 'Home', 'End',
  '1', '0', '.', '-', 'e', '5', 'a', 'Control+a'];
const buttons = ['left', 'right', 'middle'];

describe('random use', () => {
  it(`survives ${events} events from seed ${seed}`, async () => {
    const { ratio, textHeight } = densityAt(1.25);
    const [width, height] = [900, 600];
    const { page, problems, close } = await openPage(browser, { ratio, width, height });
    const random = randomFrom(seed);
    const pick = (list) => list[Math.floor(random() * list.length)];
    const c = controls(page);
    const log = []; // the last few actions, for a failure's message

    // Where the controls are, once: they do not move. Everything goes
    // through the mouse and the keyboard, which never wait for a control.
    const centreOf = async (locator) => {
      const box = await locator.box();
      return [box.x + box.width / 2, box.y + box.height / 2];
    };
    const inputCentres = await Promise.all(c.inputs.map(centreOf));
    const buttonCentres = await Promise.all([c.grafico, c.costanti, c.condizioni, c.iterazioni].map(centreOf));
    const plotBox = await c.plot.box();

    const actions = [
      async () => { // a click anywhere, with any button
        const [x, y, button] = [random() * width, random() * height, pick(buttons)];
        log.push(`click ${button} ${x.toFixed(1)},${y.toFixed(1)}`);
        await page.mouse.click(x, y, { button });
      },
      async () => { // a press on the plot, a move, and the release somewhere
        const button = pick(buttons);
        log.push(`press ${button} on the plot`);
        await page.mouse.move(plotBox.x + random() * plotBox.width, plotBox.y + random() * plotBox.height);
        await page.mouse.down({ button });
        await page.mouse.move(random() * width, random() * height, { steps: 2 });
        await page.mouse.up({ button });
      },
      async () => { const key = pick(keys); log.push(`key ${key}`); await page.keyboard.press(key); },
      async () => { // a text typed over a box's
        const box = Math.floor(random() * 7);
        const text = pick(texts);
        log.push(`type into ${box + 1} "${text}"`);
        await page.mouse.click(...inputCentres[box]);
        await page.keyboard.press('Control+a');
        await page.keyboard.insertText(text);
      },
      async () => { // grafico or a panel
        const [x, y] = pick(buttonCentres);
        log.push(`click ${x},${y}`);
        await page.mouse.click(x, y);
      },
    ];

    for (let k = 0; k < events; ++k) {
      await pick(actions)();
      if (k % 10 !== 0) continue;
      // The page behind an open fault box is out of reach: close it first.
      while (await faultBoxShows(page)) await page.keyboard.press(pick(['Escape', 'Enter', 'Space']));
      const plotShows = await c.plot.count(), errorShows = await c.error.count();
      assert.equal(plotShows + errorShows, 1, `event ${k}: plot ${plotShows}, error box ${errorShows}; ${log.slice(-5).join('; ')}`);
      assert.deepEqual(problems, [], `event ${k}: ${log.slice(-5).join('; ')}`);
    }

    // Whatever happened, the page still draws exactly.
    while (await faultBoxShows(page)) await page.keyboard.press('Escape');
    await page.mouse.up({ button: 'left' });
    await typeInputs(page, presetTexts);
    await clickPresets(page);
    await pressGrafico(page);
    const area = plotArea(textHeight);
    assert.deepEqual(pictureDifferences(await screenOf(page), area, expectedPlot(area)).slice(0, 10), []);
    assert.deepEqual(problems, []);
    await close();
  });
});
