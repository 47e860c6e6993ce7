// The two arithmetic faults: the modal fault box with the program's name as
// its caption, the stop icon and the message; the page behind it out of reach; the
// ways to close it; the focus back where it was; the program going on.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import {
  accessibleNodes, can, clickPresets, controls, densities, errorText, faultBoxOpens, faultBoxShows, faultBoxText,
  focusedName, launch, openPage, pressGrafico, screenOf, settled,
} from './page.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

const overflow = 'Floating point overflow.';
const invalid = 'Invalid floating point operation.';

// The presets with A too large to store: the overflow while it is read.
async function raiseOverflow(page) {
  await clickPresets(page);
  await controls(page).inputs[0].fill('1e39');
  await pressGrafico(page);
}

// 80 rabbits and no foxes grow past the 32-bit range within 500 steps.
async function raiseInvalidOperation(page) {
  await clickPresets(page);
  await controls(page).inputs[5].fill('0');
  await pressGrafico(page);
}

// How many pixels of the fault box are the stop icon's red.
async function redPixelsIn(page, box) {
  const screen = await screenOf(page);
  const { x, y, width, height } = await box.box();
  const ratio = await page.evaluate(() => devicePixelRatio);
  let red = 0;
  for (let row = Math.ceil(y * ratio); row < (y + height) * ratio; ++row)
    for (let column = Math.ceil(x * ratio); column < (x + width) * ratio; ++column) {
      const [r, g, b] = screen.at(column, row);
      red += r > 200 && g < 40 && b < 40;
    }
  return red;
}

