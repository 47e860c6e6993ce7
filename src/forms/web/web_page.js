// The page's half of the browser's front end (see web_page.h): the DOM
// elements that stand for the windows and controls, and the browser's events
// turned into the calls the form layer expects of a toolkit. The rules
// themselves (scaling, scroll range, holds, clicks, texts) are the form
// layer's; this only shows things and reports what the user did.
//
// Places and sizes come in device pixels. A window's region is scaled by one
// over the device pixel ratio, so that inside it one CSS pixel is one device
// pixel: every control sits in whole device pixels, and a canvas as large as
// its control shows one of its pixels on each pixel of the screen.

mergeInto(LibraryManager.library, {
  $Page__postset: 'Page.start();',
  $Page: {
    editBox: 0,
    pushButton: 1,
    panel: 2,
    image: 3,

    items: [null], // by handle: a window or a control
    shown: null, // the window that shows, the main one
    faults: [], // fault boxes waiting for the open one to close
    focusBeforeFaults: null, // what had the focus when the first of them opened
    viewBeforeFaults: null, // the page's scroll position then, [x, y]
    touches: null, // the fingers on the screen, a Set of pointer ids (made at the start)

    // A finger on an image is the browser's, to pan and zoom with, until it
    // has stayed within holdSlop CSS pixels of where it went down for
    // holdDelay ms: only then is it a press.
    holdDelay: 400,
    holdSlop: 6,

    add: function (item) {
      Page.items.push(item);
      return Page.items.length - 1;
    },

    cssColor: function (rgb) {
      return '#' + rgb.toString(16).padStart(6, '0');
    },

    // The pointer's place in device pixels from the element's top-left
    // corner, as whole pixels: the pixel under it. Inside a window's region
    // one CSS pixel is one device pixel, so an event's offset from its own
    // target is in device pixels already, as exactly as the browser keeps
    // the pointer (Firefox keeps it on whole CSS pixels: the pixel named is
    // the one that holds such a point); a release over another element is
    // placed from the page's coordinates.
    devicePoint: function (event, element) {
      if (event.target === element) return [Page.pixelAt(event.offsetX), Page.pixelAt(event.offsetY)];
      var box = element.getBoundingClientRect();
      var ratio = window.devicePixelRatio;
      return [Page.pixelAt((event.clientX - box.left) * ratio), Page.pixelAt((event.clientY - box.top) * ratio)];
    },

    // The pixel that holds a place in device pixels. The browser keeps the
    // pointer in single precision and divides it by the ratio and back,
    // which leaves a pointer on a pixel's corner (where a mouse sits) some
    // millionths of a pixel short of it: that much is the pixel's own.
    pixelAt: function (place) {
      return Math.floor(place + 1 / 256);
    },

    keysOf: function (event) {
      return (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0);
    },

    // The window's face (web_start.js): the program measures and writes its
    // labels in it, and the page's text is set in it.
    face: null,
    faceBytes: function () {
      if (!Page.face) Page.face = pageBlockBytes('lepravo-face');
      return Page.face;
    },

    start: function () {
      // The program lays out its window only once the face is there. Made
      // from the bytes the program reads too, it costs the page no second
      // decoding, as a style sheet's data address would; a browser that
      // reads them at once (Chromium does) has it before the program starts.
      var face = new FontFace('Liberation Sans Narrow', Page.faceBytes());
      document.fonts.add(face);
      if (face.status !== 'loaded') {
        addRunDependency('face');
        face.load().finally(function () {
          removeRunDependency('face');
        });
      }
      document.addEventListener('keydown', Page.keyDown, true);
      Page.countTouches();
      // A window that is no longer active lets go of the mouse.
      window.addEventListener('blur', Page.endHolds);
      var box = Page.faultBox();
      box.ok.addEventListener('click', function () { box.dialog.close(); });
      box.dialog.addEventListener('keydown', function (event) {
        if (event.key === 'Enter' || event.key === 'Escape') {
          event.preventDefault();
          box.dialog.close();
        }
      });
      box.dialog.addEventListener('close', Page.faultBoxClosed);
      document.addEventListener('focusin', Page.keepInFaultBox);
      document.addEventListener('mousedown', Page.keepInFaultBox, true);
      document.addEventListener('click', Page.keepInFaultBox, true);
    },

    // Tab and Shift+Tab go round the window's Tab order; the fault box keeps
    // the focus on its one button. WebKitGTK names no key for Shift+Tab (the
    // system's own key is "left tab"), but its code is still the Tab key's.
    keyDown: function (event) {
      var tab = event.key === 'Tab' || (event.key === 'Unidentified' && event.code === 'Tab');
      if (!tab || event.ctrlKey || event.altKey || event.metaKey) return;
      event.preventDefault();
      if (Page.faultBox().dialog.open || !Page.shown) return;
      Page.tab(Page.shown, event.shiftKey ? -1 : 1);
    },

    takesFocus: function (item) {
      return item.visible && item.kind !== Page.panel && item.kind !== Page.image;
    },

    // The next control from the focused one that can take the focus, going
    // `step` through the Tab order and round; the first one (or the last,
    // backwards) when none of them has it.
    tab: function (form, step) {
      var order = form.tabOrder.map(function (handle) { return Page.items[handle]; }).filter(Page.takesFocus);
      if (order.length === 0) return;
      var at = order.findIndex(function (item) { return item.element === document.activeElement; });
      var next = at < 0 ? (step > 0 ? 0 : order.length - 1) : (at + step + order.length) % order.length;
      Page.focus(order[next], true);
    },

    // Focuses a control; entering an edit box from the keyboard selects its text.
    focus: function (item, selectAll) {
      item.element.focus();
      if (!selectAll || item.kind !== Page.editBox) return;
      if (item.element.select) {
        item.element.select();
      } else {
        var range = document.createRange();
        range.selectNodeContents(item.element);
        getSelection().removeAllRanges();
        getSelection().addRange(range);
      }
    },

    // The focus leaves a control that hides for the next one in Tab order.
    passFocusOn: function (item) {
      var order = item.form.tabOrder;
      var at = order.indexOf(Page.items.indexOf(item));
      for (var k = 1; k < order.length; ++k) {
        var next = Page.items[order[(at + k) % order.length]];
        if (Page.takesFocus(next)) {
          Page.focus(next, false);
          return;
        }
      }
      item.element.blur();
    },

    // A long press of a finger is a press, held: it selects no text and
    // opens no menu, but in an edit box, whose text is the user's to copy
    // and paste. The mouse's context menu stays the browser's.
    countTouches: function () {
      Page.touches = new Set();
      var lifted = function (event) { Page.touches.delete(event.pointerId); };
      document.addEventListener('pointerdown', function (event) {
        if (event.pointerType === 'touch') Page.touches.add(event.pointerId);
      }, true);
      document.addEventListener('pointerup', lifted, true);
      document.addEventListener('pointercancel', lifted, true);
      document.addEventListener('contextmenu', function (event) {
        if (Page.touches.size > 0 && !event.target.closest('input, [contenteditable]')) event.preventDefault();
      });
    },

    // Every image lets go of the mouse, its held button released at (-1, -1),
    // and a finger waiting on it becomes no press.
    endHolds: function () {
      Page.items.forEach(function (item) {
        if (!item || item.kind !== Page.image) return;
        Page.stopWaiting(item);
        if (item.pointer !== null) {
          item.pointer = null;
          _lepravo_image_hold_lost(item.peer);
        }
      });
    },

    // A left press on a panel clicks it when it is released inside; the
    // second press of a double click is none. The panel takes no focus.
    // A finger is a left press from the moment it touches, however long it
    // stays, and its lifting the release; a pan that starts on the panel
    // takes it from us (pointercancel) and clicks nothing.
    listenToPanel: function (item) {
      var element = item.element;
      element.addEventListener('pointerdown', function (event) {
        if (event.pointerType !== 'touch') return;
        // No mouse events follow it: they would press it again and move the focus.
        event.preventDefault();
        var finger = event.pointerId;
        _lepravo_panel_pressed(item.peer, 0);
        var release = function (end) {
          if (end.pointerId !== finger) return;
          window.removeEventListener('pointerup', release, true);
          window.removeEventListener('pointercancel', release, true);
          var at = end.type === 'pointerup' ? Page.devicePoint(end, element) : [-1, -1];
          _lepravo_panel_released(item.peer, 0, at[0], at[1]);
        };
        window.addEventListener('pointerup', release, true);
        window.addEventListener('pointercancel', release, true);
      });
      element.addEventListener('mousedown', function (event) {
        event.preventDefault();
        if (event.detail >= 2 || event.button > 2) return;
        _lepravo_panel_pressed(item.peer, event.button);
        if (event.button !== 0) return;
        var release = function (up) {
          if (up.button !== 0) return;
          window.removeEventListener('mouseup', release, true);
          var at = Page.devicePoint(up, element);
          _lepravo_panel_released(item.peer, 0, at[0], at[1]);
        };
        window.addEventListener('mouseup', release, true);
      });
      // A click with no press before it is assistive technology's (or a
      // script's): it presses the panel.
      element.addEventListener('click', function (event) {
        if (event.detail === 0) _lepravo_panel_activated(item.peer);
      });
    },

    // A finger kept still on an image for holdDelay ms becomes a left press
    // where it went down. A second finger, a move beyond holdSlop or the
    // browser's pan or zoom (pointercancel) before then make it nothing.
    waitForHold: function (item, event) {
      var at = Page.devicePoint(event, item.element);
      var keys = Page.keysOf(event);
      item.waiting = {
        pointer: event.pointerId, x: event.clientX, y: event.clientY,
        timer: setTimeout(function () {
          var finger = item.waiting.pointer;
          item.waiting = null;
          if (item.pointer !== null || !item.visible) return;
          item.pointer = finger;
          item.heldFinger = finger;
          _lepravo_image_pressed(item.peer, 0, keys, at[0], at[1]);
        }, Page.holdDelay),
      };
    },

    stopWaiting: function (item) {
      if (!item.waiting) return;
      clearTimeout(item.waiting.timer);
      item.waiting = null;
    },

    // Whether the waiting finger has gone beyond the slop, on the screen
    // whatever the pinch zoom.
    movedAway: function (waiting, event) {
      return Math.hypot(event.clientX - waiting.x, event.clientY - waiting.y) * visualViewport.scale > Page.holdSlop;
    },

    // Every button's press and release reaches the image; the pointer is
    // captured from the first press until the last release, so the release
    // comes wherever it happens. A press on it, the first or one that joins
    // it, leaves the focus alone and starts no scrolling; its context menu
    // and its middle click are the program's business. A finger pans
    // and zooms the page (touch-action) unless it is held still (waitForHold);
    // once its press has begun the page stays put under it till it lifts.
    listenToImage: function (item) {
      var canvas = item.element;
      var bitOf = function (button) { return button === 1 ? 4 : button === 2 ? 2 : 1; };
      var press = function (event) {
        var at = Page.devicePoint(event, canvas);
        _lepravo_image_pressed(item.peer, event.button, Page.keysOf(event), at[0], at[1]);
      };
      var release = function (event) {
        var at = Page.devicePoint(event, canvas);
        if (event.buttons === 0) item.pointer = null;
        _lepravo_image_released(item.peer, event.button, Page.keysOf(event), at[0], at[1], event.buttons !== 0 ? 1 : 0);
      };
      var waitingFinger = function (event) {
        return item.waiting !== null && item.waiting.pointer === event.pointerId;
      };
      // Another finger anywhere makes a pinch of it, or a hand on the screen.
      document.addEventListener('pointerdown', function (event) {
        if (event.pointerType === 'touch' && item.waiting && !waitingFinger(event)) Page.stopWaiting(item);
      }, true);
      canvas.addEventListener('pointerdown', function (event) {
        event.preventDefault();
        if (event.pointerType === 'touch') {
          if (item.pointer === null && Page.touches.size === 1) Page.waitForHold(item, event);
          return;
        }
        if (event.button < 0 || event.button > 2) return;
        canvas.setPointerCapture(event.pointerId);
        item.pointer = event.pointerId;
        press(event);
      });
      // A second button pressed or released while one is down comes as a move.
      canvas.addEventListener('pointermove', function (event) {
        if (waitingFinger(event) && Page.movedAway(item.waiting, event)) Page.stopWaiting(item);
        if (event.button < 0 || event.button > 2 || item.pointer !== event.pointerId) return;
        event.preventDefault();
        if (event.buttons & bitOf(event.button)) press(event);
        else release(event);
      });
      canvas.addEventListener('pointerup', function (event) {
        if (waitingFinger(event)) Page.stopWaiting(item);
        if (event.button < 0 || event.button > 2 || item.pointer !== event.pointerId) return;
        release(event);
      });
      canvas.addEventListener('pointercancel', function (event) {
        if (waitingFinger(event)) Page.stopWaiting(item);
        if (item.pointer !== event.pointerId) return;
        item.pointer = null;
        _lepravo_image_hold_lost(item.peer);
      });
      canvas.addEventListener('touchmove', function (event) {
        if (item.pointer !== null && item.pointer === item.heldFinger && event.cancelable) event.preventDefault();
      }, { passive: false });
      canvas.addEventListener('auxclick', function (event) { event.preventDefault(); });
      canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });
    },

    // An edit box that is an alert: an editable text whose content is what it
    // shows, so that a screen reader hears it (see page_set_alert).
    alertElement: function () {
      var element = document.createElement('div');
      element.setAttribute('role', 'alert');
      element.setAttribute('contenteditable', 'plaintext-only');
      element.spellcheck = false;
      element.addEventListener('beforeinput', function (event) {
        if (event.inputType === 'insertParagraph' || event.inputType === 'insertLineBreak') event.preventDefault();
      });
      return element;
    },

    textOf: function (item) {
      return item.element.tagName === 'INPUT' ? item.element.value : item.element.textContent;
    },

    setText: function (item, text) {
      if (item.element.tagName === 'INPUT') {
        item.element.value = text;
      } else {
        // A new text node, so that a live region speaks even the same text again.
        item.element.replaceChildren(document.createTextNode(text));
      }
    },

    // The region of a window: one CSS pixel in it is one device pixel.
    fitToRatio: function (form) {
      form.element.style.transform = 'scale(' + 1 / devicePixelRatio + ')';
    },

    // Zooming changes the device pixel ratio: the region is fitted to the new
    // one at once, and the window then scales its face and its controls to
    // the new density.
    watchRatio: function (form) {
      var query = matchMedia('(resolution: ' + devicePixelRatio + 'dppx)');
      query.addEventListener('change', function () {
        Page.fitToRatio(form);
        _lepravo_window_density_changed(form.peer);
        Page.watchRatio(form);
      }, { once: true });
    },

    faultBox: function () {
      var dialog = document.getElementById('lepravo-fault');
      return {
        dialog: dialog,
        caption: document.getElementById('lepravo-fault-caption'),
        text: document.getElementById('lepravo-fault-text'),
        ok: dialog.querySelector('button'),
      };
    },

    showNextFault: function () {
      var fault = Page.faults.shift();
      if (!fault) return;
      var box = Page.faultBox();
      box.caption.textContent = fault.caption;
      box.text.textContent = fault.text;
      Page.keepView();
      box.dialog.show();
      box.ok.focus({ preventScroll: true });
    },

    // The box is modal by hand: the window behind takes no pointer, a press
    // beside it takes no focus, Tab stays on OK (keyDown), and a screen
    // reader's move of the focus or its click behind the box (from browse
    // mode) is brought back or dropped; aria-modal keeps its review inside
    // the box. A modal <dialog> would take the window out of the
    // accessibility tree before the focus reached OK, and Orca, its last
    // focus gone, would then announce the box not at all (Chromium) or only
    // its button (Firefox).
    keepInFaultBox: function (event) {
      var box = Page.faultBox();
      if (!box.dialog.open || box.dialog.contains(event.target)) return;
      if (event.type === 'focusin') {
        box.ok.focus({ preventScroll: true });
      } else {
        event.preventDefault();
        event.stopPropagation();
      }
    },

    // The fault box stands in the middle of what the user sees (the visual
    // viewport, inside the layout viewport its fixed place is measured in),
    // at its own size whatever the pinch zoom, and follows the view while it
    // is open; the page's scroll position is put back once the last one has
    // closed, so that nothing has moved under the user.
    placeFaultBox: function () {
      var view = window.visualViewport;
      Page.faultBox().dialog.style.transform = 'translate(' + (view.offsetLeft + view.width / 2) + 'px, ' +
        (view.offsetTop + view.height / 2) + 'px) scale(' + 1 / view.scale + ') translate(-50%, -50%)';
    },

    keepView: function () {
      if (!Page.viewBeforeFaults) {
        Page.viewBeforeFaults = [window.scrollX, window.scrollY];
        visualViewport.addEventListener('resize', Page.placeFaultBox);
        visualViewport.addEventListener('scroll', Page.placeFaultBox);
      }
      Page.placeFaultBox();
    },

    restoreView: function () {
      visualViewport.removeEventListener('resize', Page.placeFaultBox);
      visualViewport.removeEventListener('scroll', Page.placeFaultBox);
      window.scrollTo(Page.viewBeforeFaults[0], Page.viewBeforeFaults[1]);
      Page.viewBeforeFaults = null;
    },

    faultBoxClosed: function () {
      // A fault raised after the box was closed and before this was heard
      // has opened it again: that one's closing ends the run of boxes.
      if (Page.faultBox().dialog.open) return;
      if (Page.faults.length > 0) {
        Page.showNextFault();
        return;
      }
      document.documentElement.classList.remove('lepravo-behind-fault');
      var focus = Page.focusBeforeFaults;
      Page.focusBeforeFaults = null;
      if (focus && focus.isConnected) focus.focus({ preventScroll: true });
      Page.restoreView();
    },
  },

  page_create_window__deps: ['$Page'],
  page_create_window: function (peer, caption, background) {
    var element = document.createElement('div');
    element.className = 'lepravo-window';
    element.setAttribute('role', 'region');
    element.setAttribute('aria-label', UTF8ToString(caption));
    if (background >= 0) element.style.backgroundColor = Page.cssColor(background);
    return Page.add({ element: element, peer: peer, caption: UTF8ToString(caption), background: background, tabOrder: [] });
  },

  page_show_window__deps: ['$Page'],
  page_show_window: function (handle) {
    var form = Page.items[handle];
    Page.shown = form;
    document.title = form.caption;
    if (form.background >= 0) document.body.style.backgroundColor = Page.cssColor(form.background);
    Page.fitToRatio(form);
    document.body.appendChild(form.element);
    Page.watchRatio(form);
    var first = form.tabOrder.map(function (h) { return Page.items[h]; }).find(Page.takesFocus);
    if (first) Page.focus(first, false);
  },

  page_set_font_height__deps: ['$Page'],
  page_set_font_height: function (handle, pixels) {
    Page.items[handle].element.style.fontSize = pixels + 'px';
  },

  page_set_scroll_range__deps: ['$Page'],
  page_set_scroll_range: function (handle, width, height) {
    var style = Page.items[handle].element.style;
    style.width = width + 'px';
    style.height = height + 'px';
  },

  page_set_tab_order__deps: ['$Page'],
  page_set_tab_order: function (handle, controls, count) {
    Page.items[handle].tabOrder = Array.from(HEAP32.subarray(controls >> 2, (controls >> 2) + count));
  },

  page_create_control__deps: ['$Page'],
  page_create_control: function (windowHandle, peer, kind, text) {
    var caption = UTF8ToString(text);
    var element;
    var item = {
      peer: peer, kind: kind, visible: true, form: Page.items[windowHandle], pointer: null, waiting: null, heldFinger: null,
    };
    if (kind === Page.editBox) {
      element = document.createElement('input');
      element.type = 'text';
      element.spellcheck = false;
      element.autocomplete = 'off';
      element.value = caption;
    } else if (kind === Page.pushButton) {
      element = document.createElement('button');
      element.type = 'button';
      element.textContent = caption;
      element.addEventListener('click', function () { _lepravo_button_clicked(peer); });
    } else if (kind === Page.panel) {
      element = document.createElement('div');
      element.setAttribute('role', 'button');
      element.className = 'lepravo-panel';
      element.textContent = caption;
    } else {
      element = document.createElement('canvas');
      element.width = 0;
      element.height = 0;
      element.setAttribute('aria-hidden', 'true');
    }
    item.element = element;
    if (kind === Page.panel) Page.listenToPanel(item);
    if (kind === Page.image) Page.listenToImage(item);
    item.form.element.appendChild(element);
    return Page.add(item);
  },

  page_destroy_control__deps: ['$Page'],
  page_destroy_control: function (handle) {
    Page.items[handle].element.remove();
    Page.items[handle] = null;
  },

  page_set_geometry__deps: ['$Page'],
  page_set_geometry: function (handle, left, top, width, height) {
    var element = Page.items[handle].element;
    element.style.left = left + 'px';
    element.style.top = top + 'px';
    element.style.width = width + 'px';
    element.style.height = height + 'px';
    // Setting a canvas's size clears it: only a new size is set.
    if (element.tagName === 'CANVAS' && (element.width !== width || element.height !== height)) {
      element.width = Math.max(width, 0);
      element.height = Math.max(height, 0);
    }
  },

  page_set_visible__deps: ['$Page'],
  page_set_visible: function (handle, visible) {
    var item = Page.items[handle];
    item.visible = visible !== 0;
    if (!item.visible && item.element.contains(document.activeElement)) Page.passFocusOn(item);
    item.element.style.display = item.visible ? '' : 'none';
  },

  page_set_accessible_name__deps: ['$Page'],
  page_set_accessible_name: function (handle, name) {
    var element = Page.items[handle].element;
    var text = UTF8ToString(name);
    if (text) element.setAttribute('aria-label', text);
    else element.removeAttribute('aria-label');
    // An image with no name shows nothing and says nothing.
    if (element.tagName === 'CANVAS') {
      if (text) {
        element.setAttribute('role', 'img');
        element.removeAttribute('aria-hidden');
      } else {
        element.removeAttribute('role');
        element.setAttribute('aria-hidden', 'true');
      }
    }
  },

  page_set_accessible_description__deps: ['$Page'],
  page_set_accessible_description: function (handle, description) {
    Page.items[handle].element.setAttribute('aria-description', UTF8ToString(description));
  },

  page_text__deps: ['$Page', 'malloc'],
  page_text: function (handle) {
    return allocateUTF8(Page.textOf(Page.items[handle]));
  },

  page_set_text__deps: ['$Page'],
  page_set_text: function (handle, text) {
    Page.setText(Page.items[handle], UTF8ToString(text));
  },

  page_set_color__deps: ['$Page'],
  page_set_color: function (handle, rgb) {
    Page.items[handle].element.style.backgroundColor = Page.cssColor(rgb);
  },

  // An alert is another element in the same place, with the same text,
  // name, colour and visibility.
  page_set_alert__deps: ['$Page'],
  page_set_alert: function (handle, alert) {
    var item = Page.items[handle];
    var old = item.element;
    var replacement = alert ? Page.alertElement() : document.createElement('input');
    if (!alert) replacement.type = 'text';
    replacement.style.cssText = old.style.cssText;
    ['aria-label', 'aria-description'].forEach(function (name) {
      if (old.hasAttribute(name)) replacement.setAttribute(name, old.getAttribute(name));
    });
    var text = Page.textOf(item);
    item.element = replacement;
    Page.setText(item, text);
    old.replaceWith(replacement);
  },

  page_request_frame__deps: ['$Page'],
  page_request_frame: function (handle) {
    requestAnimationFrame(function () {
      var item = Page.items[handle];
      if (item) _lepravo_image_frame(item.peer);
    });
  },

  page_put_pixels__deps: ['$Page'],
  page_put_pixels: function (handle, rgba, left, top, width, height) {
    var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
    Page.items[handle].element.getContext('2d').putImageData(new ImageData(pixels, width, height), left, top);
  },

  page_device_pixel_ratio: function () {
    return window.devicePixelRatio;
  },

  page_address__deps: ['malloc'],
  page_address: function () {
    var path = location.pathname;
    try {
      path = decodeURIComponent(path);
    } catch (malformed) {
      // an address that escapes badly stands for itself
    }
    return allocateUTF8(path);
  },

  page_face__deps: ['$Page', 'malloc'],
  page_face: function (length) {
    var bytes = Page.faceBytes();
    var copy = _malloc(Math.max(bytes.length, 1));
    HEAPU8.set(bytes, copy);
    HEAPU32[length >> 2] = bytes.length;
    return copy;
  },

  // Modal: the window behind takes nothing while it is open, and the focus
  // goes back where it was when the last one closes. Boxes raised while one
  // is open follow it.
  page_show_fault_box__deps: ['$Page'],
  page_show_fault_box: function (caption, text) {
    Page.faults.push({ caption: UTF8ToString(caption), text: UTF8ToString(text) });
    if (Page.faultBox().dialog.open) return;
    if (!Page.focusBeforeFaults) Page.focusBeforeFaults = document.activeElement;
    document.documentElement.classList.add('lepravo-behind-fault');
    Page.showNextFault();
  },
});
