// The page on phones and tablets, by touch alone: the desktop's window, as
// large as the ratio makes it, panned with one finger and zoomed with two
// wherever they start, the plot included; a finger held still on the plot
// reads it as a press does; a long press selects nothing and opens no menu;
// the fault box opens where the user is looking and leaves the view alone.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import {
  can, controls, densityAt, eventually, expectedPlot, faultBoxOpens, faultBoxShows, focusedName, launch, openPage,
  pictureDifferences, plotSize, settled,
} from './page.mjs';

const devices = [
  { name: 'a phone in portrait', ratio: 3, width: 390, height: 844 },
  { name: 'a phone in landscape', ratio: 3, width: 844, height: 390 },
  { name: 'a tablet', ratio: 2, width: 820, height: 1180 },
];

let browser;
before(async () => { if (can.touch) browser = await launch(); });
after(async () => { await browser?.close(); });

const pause = (ms) => new Promise((later) => setTimeout(later, ms));

// Where the user looks: the visual viewport in the page's CSS pixels, its
// zoom, and the page's own scroll position.
function view(page) {
  return page.evaluate(() => ({
    scrollX, scrollY, left: visualViewport.pageLeft, top: visualViewport.pageTop,
    width: visualViewport.width, height: visualViewport.height, scale: visualViewport.scale,
  }));
}

// Where a finger goes over `at` in device pixels from a control's top-left
// corner, or over its centre, whatever the zoom and the scroll: the
// protocol's touch points are the page's CSS pixels from the visual
// viewport's top-left corner, unscaled.
async function onScreen(control, at) {
  return control.evaluate((element, at) => {
    const box = element.getBoundingClientRect();
    const x = at ? box.left + (at.x + 0.5) / devicePixelRatio : box.left + box.width / 2;
    const y = at ? box.top + (at.y + 0.5) / devicePixelRatio : box.top + box.height / 2;
    return [x - visualViewport.offsetLeft, y - visualViewport.offsetTop];
  }, at);
}

// The view once it has stopped moving (a swipe flings it on for a while).
async function still(page) {
  let last = await view(page);
  for (;;) {
    await pause(100);
    const now = await view(page);
    if (JSON.stringify(now) === JSON.stringify(last)) return now;
    last = now;
  }
}

// A finger that rests a little, less than a hold, and then swipes up and left.
async function swipeAfterRest(page, [x, y]) {
  await page.touch.down(x, y);
  await pause(150);
  for (let step = 1; step <= 10; ++step) {
    await page.touch.move(Math.max(x - 15 * step, 5), Math.max(y - 15 * step, 5));
    await pause(16);
  }
  await page.touch.up();
}

async function tap(page, control) {
  await page.touch.tap(...await onScreen(control));
}

// The device with the presets drawn, tapped in as a user does.
async function openWithPlot(device) {
  const opened = await openPage(browser, { ...device, touch: true });
  const c = controls(opened.page);
  for (const panel of [c.costanti, c.condizioni, c.iterazioni, c.grafico]) await tap(opened.page, panel);
  await settled(opened.page);
  assert.equal(await c.coordinate.value(), 'coordinate', 'the plot is drawn');
  return opened;
}

// What the plot's canvas holds, whatever of it shows.
const plotPixels = (page) => controls(page).plot.evaluate((canvas) => canvas.toDataURL());

// The plot area on the screen in device pixels, cut to what shows, at no zoom.
async function plotOnScreen(page, ratio, screen) {
  const box = await controls(page).plot.box();
  const left = Math.round(box.x * ratio), top = Math.round(box.y * ratio);
  const size = plotSize(densityAt(ratio).textHeight);
  return {
    area: { left, top, width: Math.min(size.width, screen.width - left), height: Math.min(size.height, screen.height - top) },
    size,
  };
}

// The contextmenu events that reached the page, each as whether it was
// refused, from now on.
function watchMenus(page) {
  return page.evaluate(() => {
    window.menus = [];
    window.addEventListener('contextmenu', (event) => window.menus.push(event.defaultPrevented));
  });
}

