// Debian's WebKitGTK behind the tests' driver layer (../driver.mjs): its
// MiniBrowser driven by its WebKitWebDriver (package webkit2gtk-driver) over
// classic WebDriver, with selenium-webdriver from npm (pinned in
// package-lock.json) pointed at the driver's port, so that nothing is ever
// downloaded. The browser draws on an Xvfb of our own, since the tests run
// with no display.
//
// GTK scales a window by whole numbers only (GDK_SCALE), and the scale is
// the driver's environment, so each ratio has a driver of its own, started
// when a page first asks for it. A driver holds one session, and a session
// starts a MiniBrowser (half a second); each tab is a new window of it.
//
// What classic WebDriver lacks: a console channel (the page's uncaught errors
// and its console's errors and warnings are caught by listeners put in the
// page once it has loaded; what it says while loading, or through a console
// function it kept before, is missed), the addresses a page asks for, a
// script run before the page's own, touch, and the whole accessibility tree.
// The pointer goes to whole CSS pixels, and WebKitWebDriver releases any
// button as the left one.
import { Builder, Button, Key, Origin } from 'selenium-webdriver';
import { spawn } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { decodePng } from '../png.mjs';

export const ratios = [1, 2];
export const can = {
  touch: false, requests: false, fractionalPointer: false, rightButton: false, scriptBeforeLoad: false,
  accessibilityTree: false,
};

const pause = (ms) => new Promise((later) => setTimeout(later, ms));

// The multiarch folder differs between machines.
function miniBrowserPath() {
  if (process.env.LEPRAVO_MINIBROWSER) return process.env.LEPRAVO_MINIBROWSER;
  const found = readdirSync('/usr/lib').map((folder) => `/usr/lib/${folder}/webkit2gtk-4.1/MiniBrowser`).find(existsSync);
  if (!found) throw new Error('no MiniBrowser under /usr/lib/*/webkit2gtk-4.1 (Debian package webkit2gtk-driver)');
  return found;
}

// What must not outlive the tests, even when a suite dies: the children and
// the browser's configuration.
const leftovers = new Set();
process.on('exit', () => { for (const clean of leftovers) clean(); });

function started(command, args, options) {
  const child = spawn(command, args, options);
  const kill = () => child.kill();
  leftovers.add(kill);
  child.on('exit', () => leftovers.delete(kill));
  return child;
}

// MiniBrowser's own configuration, none of the user's. GTK's style leaves
// no room around its toolbar's buttons and box, which would keep the window
// at least 447 CSS pixels wide (290 so); the page's controls are WebKit's,
// not GTK's. Scroll bars take their room beside the page: over it, they
// would take the clicks on the page's last 21 to 26 CSS pixels, though they
// show nothing there and the press and the release still reach the page.
function browserConfiguration() {
  const folder = mkdtempSync(join(tmpdir(), 'lepravo-webkit-'));
  mkdirSync(join(folder, 'gtk-3.0'));
  writeFileSync(join(folder, 'gtk-3.0', 'gtk.css'),
    '* { font-size: 1px; min-width: 0; min-height: 0; padding: 0; margin: 0; border-width: 0; }\n');
  writeFileSync(join(folder, 'gtk-3.0', 'settings.ini'), '[Settings]\ngtk-overlay-scrolling=false\n');
  const remove = () => rmSync(folder, { recursive: true, force: true });
  leftovers.add(remove);
  return {
    folder,
    remove: () => {
      remove();
      leftovers.delete(remove);
    },
  };
}

async function stopped(child) {
  if (child.exitCode !== null || child.signalCode !== null) return;
  const exited = new Promise((done) => child.once('exit', done));
  child.kill();
  await exited;
}

