#!/usr/bin/python3
"""Copies and pastes channels through the accessibility tree, as a screen
reader user would: five channels imported, Memory > View..., lines 2 to 4
selected, Copy, line 20 selected, Paste, the review's Paste, the list's OK;
then Edit > Undo and Edit > Redo, with File > Save As... after each.  The
file saved after the undo must hold nothing at channels 20 to 22, the file
saved after the redo channels 2 to 4 there as well, byte for byte.

Run by scripts/a11y-clipboard.sh inside a private D-Bus session with Xvfb
and the accessibility bus.  Arguments: the list to import, the file to save
after the undo, the file to save after the redo."""
import sys
import time

import pyatspi

from a11y_common import button, children, dialog, find_all, menu, named, press, type_into, wait

CSV, UNDONE, SAVED = sys.argv[1:4]


def choose_file(title, path, confirm):
    d = dialog(title, lambda o: find_all(o, named("File name:", "text")))
    type_into(d, "File name:", path)
    button(d, confirm)


def import_review():
    review = dialog("Import Channels", lambda o: find_all(o, named("Rows of the file:", "list")))
    rows = wait(lambda: review, named("Rows of the file:", "list"), "the review's list")
    return review, [c.name for c in children(rows)]


menu("Memory", "Import channels...")
choose_file("Import Channels", CSV, "Open")
review, rows = import_review()
if len([r for r in rows if r.startswith("Line ")]) != 5 or any("left out" in r for r in rows):
    sys.exit("unexpected review of the import:\n  " + "\n  ".join(rows))
button(review, "Import")

menu("Memory", "View...")
lst = dialog("Memory Channels")
listbox = wait(lambda: lst, lambda o: o.getRoleName() == "list", "the channel list")


def line(n):
    return wait(lambda: listbox, lambda o: o.getRoleName() == "list item" and o.name.split("\t")[0] == n,
                "line " + n)


def selected():
    return [c.name.split("\t")[0] for c in children(listbox) if c.getState().contains(pyatspi.STATE_SELECTED)]


# Toggling a line adds it to the selection or takes it out.
for n in ("2", "3", "4"):
    press(line(n))
time.sleep(0.3)
if selected() != ["2", "3", "4"]:
    sys.exit("lines 2 to 4 are not selected: %r" % selected())
button(lst, "Copy")
for n in ("2", "3", "4", "20"):
    press(line(n))
time.sleep(0.3)
if selected() != ["20"]:
    sys.exit("line 20 alone is not selected: %r" % selected())
button(lst, "Paste")
review = dialog("Import Channels", lambda o: find_all(o, named("Paste", "push button")))
paste_list = wait(lambda: review, lambda o: o.getRoleName() == "list", "the paste's list")
rows = [c.name for c in children(paste_list)]
if paste_list.name != "What the paste puts in:":
    sys.exit("the paste's list is named %r" % paste_list.name)
want = ["Channel 2 to channel 20: 146.940 MHz", "Channel 3 to channel 21: 147.195 MHz",
        "Channel 4 to channel 22: 446.000 MHz"]
if [r[:len(w)] for r, w in zip(rows, want)] != want or len(rows) != 3:
    sys.exit("unexpected review of the paste:\n  " + "\n  ".join(rows))
button(review, "Paste")
if not line("20").name.startswith("20\t146.940-"):
    sys.exit("unexpected line 20: %r" % line("20").name)
button(lst, "OK")

menu("Edit", "Undo Channel list changes")
menu("File", "Save As...")
choose_file("Save Radio File", UNDONE, "Save")
time.sleep(1)
menu("Edit", "Redo Channel list changes")
menu("File", "Save As...")
choose_file("Save Radio File", SAVED, "Save")
time.sleep(1)


def channel(doc, i):
    """Record, info byte and comment of 0-based channel i."""
    image = doc[1500:1500 + 3594]
    return (image[42 + 16 * i:58 + 16 * i], image[1820 + i], doc[5664 + 32 * i:5696 + 32 * i])


undone = open(UNDONE, "rb").read()
saved = open(SAVED, "rb").read()
bad = []
for k in range(3):
    src, dst = 1 + k, 19 + k
    if undone[1500 + 1820 + dst] & 1:
        bad.append("after the undo channel %d is in use" % (dst + 1))
    if channel(saved, dst) != channel(saved, src):
        bad.append("after the redo channel %d differs from channel %d: %r / %r"
                   % (dst + 1, src + 1, channel(saved, dst), channel(saved, src)))
for i in range(5):
    if channel(saved, i) != channel(undone, i):
        bad.append("channel %d changed" % (i + 1))
for what in bad:
    print(what)
print("copied channels pasted, undone and redone as expected" if not bad else "MISMATCH")
sys.exit(1 if bad else 0)
