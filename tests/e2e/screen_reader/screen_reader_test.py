"""What a screen reader learns of the real program: a real AT-SPI client
(pyatspi) against it, on a desktop of the test's own.

    screen_reader_test.py PROGRAM [ARGUMENT...]

Each case starts the program afresh; the desktop is shared by all of them.
"""

import importlib
import os
import signal
import sys
import time
import unittest
import warnings

from gi.repository import Atspi, GLib

from desktop import Desktop
import exact_model

PROGRAM = sys.argv[1:]
DEADLINE = 100  # seconds for the whole run, short of the test's own timeout, so that it still cleans up
PRESETS = ["1.1", "0.001", "0.99", "0.0002", "80", "70", "500"]
MESSAGE_A = " non va bene,scegli A fra 1 e 1.5, esclusi "
MESSAGE_B = " non va bene,scegli B fra 0 e 1, esclusi "
PANELS = ["costanti", "Condizioni iniziali", "numero iterazioni"]
BOXES = ["A", "B", "C", "F", "conigli", "volpi", "iterazioni"]  # Edit1 to Edit7, by name
ROOT_PATH = "/org/a11y/atspi/accessible/root"  # an application's root, and the desktop's

desktop = Desktop()
pyatspi = None  # imported once the desktop's buses are in the environment
log = None


