#!/usr/bin/env python3
"""The texts of the Windows program's dialog templates and menu, for xgettext.

Writes a C++ file with the same line numbering as the resource script, each
text on its own line as N_("..."), so the catalog template points at the
template lines the texts come from.  Usage: rc-texts.py IN.rc OUT
"""
import re
import sys

KINDS = r'(?:CAPTION|POPUP|MENUITEM|LTEXT|RTEXT|CTEXT|PUSHBUTTON|DEFPUSHBUTTON|GROUPBOX|CHECKBOX|AUTOCHECKBOX|' \
        r'RADIOBUTTON|AUTORADIOBUTTON|STATE3|AUTO3STATE|CONTROL)'
TEXT = re.compile(r'^\s*' + KINDS + r'\s+("(?:[^"\\]|\\.|"")*")')


def main():
    source, out = sys.argv[1], sys.argv[2]
    lines = []
    with open(source, encoding='utf-8') as f:
        for line in f:
            m = TEXT.match(line)
            text = m.group(1) if m else None
            # An rc file writes a quote inside a text as two.
            if text is not None:
                text = '"' + text[1:-1].replace('""', '\\"') + '"'
            # The languages of Help > Language are named in themselves.
            own_name = re.search(r'IDM_LANGUAGE_(?!SYSTEM)', line) is not None
            if text is None or own_name or len(re.findall('[A-Za-z]', text)) < 2:
                lines.append('')
            else:
                lines.append('N_(' + text + ');')
    with open(out, 'w', encoding='utf-8') as f:
        f.write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    main()
