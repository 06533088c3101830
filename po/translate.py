#!/usr/bin/env python3
"""Prints the translation of a text from the built catalogs, for the scripts
that drive the programs by their window titles and menus in a language.
Usage: translate.py LOCALEDIR LANG TEXT   (TEXT itself for English or none)"""
import gettext
import sys

localedir, language, text = sys.argv[1], sys.argv[2], sys.argv[3]
if language and language != 'en':
    text = gettext.translation('quorlin', localedir, [language], fallback=True).gettext(text)
print(text)
