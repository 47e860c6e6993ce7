// The one layer the page's suites speak to, whatever engine runs them: open
// the page at a device pixel ratio, find its controls by role and name, use
// the mouse, the keyboard and touch, run a script in the page and read the
// screen. Each engine's driver (engines/<name>.mjs) sits behind it; what an
// engine cannot do it says here, in `can`, and the suites skip on that, not
// on the engine's name.
//
// LEPRAVO_ENGINE chooses the engine: chromium (the default), firefox or webkit.
//
// An engine module exports:
//   ratios             the device pixel ratios its suites run at
//   can                what it can do: touch; requests (it reports them);
//                      fractionalPointer (it moves the mouse to fractions of
//                      a CSS pixel and reports them so); rightButton (it
//                      presses and releases other buttons than the left);
//                      scriptBeforeLoad; accessibilityTree (the whole tree,
//                      with properties, beyond role and name queries)
//   launch()           -> Browser
// Browser:
//   open({ ratio, url, width, height, touch, beforeLoad })
//                      -> Tab: a fresh page (no state shared with another) of
//                      width x height CSS pixels at `ratio`, loaded from
//                      `url`; `touch` (where can.touch) makes it a phone's
//                      or tablet's: touch events and a mobile viewport;
//                      `beforeLoad` (where can.scriptBeforeLoad) a function
//                      run in the page before its own scripts
//   close()
// Tab:
//   ratio              the device pixel ratio it was opened at
//   problems           what the page said on its console as an error or a
//                      warning, and its uncaught errors, as strings
//   requests           the addresses it asked for (where can.requests)
//   evaluate(fn, arg)  fn(arg) run in the page; its JSON-able result
//   waitFor(fn, arg)   until fn(arg) in the page is truthy (5 s at most)
//   get(role, name)    -> Control: the element of that ARIA role whose
//                      accessible name is exactly `name`, as the engine's
//                      own role and name queries find it (by role alone when
//                      name is omitted)
//   mouse              move(x, y), down({ button }), up({ button }),
//                      click(x, y, { button }); CSS pixels of the viewport
//   keyboard           press(key) with key as 'Tab', 'Shift+Tab', 'Enter',
//                      'Space', 'Escape', 'Control+a', a character...;
//                      type(text) key by key; insertText(text) at once
//   touch              (where can.touch) tap(x, y); hold(x, y, ms) as a
//                      finger kept still; down(x, y), move(x, y), up(); a
//                      swipe(from, to) and a pinch(centre, scale)
//   accessibleNodes()  (where can.accessibilityTree) the engine's whole
//                      accessibility tree, its nodes that are not ignored,
//                      each { role, name, description, value, properties:
//                      { name: value }, text } with `text` the names of the
//                      static text below it, joined
//   screen()           -> { width, height, at(x, y) -> [r, g, b] }: what
//                      the viewport shows, one pixel per device pixel
//   reusable()         whether load() gives a page as fresh as a new tab's,
//                      and more cheaply: not after a suite reached past the
//                      layer (into Playwright, the protocol or WebDriver)
//   load(url)          (where reusable()) a new document from `url` in this
//                      tab, as a fresh page has it: nothing held, nothing
//                      reported yet
//   close()
// Control:
//   count()            1 when it is there for the user and assistive
//                      technology, 0 when not
//   box()              { x, y, width, height } in CSS pixels of the viewport
//   click(offset)      a left click at its centre, or at { x, y } from its
//                      top-left corner (CSS pixels)
//   fill(text)         its text replaced, as a user selecting it all and typing
//   value()            an edit box's text
//   focus()
//   evaluate(fn, arg)  fn(element, arg) run in the page
const engineName = process.env.LEPRAVO_ENGINE || 'chromium';
const engine = await import(`./engines/${engineName}.mjs`);

export { engineName };
export const { ratios, can, launch } = engine;