def pump(seconds=0.0):
    """Delivers the events that have arrived, for `seconds` at least."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.01)


def wait_for(condition, timeout=15.0):
    deadline = time.monotonic() + timeout
    while True:
        pump()
        if condition():
            return True
        if time.monotonic() > deadline:
            return False
        time.sleep(0.02)


def text_of(accessible):
    return accessible.queryText().getText(0, -1)


def has_state(accessible, state):
    return accessible.getState().contains(state)


def subtree(accessible):
    yield accessible
    for child in accessible:
        if child is not None:
            yield from subtree(child)


class EventLog:
    """Every event the program sends, and the notifications (the red box) as they become showing."""

    def __init__(self):
        self.events = []         # (type, path of the source)
        self.announcements = []  # (description, text) of a notification, read as it became showing
        pyatspi.Registry.registerEventListener(self.heard, "object", "window", "focus")

    def clear(self):
        self.events.clear()
        self.announcements.clear()

    def heard(self, event):
        self.events.append((str(event.type), event.source.path))
        if event.type == "object:state-changed:showing" and event.detail1 == 1 \
                and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            self.announcements.append((event.source.description, text_of(event.source)))


class ScreenReaderTest(unittest.TestCase):
    def setUp(self):
        log.clear()
        self.process = desktop.spawn(*PROGRAM)
        self.application = None
        self.assertTrue(wait_for(self.window_shows), "the program's window never reached the accessibility bus")
        # The client keeps what it has read, as Orca's does, and believes
        # only what the program's events tell it has changed.
        self.application.set_cache_mask(Atspi.Cache.DEFAULT)
        self.window = self.application[0]

    def tearDown(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        wait_for(lambda: self.application not in list(pyatspi.Registry.getDesktop(0)), 10)

    def window_shows(self):
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.get_process_id() == self.process.pid \
                    and application.childCount > 0 and has_state(application[0], pyatspi.STATE_SHOWING):
                self.application = application
                return True
        return False

    def find(self, role, name):
        found = [a for a in subtree(self.window) if a.getRole() == role and a.name == name]
        self.assertEqual(len(found), 1, f"{len(found)} objects of role {role} named {name!r}")
        return found[0]

    def press(self, accessible):
        actions = accessible.queryAction()
        names = [actions.getName(k) for k in range(actions.nActions)]
        self.assertIn("Press", names, f"{accessible.name!r} cannot be pressed")
        actions.doAction(names.index("Press"))

    def settle(self):
        """Waits until the program has sent every event of what it has done:
        it answers a question only after that, and D-Bus keeps the order."""
        text_of(self.find(pyatspi.ROLE_TEXT, "A"))
        pump()

    def minimize_and_restore(self):
        """Iconifies the window through the window manager and brings it back,
        as a user does from the task bar."""
        window_id = desktop.run("xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)).split()[0]
        desktop.run("xdotool", "windowminimize", "--sync", window_id)
        desktop.run("xdotool", "windowactivate", "--sync", window_id)
        self.settle()

    def box_texts(self):
        return [text_of(self.find(pyatspi.ROLE_TEXT, name)) for name in BOXES]

    def test_roles_the_window_and_its_controls_have(self):
        self.assertEqual(self.application.childCount, 1, "one window on the bus, the main one")
        self.assertEqual((self.window.getRole(), self.window.name), (pyatspi.ROLE_FRAME, "lepravo"))

        alert = self.find(pyatspi.ROLE_NOTIFICATION, "messaggio di errore")
        self.assertFalse(has_state(alert, pyatspi.STATE_SHOWING), "no message at start")

        for name in PANELS:
            with self.subTest(panel=name):
                panel = self.find(pyatspi.ROLE_PUSH_BUTTON, name)
                actions = panel.queryAction()
                self.assertEqual([actions.getName(k) for k in range(actions.nActions)], ["Press"])
                self.assertFalse(has_state(panel, pyatspi.STATE_FOCUSABLE), "panels stay out of the Tab order")

        plot = self.find(pyatspi.ROLE_IMAGE, "traiettoria di conigli e volpi")
        self.assertEqual(plot.description, "nessun punto")

    def test_each_message_is_announced_while_focus_stays(self):
        grafico = self.find(pyatspi.ROLE_PUSH_BUTTON, "grafico")
        alert = self.find(pyatspi.ROLE_NOTIFICATION, "messaggio di errore")
        self.assertTrue(has_state(grafico, pyatspi.STATE_FOCUSED))
        steps = [
            ("right after start", None, MESSAGE_A, False),
            ("a new message in the box already shown", "1.1", MESSAGE_B, False),
            ("the same message again", None, MESSAGE_B, False),
            ("the message again once the window came back from the task bar", None, MESSAGE_B, True),
        ]
        for step, new_a, message, minimize_first in steps:
            with self.subTest(step=step):
                if new_a is not None:
                    self.find(pyatspi.ROLE_TEXT, "A").queryEditableText().setTextContents(new_a)
                if minimize_first:
                    self.minimize_and_restore()
                log.announcements.clear()
                self.press(grafico)
                self.assertTrue(wait_for(lambda: log.announcements), "no alert became showing")
                self.settle()
                self.assertEqual(log.announcements, [(message, message)], "one alert with the message's text")
                self.assertTrue(has_state(grafico, pyatspi.STATE_FOCUSED), "the focus stays on grafico")
                self.assertFalse(has_state(alert, pyatspi.STATE_FOCUSED))

    def test_presets_pressed_through_their_actions_then_the_plot_is_described(self):
        for name in PANELS:
            self.press(self.find(pyatspi.ROLE_PUSH_BUTTON, name))
        self.assertTrue(wait_for(lambda: self.box_texts() == PRESETS), f"the boxes hold {self.box_texts()}")

        plot = self.find(pyatspi.ROLE_IMAGE, "traiettoria di conigli e volpi")
        log.clear()
        self.press(self.find(pyatspi.ROLE_PUSH_BUTTON, "grafico"))
        changed = ("object:property-change:accessible-description", plot.path)
        self.assertTrue(wait_for(lambda: changed in log.events), "the plot's description never changed")
        self.settle()

        rabbits, foxes = exact_model.plot_points(PRESETS)
        self.assertEqual(plot.description, f"{len(rabbits)} punti; conigli da {min(rabbits)} a {max(rabbits)}, "
                                           f"volpi da {min(foxes)} a {max(foxes)}")

    def test_a_control_shown_again_is_visible_to_a_client_that_saw_it_hidden(self):
        # The plot, read while an error hid it, must be told visible again,
        # and so must the box once hidden.
        grafico = self.find(pyatspi.ROLE_PUSH_BUTTON, "grafico")
        plot = self.find(pyatspi.ROLE_IMAGE, "traiettoria di conigli e volpi")
        alert = self.find(pyatspi.ROLE_NOTIFICATION, "messaggio di errore")
        self.press(grafico)
        self.assertTrue(wait_for(lambda: has_state(alert, pyatspi.STATE_SHOWING)))
        self.assertFalse(has_state(plot, pyatspi.STATE_VISIBLE), "the plot hides behind the message")
        for name in PANELS:
            self.press(self.find(pyatspi.ROLE_PUSH_BUTTON, name))
        self.assertTrue(wait_for(lambda: self.box_texts() == PRESETS))
        self.press(grafico)
        self.assertTrue(wait_for(lambda: has_state(plot, pyatspi.STATE_SHOWING)))
        self.settle()
        self.assertTrue(has_state(plot, pyatspi.STATE_VISIBLE), "the plot, shown again")
        self.assertFalse(has_state(alert, pyatspi.STATE_VISIBLE), "the message box, hidden")
        self.press(self.find(pyatspi.ROLE_PUSH_BUTTON, "Condizioni iniziali"))
        self.find(pyatspi.ROLE_TEXT, "A").queryEditableText().setTextContents("2")
        self.press(grafico)
        self.assertTrue(wait_for(lambda: has_state(alert, pyatspi.STATE_SHOWING)))
        self.settle()
        self.assertTrue(has_state(alert, pyatspi.STATE_VISIBLE), "the message box, shown again")
        self.assertFalse(has_state(plot, pyatspi.STATE_VISIBLE), "the plot, hidden again")

    def test_the_hidden_second_window_stays_off_the_bus(self):
        main_window = {a.path for a in subtree(self.window)}
        for name in PANELS:
            self.press(self.find(pyatspi.ROLE_PUSH_BUTTON, name))
        self.assertTrue(wait_for(lambda: self.box_texts() == PRESETS))
        self.press(self.find(pyatspi.ROLE_PUSH_BUTTON, "grafico"))
        self.assertTrue(wait_for(lambda: "nessun punto" != self.find(pyatspi.ROLE_IMAGE,
                                                                     "traiettoria di conigli e volpi").description))
        main_window |= {a.path for a in subtree(self.window)}
        self.assertEqual(self.application.childCount, 1)

        # To the end of the run: closing the window destroys both windows.
        window_id = desktop.run("xdotool", "search", "--onlyvisible", "--name", "^lepravo$").split()[0]
        desktop.run("xdotool", "windowactivate", "--sync", window_id, "key", "--clearmodifiers", "alt+F4")
        self.assertEqual(self.process.wait(10), 0)
        pump(0.5)

        foreign = [event for event in log.events if event[1] not in main_window and event[1] != ROOT_PATH]
        self.assertEqual(foreign, [], "events from outside the main window")
        self.assertGreater(len(log.events), 0, "the listener heard nothing at all")


def setUpModule():
    global pyatspi, log
    # Debian's PyGObject and pyatspi 2.46 warn of their own old ways.
    warnings.filterwarnings("ignore", category=DeprecationWarning, module="pyatspi")
    warnings.filterwarnings("ignore", category=ImportWarning)
    desktop.start()
    try:
        pyatspi = importlib.import_module("pyatspi")
        log = EventLog()
    except BaseException:
        desktop.stop()
        raise


def tearDownModule():
    desktop.stop()


def stop_everything(signal_number, _frame):
    print(f"screen reader test: stopped by signal {signal_number}; cleaning up", file=sys.stderr)
    desktop.stop()
    os._exit(1)


def main():
    if not PROGRAM:
        sys.exit(__doc__)
    for stop in (signal.SIGTERM, signal.SIGINT, signal.SIGALRM):
        signal.signal(stop, stop_everything)
    signal.alarm(DEADLINE)
    unittest.main(argv=sys.argv[:1], verbosity=2)


if __name__ == "__main__":
    main()
