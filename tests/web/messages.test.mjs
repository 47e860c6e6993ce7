// The preset panels, and the five messages: each range's ends excluded, the
// first failing check the only one shown, the plot hidden while it shows.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import {
  clickPresets, controls, densities, errorText, launch, openPage, presetTexts, pressGrafico, typeInputs,
} from './page.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

const messages = {
  A: ' non va bene,scegli A fra 1 e 1.5, esclusi ',
  B: ' non va bene,scegli B fra 0 e 1, esclusi ',
  C: ' non va bene,scegli C fra 0.9 e 1, esclusi ',
  F: ' non va bene,scegli F fra 0 e 0.01, esclusi ',
  count: ' non va bene,scegli meno di 20000 iterazioni ',
};

// The presets with some boxes changed: { box number (1 to 7): text }.
function presetsWith(changes) {
  return presetTexts.map((text, k) => changes[k + 1] ?? text);
}

const cases = [
  { name: 'A at its lower end', changes: { 1: '1' }, message: messages.A },
  { name: 'A at its upper end', changes: { 1: '1.5' }, message: messages.A },
  { name: 'A just inside', changes: { 1: '1.4999' }, message: null },
  { name: 'A with a trailing space, read as 11', changes: { 1: '1.1 ' }, message: messages.A },
  { name: 'B at 0', changes: { 2: '0' }, message: messages.B },
  { name: 'B at 1', changes: { 2: '1' }, message: messages.B },
  { name: 'C at 0.9, stored just below it', changes: { 3: '0.9' }, message: messages.C },
  { name: 'C at 1', changes: { 3: '1' }, message: messages.C },
  { name: 'F at 0', changes: { 4: '0' }, message: messages.F },
  { name: 'F at 0.01, stored just above it', changes: { 4: '0.01' }, message: messages.F },
  { name: '20000 iterations', changes: { 7: '20000' }, message: messages.count },
  { name: '19999 iterations', changes: { 7: '19999' }, message: null },
  { name: 'no lower bound on the count', changes: { 7: '-5' }, message: null },
  // The run goes on with the later values as typed: few steps, so that they
  // stay within range.
  { name: 'A and B both out: only A is named', changes: { 1: '2', 2: '5', 7: '2' }, message: messages.A },
  { name: 'F and the count out: only F is named', changes: { 4: '0.5', 7: '30000' }, message: messages.F },
];

for (const { ratio } of densities) {
  describe(`at a device pixel ratio of ${ratio}`, () => {
    it('fills the boxes from the preset panels, replacing what was typed', async () => {
      const { page, close } = await openPage(browser, { ratio });
      const c = controls(page);
      await c.inputs[0].fill('9');
      await clickPresets(page);
      await c.costanti.click();
      assert.deepEqual(await Promise.all(c.inputs.map((input) => input.value())), presetTexts);
      await close();
    });

    it('names the first value out of range, and shows the plot again once all are in', async () => {
      const { page, close } = await openPage(browser, { ratio });
      const c = controls(page);
      // Each case types over the boxes whose text it changes.
      await typeInputs(page, presetTexts);
      let typed = presetTexts;
      for (const { name, changes, message } of cases) {
        const texts = presetsWith(changes);
        for (const [box, text] of texts.entries()) if (text !== typed[box]) await c.inputs[box].fill(text);
        typed = texts;
        await pressGrafico(page);
        if (message === null) {
          assert.equal(await c.error.count(), 0, `${name}: no message`);
          assert.equal(await c.plot.count(), 1, `${name}: the plot shows`);
        } else {
          assert.equal(await errorText(page), message, name);
          assert.equal(await c.plot.count(), 0, `${name}: the plot is hidden`);
        }
      }
      await close();
    });

    it('keeps the message while a preset panel is clicked', async () => {
      const { page, close } = await openPage(browser, { ratio });
      await page.keyboard.press('Enter');
      await clickPresets(page);
      assert.equal(await errorText(page), messages.A);
      await pressGrafico(page);
      assert.equal(await controls(page).error.count(), 0);
      await close();
    });
  });
}
