// Debian's firefox-esr behind the tests' driver layer (../driver.mjs),
// headless, through WebDriver BiDi with Puppeteer (puppeteer-core from npm,
// pinned in package-lock.json; it drives the system's Firefox and never
// downloads a browser). Firefox has no touch emulation over BiDi, it puts
// the pointer on whole CSS pixels, its network events leave out what a file:
// page loads from file: addresses, and its accessibility tree is reached
// only by role and name queries, so the suites that need any of these skip.
import puppeteer from 'puppeteer-core';
import { decodePng } from '../png.mjs';

export const ratios = [1, 1.25, 2];
export const can = {
  touch: false, requests: false, fractionalPointer: false, rightButton: true, scriptBeforeLoad: true, accessibilityTree: false,
};

export async function launch() {
  const browser = await puppeteer.launch({
    browser: 'firefox',
    protocol: 'webDriverBiDi',
    executablePath: process.env.LEPRAVO_FIREFOX || '/usr/bin/firefox-esr',
    headless: true,
    // Every test opens its own tab on a file: page. Firefox ends the process
    // that loads file: pages with the last such tab and starts another for
    // the next: kept alive, each tab loads in about half the time.
    extraPrefsFirefox: { 'dom.ipc.keepProcessesAlive.file': 1 },
  });
  return {
    open: (options) => openTab(browser, options),
    close: () => browser.close(),
  };
}

async function openTab(browser, { ratio = 1, url, width = 900, height = 560, beforeLoad } = {}) {
  // Its own user context: no cookies, storage or cache shared with another tab.
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const problems = [];
  page.on('console', (message) => {
    const type = { error: 'error', warn: 'warning' }[message.type()];
    if (type) problems.push(`${type}: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  // The page lays itself out as it loads, so the ratio is set on the blank
  // page before it: the page's first script already sees it.
  await page.setViewport({ width, height, deviceScaleFactor: ratio });
  if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
  await page.goto(url);
  let ownUse = false; // whether a suite reached past the layer, into Puppeteer
  return {
    ratio,
    problems,
    // What only this engine has, for the suites that stay here.
    get puppeteer() { ownUse = true; return page; },
    load: async (next) => {
      problems.length = 0;
      // A later tab may have taken the keyboard since this one was closed.
      await page.bringToFront();
      await page.goto(next);
    },
    reusable: () => !ownUse,
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    waitFor: (fn, arg) => page.waitForFunction(fn, { timeout: 5000 }, arg),
    get: (role, name) => control(page, role, name),
    mouse: page.mouse, // move, down, up and click, as the layer has them
    keyboard: {
      press: (key) => press(page.keyboard, key),
      type: (text) => page.keyboard.type(text),
      insertText: (text) => insertText(page, text),
    },
    touch: null,
    screen: async () => decodePng(await page.screenshot({ captureBeyondViewport: false })),
    close: () => context.close(),
  };
}

// One input event for the whole text, as a paste or an input method gives.
function insertText(page, text) {
  return page.evaluate((t) => document.execCommand('insertText', false, t), text);
}

// Keys Puppeteer names otherwise over BiDi: the space bar is its character,
// and the main Enter key is WebDriver's Return (its Enter is the keypad's).
const bidiKeys = { Space: ' ', Enter: '\uE006' };

// A key with its modifiers, as 'Shift+Tab' or 'Control+a': the modifiers
// held down around it.
async function press(keyboard, combination) {
  const keys = combination.split(/\+(?!$)/).map((key) => bidiKeys[key] ?? key);
  const key = keys.pop();
  for (const modifier of keys) await keyboard.down(modifier);
  await keyboard.press(key);
  for (const modifier of keys.reverse()) await keyboard.up(modifier);
}

// Firefox's accessibility tree names the ARIA role img by its newer name.
const firefoxRoles = { img: 'image' };

// Firefox's own role and name query (WebDriver BiDi's accessibility
// locator), from the document. Puppeteer's ::-p-aria selector comes to the
// same query through a script it runs in the page, at several times the cost.
async function byRoleAndName(page, role, name) {
  const document = await page.evaluateHandle(() => window.document);
  const found = [];
  for await (const element of document.queryAXTree(name, firefoxRoles[role] ?? role)) found.push(element);
  return found;
}

// Found by role and name, again whenever the element found last has left
// the page or hides (the page replaces some), as the query costs tens of
// milliseconds; waited for, as a selector is, for 5 s at most.
function control(page, role, name) {
  const what = `${role} ${name ?? ''}`;
  let found = null;
  const stillThere = (handle) => handle.evaluate((e) => e.isConnected && e.checkVisibility()).catch(() => false);
  const element = async () => {
    if (found && await stillThere(found)) return found;
    const deadline = Date.now() + 5000;
    for (;;) {
      [found] = await byRoleAndName(page, role, name);
      if (found) return found;
      if (Date.now() > deadline) throw new Error(`no ${what}`);
      await new Promise((later) => setTimeout(later, 20));
    }
  };
  const focus = async () => (await element()).focus();
  return {
    count: async () => (await byRoleAndName(page, role, name)).length,
    box: async () => (await element()).boundingBox(),
    click: async (offset) => (await element()).click(offset ? { offset } : {}),
    // As Playwright fills a box: all its text selected, then the new text
    // put in at once, or deleted when there is none.
    fill: async (text) => {
      await (await element()).evaluate((box) => { box.focus(); box.select(); });
      if (text) await insertText(page, text);
      else await page.keyboard.press('Delete');
    },
    value: async () => (await element()).evaluate((box) => box.value),
    focus,
    evaluate: async (fn, arg) => (await element()).evaluate(fn, arg),
  };
}
