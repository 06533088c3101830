# Sourced by scripts/test-windows-gui.sh as its step 6, with its helpers
# (drive, start_app, stop_app, keys, start_sim, profile, fail) and folders:
# names no ANSI code page spells, through the desktop program for Windows.
echo "== names no ANSI code page spells"
name="Grüße Ω Привет.rdf"
cp "$work/edit-before.rdf" "$files/$name"
printf 'look-alike' >"$files/Omega-O.rdf"
profile
# Named by its whole path, as a double click in Explorer starts the program.
start_app "$(winpath "$files/$name")"
main="Quorlin - $name"
printf 'timeout 60\nwindow %s\n' "$main" | drive names-wait >/dev/null || true
keys "$main" alt+m v || true
drive names-edit <<EOF2 >/dev/null || true
timeout 20
window Memory Channels
listsel 101 0
click 1
window Edit Memory Channel 1
focus 101
settext 101 146.520
focus 118
click 1
gone Edit Memory Channel 1
window Memory Channels
click 106
gone Memory Channels
window $main*
command 7
window Save Radio File
settext 1148 Omega-Ω.rdf
click 1
gone Save Radio File
window Quorlin - Omega-Ω.rdf
EOF2
if ! cmp "$files/Omega-Ω.rdf" "$work/edit-expected.rdf" >&2; then
  fail "names: Omega-Ω.rdf is not the file the same change makes: $(ls "$files" | grep -i omega)"
fi
[ "$(cat "$files/Omega-O.rdf")" = look-alike ] || fail "names: Omega-O.rdf was written"
cmp -s "$files/$name" "$work/edit-before.rdf" || fail "names: the file opened was changed"
grep -qF "RecentFiles=$(winpath "$files/Omega-Ω.rdf")|$(winpath "$files/$name")" "$appdata/Quorlin/quorlin.ini" ||
  fail "names: the files opened last are not both names: $(grep RecentFiles "$appdata/Quorlin/quorlin.ini")"
# A second start with the first file, named from its folder, hands it over.
(cd "$files" && timeout 60 wine "$app" "$name" >/dev/null 2>&1) || true
printf 'timeout 30\nwindow %s\n' "$main" | drive names-handed >/dev/null || true
stop_app "$main"

# The backup of a read, in a local application data folder so named.
local_names="$work/Данные Ω"
mkdir -p "$local_names"
wine reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders' /v 'Local AppData' \
  /t REG_SZ /d "$(winpath "$local_names")" /f >/dev/null 2>&1 || fail "names: the registry took no folder"
start_sim --mode=send --image="$work/radio.rdf" --start-delay=3000
profile Com=5
start_app
drive names-read <<EOF2 >/dev/null || true
timeout 60
window Quorlin - NONAME.RDF
command 105
window Read FT-50
timeout 120
gone Read FT-50
window Quorlin - NONAME.RDF*
command 7
timeout 30
window Save Radio File
settext 1148 Ω-read.rdf
click 1
gone Save Radio File
window Quorlin - Ω-read.rdf
EOF2
stop_sim
backup=$(ls "$local_names"/Quorlin/backups/*.rdf 2>/dev/null | head -n 1 || true)
if [ -z "$backup" ] || ! same_image "$backup" "$work/radio.rdf"; then
  fail "names: no backup holding the radio's image in $local_names/Quorlin/backups: $(ls -R "$local_names" 2>&1)"
fi
same_image "$files/Ω-read.rdf" "$work/radio.rdf" || fail "names: Ω-read.rdf does not hold the radio's image"
stop_app "Quorlin - Ω-read.rdf"
