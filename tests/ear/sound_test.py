#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the program really plays: a private PulseAudio server with a null
sink, the program in a real window with the tone on, and parec recording
the sink's monitor. The recording must carry the slope's pitch before and
after a command, "Kurve anhören" for x^2 on -2 .. 2 must fall, then
rise, and "Ableitung anhören" of traced points of f'(x) = 2x must rise.
Run under dbus-run-session (the controls are found on the accessibility
bus).

usage: dbus-run-session -- sound_test.py BUILD/talwedler
"""
import math
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time

from realrun import Display, fail, find_accessible, key, start_lesson_one

RATE = 44100


def pitch_of(m):
    """The documented pitch rule of the slope's tone."""
    u = math.copysign(math.log2(1 + abs(m)), m)
    return 440 * 2 ** (1.1 * u / (1 + abs(u)))


def goertzel(samples, hz):
    k = 2 * math.cos(2 * math.pi * hz / RATE)
    a = b = 0.0
    for s in samples:
        a, b = s + k * a - b, a
    return a * a + b * b - k * a * b


def strongest(samples, lo=150, hi=1700):
    best = max(range(lo, hi, 10), key=lambda hz: goertzel(samples, hz))
    return max((best + d / 2 for d in range(-20, 21)), key=lambda hz: goertzel(samples, hz))


def loudness(samples):
    return math.sqrt(sum(s * s for s in samples) / max(1, len(samples)))


class Server:
    """pulseaudio with a null sink "t" in a runtime folder of its own."""

    def __enter__(self):
        self.folder = tempfile.mkdtemp(prefix="talwedler-pulse-")
        os.chmod(self.folder, 0o700)
        self.env = dict(os.environ, XDG_RUNTIME_DIR=self.folder, HOME=self.folder,
                        PULSE_SERVER=f"unix:{self.folder}/pulse/native")
        self.log = open(os.path.join(self.folder, "log"), "w")
        self.process = subprocess.Popen(
            ["pulseaudio", "--daemonize=no", "-n", "--exit-idle-time=-1", "--use-pid-file=no",
             "--load=module-native-protocol-unix auth-anonymous=1",
             "--load=module-null-sink sink_name=t rate=44100 channels=2"],
            env=self.env, stdout=self.log, stderr=subprocess.STDOUT)
        for _ in range(100):
            if os.path.exists(f"{self.folder}/pulse/native"):
                return self
            time.sleep(0.1)
        fail("pulseaudio did not start: " + open(os.path.join(self.folder, "log")).read())

    def __exit__(self, *exc):
        self.process.terminate()
        self.process.wait(10)
        shutil.rmtree(self.folder, ignore_errors=True)

    def record(self, seconds, then=None, lead=0.1):
        """Both channels of what the sink plays in the next `seconds`; `then`
        runs once the first `lead` seconds are recorded."""
        rec = subprocess.Popen(["parec", "-d", "t.monitor", "--raw", "--format=s16le", f"--rate={RATE}",
                                "--channels=2", "--latency-msec=20"], env=self.env, stdout=subprocess.PIPE)
        wanted = int(seconds * RATE) * 4
        data = rec.stdout.read(int(lead * RATE) * 4)
        if then:
            then()
        while len(data) < wanted:
            chunk = rec.stdout.read(min(65536, wanted - len(data)))
            if not chunk:
                break
            data += chunk
        rec.kill()
        rec.wait(10)
        frames = len(data) // 4
        values = struct.unpack(f"<{frames * 2}h", data[:frames * 4])
        return [v / 32768 for v in values[0::2]], [v / 32768 for v in values[1::2]]


def status(wanted=lambda text: True, seconds=5):
    """The live status's sentence, waiting up to `seconds` for a wanted one."""
    end = time.monotonic() + seconds
    while True:
        node = find_accessible("Talwedler", None, role="status bar", timeout=5)
        text = node.get_name() if node else ""
        if wanted(text) or time.monotonic() > end:
            return text
        time.sleep(0.1)


def points(sentence):
    found = re.match(r"Xo (-?[\d,]+), X (-?[\d,]+),", sentence)
    if not found:
        fail(f"no points in {sentence!r}")
    return tuple(float(v.replace(",", ".")) for v in found.groups())


