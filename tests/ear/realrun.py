# SPDX-License-Identifier: GPL-3.0-or-later
"""Shared by the real-window tests of sound and screen reader: an Xvfb of
their own, keys through xdotool, controls found on the accessibility bus."""
import contextlib
import subprocess
import sys
import tempfile
import time


def fail(message):
    print("FAIL:", message, file=sys.stderr)
    sys.exit(1)


class Display:
    """An Xvfb server on a free display number, stopped on leaving."""

    def __enter__(self):
        with tempfile.TemporaryFile("w+") as number:
            self.server = subprocess.Popen(
                ["Xvfb", "-displayfd", str(number.fileno()), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                pass_fds=[number.fileno()], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            for _ in range(200):
                number.seek(0)
                text = number.read().strip()
                if text:
                    break
                time.sleep(0.05)
            else:
                self.server.kill()
                fail("Xvfb did not start")
        self.name = ":" + text
        return self

    def __exit__(self, *exc):
        self.server.terminate()
        self.server.wait(10)

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env={"DISPLAY": self.name}, capture_output=True, text=True,
                              timeout=20)

    def focus_window(self, title):
        found = self.xdotool("search", "--sync", "--onlyvisible", "--name", "^" + title + "$")
        for window in found.stdout.split():
            self.xdotool("windowfocus", "--sync", window)
            return
        fail(f"no window {title!r}")


def key(display, name):
    display.xdotool("key", "--clearmodifiers", name)


def _walk(node, depth=0):
    if node is None or depth > 30:
        return
    yield node
    for i in range(node.get_child_count()):
        try:
            yield from _walk(node.get_child_at_index(i), depth + 1)
        except Exception:  # an object gone meanwhile
            continue


def find_accessible(app_name, name, role=None, timeout=10):
    """The first showing object of the application with that name (any with
    None) and role."""
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is None or app.get_name() != app_name:
                continue
            for node in _walk(app):
                try:
                    if (name is not None and node.get_name() != name) or (role and node.get_role_name() != role):
                        continue
                    if node.get_state_set().contains(Atspi.StateType.SHOWING):
                        return node
                except Exception:
                    continue
        time.sleep(0.2)
    return None


START = "Wie steil ist eine Skipiste : Berechnung der Monetansteigung"


def start_lesson_one(binary, display, env, args=()):
    """The program in German with the accessibility bus on, lesson 1 started
    through its button, the window focused; returns the process."""
    from gi.repository import Atspi
    env = dict(env, DISPLAY=display.name, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               LANG="de_DE.UTF-8", LC_ALL="de_DE.UTF-8", LANGUAGE="de")
    program = subprocess.Popen([binary, *args], env=env)
    button = find_accessible("Talwedler", START, timeout=20)
    if button is None:
        program.terminate()
        fail("the start button is not on the accessibility bus")
    Atspi.Action.do_action(button, 0)
    time.sleep(0.5)
    display.focus_window("Talwedler")
    return program


@contextlib.contextmanager
def ended(program):
    """The program, ended on leaving."""
    try:
        yield program
    finally:
        program.terminate()
        program.wait(10)
