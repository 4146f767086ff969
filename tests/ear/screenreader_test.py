#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader hears: the program in a real window on its own Xvfb,
with the accessibility bus of a private session bus (run this under
dbus-run-session). A listener on that bus must receive the live status's
sentence after the Right key, after a wrong check and after a step refused
at the edge of the view, and the picture's new description after the check.

usage: dbus-run-session -- screenreader_test.py BUILD/talwedler
"""
import os
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from realrun import Display, fail, find_accessible, key, start_lesson_one  # noqa: E402


class Listener:
    def __init__(self):
        self.events = []
        self._listener = Atspi.EventListener.new(self._heard)
        for kind in ("object:property-change:accessible-name",
                     "object:property-change:accessible-description"):
            self._listener.register(kind)

    def _heard(self, event):
        try:
            name = event.source.get_name()
            role = event.source.get_role_name()
            description = event.source.get_description()
        except GLib.Error:
            return
        self.events.append((event.type, role, name, description))

    def pump(self, seconds):
        end = time.monotonic() + seconds
        ctx = GLib.MainContext.default()
        while time.monotonic() < end:
            while ctx.pending():
                ctx.iteration(False)
            time.sleep(0.02)

    def said(self):
        """The status bar's sentences, in order."""
        return [name for kind, role, name, _ in self.events
                if kind.endswith("accessible-name") and role == "status bar" and name]

    def wait_for(self, test, seconds=5):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            self.pump(0.1)
            hit = [s for s in self.said() if test(s)]
            if hit:
                return hit[-1]
        return None


def main():
    binary = sys.argv[1]
    with Display() as display:
        listener = Listener()
        program = start_lesson_one(binary, display, os.environ)
        try:
            listener.pump(0.5)

            key(display, "Right")
            heard = listener.wait_for(lambda s: s.startswith("Xo 10,5, X 20,5"))
            if not heard:
                fail(f"no status after Right; heard {listener.said()}")
            print("after Right:", heard)

            edit = find_accessible("Talwedler", None, role="text", timeout=5)
            check = find_accessible("Talwedler", "Steigung prüfen", timeout=5)
            Atspi.EditableText.set_text_contents(edit, "7")
            before = len(listener.events)
            Atspi.Action.do_action(check, 0)
            heard = listener.wait_for(lambda s: s == "Stimmt nicht! Versuchs nochmal ... Guthaben 0.")
            if not heard:
                fail(f"no status after the check; heard {listener.said()}")
            print("after the check:", heard)
            descriptions = [d for kind, role, name, d in listener.events[before:]
                            if kind.endswith("accessible-description") and name == "Zeichenfläche"]
            if not any(d and d.endswith("Letzte Bewertung: Stimmt nicht! Versuchs nochmal ... Guthaben 0.")
                       for d in descriptions):
                fail(f"the picture's description did not change with the verdict: {descriptions}")

            display.focus_window("Talwedler")
            heard = None
            for _ in range(80):
                key(display, "Left")
                heard = listener.wait_for(lambda s: s.endswith("Rand des Ausschnitts."), seconds=0.3)
                if heard:
                    break
            if not heard:
                fail(f"no status for the refused step; heard {listener.said()[-3:]}")
            print("at the edge:", heard)
        finally:
            program.terminate()
            program.wait(10)
    print("ok")


if __name__ == "__main__":
    main()