// An Xvfb on the first free display, which it names on fd 3; big enough for
// a window at ratio 2.
async function startXvfb() {
  const xvfb = started('Xvfb', ['-displayfd', '3', '-screen', '0', '4000x3000x24', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
  let said = '';
  xvfb.stderr.on('data', (text) => { said += text; });
  const display = await new Promise((found, failed) => {
    let number = '';
    xvfb.stdio[3].on('data', (text) => {
      number += text;
      if (number.includes('\n')) found(`:${number.trim()}`);
    });
    xvfb.on('exit', () => failed(new Error(`Xvfb did not start: ${said}`)));
  });
  return { display, stop: () => stopped(xvfb) };
}

async function freePort() {
  const server = createServer();
  await new Promise((listening) => server.listen(0, '127.0.0.1', listening));
  const { port } = server.address();
  await new Promise((closed) => server.close(closed));
  return port;
}

async function untilReady(url, driver) {
  for (let tries = 0; tries < 200; ++tries) {
    if (driver.exitCode !== null) break;
    try {
      if ((await (await fetch(`${url}/status`)).json()).value.ready) return;
    } catch { /* not listening yet */ }
    await pause(50);
  }
  throw new Error(`WebKitWebDriver did not start at ${url}`);
}

// One job at a time in a session, each in its tab's window: two tabs of one
// ratio share the session, and a window is WebDriver's current one until
// switched.
function sessionQueue(webdriver) {
  let last = Promise.resolve();
  let current = null;
  const serial = (job) => {
    const run = last.then(job, job);
    last = run.catch(() => {});
    return run;
  };
  return {
    webdriver,
    serial,
    inWindow: (handle, job) => serial(async () => {
      if (current !== handle) await webdriver.switchTo().window(handle);
      current = handle;
      return job(webdriver);
    }),
    switchedTo: (handle) => { current = handle; },
  };
}

// Another program may take the free port first (another suite's driver,
// starting at the same moment), and the session then fails: once more, on
// another port.
async function startSession(display, configuration, ratio) {
  for (let attempt = 1; ; ++attempt) {
    try {
      return await startSessionOnce(display, configuration, ratio);
    } catch (error) {
      if (attempt === 3) throw error;
    }
  }
}

async function startSessionOnce(display, configuration, ratio) {
  const port = await freePort();
  const env = {
    ...process.env, DISPLAY: display, GDK_BACKEND: 'x11', GDK_SCALE: String(ratio), XDG_CONFIG_HOME: configuration,
  };
  delete env.WAYLAND_DISPLAY;
  delete env.WEBKIT_INSPECTOR_HTTP_SERVER; // the driver hangs at its start with it
  const driver = started('WebKitWebDriver', [`--port=${port}`], { env, stdio: 'ignore' });
  const url = `http://127.0.0.1:${port}`;
  // A page from a file is an origin apart from its own scripts, for WebKit,
  // which then tells its listeners of their errors as "Script error." alone.
  const args = ['--automation', '--allow-file-access-from-file-urls=true'];
  let webdriver;
  try {
    await untilReady(url, driver);
    webdriver = await new Builder().usingServer(url).withCapabilities({
      browserName: 'MiniBrowser',
      'webkitgtk:browserOptions': { binary: miniBrowserPath(), args },
    }).build();
  } catch (error) {
    await stopped(driver);
    throw error;
  }
  // The window it starts with stays, blank: a new window opens from the
  // current one, and the session ends with its last.
  const home = await webdriver.getWindowHandle();
  return {
    ...sessionQueue(webdriver),
    home,
    frame: await frameOf(webdriver),
    stop: async () => {
      await webdriver.quit();
      await stopped(driver);
    },
  };
}

export async function launch() {
  const xvfb = await startXvfb();
  const configuration = browserConfiguration();
  const sessions = new Map(); // ratio -> the promise of its session
  const sessionAt = (ratio) => {
    if (!ratios.includes(ratio)) throw new Error(`WebKitGTK scales by whole numbers: no ratio ${ratio} here`);
    if (!sessions.has(ratio)) sessions.set(ratio, startSession(xvfb.display, configuration.folder, ratio));
    return sessions.get(ratio);
  };
  return {
    open: async (options = {}) => openTab(await sessionAt(options.ratio ?? 1), options),
    close: async () => {
      for (const session of sessions.values()) await (await session).stop();
      await xvfb.stop();
      configuration.remove();
    },
  };
}

// What the page reports from now on, kept in the page for the tab to collect.
function listenForProblems() {
  const problems = [];
  window.__lepravoProblems = problems;
  addEventListener('error', (event) => problems.push(`page error: ${event.error?.message ?? event.message}`));
  addEventListener('unhandledrejection', (event) => problems.push(`page error: ${event.reason?.message ?? event.reason}`));
  for (const [method, type] of [['error', 'error'], ['warn', 'warning']]) {
    const original = console[method];
    console[method] = (...args) => {
      problems.push(`${type}: ${args.join(' ')}`);
      original.apply(console, args);
    };
  }
}

function forget() {
  try {
    localStorage.clear();
    sessionStorage.clear();
  } catch { /* a page with no storage of its own, as about:blank */ }
}

const viewportOf = (webdriver) => webdriver.executeScript('return [innerWidth, innerHeight]');

// What the window's frame (MiniBrowser's toolbar) takes of its size, seen
// on its first window, which has settled at its size.
async function frameOf(webdriver) {
  const { width, height } = await webdriver.manage().window().getRect();
  const [innerWidth, innerHeight] = await viewportOf(webdriver);
  return { width: width - innerWidth, height: height - innerHeight };
}

// The window as big as the frame and the viewport; the page hears of a new
// size a little after the window has it.
async function sizeViewport(webdriver, frame, width, height) {
  await webdriver.manage().window().setRect({ width: width + frame.width, height: height + frame.height });
  let got;
  for (let tries = 0; tries < 50; ++tries, await pause(20)) {
    got = await viewportOf(webdriver);
    if (got[0] === width && got[1] === height) return;
  }
  throw new Error(`MiniBrowser gives a viewport of ${got[0]} x ${got[1]}, not ${width} x ${height}`);
}

async function openTab(session, { ratio = 1, url, width = 900, height = 560, touch = false, beforeLoad } = {}) {
  if (touch) throw new Error('WebKitWebDriver has no touch: skip on can.touch');
  if (beforeLoad) throw new Error('classic WebDriver runs no script before the page\'s: skip on can.scriptBeforeLoad');
  // A window of its own, sized while blank so that the page lays itself out
  // once, with no pointer or key held from the tab before.
  const handle = await session.serial(async () => {
    const { webdriver } = session;
    await webdriver.switchTo().newWindow('window');
    const opened = await webdriver.getWindowHandle();
    session.switchedTo(opened);
    await webdriver.actions().clear();
    await sizeViewport(webdriver, session.frame, width, height);
    await webdriver.get(url);
    await webdriver.executeScript(listenForProblems);
    return opened;
  });
  const problems = [];
  const roles = new Map(); // element and start tag -> WebKit's role for it
  // Each job, then what the page reported meanwhile.
  const inTab = (job) => session.inWindow(handle, async (webdriver) => {
    const result = await job(webdriver);
    problems.push(...await webdriver.executeScript('return window.__lepravoProblems?.splice(0) ?? []'));
    return result;
  });
  const evaluate = (fn, arg) => inTab((webdriver) => run(webdriver, fn, arg));
  const actions = (build) => inTab((webdriver) => build(webdriver.actions()).perform());
  let ownUse = false; // whether a suite reached past the layer
  return {
    ratio,
    problems,
    requests: null,
    get webdriver() { ownUse = true; return session.webdriver; }, // what only this engine has
    load: (next) => session.inWindow(handle, async (webdriver) => {
      await webdriver.actions().clear();
      await webdriver.get(next);
      await webdriver.executeScript(listenForProblems);
      problems.length = 0;
      roles.clear();
    }),
    reusable: () => !ownUse,
    evaluate,
    waitFor: async (fn, arg) => {
      for (const deadline = Date.now() + 5000; Date.now() < deadline; await pause(20)) {
        if (await evaluate(fn, arg)) return;
      }
      throw new Error(`waitFor: never held: ${fn}`);
    },
    get: (role, name) => control(inTab, roles, role, name),
    mouse: {
      move: (x, y) => actions((chain) => chain.move(at(x, y))),
      down: ({ button = 'left' } = {}) => actions((chain) => chain.press(buttons[button])),
      up: ({ button = 'left' } = {}) => actions((chain) => chain.release(buttons[button])),
      click: (x, y, { button = 'left' } = {}) => actions((chain) => chain.move(at(x, y)).press(buttons[button]).release(buttons[button])),
    },
    keyboard: {
      press: (key) => actions((chain) => pressed(chain, key)),
      type: (text) => actions((chain) => chain.sendKeys(text)),
      // One input event for the whole text, as a paste or an input method.
      insertText: (text) => evaluate((t) => document.execCommand('insertText', false, t), text),
    },
    touch: null,
    screen: () => inTab(async (webdriver) => decodePng(Buffer.from(await webdriver.takeScreenshot(), 'base64'))),
    // The windows of a session share their storage and cookies: what this
    // page kept goes with it.
    close: () => session.serial(async () => {
      const { webdriver } = session;
      await webdriver.switchTo().window(handle);
      await webdriver.executeScript(forget);
      await webdriver.manage().deleteAllCookies();
      await webdriver.close();
      await webdriver.switchTo().window(session.home);
      session.switchedTo(session.home);
    }),
  };
}

// fn(...args) in the page, its promise awaited; an argument left out stays
// undefined there, not null.
function run(webdriver, fn, ...args) {
  const given = args.at(-1) === undefined ? args.slice(0, -1) : args;
  return webdriver.executeScript(`return (${fn}).apply(null, arguments)`, ...given);
}

const buttons = { left: Button.LEFT, middle: Button.MIDDLE, right: Button.RIGHT };

// The pointer at the CSS pixel the point lies in: WebDriver takes whole ones.
const at = (x, y) => ({ x: Math.floor(x), y: Math.floor(y), origin: Origin.VIEWPORT, duration: 0 });

// Key names as Playwright spells them; the rest are characters.
const keyNames = {
  Tab: Key.TAB, Enter: Key.ENTER, Escape: Key.ESCAPE, Space: ' ', Backspace: Key.BACK_SPACE, Delete: Key.DELETE,
  ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT, ArrowUp: Key.ARROW_UP, ArrowDown: Key.ARROW_DOWN,
  Home: Key.HOME, End: Key.END, PageUp: Key.PAGE_UP, PageDown: Key.PAGE_DOWN,
  Shift: Key.SHIFT, Control: Key.CONTROL, Alt: Key.ALT, Meta: Key.META,
};

// 'Control+a', 'Shift+Tab', 'Enter', 'x', '+': the modifiers held around the last key.
function pressed(chain, combination) {
  const keys = combination.split(/\+(?!$)/).map((name) => keyNames[name] ?? name);
  const last = keys.pop();
  for (const modifier of keys) chain.keyDown(modifier);
  chain.keyDown(last).keyUp(last);
  for (const modifier of keys.reverse()) chain.keyUp(modifier);
  return chain;
}

// The page's elements that a role query can see (rendered, and not
// aria-hidden, which WebKitWebDriver's computed role and label still answer
// for), each with its start tag.
function rendered() {
  return [...document.querySelectorAll('*')]
    .filter((element) => element.checkVisibility({ visibilityProperty: true }) && !element.closest('[aria-hidden="true"]'))
    .map((element) => [element, element.cloneNode(false).outerHTML]);
}

// WebKit says "image" for the role "img".
const roleSynonyms = { img: 'image' };
const spaced = (text) => text.replace(/\s+/g, ' ').trim();

async function computed(read) {
  try {
    return await read();
  } catch {
    return null; // an element with no accessibility object: none of its own
  }
}

// The elements of `role` named exactly `name`, by WebKit's own computed role
// and label. A role is asked once for an element and its start tag, which
// holds what sets it (a role, a type, a name given to a section...), in
// `roles` (but for no answer, asked again); the driver takes a few
// milliseconds a question, and a page has tens of elements.
async function matching(webdriver, roles, role, name) {
  const elements = await webdriver.executeScript(`return (${rendered})()`);
  const rolesOf = await Promise.all(elements.map(async ([element, tag]) => {
    const key = `${await element.getId()} ${tag}`;
    if (roles.has(key)) return roles.get(key);
    const answer = await computed(() => element.getAriaRole());
    if (answer) roles.set(key, answer);
    return answer;
  }));
  const ofRole = elements.map(([element]) => element)
    .filter((element, k) => rolesOf[k] === role || rolesOf[k] === roleSynonyms[role]);
  if (name === undefined) return ofRole;
  const names = await Promise.all(ofRole.map((element) => computed(() => element.getAccessibleName())));
  return ofRole.filter((element, k) => names[k] !== null && spaced(names[k]) === spaced(name));
}

// A control brought into view, as a user scrolls to what is out of it.
function intoView(element) {
  element.scrollIntoView({ block: 'nearest', inline: 'nearest', behavior: 'instant' });
}

// A control found again whenever the element found last has left the page
// or hides (the page replaces some), as finding it asks the driver a
// question for each element of its role; its actions wait up to 5 s for it
// to be there, alone.
function control(inTab, roles, role, name) {
  const what = name === undefined ? role : `${role} "${name}"`;
  let last = null;
  const stillThere = (webdriver) => last && run(webdriver, (e) => e.isConnected && e.checkVisibility(), last).catch(() => false);
  const one = async (job) => {
    for (const deadline = Date.now() + 5000; ; await pause(20)) {
      const found = await inTab(async (webdriver) => {
        if (await stillThere(webdriver)) return { done: await job(webdriver, last) };
        const elements = await matching(webdriver, roles, role, name);
        last = elements.length === 1 ? elements[0] : null;
        return last ? { done: await job(webdriver, last) } : { count: elements.length };
      });
      if ('done' in found) return found.done;
      if (found.count > 1) throw new Error(`${found.count} elements are ${what}`);
      if (Date.now() > deadline) throw new Error(`no ${what}`);
      // An element just shown may have been asked before WebKit made its
      // accessibility object, and answered as something else: ask anew.
      roles.clear();
    }
  };
  const box = (webdriver, element) => run(webdriver, (e) => {
    const { x, y, width, height } = e.getBoundingClientRect();
    return { x, y, width, height };
  }, element);
  return {
    // None found is asked again for a moment, as for an element just shown.
    count: async () => {
      for (const deadline = Date.now() + 400; ; await pause(40)) {
        const found = await inTab(async (webdriver) => (await matching(webdriver, roles, role, name)).length);
        if (found > 0 || Date.now() > deadline) return found;
        roles.clear();
      }
    },
    box: () => one(box),
    click: (offset) => one(async (webdriver, element) => {
      await run(webdriver, intoView, element);
      const place = await box(webdriver, element);
      const x = place.x + (offset ? offset.x : place.width / 2);
      const y = place.y + (offset ? offset.y : place.height / 2);
      await webdriver.actions().move(at(x, y)).press().release().perform();
    }),
    fill: (text) => one(async (webdriver, element) => {
      await run(webdriver, (e) => e.focus(), element);
      const chain = pressed(webdriver.actions(), 'Control+a');
      await (text ? chain.sendKeys(text) : chain.sendKeys(Key.BACK_SPACE)).perform();
    }),
    value: () => one((webdriver, element) => run(webdriver, (e) => ('value' in e ? e.value : e.textContent), element)),
    focus: () => one((webdriver, element) => run(webdriver, (e) => e.focus(), element)),
    evaluate: (fn, arg) => one((webdriver, element) => run(webdriver, fn, element, arg)),
  };
}
