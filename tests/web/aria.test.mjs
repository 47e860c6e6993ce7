// What a screen reader gets: the window's region, the controls' roles and
// names as the engine's own role and name queries find them, and where the
// engine gives its whole accessibility tree (Chromium), the alert with its
// exact message, the plot's description, and the panels pressed as assistive
// technology presses them.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import {
  accessibleNodes, can, clickPresets, controls, errorText, inputNames, launch, openPage, presetTexts, pressGrafico,
  settled,
} from './page.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

const messageForA = ' non va bene,scegli A fra 1 e 1.5, esclusi ';

function nodesOf(nodes, role) {
  return nodes.filter((node) => node.role === role);
}

describe('the roles and names', () => {
  it('name the window, its buttons, its boxes and its plot', async () => {
    const { page, close } = await openPage(browser);
    const named = [['region', 'lepravo'], ['button', 'grafico'], ['button', 'costanti'],
      ['button', 'Condizioni iniziali'], ['button', 'numero iterazioni'], ['img', 'traiettoria di conigli e volpi'],
      ...inputNames.map((name) => ['textbox', name])];
    for (const [role, name] of named) assert.equal(await page.get(role, name).count(), 1, `${role} "${name}"`);
    // The size references show nothing and are not there, nor is the hidden error box.
    assert.equal(await page.get('img').count(), 1, 'one image');
    assert.equal(await page.get('alert').count(), 0, 'no alert');
    await close();
  });

  it('find the error box as an alert once it shows, the focus staying', async () => {
    const { page, close } = await openPage(browser);
    await page.keyboard.press('Enter');
    await settled(page);
    assert.equal(await controls(page).error.count(), 1);
    assert.equal(await errorText(page), messageForA);
    assert.ok(await controls(page).grafico.evaluate((button) => button === document.activeElement), 'the focus stayed');
    await close();
  });
});

describe('the accessibility tree', { skip: !can.accessibilityTree }, () => {
  it('has the window\'s region, its buttons, its named boxes and the described plot', async () => {
    const { page, close } = await openPage(browser);
    const nodes = await accessibleNodes(page);
    assert.deepEqual(nodesOf(nodes, 'region').map((node) => node.name), ['lepravo']);
    assert.deepEqual(nodesOf(nodes, 'button').map((node) => node.name),
      ['grafico', 'costanti', 'Condizioni iniziali', 'numero iterazioni']);
    assert.deepEqual(nodesOf(nodes, 'textbox').map((node) => [node.name, node.value]),
      inputNames.map((name) => [name, name]));
    // The size references show nothing and are not there.
    assert.deepEqual(nodesOf(nodes, 'image').map((node) => [node.name, node.description]),
      [['traiettoria di conigli e volpi', 'nessun punto']]);
    assert.equal(nodesOf(nodes, 'alert').length, 0, 'the hidden error box is not there');
    const panels = nodesOf(nodes, 'button').slice(1);
    assert.ok(panels.every((panel) => !panel.properties.focusable), 'the panels never take the focus');
    await close();
  });

  it('says what the plot shows once it is drawn', async () => {
    const { page, close } = await openPage(browser);
    await clickPresets(page);
    await pressGrafico(page);
    const plot = nodesOf(await accessibleNodes(page), 'image')[0];
    assert.equal(plot.description, '500 punti; conigli da 8 a 165, volpi da 61 a 156');
    await close();
  });

  it('keeps the boxes\' names while their texts change', async () => {
    const { page, close } = await openPage(browser);
    await clickPresets(page);
    const boxes = nodesOf(await accessibleNodes(page), 'textbox');
    assert.deepEqual(boxes.map((node) => [node.name, node.value]),
      inputNames.map((name, k) => [name, presetTexts[k]]));
    await close();
  });

  it('shows the error box as an assertive alert with the exact message, the focus staying', async () => {
    const { page, close } = await openPage(browser);
    await page.keyboard.press('Enter');
    await settled(page);
    const nodes = await accessibleNodes(page);
    const alerts = nodesOf(nodes, 'alert');
    assert.equal(alerts.length, 1);
    assert.equal(alerts[0].name, 'messaggio di errore');
    assert.equal(alerts[0].text, messageForA, 'its text, spaces kept');
    assert.equal(alerts[0].properties.live, 'assertive');
    assert.deepEqual(nodes.filter((node) => node.properties.focused && node.role !== 'RootWebArea').map((node) => node.name),
      ['grafico']);
    // Mended, the box goes, and with it the alert.
    await clickPresets(page);
    await pressGrafico(page);
    assert.equal(nodesOf(await accessibleNodes(page), 'alert').length, 0);
    await close();
  });
});

describe('for assistive technology', () => {
  // A live region speaks when its text is replaced: the same message again
  // is new text, so a second rejection is heard too.
  it('gives the alert its message anew at every rejection', async () => {
    const { page, close } = await openPage(browser);
    await page.keyboard.press('Enter');
    await settled(page);
    await controls(page).error.evaluate((alert) => {
      window.alertGivenAnew = new Promise((done) => {
        new MutationObserver((changes) => done(changes.some((change) => change.addedNodes.length > 0)))
          .observe(alert, { childList: true, characterData: true, subtree: true });
      });
    });
    await pressGrafico(page);
    const replaced = await page.evaluate(() => window.alertGivenAnew);
    assert.ok(replaced, 'the same message was given anew');
    await close();
  });

  // Assistive technology presses a control with a click that no press of a
  // button went before (as HTMLElement.click() does).
  it('lets assistive technology press the panels', async () => {
    const { page, close } = await openPage(browser);
    const c = controls(page);
    for (const panel of [c.costanti, c.condizioni, c.iterazioni]) await panel.evaluate((element) => element.click());
    assert.deepEqual(await Promise.all(c.inputs.map((input) => input.value())), presetTexts);
    assert.ok(await c.grafico.evaluate((button) => button === document.activeElement), 'the focus stayed');
    await close();
  });
});