describe('touch', { skip: !can.touch && 'the engine emulates no touch' }, () => {
  for (const device of devices) {
    describe(`on ${device.name}`, () => {
      // A swipe or a pinch over the plot moves and zooms the page, as
      // anywhere else, and leaves the picture and the coordinate box alone.
      for (const [gesture, move, moved] of [
        ['a swipe', swipeAfterRest,
          (was, now) => now.left > was.left || now.top > was.top],
        ['a pinch', (page, centre) => page.touch.pinch(centre, 2), (was, now) => now.scale > 1.5],
      ]) {
        it(`lets ${gesture} that starts on the plot move the page, and draws nothing`, async () => {
          const { page, close } = await openWithPlot(device);
          const c = controls(page);
          const picture = await plotPixels(page);
          const was = await view(page);
          const [x, y] = await onScreen(c.plot, { x: 300, y: 300 });
          await move(page, [x, y]);
          await pause(300); // longer than a hold would need
          // A busy machine may still be animating the browser's zoom.
          let now = was;
          await eventually(async () => moved(was, now = await view(page)), 'the view moves').catch(() => {});
          assert.ok(moved(was, now), `the view went from ${JSON.stringify(was)} to ${JSON.stringify(now)}`);
          assert.equal(await c.coordinate.value(), 'coordinate', 'no press');
          assert.equal(await plotPixels(page), picture, 'the picture is as it was');
          await close();
        });
      }

      // Held still, a finger reads the plot at the trajectory's first point
      // (80 rabbits, 70 foxes), and its lifting draws the plot again, the
      // label gone; moved on once its press has begun, it moves no page.
      it('reads the plot under a finger held still, and draws it again when the finger lifts', async () => {
        const { page, ratio, close } = await openWithPlot(device);
        const c = controls(page);
        const height = plotSize(densityAt(ratio).textHeight).height;
        const [x, y] = await onScreen(c.plot, { x: 80 + 10, y: height - 70 - 20 });
        await page.touch.down(x, y);
        await eventually(async () => (await c.coordinate.value()) === '80  70', 'the held finger reads 80  70');
        await settled(page);
        const held = await page.screen();
        const { area, size } = await plotOnScreen(page, ratio, held);
        const expected = expectedPlot(size);
        assert.ok(pictureDifferences(held, area, expected).length > 20, 'the label shows');
        await page.touch.up();
        await settled(page);
        assert.deepEqual(pictureDifferences(await page.screen(), area, expected).slice(0, 5), [], 'the plot as drawn');
        assert.equal(await c.coordinate.value(), '80  70', 'the box keeps the reading');
        await close();
      });

      it('keeps the page still under a finger that moves once its press has begun', async () => {
        const { page, close } = await openWithPlot(device);
        const c = controls(page);
        const [x, y] = await onScreen(c.plot, { x: 300, y: 300 });
        const was = await view(page);
        await page.touch.down(x, y);
        await eventually(async () => (await c.coordinate.value()) !== 'coordinate', 'the held finger reads the plot');
        for (let step = 1; step <= 10; ++step) {
          await page.touch.move(x - 15 * step, y - 15 * step);
          await pause(16);
        }
        await page.touch.up();
        await pause(300);
        assert.deepEqual(await view(page), was);
        await close();
      });

      // A long press on a panel is a click: it fills its preset, and the
      // focus stays in the edit box that had it.
      for (const [panel, box, preset] of [['costanti', 0, '1.1'], ['condizioni', 4, '80'], ['iterazioni', 6, '500']]) {
        it(`fills the preset of ${panel} on a long press, and leaves the focus where it was`, async () => {
          const { page, close } = await openPage(browser, { ...device, touch: true });
          const c = controls(page);
          await tap(page, c.inputs[1]);
          assert.equal(await focusedName(page), 'B');
          await c.inputs[box].evaluate((input) => { input.value = 'typed'; });
          await page.touch.hold(...await onScreen(c[panel]), 1200);
          await settled(page);
          assert.equal(await c.inputs[box].value(), preset);
          assert.equal(await focusedName(page), 'B');
          await close();
        });
      }

      // A long press on the button or on the window's background selects
      // no word and opens no menu: the page refuses the menu it asks for.
      for (const [where, target, at] of [
        ['"grafico"', (page) => controls(page).grafico, undefined],
        ['the window\'s background', (page) => page.get('region', 'lepravo'), { x: 12 * device.ratio, y: 22 * device.ratio }],
      ]) {
        it(`selects nothing and opens no menu on a long press on ${where}`, async () => {
          const { page, close } = await openWithPlot(device);
          await watchMenus(page);
          const [x, y] = await onScreen(target(page), at);
          assert.ok(await target(page).evaluate((element, [x, y]) => document.elementFromPoint(x, y) === element, [x, y]),
            'the finger is on it'); // at no zoom and no scroll, the screen's point is the page's
          await page.touch.hold(x, y, 1200);
          await settled(page);
          assert.equal(await page.evaluate(() => String(getSelection())), '', 'no text selected');
          assert.deepEqual(await page.evaluate(() => window.menus), [true], 'the one menu asked for is refused');
          await close();
        });
      }

      // Zoomed in on "grafico" and scrolled, the user taps it into a fault:
      // the box shows in the middle of what the user sees, at its own size,
      // and after OK the view and the focus are where they were.
      it('shows the fault box in the middle of the zoomed view, and leaves the view as it was', async () => {
        const { page, close } = await openPage(browser, { ...device, touch: true });
        const c = controls(page);
        for (const panel of [c.costanti, c.condizioni, c.iterazioni]) await tap(page, panel);
        await c.inputs[5].fill('0');
        const [x, y] = await onScreen(c.grafico);
        await page.touch.pinch([x + 50, y], 2); // both fingers on the screen
        await pause(300);
        const [x1, y1] = await onScreen(c.grafico);
        await page.touch.swipe([x1, y1], [x1 - 40, y1 - 40]);
        const was = await still(page);
        assert.ok(was.scale > 1.5 && (was.left > 0 || was.top > 0), `zoomed and scrolled: ${JSON.stringify(was)}`);
        await tap(page, c.grafico);
        await faultBoxOpens(page);
        await settled(page);
        assert.deepEqual(await view(page), was, 'the box moves no view');
        const placed = await c.faultBox.evaluate((box) => {
          const rect = box.getBoundingClientRect();
          return {
            left: rect.left + scrollX, top: rect.top + scrollY, width: rect.width, height: rect.height,
            ownWidth: box.offsetWidth,
          };
        });
        const inside = placed.left >= was.left && placed.top >= was.top &&
          placed.left + placed.width <= was.left + was.width && placed.top + placed.height <= was.top + was.height;
        assert.ok(inside, `the box ${JSON.stringify(placed)} lies in the view ${JSON.stringify(was)}`);
        assert.ok(Math.abs(placed.left + placed.width / 2 - (was.left + was.width / 2)) < 2 &&
          Math.abs(placed.top + placed.height / 2 - (was.top + was.height / 2)) < 2, 'in its middle');
        assert.ok(Math.abs(placed.width * was.scale - placed.ownWidth) < 1, 'at its own size on the screen');
        await tap(page, c.ok);
        await eventually(async () => !(await faultBoxShows(page)), 'the box closes');
        await settled(page);
        assert.deepEqual(await view(page), was, 'the view is where it was');
        assert.equal(await focusedName(page), 'grafico');
        await close();
      });

      // However wide the window is drawn, one finger pans every control of
      // it into view, wherever the swipes start, and no zoom is needed.
      it('brings every part of the window into view by one-finger panning', async () => {
        const { page, close } = await openWithPlot(device);
        const ends = await page.get('region', 'lepravo').evaluate((window) => [...window.children]
          .filter((child) => child.offsetParent !== null)
          .map((child) => {
            const box = child.getBoundingClientRect();
            return { name: child.getAttribute('aria-label') || child.textContent, right: box.right + scrollX, bottom: box.bottom + scrollY };
          }));
        // Along one axis at a time: a slanting swipe keeps to one.
        const swipes = [
          [[device.width * 0.8, device.height / 2], [device.width * 0.2, device.height / 2]],
          [[device.width / 2, device.height * 0.8], [device.width / 2, device.height * 0.2]],
        ];
        let reached = await view(page);
        for (const [from, to] of swipes) {
          for (let swipe = 0; swipe < 5; ++swipe) {
            await page.touch.swipe(from, to);
            await pause(300);
            reached = await view(page);
          }
        }
        assert.equal(reached.scale, 1, 'at the page\'s own scale');
        for (const end of ends) {
          assert.ok(end.right <= reached.left + reached.width + 0.5 && end.bottom <= reached.top + reached.height + 0.5,
            `${end.name} ends at ${end.right}, ${end.bottom}; the view reaches ${JSON.stringify(reached)}`);
        }
        await close();
      });
    });
  }
});