def check_tone(server, label, xo, x):
    left, _ = server.record(1.0)
    tail = left[-RATE // 2:]
    if len(tail) < RATE // 4 or loudness(tail) < 0.05:
        fail(f"{label}: no tone recorded (loudness {loudness(tail):.3f})")
    heard = strongest(tail)
    expected = pitch_of(0.02 * (x * x - xo * xo) / (x - xo))
    print(f"{label}: Xo {xo}, X {x}: expected {expected:.1f} Hz, recorded {heard:.1f} Hz")
    if abs(heard - expected) > 4:
        fail(f"{label}: pitch {heard:.1f} Hz, not {expected:.1f} Hz")


def lesson_one(binary, server, display):
    program = start_lesson_one(binary, display, server.env)
    try:
        key(display, "ctrl+t")
        said = status(lambda text: text == "Ton an.")
        if said != "Ton an.":
            fail(f"the tone did not start: {said!r}")
        key(display, "ctrl+i")
        check_tone(server, "before", *points(status(lambda text: text.startswith("Lektion 1")).split(". ", 1)[1]))
        for _ in range(20):
            key(display, "Left")
        check_tone(server, "after 20 x Left", *points(status(lambda text: text.startswith("Xo 0, X 10,"))))
    finally:
        program.terminate()
        program.wait(10)


def tenths(left, right, what):
    """Where a played curve sounds (first and last frame), and its pitch at
    each tenth in between."""
    loud = [i for i in range(0, len(left) - RATE // 20, RATE // 100) if loudness(left[i:i + RATE // 100]) > 0.02
            or loudness(right[i:i + RATE // 100]) > 0.02]
    if not loud:
        fail(f"no {what} recorded")
    first, last = loud[0], loud[-1] + RATE // 100
    span = last - first
    heard = []
    for k in range(1, 10):
        mid = first + span * k // 10
        both = [(a + b) for a, b in zip(left[mid - RATE // 40:mid + RATE // 40], right[mid - RATE // 40:mid + RATE // 40])]
        heard.append(strongest(both))
    return first, last, heard


def curve(binary, server, display):
    program = start_lesson_one(binary, display, server.env, ["--funktion", "x^2", "--von", "-2", "--bis", "2"])
    try:
        left, right = server.record(3.8, then=lambda: key(display, "ctrl+k"))
        first, last, heard = tenths(left, right, "curve")
        print("curve pitches at tenths of x^2 on -2 .. 2:", " ".join(f"{h:.0f}" for h in heard))
        low = heard.index(min(heard))
        if not (3 <= low <= 5 and all(a > b for a, b in zip(heard[:low], heard[1:low + 1]))
                and all(a < b for a, b in zip(heard[low:], heard[low + 1:]))):
            fail("the curve's pitch does not fall, then rise")
        balance_start = loudness(left[first:first + RATE // 10]) / max(1e-9, loudness(right[first:first + RATE // 10]))
        balance_end = loudness(left[last - RATE // 10:last]) / max(1e-9, loudness(right[last - RATE // 10:last]))
        print(f"left/right loudness at the start {balance_start:.1f}, at the end {balance_end:.2f}")
        if not (balance_start > 2 and balance_end < 0.5):
            fail("the curve does not go from left to right")
    finally:
        program.terminate()
        program.wait(10)


# Lesson 2 on x^2 with seven points of f'(x) = 2x traced from -1.5 to 1.5.
TRACED = """{
  "format": 1, "programm": "Talwedler", "lektion": 2, "funktion": 6,
  "Xo": "0", "X": "0", "DeltaX": "0", "Gespiegelt": false, "SchrittStufe": 7,
  "fenster": {"XMin": "-2", "XMax": "2", "YMin": "-4", "YMax": "4"},
  "Fahrtrichtung": "1", "Blickrichtung": "1", "TalwedlerGroesse": "0.65", "LaengeX": 0, "LaengeXo": 0,
  "TalwedlerSichtbar": true, "VerlaengerungSichtbar": true, "RasterX": "1", "RasterY": "1", "NullLinie": true,
  "Loesungen": [[], [], [], [], [], []],
  "Guthaben": 0, "ComputerRechnet": false,
  "ableitung": [%s],
  "eigeneFunktion": {"formel": "x^2", "dezimalzeichen": ".", "von": "-2", "bis": "2"}
}"""


def derivative(binary, server, display):
    folder = tempfile.mkdtemp(prefix="talwedler-trace-")
    lesson = os.path.join(folder, "trace.talwedler")
    places = [x / 2 for x in range(-3, 4)]
    with open(lesson, "w") as out:
        out.write(TRACED % ", ".join(f'{{"x": "{x}", "m": "{2 * x}", "markiert": true}}' for x in places))
    env = dict(server.env, DISPLAY=display.name, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               LANG="de_DE.UTF-8", LC_ALL="de_DE.UTF-8", LANGUAGE="de")
    program = subprocess.Popen([binary, lesson], env=env)
    try:
        said = status(lambda text: text.startswith("Lektion 2"), seconds=20)
        if "7 Punkte der Ableitung" not in said:
            fail(f"the lesson file did not open with its trace: {said!r}")
        display.focus_window("Talwedler")
        left, right = server.record(3.8, then=lambda: key(display, "ctrl+d"))
        _, _, heard = tenths(left, right, "derivative")
        # Sounding from the first traced place to the last: f' = 2x by the
        # pitch rule of a curve, 200 Hz at the view's bottom (-4), 1600 at its top (4).
        expected = [200 * 2 ** (3 * (2 * (-1.5 + 0.3 * k) + 4) / 8) for k in range(1, 10)]
        print("derivative pitches at tenths of -1.5 .. 1.5:", " ".join(f"{h:.0f}" for h in heard),
              "expected:", " ".join(f"{e:.0f}" for e in expected))
        if not all(a < b for a, b in zip(heard, heard[1:])):
            fail("the traced derivative's pitch does not rise")
        if any(abs(h - e) > 0.05 * e for h, e in zip(heard, expected)):
            fail("the traced derivative's pitch is not f'(x) = 2x")
    finally:
        program.terminate()
        program.wait(10)
        shutil.rmtree(folder, ignore_errors=True)


def main():
    binary = sys.argv[1]
    with Server() as server, Display() as display:
        lesson_one(binary, server, display)
        curve(binary, server, display)
        derivative(binary, server, display)
    print("ok")


if __name__ == "__main__":
    main()
