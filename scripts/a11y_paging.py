#!/usr/bin/python3
"""Drives the paging and autodial dialogs through the accessibility tree, as
a screen reader user would: opens each from its menu, types into the boxes
found by their names, presses OK, saves the document with File > Save As,
and compares the saved bytes with what the radio keeps for those entries.

Run by scripts/a11y-paging.sh inside a private D-Bus session with Xvfb and
the accessibility bus.  Argument: the file to save."""
import sys
import time

from a11y_common import LEGAL_ALPHA, button, choose, dialog, find_all, menu, named, press, type_into, wait


menu("Paging", "Options...")
d = dialog("FT-50 Paging Options")
type_into(d, "Callsign", "dl/k1abc")
choose(d, "Page Beep", "Repeat")
press(wait(lambda: d, named("Active", "check box"), "Active"))
button(d, "OK")

menu("Paging", "Code memories...")
d = dialog("DTMF Page Codes")
type_into(d, "Personal ID (P)", "321")
type_into(d, "Page Code 2", "12")
button(d, "OK")
box = dialog("Input Error")
said = [l.name for l in find_all(box, lambda o: o.getRoleName() == "label")]
if "Code Memory must be three digits" not in said:
    sys.exit("unexpected box text: %r" % said)
button(box, "OK")
type_into(d, "Page Code 2", "654")
press(wait(lambda: d, named("Decode 2", "check box"), "Decode 2"))
button(d, "OK")

menu("Autodial", "View...")
d = dialog("Auto Dial Memories")
type_into(d, "Number 1", "555-1234")
type_into(d, "Number 8", "*73#")
button(d, "OK")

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
