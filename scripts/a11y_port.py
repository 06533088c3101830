#!/usr/bin/python3
"""Finding the radio through the accessibility tree, as a screen reader user
would: Radio > Com port setup..., "Find the radio..." pressed, the ports
listened on read from the label below it, listening stopped, the dialog
cancelled.  Run by scripts/a11y-port.sh inside the session of
scripts/a11y-session.sh."""
import sys

from a11y_common import button, dialog, find_all, menu, named, wait

menu("Radio", "Com port setup...")
d = dialog("Setup Port")
wait(lambda: d, named("Serial Port", "combo box"), "the port list")
button(d, "Find the radio...")
status = wait(lambda: d, lambda o: o.getRoleName() == "label" and
              (o.name.startswith("Listening on ") or o.name.startswith("There is no serial port to listen on.")),
              "the ports listened on")
if status.name.startswith("There is no serial port"):
    # A machine without serial ports: nothing to stop.
    button(d, "Cancel")
    print("no serial port here: the dialog said so")
    sys.exit(0)
if "Start SEND on the FT-50." not in status.name:
    sys.exit("unexpected listening text: " + status.name)
button(d, "Stop listening")
wait(lambda: d, named("Find the radio...", "push button"), "the Find button again")
if find_all(d, lambda o: o.getRoleName() == "label" and o.name.startswith("Listening on ")):
    sys.exit("the ports listened on are still shown after stopping")
button(d, "Cancel")
print("found the Find button, listened and stopped as expected")
