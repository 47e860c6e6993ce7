"""A desktop of the test's own, as a screen reader's user has one: an X server
with a window manager, a D-Bus session bus, and the accessibility bus with
accessibility switched on. Nothing is taken from the machine's own session.

Every process started here leads a process group of its own, which stop()
ends, whatever state the start reached.
"""

import ctypes
import os
import select
import shutil
import signal
import subprocess
import tempfile
import time

from gi.repository import Gio, GLib

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
PR_SET_CHILD_SUBREAPER = 36  # from <linux/prctl.h>


def read_line(fd, timeout, what):
    """The first line written to `fd`, without its newline."""
    text = b""
    deadline = time.monotonic() + timeout
    while not text.endswith(b"\n"):
        if not select.select([fd], [], [], max(0.0, deadline - time.monotonic()))[0]:
            raise RuntimeError(f"{what} did not start")
        chunk = os.read(fd, 256)
        if not chunk:
            raise RuntimeError(f"{what} ended before it said where it is")
        text += chunk
    return text.decode().strip()


def wait_until(condition, process, timeout, what):
    """Waits for `condition` while `process`, which brings it about, runs."""
    deadline = time.monotonic() + timeout
    while not condition():
        if process.poll() is not None:
            raise RuntimeError(f"{what} ended with status {process.returncode} before it came up")
        if time.monotonic() > deadline:
            raise RuntimeError(f"{what} did not come up within {timeout} s")
        time.sleep(0.05)


def reap_orphans():
    """Waits for the helpers whose parents ended first (see Desktop)."""
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        try:
            if os.waitpid(-1, os.WNOHANG) == (0, 0):
                time.sleep(0.05)
        except ChildProcessError:
            return


class Desktop:
    def __init__(self):
        # The buses start helpers of their own, which outlive their parents
        # when a group ends; they come to this process, which reaps them.
        ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
        self.processes = []
        self.home = tempfile.mkdtemp(prefix="lepravo-screen-reader-")  # mode 0700, as a runtime folder must be
        self.environment = {
            "XDG_RUNTIME_DIR": self.home,
            "XDG_CONFIG_HOME": os.path.join(self.home, "config"),
            "XDG_CACHE_HOME": os.path.join(self.home, "cache"),
            "GSETTINGS_BACKEND": "memory",
        }

    def start(self):
        """Starts everything and puts its addresses into this process's
        environment, for the AT-SPI client and for the programs it starts."""
        try:
            self._start_x_server()
            window_manager = self._start("openbox")
            wait_until(self._window_manager_runs, window_manager, 30, "openbox")
            self._start_session_bus()
            launcher = self._start(BUS_LAUNCHER, "--launch-immediately", "--a11y=1")
            wait_until(self._accessibility_bus_runs, launcher, 30, "the accessibility bus")
        except BaseException:
            self.stop()
            raise

    def stop(self):
        for process in reversed(self.processes):
            self._end_group(process)
        self.processes.clear()
        reap_orphans()
        shutil.rmtree(self.home, ignore_errors=True)

    def end(self, process):
        """Ends a program started here, and whatever it started."""
        self._end_group(process)
        self.processes.remove(process)

    @staticmethod
    def _end_group(process):
        # The leader first, so that it can stop what it started; then
        # whatever of its group is left.
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass

    def run(self, *command):
        """Runs a command on this desktop and returns its output."""
        return subprocess.run(command, env=os.environ, capture_output=True, text=True, timeout=30).stdout

    def spawn(self, *command):
        """Starts a program on this desktop, as the user would."""
        environment = dict(os.environ)
        environment.pop("QT_QPA_PLATFORM", None)  # the real X server, whatever the test runs under
        process = subprocess.Popen(command, env=environment, start_new_session=True, stdin=subprocess.DEVNULL)
        self.processes.append(process)
        return process

    def _start(self, *command, **options):
        process = subprocess.Popen(command, env=os.environ, start_new_session=True, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, **options)
        self.processes.append(process)
        return process

    def _start_x_server(self):
        # Xvfb picks a free display itself and writes its number to the pipe.
        reading, writing = os.pipe()
        try:
            self._start("Xvfb", "-displayfd", str(writing), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                        pass_fds=[writing])
            os.close(writing)
            display = ":" + read_line(reading, 20, "Xvfb")
        finally:
            os.close(reading)
        os.environ.update(self.environment, DISPLAY=display)

    def _window_manager_runs(self):
        return "window id" in self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK")

    def _start_session_bus(self):
        reading, writing = os.pipe()
        try:
            self._start("dbus-daemon", "--session", "--nofork", "--nopidfile", f"--print-address={writing}",
                        pass_fds=[writing])
            os.close(writing)
            os.environ["DBUS_SESSION_BUS_ADDRESS"] = read_line(reading, 10, "dbus-daemon")
        finally:
            os.close(reading)

    def _accessibility_bus_runs(self):
        bus = Gio.DBusConnection.new_for_address_sync(
            os.environ["DBUS_SESSION_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
        try:
            reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                  "NameHasOwner", GLib.Variant("(s)", ("org.a11y.Bus",)), None,
                                  Gio.DBusCallFlags.NONE, 5000, None)
            return reply.unpack()[0]
        finally:
            bus.close_sync(None)
