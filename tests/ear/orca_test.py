#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca, a real screen reader, says: Orca with a debug file, a private
speech-dispatcher and PulseAudio (as in speech_test), the program in a real
window. After Right, Orca speaks the status's sentence on its own (the
status shows a notification with it) and the focused key, the key not
cutting the sentence short (the sink carries speech for seconds, where the
key's own words take about one); asked with its "speak the status bar"
command (Orca+KP_Enter twice), the sentence again. Run under
dbus-run-session.

usage: dbus-run-session -- orca_test.py BUILD/talwedler
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from realrun import Display, ended, fail, key, start_lesson_one
from sound_test import RATE, Server, loudness, status
from speech_test import SpeechServer, quiet


class Orca:
    """Orca with preferences of its own, its debug output in a file."""

    def __init__(self, env):
        self.env = env

    def __enter__(self):
        self.folder = tempfile.mkdtemp(prefix="talwedler-orca-")
        self.debug = os.path.join(self.folder, "debug.out")
        self.process = subprocess.Popen(
            ["orca", "--replace", "--user-prefs", os.path.join(self.folder, "prefs"), "--debug-file", self.debug],
            env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.read = 0
        if not self.spoken(lambda text: text == "Screen reader on.", 30):
            self.__exit__()
            fail("Orca did not start")
        return self

    def stop(self):
        """Ends Orca; every sentence it spoke, in order. Orca writes its debug
        file through a buffer, flushed as it ends."""
        self.process.terminate()
        try:
            self.process.wait(20)
        except subprocess.TimeoutExpired:
            pass
        with open(self.debug, "rb") as log:
            return re.findall(r"SPEECH OUTPUT: '(.*?)'\{", log.read().decode("utf-8", errors="replace"))

    def __exit__(self, *exc):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait(10)
        shutil.rmtree(self.folder, ignore_errors=True)

    def spoken(self, wanted, seconds=15):
        """The first sentence Orca speaks from now on that is wanted, waiting
        up to `seconds`; None if none."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            try:
                with open(self.debug, "rb") as log:
                    log.seek(self.read)
                    text = log.read()
            except FileNotFoundError:
                text = b""
            # Only whole lines; the rest is read again next time.
            whole = text[:text.rfind(b"\n") + 1]
            self.read += len(whole)
            whole = whole.decode("utf-8", errors="replace")
            for sentence in re.findall(r"SPEECH OUTPUT: '(.*?)'\{", whole):
                if wanted(sentence):
                    return sentence
            time.sleep(0.2)
        return None


def speech_seconds(samples, lead=0.5):
    """From the key (after `lead` seconds) to the last tenth with speech."""
    tenth = RATE // 10
    loud = [i for i in range(0, len(samples) - tenth + 1, tenth) if loudness(samples[i:i + tenth]) > 0.01]
    return (loud[-1] + tenth) / RATE - lead if loud else 0


def main():
    binary = sys.argv[1]
    with Server() as server, SpeechServer(server.env) as speech, Display() as display:
        env = dict(server.env, SPEECHD_ADDRESS="unix_socket:" + speech.socket, DISPLAY=display.name)
        with Orca(env) as orca:
            # Orca reads the desktop for a while after it says it is on.
            time.sleep(5)
            with ended(start_lesson_one(binary, display, env)):
                if not orca.spoken(lambda text: text == "Talwedler frame.", 20):
                    fail("Orca did not present the window")
                quiet(server, 30)
                left, right = server.record(12.0, then=lambda: key(display, "Right"), lead=0.5)
                status(lambda text: text.startswith("Xo 10,5"))
                display.xdotool("key", "--delay", "150", "KP_Insert+KP_Enter", "KP_Insert+KP_Enter")
                time.sleep(3)
            spoken = orca.stop()
    print("Orca spoke:", spoken)
    heard = speech_seconds([a + b for a, b in zip(left, right)])
    print(f"speech heard for {heard:.1f} s after Right")
    sentence = "Xo 10,5, X 20,5, f(Xo) 2,205, f(X) 8,405, Steigung der Sekante gesucht"
    window = spoken.index("Talwedler frame.")
    if sentence + "." not in spoken[window:] or "Talwedler nach rechts." not in spoken[window:]:
        fail("Orca did not speak the sentence and the key after Right")
    right = spoken.index(sentence + ".", window)
    if sentence + " statusbar." not in spoken[right:]:
        fail("Orca's status bar command did not speak the sentence")
    # The sentence alone takes espeak-ng about seven seconds.
    if heard < 4:
        fail("the sentence was cut short by what came after it")
    print("ok")


if __name__ == "__main__":
    main()
