#!/usr/bin/env bash
# The file types of linux/quorlin-mime.xml in a MIME database of their own
# beside the system's: radio data files and templates are told by their
# first bytes, whatever their name, and RDF/XML documents (also "*.rdf")
# and other files are not taken.
#   mime_test.sh MIME_XML QUORLIN_CLI
# Exits 77 (skipped) when update-mime-database or xdg-mime is missing.
set -uo pipefail
xml=$(realpath "$1") cli=$(realpath "$2")
for tool in update-mime-database xdg-mime mimetype; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
mkdir -p share/mime/packages
cp "$xml" share/mime/packages/quorlin.xml
export XDG_DATA_HOME=$work/share XDG_DATA_DIRS=/usr/local/share:/usr/share
update-mime-database share/mime || exit 1
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID

"$cli" new radio.rdf >/dev/null || exit 1
cp radio.rdf "no extension"
cp radio.rdf named.txt
# A template: the same record with the magic "TPL".
{ printf 'TPL'; tail -c +4 radio.rdf; } >radio.tpl
cp radio.tpl "template without extension"
printf '<?xml version="1.0"?>\n<rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">\n</rdf:RDF>\n' >meta.rdf
printf 'Hello {{name}}\n' >page.tpl
# The magic of a radio data file with another radio's tag.
{ printf 'RDF\0FT60'; tail -c +9 radio.rdf; } >other.rdf

failures=0
while read -r want file; do
  got=$(xdg-mime query filetype "$file")
  if [ "$got" != "$want" ]; then
    echo "FAILED: '$file' is $got, not $want"
    failures=$((failures + 1))
  fi
done <<'CASES'
application/x-quorlin-radio-data radio.rdf
application/x-quorlin-radio-data no extension
application/x-quorlin-radio-data named.txt
application/x-quorlin-template radio.tpl
application/x-quorlin-template template without extension
application/rdf+xml meta.rdf
text/plain page.tpl
application/rdf+xml other.rdf
CASES
[ "$failures" -eq 0 ] || exit 1
echo "Radio data files and templates are told by their first bytes."