for (const { ratio } of densities) {
  describe(`at a device pixel ratio of ${ratio}`, () => {
    for (const [name, raise, message] of [['overflow', raiseOverflow, overflow], ['invalid operation', raiseInvalidOperation, invalid]]) {
      it(`shows the ${name} in the fault box, and the program goes on after OK`, async () => {
        const { page, problems, close } = await openPage(browser, { ratio });
        await raise(page);
        await faultBoxOpens(page);
        const box = page.get('dialog', 'lepravo');
        assert.equal(await box.count(), 1, 'the box is named after the program');
        assert.equal(await faultBoxText(page), `lepravo ${message} OK`);
        if (can.accessibilityTree) {
          const dialog = (await accessibleNodes(page)).find((node) => node.role === 'dialog');
          assert.equal(dialog.description, message, 'and describes the box');
        }
        assert.ok(await redPixelsIn(page, box) > 200, 'the stop icon shows');
        assert.equal(await focusedName(page), 'OK');

        await controls(page).ok.click();
        assert.equal(await faultBoxShows(page), false);
        // The plot shows the axes the handler drew before the fault, and
        // mended inputs draw again.
        await controls(page).inputs[0].fill('1.1');
        await controls(page).inputs[5].fill('70');
        await pressGrafico(page);
        assert.equal(await faultBoxShows(page), false);
        assert.equal(await controls(page).coordinate.value(), 'coordinate');
        assert.deepEqual(problems, []);
        await close();
      });
    }

    it('keeps the page behind out of reach and the focus on OK while it is open', async () => {
      const { page, close } = await openPage(browser, { ratio });
      const panel = await controls(page).costanti.box(); // out of reach once the box is open
      await raiseOverflow(page);
      await faultBoxOpens(page);
      for (let k = 0; k < 3; ++k) {
        await page.keyboard.press('Tab');
        assert.equal(await focusedName(page), 'OK');
      }
      await page.keyboard.press('Shift+Tab');
      assert.equal(await focusedName(page), 'OK');
      // A click on the panel behind it, where A's preset would replace 1e39, fills nothing in.
      await page.mouse.click(panel.x + panel.width / 2, panel.y + panel.height / 2);
      assert.equal(await focusedName(page), 'OK', 'a press behind the box takes no focus from it');
      // A screen reader in browse mode may still move the focus behind the
      // box and press grafico there, which would raise the overflow again.
      await controls(page).grafico.evaluate((button) => { button.focus(); button.click(); });
      assert.equal(await focusedName(page), 'OK', 'the focus comes back to the box');
      if (can.accessibilityTree) {
        const dialog = (await accessibleNodes(page)).find((node) => node.role === 'dialog');
        assert.equal(dialog.properties.modal, true, 'assistive technology knows the box is modal');
      }
      await page.keyboard.press('Escape');
      await settled(page);
      assert.equal(await faultBoxShows(page), false, 'no second box: grafico was not pressed');
      assert.equal(await controls(page).inputs[0].value(), '1e39');
      assert.equal(await controls(page).grafico.evaluate((button) => button.disabled), false);
      await close();
    });

    for (const way of ['Enter', 'Space', 'Escape', 'OK']) {
      it(`closes with ${way} and gives the focus back where it was`, async () => {
        const { page, close } = await openPage(browser, { ratio });
        await clickPresets(page);
        await controls(page).inputs[0].fill('1e39');
        // Enter on grafico, which keeps the focus.
        await controls(page).grafico.focus();
        await page.keyboard.press('Enter');
        await faultBoxOpens(page);
        if (way === 'OK') await controls(page).ok.click();
        else await page.keyboard.press(way);
        await settled(page);
        assert.equal(await faultBoxShows(page), false);
        assert.equal(await focusedName(page), 'grafico');
        await close();
      });
    }

    // Left and right held: each release redraws, and each drawing ends in the fault.
    it('shows two faults of one hold in turn, and then gives the focus back', { skip: !can.rightButton }, async () => {
      const { page, close } = await openPage(browser, { ratio });
      await clickPresets(page);
      await pressGrafico(page);
      const c = controls(page);
      await c.inputs[5].fill('0');
      await c.inputs[1].focus();
      const plot = await c.plot.box();
      await page.mouse.move(plot.x + 60, plot.y + 60);
      await page.mouse.down({ button: 'left' });
      await page.mouse.down({ button: 'right' });
      await page.mouse.up({ button: 'right' });
      await page.mouse.up({ button: 'left' });
      for (const box of ['first', 'second']) {
        await faultBoxOpens(page);
        assert.equal(await faultBoxText(page), `lepravo ${invalid} OK`, `the ${box} box`);
        await page.keyboard.press('Enter');
        await settled(page);
      }
      assert.equal(await faultBoxShows(page), false);
      assert.equal(await focusedName(page), 'B');
      await close();
    });

    // OK and grafico in one script: the second fault comes before the page
    // has heard that the first box closed.
    it('shows a fault raised as the box closes, and then gives the focus back', async () => {
      const { page, problems, close } = await openPage(browser, { ratio });
      await raiseOverflow(page);
      await faultBoxOpens(page);
      await controls(page).ok.evaluate((ok) => {
        ok.click();
        [...document.querySelectorAll('button')].find((button) => button.textContent === 'grafico').click();
      });
      await faultBoxOpens(page);
      assert.equal(await faultBoxText(page), `lepravo ${overflow} OK`);
      assert.equal(await focusedName(page), 'OK');
      await page.keyboard.press('Enter');
      await settled(page);
      assert.equal(await faultBoxShows(page), false);
      assert.equal(await focusedName(page), 'grafico');
      assert.deepEqual(problems, []);
      await close();
    });

    it('shows a fault of the release after a press on the plot', async () => {
      const { page, close } = await openPage(browser, { ratio });
      await clickPresets(page);
      await pressGrafico(page);
      await controls(page).inputs[5].fill('0');
      await controls(page).plot.click({ x: 40, y: 40 });
      await faultBoxOpens(page);
      assert.equal(await faultBoxText(page), `lepravo ${invalid} OK`);
      await page.keyboard.press('Enter');
      assert.equal(await faultBoxShows(page), false);
      assert.equal(await controls(page).error.count(), 0, 'the inputs were in range');
      await close();
    });
  });
}

describe('the message box of a rejected input', () => {
  it('is no fault: no box opens', async () => {
    const { page, close } = await openPage(browser);
    await page.keyboard.press('Enter');
    assert.equal(await errorText(page), ' non va bene,scegli A fra 1 e 1.5, esclusi ');
    assert.equal(await faultBoxShows(page), false);
    await close();
  });
});
