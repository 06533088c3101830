#!/usr/bin/python3
"""Drives the channel list, the channel editor and a VFO editor through the
accessibility tree, as a screen reader user would: opens Memory > View...,
selects a line, presses Edit, types into the boxes found by their names,
ticks boxes and chooses entries, presses OK in both dialogs, edits VFO A 144,
saves the document with File > Save As, and compares the saved bytes with
the record layout worked out here on its own.

Run by scripts/a11y-memory.sh inside a private D-Bus session with Xvfb and
the accessibility bus.  Argument: the file to save."""
import sys
import time

from a11y_common import LEGAL_ALPHA, button, choose, dialog, menu, named, press, type_into, wait


def panel(d, caption):
    return wait(lambda: d, named(caption, "panel"), caption)


# Channel 12: a repeater on 146.520 with a plus shift of 600 kHz (the shift
# a new channel starts with), CTCSS tone 100.0, skipped on scan, HOME shown.
menu("Memory", "View...")
lst = dialog("Memory Channels")
listbox = wait(lambda: lst, lambda o: o.getRoleName() == "list", "the channel list")
press(wait(lambda: listbox, named("12", "list item"), "line 12"))
button(lst, "Edit")
ed = dialog("Edit Memory Channel 12")
type_into(ed, "Receive", "146.520")
press(wait(lambda: ed, named("Plus", "check box"), "Plus"))
tone = panel(ed, "Tone Squelch Mode")
choose(tone, "Tone Squelch Mode", "CTCSS Tone")
choose(tone, "CTCSS Tone", "100.0")
type_into(ed, "Alpha Display", "home")
press(wait(lambda: ed, named("Show", "check box"), "Show"))
press(wait(lambda: ed, named("Skip on scan", "check box"), "Skip on scan"))
type_into(ed, "Comment", "club repeater")
button(ed, "OK")
line = wait(lambda: listbox, lambda o: o.getRoleName() == "list item" and o.name.startswith("12\t"), "line 12")
if line.name != "12\t146.520+\t\tE\tS\t\tHOME":
    sys.exit("unexpected line 12: %r" % line.name)

# Channel 13, moved down from 12 and back: Move Down, Move Up.
press(wait(lambda: listbox, named("12\t146.520+\t\tE\tS\t\tHOME", "list item"), "line 12"))
button(lst, "Move Down")
button(lst, "Move Up")
button(lst, "OK")

# VFO A 144: 145.000 MHz with a 25 kHz step.
menu("Memory", "VFO A", "144")
vfo = dialog("Edit VFO A 144")
type_into(vfo, "Receive", "145.000")
choose(vfo, "Step Size", "25 kHz")
button(vfo, "OK")

menu("File", "Save As...")
d = dialog("Save Radio File")
type_into(d, "File name:", sys.argv[1])
button(d, "Save")
time.sleep(1)

# The record as the radio keeps it, worked out here on its own.
def bcd(khz):
    s = "%06d" % khz
    return bytes(int(s[k:k + 2], 16) for k in (0, 2, 4))


rec12 = bytes([
    0x80,                   # alpha tag shown; reference flags 0
    0x00,                   # step 5 kHz, low power L1, not high
    0x02,                   # plus shift, no paging, code memory C
    (1 << 6) | 12,          # CTCSS tone, tone 100.0
    0x00,                   # DCS 023
    0x00,                   # narrow FM
]) + bcd(146520) + bcd(600) + bytes(LEGAL_ALPHA.index(c) for c in "HOME")
doc = open(sys.argv[1], "rb").read()
image = doc[1500:1500 + 3594]
checks = [
    ("channel 12 record", image[42 + 16 * 11:42 + 16 * 12], rec12),
    ("channel 12 info", image[1820 + 11:1820 + 12], bytes([0x07])),
    ("channel 12 alpha text", doc[5114 + 5 * 11:5114 + 5 * 12], b"HOME\0"),
    ("channel 12 comment", doc[5664 + 32 * 11:5664 + 32 * 12], b"club repeater".ljust(32, b"\0")),
    ("VFO A 144 receive", image[1934 + 6:1934 + 9], bcd(145000)),
    ("VFO A 144 step", bytes([image[1934 + 1] & 7]), bytes([5])),
]
bad = [(what, got.hex(), want.hex()) for what, got, want in checks if got != want]
for what, got, want in bad:
    print("%s: %s, expected %s" % (what, got, want))
print("channel and VFO entries saved as expected" if not bad else "MISMATCH")
sys.exit(1 if bad else 0)
