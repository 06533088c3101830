#!/usr/bin/env python3
"""Makes the pseudo-language catalog from the catalog template.

Every text becomes about 40 % longer, its letters accented, and is put in
brackets: "[Ŝàvé ƒîļé···]".  A window shown in it tells at a glance a text
that skipped the catalog (it has no brackets) and one that does not fit (its
closing bracket is cut off).  Format directives (%s, %ld, %1), escapes, the
mnemonic "&" and the tabs and line breaks that lay texts out stay as they
are; each line of a text gets its own brackets, so a heading or a list line
stays aligned.  Usage: pseudo.py IN.pot OUT.po
"""
import re
import sys

ACCENTS = dict(zip(
    'abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ',
    'àƀçđéƒĝĥîĵķļɱñöþǫŕšţûṽŵẋýžÀƁÇĐÉƑĜĤÎĴĶĻṀÑÖÞǪŔŠŢÛṼŴẊÝŽ'))
# A directive, an escape, or a mnemonic with its letter: kept as they are.
KEEP = re.compile(r'%(?:\d+\$)?[-+ #0]*\d*(?:\.\d+)?(?:hh|h|ll|l|z)?[diouxXcspf%]|%\d|\\.|&.')


def pseudo_line(line):
    if not line.strip():
        return line
    lead = line[:len(line) - len(line.lstrip(' '))]
    trail = line[len(line.rstrip(' ')):]
    body = line.strip(' ')
    out, letters, at = [], 0, 0
    for m in KEEP.finditer(body):
        chunk = body[at:m.start()]
        out.append(''.join(ACCENTS.get(c, c) for c in chunk))
        letters += sum(c.isalpha() for c in chunk)
        out.append(m.group(0))
        at = m.end()
    chunk = body[at:]
    out.append(''.join(ACCENTS.get(c, c) for c in chunk))
    letters += sum(c.isalpha() for c in chunk)
    pad = '·' * max(1, round(len(body) * 0.4) - 2)
    return lead + '[' + ''.join(out) + pad + ']' + trail


def pseudo(text):
    # Lines are split at escaped line breaks; a tab-separated line keeps
    # each column apart.
    return '\\n'.join('\\t'.join(pseudo_line(col) for col in line.split('\\t')) for line in text.split('\\n'))


def strings(block):
    return ''.join(re.findall(r'"((?:[^"\\]|\\.)*)"', block))


def main():
    pot = open(sys.argv[1], encoding='utf-8').read()
    out = ['msgid ""', 'msgstr ""', '"Project-Id-Version: Quorlin\\n"', '"PO-Revision-Date: 2000-01-01 00:00+0000\\n"',
           '"Last-Translator: po/pseudo.py\\n"', '"Language-Team: none\\n"', '"Language: qps\\n"',
           '"MIME-Version: 1.0\\n"', '"Content-Type: text/plain; charset=UTF-8\\n"',
           '"Content-Transfer-Encoding: 8bit\\n"', '"Plural-Forms: nplurals=2; plural=(n != 1);\\n"', '']
    entry = re.compile(r'^(#, [^\n]*\n)?msgid ((?:"(?:[^"\\]|\\.)*"\n)+)(?:msgid_plural ((?:"(?:[^"\\]|\\.)*"\n)+))?',
                       re.M)
    for m in entry.finditer(pot):
        msgid = strings(m.group(2))
        if not msgid:
            continue
        if m.group(1):
            out.append(m.group(1).rstrip('\n'))
        out.append('msgid "%s"' % msgid)
        if m.group(3):
            plural = strings(m.group(3))
            out.append('msgid_plural "%s"' % plural)
            out.append('msgstr[0] "%s"' % pseudo(msgid))
            out.append('msgstr[1] "%s"' % pseudo(plural))
        else:
            out.append('msgstr "%s"' % pseudo(msgid))
        out.append('')
    with open(sys.argv[2], 'w', encoding='utf-8') as f:
        f.write('\n'.join(out) + '\n')


if __name__ == '__main__':
    main()
