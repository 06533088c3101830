#!/usr/bin/env python3
"""Checks a manual page against its program's --help, both ways: every
option the help text names is in the page, every option the page names is
in the help text, and for quorlin-cli the same for the commands.

    check_pages.py PAGE PROGRAM
"""
import os
import re
import subprocess
import sys

# Options the pages already describe for work on the command line that is
# under way: they are not yet in a --help text.  Each entry is tolerated
# only while the help text lacks it; remove it once --help names it.
NOT_YET_IN_HELP = {
    "quorlin": {"--version"},
    "quorlin-cli": {"--version", "--first", "--timeout"},
    "ft50sim": {"--version"},
}

OPTION = re.compile(r"(?<![\w-])--[a-z][a-z0-9]*(?:-[a-z0-9]+)*")


def page_text(source):
    """The words of a roff page: escapes for a minus and fonts undone."""
    text = source.replace("\\-", "-")
    text = re.sub(r"\\f[BIRP]|\\c|\\\(..", "", text)
    return text


def page_commands(source):
    """The first word of each item of the COMMANDS section."""
    commands = set()
    section = None
    after_tp = False
    for line in source.splitlines():
        if line.startswith(".SH"):
            section = line[3:].strip().strip('"')
            continue
        if section != "COMMANDS":
            continue
        if line.startswith(".TP"):
            after_tp = True
            continue
        if after_tp:
            words = re.sub(r"^\.[A-Z]+\s*", "", page_text(line)).split()
            if words and re.fullmatch(r"[a-z]+", words[0]):
                commands.add(words[0])
            after_tp = False
    return commands


def main():
    page, program = sys.argv[1], sys.argv[2]
    name = os.path.basename(program)
    with open(page, encoding="utf-8") as f:
        source = f.read()
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    run = subprocess.run([program, "--help"], capture_output=True, text=True, env=env, timeout=60)
    if run.returncode != 0:
        print(f"{name} --help exited {run.returncode}: {run.stderr}")
        return 1
    help_text = run.stdout

    failures = []
    in_help = set(OPTION.findall(help_text))
    in_page = set(OPTION.findall(page_text(source)))
    pending = NOT_YET_IN_HELP.get(name, set()) - in_help
    for option in sorted(in_help - in_page):
        failures.append(f"{option} is in '{name} --help' but not in {page}")
    for option in sorted(in_page - in_help - pending):
        failures.append(f"{option} is in {page} but not in '{name} --help'")

    if name == "quorlin-cli":
        help_commands = set(re.findall(r"^  quorlin-cli ([a-z]+)", help_text, re.M))
        commands = page_commands(source)
        for command in sorted(help_commands - commands):
            failures.append(f"command {command} is in '{name} --help' but not in {page}")
        for command in sorted(commands - help_commands):
            failures.append(f"command {command} is in {page} but not in '{name} --help'")
        if not help_commands:
            failures.append(f"no commands found in '{name} --help'")

    for failure in failures:
        print(failure)
    if not failures:
        print(f"{page}: {len(in_page)} options agree with '{name} --help'")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
