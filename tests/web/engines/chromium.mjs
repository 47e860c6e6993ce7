// Debian's chromium behind the tests' driver layer (../driver.mjs), headless,
// through Playwright (playwright-core from npm, pinned in package-lock.json;
// it drives the system's chromium and never downloads a browser). Touch and
// the long press go through the DevTools protocol's touch emulation, which
// Playwright's own touchscreen cannot hold still.
import { chromium } from 'playwright-core';
import { decodePng } from '../png.mjs';

export const ratios = [1, 1.25];
export const touchRatios = [2, 3];
export const can = {
  touch: true, requests: true, fractionalPointer: true, rightButton: true, scriptBeforeLoad: true, accessibilityTree: true,
};

// Asks the network for nothing of its own.
export async function launchChromium() {
  return chromium.launch({
    executablePath: process.env.LEPRAVO_CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-sync',
      '--disable-background-networking', '--disable-component-update'],
  });
}

export async function launch() {
  const browser = await launchChromium();
  return {
    open: (options) => openTab(browser, options),
    close: () => browser.close(),
  };
}

async function openTab(browser, { ratio = 1, url, width = 900, height = 560, touch = false, beforeLoad } = {}) {
  const context = await browser.newContext({
    deviceScaleFactor: ratio, viewport: { width, height }, hasTouch: touch, isMobile: touch,
  });
  if (beforeLoad) await context.addInitScript(beforeLoad);
  const page = await context.newPage();
  const problems = [];
  const requests = [];
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning') problems.push(`${message.type()}: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('request', (request) => requests.push(request.url()));
  await page.goto(url);
  const session = await context.newCDPSession(page);
  let ownUse = false; // whether a suite reached past the layer, as into the protocol
  return {
    ratio,
    problems,
    requests,
    // What only this engine has, for the suites that stay here.
    get playwright() { ownUse = true; return page; },
    get session() { ownUse = true; return session; },
    load: async (next) => {
      problems.length = 0;
      requests.length = 0;
      await page.goto(next);
    },
    reusable: () => !ownUse,
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    waitFor: (fn, arg) => page.waitForFunction(fn, arg, { timeout: 5000 }),
    get: (role, name) => control(page.getByRole(role, name === undefined ? {} : { name, exact: true })),
    mouse: page.mouse, // move, down, up and click, as the layer has them
    keyboard: {
      press: (key) => page.keyboard.press(key),
      type: (text) => page.keyboard.type(text),
      insertText: (text) => page.keyboard.insertText(text),
    },
    touch: touch ? touchscreen(session) : null,
    accessibleNodes: () => accessibleNodes(session),
    screen: async () => decodePng(await page.screenshot()),
    close: () => context.close(),
  };
}

function control(locator) {
  return {
    locator,
    count: () => locator.count(),
    box: () => locator.boundingBox(),
    click: (position) => locator.click(position ? { position } : {}),
    fill: (text) => locator.fill(text),
    value: () => locator.inputValue(),
    focus: () => locator.focus(),
    evaluate: (fn, arg) => locator.evaluate(fn, arg),
  };
}

// The layer's accessibleNodes() (../driver.mjs), from Chromium's own tree.
// Reading it changes nothing in the page, so the tab can take the next
// test's page.
async function accessibleNodes(session) {
  const { nodes } = await session.send('Accessibility.getFullAXTree');
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const textBelow = (node) => (node.childIds || []).map((id) => byId.get(id)).filter(Boolean)
    .map((child) => (child.role?.value === 'StaticText' ? child.name?.value ?? '' : textBelow(child))).join('');
  return nodes.filter((node) => !node.ignored).map((node) => ({
    role: node.role?.value,
    name: node.name?.value ?? '',
    description: node.description?.value ?? '',
    value: node.value?.value,
    properties: Object.fromEntries((node.properties || []).map((p) => [p.name, p.value?.value])),
    text: textBelow(node),
  }));
}

const pause = (ms) => new Promise((later) => setTimeout(later, ms));

// After the page's next two frames.
function framesLater(session) {
  return session.send('Runtime.evaluate', {
    expression: 'new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)))', awaitPromise: true,
  });
}

// One finger, or two for a pinch, through the DevTools protocol: each step is
// a touch event as a screen sends it, 16 ms apart, or once the page has
// drawn the frames after the last on a busy machine, which would otherwise
// take a burst of them as a short gesture.
function touchscreen(session) {
  const send = (type, points) => session.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map(([x, y], id) => ({ x, y, id, radiusX: 1, radiusY: 1, force: 1 })),
  });
  const glide = async (from, to, steps = 10) => {
    for (let k = 1; k <= steps; ++k) {
      await send('touchMove', from.map(([x, y], finger) => [
        x + (to[finger][0] - x) * k / steps, y + (to[finger][1] - y) * k / steps]));
      await Promise.all([pause(16), framesLater(session)]);
    }
  };
  return {
    down: (x, y) => send('touchStart', [[x, y]]),
    move: (x, y) => send('touchMove', [[x, y]]),
    up: () => send('touchEnd', []),
    tap: async (x, y) => {
      await send('touchStart', [[x, y]]);
      await pause(50);
      await send('touchEnd', []);
    },
    // Through the browser's own touch emulation of the mouse, whose gestures
    // time a long press as a touchscreen's do (the context menu, the
    // selection): the protocol's touch events alone make no long press. The
    // emulated press and release are never answered; the page has seen the
    // finger lift after its next frames.
    hold: async (x, y, ms) => {
      const mouse = (type, buttons) => session.send('Input.dispatchMouseEvent', { type, x, y, button: 'left', buttons, clickCount: 1 })
        .catch(() => {});
      await session.send('Emulation.setEmitTouchEventsForMouse', { enabled: true, configuration: 'mobile' });
      mouse('mousePressed', 1);
      await pause(ms);
      mouse('mouseReleased', 0);
      await pause(50);
      await framesLater(session);
      await session.send('Emulation.setEmitTouchEventsForMouse', { enabled: false });
    },
    swipe: async ([x0, y0], [x1, y1]) => {
      await send('touchStart', [[x0, y0]]);
      await glide([[x0, y0]], [[x1, y1]]);
      await send('touchEnd', []);
    },
    // Two fingers from 40 CSS pixels either side of the centre, moved apart
    // by `scale`.
    pinch: async ([x, y], scale) => {
      const from = [[x - 40, y], [x + 40, y]];
      const to = [[x - 40 * scale, y], [x + 40 * scale, y]];
      await send('touchStart', from);
      await glide(from, to);
      await send('touchEnd', []);
    },
  };
}
