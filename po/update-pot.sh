#!/usr/bin/env bash
# Extracts every translatable text of the programs into a catalog template:
# the texts the code marks with Tr(), TrN() and N_() (and the file messages'
# WithArg/WithPath formats), and the texts of the Windows program's dialog
# templates.  Usage: po/update-pot.sh [OUT]   (default po/quorlin.pot)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-po/quorlin.pot}
version=$(sed -n 's/^project(Quorlin VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The resource script's texts, on the lines they stand on, under the
# script's own name, so the template's references point into it.
mkdir -p "$tmp/src/hostwin/resources"
python3 po/rc-texts.py src/hostwin/resources/quorlin.rc "$tmp/src/hostwin/resources/quorlin.rc"

find src/radio src/clone src/ui src/forms src/hostqt src/hoststd src/app src/cli src/hostwin \
     \( -name '*.cpp' -o -name '*.h' \) | LC_ALL=C sort > "$tmp/files"
echo src/hostwin/resources/quorlin.rc >> "$tmp/files"

xgettext --from-code=UTF-8 --language=C++ --files-from="$tmp/files" -D "$tmp" -D . \
         --keyword= --keyword=Tr --keyword=N_ --keyword=TrN:1,2 --keyword=WithArg:1 --keyword=WithPath:1 \
         --add-comments=TRANSLATORS: --package-name=Quorlin --package-version="$version" \
         --msgid-bugs-address="-" --copyright-holder="The Quorlin authors" --no-wrap -o "$tmp/quorlin.pot"
# The date of making would change the file at every run; the template
# changes only when a text does.
sed -i '/^"POT-Creation-Date:/d' "$tmp/quorlin.pot"
cp "$tmp/quorlin.pot" "$out"
