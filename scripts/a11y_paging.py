#!/usr/bin/python3
"""Drives the paging and autodial dialogs through the accessibility tree, as
a screen reader user would: opens each from its menu, types into the boxes
found by their names, presses OK, saves the document with File > Save As,
and compares the saved bytes with what the radio keeps for those entries.

Run by scripts/a11y-paging.sh inside a private D-Bus session with Xvfb and
the accessibility bus.  Argument: the file to save."""
import sys
import time

import pyatspi
from gi.repository import Atspi

# An action that opens a modal dialog answers only when the dialog closes;
# a short reply timeout lets the driver go on meanwhile.
Atspi.set_timeout(1500, 15000)

LEGAL_ALPHA = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ ()+-=*/^#[:!?%&_$~\\;<>@"


def children(o):
    for i in range(o.childCount):
        c = o.getChildAtIndex(i)
        if c is not None:
            yield c


def find_all(root, pred):
    found = []
    try:
        if pred(root):
            found.append(root)
        for c in children(root):
            found += find_all(c, pred)
    except Exception:
        pass
    return found


def wait(root_fn, pred, what, secs=10):
    end = time.time() + secs
    while time.time() < end:
        hits = find_all(root_fn(), pred)
        if hits:
            return hits[0]
        time.sleep(0.2)
    sys.exit("not found: " + what)


def named(name, role):
    return lambda o: o.name == name and o.getRoleName() == role


def press(o):
    try:
        o.queryAction().doAction(0)
    except Exception:
        pass  # the reply of an action that opened a modal dialog


def type_into(root, name, text):
    wait(lambda: root, named(name, "text"), name).queryEditableText().setTextContents(text)


def application():
    end = time.time() + 20
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for a in children(desktop):
            if a.name and a.name.lower() == "quorlin":
                return a
        time.sleep(0.2)
    sys.exit("the program did not appear on the accessibility bus")


APP = application()


def menu(bar, item):
    m = wait(lambda: APP, named(bar, "menu item"), bar)
    press(m)
    time.sleep(0.3)
    press(wait(lambda: m, named(item, "menu item"), item))


def dialog(title):
    return wait(lambda: APP, lambda o: o.getRoleName() in ("dialog", "alert") and o.name == title, title)


def ok(d):
    press(wait(lambda: d, named("OK", "push button"), "OK"))
    time.sleep(0.5)


menu("Paging", "Options...")
d = dialog("FT-50 Paging Options")
type_into(d, "Callsign", "dl/k1abc")
beep = wait(lambda: d, named("Page Beep", "combo box"), "Page Beep")
press(wait(lambda: beep, named("Repeat", "list item"), "Repeat"))  # its Toggle chooses it
press(wait(lambda: d, named("Active", "check box"), "Active"))
ok(d)

menu("Paging", "Code memories...")
d = dialog("DTMF Page Codes")
type_into(d, "Personal ID (P)", "321")
type_into(d, "Page Code 2", "12")
ok(d)
box = dialog("Input Error")
said = [l.name for l in find_all(box, lambda o: o.getRoleName() == "label")]
if "Code Memory must be three digits" not in said:
    sys.exit("unexpected box text: %r" % said)
ok(box)
type_into(d, "Page Code 2", "654")
press(wait(lambda: d, named("Decode 2", "check box"), "Decode 2"))
ok(d)

menu("Autodial", "View...")
d = dialog("Auto Dial Memories")
type_into(d, "Number 1", "555-1234")
type_into(d, "Number 8", "*73#")
ok(d)

menu("File", "Save As...")
d = dialog("Save Radio File")
type_into(d, "File name:", sys.argv[1])
press(wait(lambda: d, named("Save", "push button"), "Save"))
time.sleep(1)

# What the radio keeps for those entries, worked out here on its own.
def dtmf(s):
    return bytes({"*": 14, "#": 15}.get(c, None) or int(c, 16) for c in s)


expected = {
    2127: bytes(LEGAL_ALPHA.index(c) for c in "DL/K1ABC") + b"\xff" * 8,
    2363: bytes([5]),            # page beep "Repeat"
    2346: bytes([0x03, 0x21]),   # P: 3 in the low nibble, then 2 and 1
    2350: bytes([0x06, 0x54]),   # page code 2
    2360: bytes([0x0A]),         # decode: P and page code 2
    2152: dtmf("5551234") + b"\xff" * 9,
    2292: dtmf("*73#") + b"\xff" * 12,
}
image = open(sys.argv[1], "rb").read()[1500:1500 + 3594]
if not image[3507] & 0x02:
    print("image 3507: CW identifier not active")
    sys.exit(1)
bad = [(o, image[o:o + len(w)].hex(), w.hex()) for o, w in expected.items() if image[o:o + len(w)] != w]
for o, got, want in bad:
    print("image %d: %s, expected %s" % (o, got, want))
print("paging and autodial entries saved as expected" if not bad else "MISMATCH")
sys.exit(1 if bad else 0)
