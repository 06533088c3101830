"""What the accessibility drivers share: finding objects in the tree by name
and role, waiting for them, pressing and typing into them, and the program's
menus and dialogs.  Importing it sets the reply timeout and waits for the
program to appear on the accessibility bus (APP)."""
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


def choose(root, box, entry):
    combo = wait(lambda: root, named(box, "combo box"), box)
    press(wait(lambda: combo, named(entry, "list item"), entry))  # its Toggle chooses it


def application():
    end = time.time() + 20
    while time.time() < end:
        for a in children(pyatspi.Registry.getDesktop(0)):
            if a.name and a.name.lower() == "quorlin":
                return a
        time.sleep(0.2)
    sys.exit("the program did not appear on the accessibility bus")


APP = application()


def menu(*path):
    parent = APP
    for item in path:
        m = wait(lambda: parent, named(item, "menu item"), item)
        press(m)
        time.sleep(0.3)
        parent = m


def dialog(title, pred=lambda d: True):
    return wait(lambda: APP,
                lambda o: o.getRoleName() in ("dialog", "alert") and o.name == title and pred(o), title)


def button(d, name):
    press(wait(lambda: d, named(name, "push button"), name))
    time.sleep(0.5)
