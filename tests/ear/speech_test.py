#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What "Vorlesen" really says: a private PulseAudio server with a null
sink, a private speech-dispatcher (espeak-ng, its sound to that sink), the
program in a real window with SPEECHD_ADDRESS pointing there. Ctrl+R must
announce "Vorlesen an.", and after Right the recording must carry speech
where it was silent before; the tone stays off. Run under dbus-run-session
(the controls are found on the accessibility bus).

usage: dbus-run-session -- speech_test.py BUILD/talwedler
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from realrun import Display, ended, fail, key, start_lesson_one
from sound_test import RATE, Server, loudness, status

CONFIG = """LogLevel 3
AudioOutputMethod "pulse"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "de"
"""


class SpeechServer:
    """speech-dispatcher with its own configuration, socket and logs, playing
    to the given PulseAudio server."""

    def __init__(self, pulse_env):
        self.pulse_env = pulse_env

    def __enter__(self):
        self.folder = tempfile.mkdtemp(prefix="talwedler-speechd-")
        os.makedirs(os.path.join(self.folder, "conf", "modules"))
        shutil.copy("/etc/speech-dispatcher/modules/espeak-ng.conf", os.path.join(self.folder, "conf", "modules"))
        with open(os.path.join(self.folder, "conf", "speechd.conf"), "w") as conf:
            conf.write(CONFIG)
        self.socket = os.path.join(self.folder, "speechd.sock")
        self.log = open(os.path.join(self.folder, "out"), "w")
        self.process = subprocess.Popen(
            ["speech-dispatcher", "--run-single", "--timeout", "0", "--communication-method", "unix_socket",
             "--socket-path", self.socket, "--config-dir", os.path.join(self.folder, "conf"),
             "--log-dir", self.folder, "--pid-file", os.path.join(self.folder, "pid")],
            env=self.pulse_env, stdout=self.log, stderr=subprocess.STDOUT)
        for _ in range(100):
            if os.path.exists(self.socket):
                return self
            time.sleep(0.1)
        self.__exit__()
        fail("speech-dispatcher did not start: " + open(os.path.join(self.folder, "out")).read())

    def _children(self):
        try:
            with open(f"/proc/{self.process.pid}/task/{self.process.pid}/children") as found:
                return [int(pid) for pid in found.read().split()]
        except OSError:
            return []

    def __exit__(self, *exc):
        # Its output module too, and only what this server started.
        modules = self._children()
        self.process.terminate()
        self.process.wait(10)
        for pid in modules:
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        shutil.rmtree(self.folder, ignore_errors=True)


def quiet(server, seconds=10):
    """Waits until the sink has been silent for half a second."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        left, _ = server.record(0.5, lead=0.5)
        if loudness(left) < 0.002:
            return
    fail("the sink does not fall silent")


def loudest(samples, window=RATE // 20):
    return max((loudness(samples[i:i + window]) for i in range(0, len(samples) - window + 1, window)), default=0)


def switch_on(display):
    """Ctrl+R until speech is on. An engine slower than the program's time
    limit (it lists every voice first; slow on a busy machine, slower still
    under the sanitizers) is refused and found ready by a later Ctrl+R."""
    for attempt in range(6):
        key(display, "ctrl+r")
        # The last refusal stays in the status until the key is handled.
        status(lambda text: not text.startswith("Vorlesen nicht"), seconds=5)
        said = status(lambda text: text.startswith(("Vorlesen an", "Vorlesen nicht")), seconds=30)
        if not said.startswith("Vorlesen nicht"):
            return said
        print("the engine answered after the time limit:", said, flush=True)
        time.sleep(2)
    return said


def main():
    binary = sys.argv[1]
    with Server() as server, SpeechServer(server.env) as speech, Display() as display:
        env = dict(server.env, SPEECHD_ADDRESS="unix_socket:" + speech.socket)
        with ended(start_lesson_one(binary, display, env)):
            said = switch_on(display)
            if said != "Vorlesen an.":
                fail(f"speech did not start: {said!r}")
            quiet(server)
            left, right = server.record(2.0, then=lambda: key(display, "Right"), lead=0.5)
            said = status(lambda text: text.startswith("Xo 10,5"))
            if not said.startswith("Xo 10,5"):
                fail(f"Right was not announced: {said!r}")
            both = [a + b for a, b in zip(left, right)]
            before, after = loudest(both[:RATE // 2]), loudest(both[RATE // 2:RATE // 2 + RATE])
            print(f"loudest 50 ms before Right {before:.4f}, in the second after it {after:.4f}")
            if before > 0.002:
                fail("not silent before Right")
            if after < 0.03:
                fail("no speech in the second after Right")
    print("ok")


if __name__ == "__main__":
    main()
