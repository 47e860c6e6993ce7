"""What a blind student hears: Debian's Orca, with its default settings and
in Italian, reads the real program and the page in Chromium and in Firefox
on a desktop of the test's own, as the keys of a table of steps go in. Every
utterance is recorded (orca_speech_log.py), and each step must have said
each of its phrases exactly once, among whatever else it said; a step where
nothing at all was said fails too.

    orca_test.py --program PROGRAM --page PAGE --locales FOLDER [--only NAME...]

FOLDER holds the it_IT.UTF-8 locale (localedef), for Orca and what it reads.
"""

import argparse
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import time
from dataclasses import dataclass, field

from desktop import Desktop

DEADLINE = 230  # seconds for the whole run, short of the test's own timeout
QUIET = 0.7  # seconds without an utterance that end a step

MESSAGE_A = "non va bene,scegli A fra 1 e 1.5, esclusi"
PLOT = "traiettoria di conigli e volpi"
PRESET_PLOT = "500 punti; conigli da 8 a 165, volpi da 61 a 156."
BOXES = ["A", "B", "C", "F", "conigli", "volpi", "iterazioni"]
PRESETS = ["1.1", "0.001", "0.99", "0.0002", "80", "70", "500"]


@dataclass
class Step:
    what: str  # what the student does, in words
    keys: list  # the keys pressed in turn, as xdotool names them
    once: list = field(default_factory=list)  # phrases said exactly once
    wait: float = 4.0  # seconds to wait for the phrases to come


def typed(text):
    """The keys that type `text`."""
    return [{".": "period", "-": "minus"}.get(character, character) for character in text]


def program_steps():
    """The desktop program: flat review reaches the plot and the red box."""
    def review(*phrases):
        return [Step("flat review from the top", ["Insert+KP_Home"], [phrases[0]]),
                Step("flat review: the object under review", ["Insert+KP_Begin"], list(phrases[1:]))]
    message = ["notifica messaggio di errore.", MESSAGE_A]
    return [
        Step("grafico with the boxes as they start", ["Return"], message),
        *review("messaggio di errore", *message),
        *[Step(f"Tab to {box} and type {text}", ["Tab", *typed(text)], [f"{box} testo."])
          for box, text in zip(BOXES, PRESETS)],
        Step("Tab past the red box and the coordinate box to grafico", ["Tab", "Tab", "Tab"], ["grafico pulsante."]),
        Step("grafico with the presets", ["Return"]),
        *review(PLOT, f"{PLOT} immagine.", PRESET_PLOT),
        *[Step(f"Tab to {box}", ["Tab"], [text, f"{box} testo."]) for box, text in zip(BOXES, PRESETS)],
        Step("Tab past the coordinate box to grafico", ["Tab", "Tab"], ["grafico pulsante."]),
        Step("Tab to A and type 2", ["Tab", "2"], ["A testo."]),
        Step("Shift+Tab back to grafico", ["shift+Tab"], ["grafico pulsante."]),
        Step("grafico with A out of range, after a plot", ["Return"], message),
        *review("messaggio di errore", *message),
        Step("Tab to A and type 1e39", ["Tab", *typed("1e39")], ["A testo."]),
        Step("Shift+Tab back to grafico", ["shift+Tab"], ["grafico pulsante."]),
        Step("grafico with a value too large to store", ["Return"],
             ["allerta lepravo.", "Floating point overflow.", "OK pulsante."]),
        Step("OK", ["Return"], ["grafico pulsante."]),
    ]


def page_steps(message):
    """The page in a browser: the same, with browse mode's g for the plot.
    `message` is what the red box says. Keys typed into a box wait until
    Orca has put itself in focus mode there: before, it would take them as
    its own commands."""
    def box_heard(box, text):
        return f"{box} campo inserimento {text}"
    return [
        Step("grafico with the boxes as they start", ["Return"], message),
        *[step for box, text in zip(BOXES, PRESETS)
          for step in (Step(f"Tab to {box}", ["Tab"], [box_heard(box, box)]), Step(f"type {text}", typed(text)))],
        Step("Tab to the red box", ["Tab"], [MESSAGE_A]),
        Step("Tab past the coordinate box to grafico", ["Tab", "Tab"], ["grafico pulsante."]),
        Step("grafico with the presets", ["Return"]),
        Step("g: the next image", ["g"], [f"{PLOT} immagine.", PRESET_PLOT]),
        Step("Tab to A", ["Tab"], [box_heard("A", "1.1")]),
        Step("type 1e39", typed("1e39")),
        Step("Shift+Tab back to grafico", ["shift+Tab"], ["grafico pulsante."]),
        Step("grafico with a value too large to store", ["Return"],
             ["lepravo dialogo", "Floating point overflow.", "OK pulsante."]),
        Step("OK", ["Return"], ["grafico pulsante."]),
    ]


def chromium_steps():
    return page_steps(["messaggio di errore " + MESSAGE_A])


def firefox_steps():
    return page_steps(["messaggio di errore.", MESSAGE_A + "."])


