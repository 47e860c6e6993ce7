// The read-out's label, pixel for pixel: a press on the plot writes the
// coordinates with their top-left corner on the pixel under the pointer, in
// the window's face at 8 points of the page's density, each character's cell
// white and its glyph in one-bit ink, the plot left as drawn around them.
//
// What the labels must look like is drawn in labels/<pixels>px.txt, one
// file for each size, '#' for ink and '.' for a cell's white. They were
// taken from the page once, looked at, and checked against the font: each
// glyph's ink lies within 1.31 pixels of its box from the font's own metrics
// at that size, its cells are as wide as its advances rounded and as high as
// the Windows ascent and descent rounded. FreeType, unhinted, at the same
// sharpest of 8 x 8 shifts and the same ink threshold, draws these labels
// alike at 9 and 11 pixels, 1 to 3 pixels apart at 13, and 9 to 88 apart at
// 21, where its finer curves make it choose other shifts. At 9 pixels the
// minus of "-9  47" falls between two rows and leaves no ink, in FreeType too.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import {
  can, clickPresets, controls, densityAt, expectedPlot, launch, openPage, plotArea, pointAt, pressGrafico, screenOf,
  settled,
} from './page.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

// 8 points at 96 x the ratio pixels per inch, the density rounded, then the
// pixels to the em, halves up: a zoom of 80 % gives 77 pixels per inch and 9
// pixels to the em.
// Where the engine puts the pointer on whole CSS pixels only, it reaches
// every device pixel, and so every text, at a ratio of 1 alone.
const labelSizes = [{ ratio: 0.8, pixels: 9 }, { ratio: 1, pixels: 11 }, { ratio: 1.25, pixels: 13 }, { ratio: 2, pixels: 21 }]
  .filter(({ ratio }) => can.fractionalPointer || ratio === 1);

// Every digit, a minus left of the y axis, and the two spaces between the
// coordinates.
const texts = ['-5  183', '270  64', '-9  47'];

// The labels of labels/<pixels>px.txt by their text: each a quoted text and
// its rows, the labels apart by a blank line.
function expectedLabels(pixels) {
  const file = readFileSync(new URL(`labels/${pixels}px.txt`, import.meta.url), 'utf8');
  return new Map(file.trim().split('\n\n').map((block) => {
    const [text, ...rows] = block.split('\n');
    return [JSON.parse(text), rows];
  }));
}

// The pixel of the plot that reads as `text` ("x  y"): the x axis lies 20
// pixels above the plot's bottom, the y axis 10 right of its left edge.
function pixelReadAs(text, area) {
  const [x, y] = text.split('  ').map(Number);
  return { x: x + 10, y: area.height - 20 - y };
}

// The label's cells and `margin` pixels around them, clipped to the plot,
// as ASCII art: '#' black, '.' white, '?' any other colour, from what
// `colourAt(x, y)` gives at each pixel of the plot.
function asciiArt(cells, margin, area, colourAt) {
  const rows = [];
  for (let y = Math.max(0, cells.top - margin); y < Math.min(area.height, cells.top + cells.height + margin); ++y) {
    let row = '';
    for (let x = Math.max(0, cells.left - margin); x < Math.min(area.width, cells.left + cells.width + margin); ++x) {
      const [r, g, b] = colourAt(x, y);
      row += r === 0 && g === 0 && b === 0 ? '#' : r === 255 && g === 255 && b === 255 ? '.' : '?';
    }
    rows.push(row);
  }
  return rows.join('\n');
}

const black = [0, 0, 0], white = [255, 255, 255];

for (const { ratio, pixels } of labelSizes) {
  describe(`at a device pixel ratio of ${ratio}, ${pixels} pixels to the em`, () => {
    const labels = expectedLabels(pixels);
    const area = plotArea(densityAt(ratio).textHeight);
    const plot = expectedPlot(area);
    let page, close;
    before(async () => {
      ({ page, close } = await openPage(browser, { ratio, width: 1000, height: 700 }));
      await clickPresets(page);
      await pressGrafico(page);
    });
    after(async () => { await close(); });

    for (const text of texts) {
      it(`writes "${text}" as the fixture draws it, on the screen`, async () => {
        const at = pixelReadAs(text, area);
        await pointAt(page, controls(page).plot, ratio, at.x, at.y);
        await page.mouse.down();
        await settled(page);
        assert.equal(await controls(page).coordinate.value(), text, 'the pointer is on the pixel that reads so');
        const screen = await screenOf(page);
        await page.mouse.up();
        await settled(page);

        const rows = labels.get(text);
        const cells = { left: at.x, top: at.y, width: rows[0].length, height: rows.length };
        const wanted = (x, y) => {
          const inCells = x >= cells.left && x < cells.left + cells.width && y >= cells.top && y < cells.top + cells.height;
          if (inCells) return rows[y - cells.top][x - cells.left] === '#' ? black : white;
          return plot.has(`${x},${y}`) ? black : white;
        };
        const shown = (x, y) => screen.at(area.left + x, area.top + y);
        assert.equal(asciiArt(cells, 2, area, shown), asciiArt(cells, 2, area, wanted),
          `"${text}" at ${pixels} pixels, its cells and 2 pixels of the plot around them`);
      });
    }
  });
}
