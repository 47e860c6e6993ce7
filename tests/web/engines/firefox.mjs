// Debian's firefox-esr behind the tests' driver layer (../driver.mjs),
// headless, through WebDriver BiDi with Puppeteer (puppeteer-core from npm,
// pinned in package-lock.json; it drives the system's Firefox and never
// downloads a browser). Firefox has no touch emulation over BiDi, and it
// puts the pointer on whole CSS pixels, so the suites that need either skip.
import puppeteer from 'puppeteer-core';
import { decodePng } from '../png.mjs';

export const ratios = [1, 1.25, 2];
export const can = { touch: false, requests: true, fractionalPointer: false, rightButton: true };

export async function launch() {
  const browser = await puppeteer.launch({
    browser: 'firefox',
    protocol: 'webDriverBiDi',
    executablePath: process.env.LEPRAVO_FIREFOX || '/usr/bin/firefox-esr',
    headless: true,
  });
  return {
    open: (options) => openTab(browser, options),
    close: () => browser.close(),
  };
}

async function openTab(browser, { ratio = 1, url, width = 900, height = 560 } = {}) {
  // Its own user context: no cookies, storage or cache shared with another tab.
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const problems = [];
  const requests = [];
  page.on('console', (message) => {
    const type = { error: 'error', warn: 'warning' }[message.type()];
    if (type) problems.push(`${type}: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('request', (request) => requests.push(request.url()));
  // The page lays itself out as it loads, so the ratio is set on the blank
  // page before it: the page's first script already sees it.
  await page.setViewport({ width, height, deviceScaleFactor: ratio });
  await page.goto(url);
  return {
    ratio,
    problems,
    requests,
    puppeteer: page, // what only this engine has, for the suites that stay here
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    waitFor: (fn, arg) => page.waitForFunction(fn, { timeout: 5000 }, arg),
    get: (role, name) => control(page, role, name),
    mouse: {
      move: (x, y) => page.mouse.move(x, y),
      down: (options) => page.mouse.down(options),
      up: (options) => page.mouse.up(options),
      click: (x, y, options) => page.mouse.click(x, y, options),
    },
    keyboard: {
      press: (key) => press(page.keyboard, key),
      type: (text) => page.keyboard.type(text),
      // One input event for the whole text, as a paste or an input method.
      insertText: (text) => page.evaluate((t) => document.execCommand('insertText', false, t), text),
    },
    touch: null,
    screen: async () => decodePng(await page.screenshot({ captureBeyondViewport: false })),
    close: () => context.close(),
  };
}

// A key with its modifiers, as 'Shift+Tab' or 'Control+a': the modifiers
// held down around it. BiDi knows the space bar as the character.
async function press(keyboard, combination) {
  const keys = combination.split(/\+(?!$)/).map((key) => (key === 'Space' ? ' ' : key));
  const key = keys.pop();
  for (const modifier of keys) await keyboard.down(modifier);
  await keyboard.press(key);
  for (const modifier of keys.reverse()) await keyboard.up(modifier);
}

// Firefox's accessibility tree names the ARIA role img by its newer name.
const firefoxRoles = { img: 'image' };

// Found again at each use, as the page may have replaced or hidden it since.
function control(page, role, name) {
  const query = `${name === undefined ? '' : `[name="${name}"]`}[role="${firefoxRoles[role] ?? role}"]`;
  const selector = `::-p-aria(${query})`;
  const element = async () => {
    const handle = await page.waitForSelector(selector, { timeout: 5000 });
    if (!handle) throw new Error(`no ${role} ${name ?? ''}`);
    return handle;
  };
  const focus = async () => (await element()).focus();
  return {
    selector,
    count: async () => (await page.$$(selector)).length,
    box: async () => (await element()).boundingBox(),
    click: async (offset) => (await element()).click(offset ? { offset } : {}),
    fill: async (text) => {
      await focus();
      await press(page.keyboard, 'Control+a');
      if (text) await page.keyboard.type(text);
      else await page.keyboard.press('Backspace');
    },
    value: async () => (await element()).evaluate((box) => box.value),
    focus,
    evaluate: async (fn, arg) => (await element()).evaluate(fn, arg),
  };
}