class Speech:
    """What Orca said, as orca_speech_log.py writes it."""

    def __init__(self, path):
        self.path = path
        open(path, "w").close()

    def heard(self):
        with open(self.path, encoding="utf-8") as lines:
            return [json.loads(line) for line in lines if line.strip()]

    def after(self, action, phrases, wait):
        """What is said after `action`: until every phrase has come (or
        `wait` seconds have gone by), and then nothing more for a while."""
        start = len(self.heard())
        action()
        deadline = time.monotonic() + wait
        count, changed = start, time.monotonic()
        while True:
            time.sleep(0.05)
            said = self.heard()[start:]
            if len(said) != count - start:
                count, changed = start + len(said), time.monotonic()
            waiting = time.monotonic() < deadline and not all(times(said, phrase) for phrase in phrases)
            if not waiting and time.monotonic() - changed > QUIET:
                return said


def times(said, phrase):
    """How often `phrase` was said: whole words, across the utterances,
    which Orca splits as it likes."""
    text = " ".join(" ".join(said).split())
    return len(re.findall(r"(?<!\S)" + re.escape(phrase) + r"(?=[\s.]|$)", text))


def keys(names):
    return lambda: subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)


@dataclass
class Target:
    name: str
    command: list  # what starts it
    started: list  # phrases said once as it starts and shows its window
    steps: list


def check(speech, desktop, target):
    """Runs the target's steps under Orca; the failures, in words."""
    failures = []

    def judge(what, said, once):
        print(f"# {target.name}: {what}")
        for text in said:
            print(f"    {text!r}")
        if not said:
            failures.append(f"{target.name}: {what}: nothing was said")
        for phrase in once:
            if times(said, phrase) != 1:
                failures.append(f"{target.name}: {what}: {phrase!r} said {times(said, phrase)} times, not once")

    process = desktop.spawn(*target.command)
    try:
        judge("it starts", speech.after(lambda: None, target.started, 20), target.started)
        for step in target.steps:
            judge(step.what, speech.after(keys(step.keys), step.once, step.wait), step.once)
    finally:
        desktop.end(process)
    return failures


def chromium_command(page, home):
    profile = os.path.join(home, "chromium")
    os.makedirs(os.path.join(profile, "Default"))
    with open(os.path.join(profile, "Default", "Preferences"), "w") as preferences:
        json.dump({"translate": {"enabled": False}}, preferences)  # no offer to translate the Italian page
    return ["chromium", "--no-sandbox", "--no-first-run", "--disable-gpu", "--disable-background-networking",
            "--disable-component-update", "--disable-sync", "--force-renderer-accessibility",
            f"--user-data-dir={profile}", "--window-position=0,0", "--window-size=1100,800", page]


FIREFOX_PREFERENCES = """\
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("startup.homepage_welcome_url", "");
user_pref("browser.aboutwelcome.enabled", false);
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("browser.translations.enable", false);
user_pref("app.update.enabled", false);
"""


def firefox_command(page, home):
    profile = os.path.join(home, "firefox")
    os.makedirs(profile)
    with open(os.path.join(profile, "user.js"), "w") as preferences:
        preferences.write(FIREFOX_PREFERENCES)
    return ["firefox-esr", "--no-remote", "--new-instance", "--profile", profile, "--width", "1100", "--height", "800",
            page]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True)
    parser.add_argument("--page", required=True)
    parser.add_argument("--locales", required=True)
    parser.add_argument("--only", nargs="*", help="program, chromium or firefox")
    arguments = parser.parse_args()

    desktop = Desktop()

    def stop_everything(signal_number, _frame):
        print(f"orca test: stopped by signal {signal_number}; cleaning up", file=sys.stderr)
        desktop.stop()
        os._exit(1)

    for stop in (signal.SIGTERM, signal.SIGINT, signal.SIGALRM):
        signal.signal(stop, stop_everything)
    signal.alarm(DEADLINE)

    desktop.start()
    try:
        data = os.path.join(desktop.home, "data")
        os.makedirs(os.path.join(data, "orca"))
        here = os.path.dirname(os.path.abspath(__file__))
        shutil.copy(os.path.join(here, "orca_speech_log.py"), os.path.join(data, "orca", "orca-customizations.py"))
        speech = Speech(os.path.join(desktop.home, "speech"))
        os.environ.update(XDG_DATA_HOME=data, LEPRAVO_ORCA_SPEECH=speech.path, LOCPATH=arguments.locales,
                          LANG="it_IT.UTF-8", LANGUAGE="it", LC_ALL="it_IT.UTF-8",
                          GNOME_ACCESSIBILITY="1")  # Firefox serves the accessibility bus only when asked
        page = "file://" + os.path.abspath(arguments.page)
        targets = [
            Target("program", [arguments.program], ["lepravo cornice.", "grafico pulsante."], program_steps()),
            Target("chromium", chromium_command(page, desktop.home), ["Caricamento di lepravo completato.", "grafico pulsante"],
                   chromium_steps()),
            Target("firefox", firefox_command(page, desktop.home), ["Caricamento di lepravo completato.", "grafico pulsante"],
                   firefox_steps()),
        ]
        orca = desktop.spawn("orca")
        said = speech.after(lambda: None, ["Lettore schermo attivo."], 20)
        if times(said, "Lettore schermo attivo.") != 1:
            raise RuntimeError(f"Orca did not start: it said {said}")
        failures = []
        for target in targets:
            if arguments.only and target.name not in arguments.only:
                continue
            failures += check(speech, desktop, target)
        desktop.end(orca)
    finally:
        desktop.stop()
    for failure in failures:
        print(f"FAILED: {failure}")
    print(f"{len(failures)} failed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
