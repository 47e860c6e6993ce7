// The keyboard: Tab and Shift+Tab round the form's order, the text selected
// when Tab enters an edit box, Enter and Space on grafico, Enter in an edit
// box pressing nothing.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import {
  clickPresets, controls, densities, errorText, inputNames, launch, openPage, pressGrafico, scaled, settled,
} from './page.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

const messageForA = ' non va bene,scegli A fra 1 e 1.5, esclusi ';

// The accessible name of the focused control, and whether its whole text is selected.
function focused(page) {
  return page.evaluate(() => {
    const element = document.activeElement;
    const name = element.getAttribute('aria-label') || element.textContent;
    const text = element.value ?? element.textContent;
    const selection = element.value !== undefined
      ? element.value.slice(element.selectionStart, element.selectionEnd) : String(getSelection());
    return { name, wholeTextSelected: text.length > 0 && selection === text };
  });
}

async function focusOrder(page, key, steps) {
  const names = [];
  for (let k = 0; k < steps; ++k) {
    await page.keyboard.press(key);
    names.push((await focused(page)).name);
  }
  return names;
}

for (const { ratio, textHeight } of densities) {
  describe(`at a device pixel ratio of ${ratio}`, () => {
    it('Tab goes round grafico and the visible edit boxes, passing the panels by', async () => {
      const { page, close } = await openPage(browser, { ratio });
      assert.deepEqual(await focusOrder(page, 'Tab', 9), [...inputNames, 'grafico', 'A']);
      assert.deepEqual(await focusOrder(page, 'Shift+Tab', 2), ['grafico', 'iterazioni']);
      // Shown later, the error box and the coordinate box join at the end.
      await controls(page).grafico.focus();
      await page.keyboard.press('Enter');
      assert.deepEqual(await focusOrder(page, 'Tab', 10),
        [...inputNames, 'messaggio di errore', 'coordinate', 'grafico']);
      await close();
    });

    it('Tab and Shift+Tab from nothing focused go to the first and the last control', async () => {
      const { page, close } = await openPage(browser, { ratio });
      // The window's own background, left of the constants' boxes.
      const background = [30, 120].map((units) => scaled(units, textHeight) / ratio);
      await page.mouse.click(...background);
      assert.equal(await page.evaluate(() => document.activeElement === document.body), true, 'nothing is focused');
      await page.keyboard.press('Shift+Tab');
      assert.equal((await focused(page)).name, 'iterazioni');
      await page.mouse.click(...background);
      await page.keyboard.press('Tab');
      assert.equal((await focused(page)).name, 'grafico');
      await close();
    });

    it('selects an edit box\'s whole text when Tab enters it, not when a click does', async () => {
      const { page, close } = await openPage(browser, { ratio });
      for (const name of inputNames) {
        await page.keyboard.press('Tab');
        assert.deepEqual(await focused(page), { name, wholeTextSelected: true });
      }
      await controls(page).inputs[2].click();
      assert.deepEqual(await focused(page), { name: 'C', wholeTextSelected: false });
      // Typing after Tab replaces the text.
      await page.keyboard.press('Tab');
      await page.keyboard.type('80');
      assert.equal(await controls(page).inputs[3].value(), '80');
      await close();
    });

    // Right after the start the boxes hold their labels, so a press shows the message for A.
    for (const key of ['Enter', 'Space']) {
      it(`${key} on grafico presses it`, async () => {
        const { page, close } = await openPage(browser, { ratio });
        await page.keyboard.press(key);
        await settled(page);
        assert.equal(await errorText(page), messageForA);
        await close();
      });
    }

    it('keeps the focus where it is when a panel or the plot is clicked', async () => {
      const { page, close } = await openPage(browser, { ratio });
      const c = controls(page);
      await c.inputs[4].focus();
      for (const panel of [c.costanti, c.condizioni, c.iterazioni]) await panel.click();
      assert.equal((await focused(page)).name, 'conigli');
      await pressGrafico(page);
      await c.inputs[1].focus();
      await c.plot.click({ x: 30, y: 30 });
      assert.equal((await focused(page)).name, 'B');
      await close();
    });

    // The error box hides when grafico draws; the focus stays where it is,
    // on grafico when it was clicked, or where it was when assistive
    // technology pressed grafico.
    const hidings = [
      { name: 'grafico clicked', focused: 'grafico', press: (c) => c.grafico.click() },
      { name: 'grafico pressed by assistive technology', focused: 'B',
        press: async (c) => { await c.inputs[1].focus(); await c.grafico.evaluate((button) => button.click()); } },
    ];
    for (const { name, focused: stays, press } of hidings) {
      it(`keeps the focus where it is when the error box hides, ${name}`, async () => {
        const { page, close } = await openPage(browser, { ratio });
        await page.keyboard.press('Enter');
        await clickPresets(page);
        await press(controls(page));
        await settled(page);
        assert.equal(await controls(page).error.count(), 0);
        assert.equal((await focused(page)).name, stays);
        await close();
      });
    }

    it('puts no line break into the error box', async () => {
      const { page, close } = await openPage(browser, { ratio });
      await page.keyboard.press('Enter');
      await controls(page).error.focus();
      for (const key of ['End', 'Enter', 'Shift+Enter', 'Home', 'Enter']) await page.keyboard.press(key);
      assert.equal(await errorText(page), messageForA);
      await close();
    });

    // Only assistive technology can press grafico while the error box keeps the focus.
    it('moves the focus on from the error box when it hides', async () => {
      const { page, close } = await openPage(browser, { ratio });
      await page.keyboard.press('Enter');
      await clickPresets(page);
      await controls(page).error.focus();
      await controls(page).grafico.evaluate((button) => button.click());
      await settled(page);
      assert.equal(await controls(page).error.count(), 0);
      assert.equal((await focused(page)).name, 'coordinate');
      await close();
    });

    it('Enter in an edit box presses nothing', async () => {
      const { page, close } = await openPage(browser, { ratio });
      await clickPresets(page);
      for (const input of controls(page).inputs) {
        await input.focus();
        await page.keyboard.press('Enter');
      }
      await settled(page);
      assert.equal(await controls(page).coordinate.count(), 0, 'the coordinate box shows from the first drawing on');
      assert.equal(await controls(page).error.count(), 0);
      await pressGrafico(page);
      assert.equal(await controls(page).coordinate.count(), 1, 'grafico itself still draws');
      await close();
    });
  });
}
