#!/usr/bin/env bash
# The desktop program for Windows, end to end under Wine on Xvfb, driven from
# outside as a Windows UI-automation tool would: build-win/bin/wmdrive.exe
# finds quorlin.exe's windows by title and works their controls with window
# messages; menus are chosen from the keyboard (xdotool: Alt and the
# mnemonics) or by their command ids.
#   1. open a file named on the command line, Memory > View..., edit
#      channel 1's frequency, OK, File > Save: the file's bytes must be those
#      the command line's CSV import makes of the same change;
#   1b. Radio > Com port setup..., Find the radio... with ft50sim sending on
#      COM5: the dialog must name the ports listened on, find COM5 and keep
#      it in the profile;
#   2. Memory > View..., lines 2 to 4 selected, Copy, line 20 selected,
#      Ctrl+V through the import's review, OK, File > Save; Edit > Undo,
#      Save; Edit > Redo, Save: each saved file's bytes must be those the
#      command line's import of the same rows at channel 20 makes, the
#      opened file's, and the pasted one again;
#   2b. a click of a settings-form check box, Ctrl+Z, Ctrl+Y, each followed
#      by File > Save, then typing in the Comment and Ctrl+Z: the title
#      must carry its asterisk exactly while changes are unsaved, and each
#      saved file must be the state undone or redone to;
#   3. Radio > Get data from... against ft50sim (send mode) on a
#      pseudo-terminal that the Wine prefix maps to COM5, chosen in
#      Radio > Com port setup...; File > Save As...: the file and the
#      backup of the read must hold the radio's image;
#   3b. the radio's pseudo-terminal replaced by another under the same name
#      COM5: the next Get data from... asks for the port, then reads;
#   3c. five reads in a row while loops that only compute keep the two
#      processors the program and the radio run on busy: all must succeed;
#   4. Radio > Send data to... (review, write, completed) against ft50sim
#      in load mode: the radio must get the file's image;
#   5. File > Print of a file of 110 channels, through the Windows print
#      dialog, to a CUPS printer that prints into PDF files
#      (scripts/pdf-printer.sh): the PDF's text must be that of
#      quorlin-cli print of the same file on the same paper, so no line is
#      cut off at the right.  Says "SKIPPED:" for this step where the print
#      system cannot be set up, or another printer is the default.
#   6. names no ANSI code page spells (scripts/test-windows-gui-names.sh).
# Needs the Windows cross build (build-win/) and the Linux programs
# ft50sim and quorlin-cli (build/bin/); builds what is missing.  Says
# "SKIPPED:" and exits 0 where Wine or Xvfb cannot run.  QUORLIN_WIN_BIN
# names another folder to take quorlin.exe from.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
native=$root/build/bin
wbin=$root/build-win/bin
app=${QUORLIN_WIN_BIN:-$wbin}/quorlin.exe
drive=$wbin/wmdrive.exe

skip() {
  echo "SKIPPED: Windows desktop program under Wine: $*"
  exit 0
}
# shellcheck source=scripts/wine-display.sh
. scripts/wine-display.sh
# shellcheck source=scripts/pdf-printer.sh
. scripts/pdf-printer.sh
command -v wine >/dev/null 2>&1 || skip "Wine is not installed"
command -v xdotool >/dev/null 2>&1 || { echo "FAILED: xdotool is needed (scripts/deps.sh installs it)" >&2; exit 1; }

[ -f "$app" ] && [ -f "$drive" ] || scripts/build-windows.sh -DQUORLIN_WERROR=ON
[ -f "$app" ] || { echo "FAILED: no $app was built" >&2; exit 1; }
if [ ! -x "$native/ft50sim" ] || [ ! -x "$native/quorlin-cli" ]; then
  cmake -S . -B build -G Ninja >/dev/null
  cmake --build build --target ft50sim quorlin-cli
fi

work=$(mktemp -d /tmp/quorlin-wine-gui.XXXXXX)
simpid=""
apppid=""
cleanup() {
  [ -n "$simpid" ] && kill "$simpid" 2>/dev/null || true
  [ -n "$apppid" ] && kill "$apppid" 2>/dev/null || true
  wine_display_stop
  pdf_printer_stop
  if [ -n "${QUORLIN_KEEP_WINE_WORK:-}" ]; then
    echo "Kept $work" >&2
  else
    rm -rf "$work"
  fi
}
trap cleanup EXIT
WINE_DISPLAY_WM=1 wine_display_start "$work" || skip "$wine_display_error"

failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

appdata=$(unixpath "$(winvar APPDATA)")
localdata=$(unixpath "$(winvar LOCALAPPDATA)")
backups=$localdata/Quorlin/backups
winpath() { local p=${1//\//\\}; printf 'Z:%s' "$p"; }
files=$work/files
mkdir -p "$files" "$appdata/Quorlin"
# profile [ENTRY=VALUE...]: a profile with no calibration to run, no
# template hint, and the data folder in the work folder.
profile() {
  { printf '[Quorlin]\r\nCalibrate=1000\r\nUseTemplate=0\r\nDataDir=%s\r\n' "$(winpath "$files")"
    local e
    for e in "$@"; do printf '%s\r\n' "$e"; done; } >"$appdata/Quorlin/quorlin.ini"
}

# drive NAME: runs the commands on standard input with wmdrive and prints
# what they print; a failure is counted and the test goes on with the next
# step (stop_app ends a program left in a dialog).
drive() {
  local name=$1
  cat >"$work/$name.wmd"
  if ! timeout 300 wine "$drive" -f "$(winpath "$work/$name.wmd")" >"$work/$name.out" 2>"$work/$name.err"; then
    fail "$name: $(tr -d '\r' <"$work/$name.err")"
    return 1
  fi
  tr -d '\r' <"$work/$name.out"
}

# start_app WORDS...: quorlin.exe with WORDS on its command line, in the
# files folder.
# With pin set (a processor list), it runs on those processors only.
start_app() {
  (cd "$files" && exec ${pin:+taskset -c "$pin"} timeout 600 wine "$app" "$@" >"$work/app.out" 2>&1) &
  apppid=$!
}
# stop_app TITLE: File > Exit on the main window (its title TITLE, or
# TITLE* with changes not saved); the program must end.
stop_app() {
  drive exit <<EOF2 >/dev/null || true
window $1*
command 101
EOF2
  if ! wine_wait_gone "$apppid" 30; then
    fail "quorlin.exe did not end after File > Exit"
    kill "$apppid" 2>/dev/null || true
    # What it left open goes with it.
    wineserver -k >/dev/null 2>&1 || true
    wineserver -p >/dev/null 2>&1 || true
  fi
  wait "$apppid" 2>/dev/null || true
  apppid=""
}

# keys TITLE KEY...: presses keys in the window titled TITLE, as a user at
# the keyboard would.
keys() {
  local title=$1 id
  shift
  id=$(xdotool search --onlyvisible --name "^$(sed 's/[][\.*^$]/\\&/g' <<<"$title")\$" | head -n 1)
  [ -n "$id" ] || { fail "keys: no window \"$title\" on the display"; return 1; }
  xdotool windowfocus --sync "$id" key --delay 150 "$@"
}

# open_channel_list FILE: quorlin.exe opens FILE from its command line;
# once its main window ($main) is up, Memory > View... from the keyboard.
open_channel_list() {
  start_app "$1"
  main="Quorlin - $1"
  drive "wait-$1" <<EOF2 >/dev/null || true
timeout 60
window $main
EOF2
  keys "$main" alt+m v || true
}

# start_sim ARGS...: ft50sim on a pseudo-terminal mapped to COM5.
start_sim() {
  rm -f "$work/sim.out"
  (cd "$files" && exec "$native/ft50sim" "$@" --exit-after=120 >"$work/sim.out" 2>"$work/sim.err") &
  simpid=$!
  local dev="" _
  for _ in $(seq 100); do
    dev=$(head -n 1 "$work/sim.out" 2>/dev/null || true)
    [ -n "$dev" ] && break
    sleep 0.05
  done
  [ -n "$dev" ] || { fail "ft50sim did not start: $(cat "$work/sim.err")"; return 0; }
  rm -f "$WINEPREFIX/dosdevices/com5"
  ln -s "$dev" "$WINEPREFIX/dosdevices/com5"
}
stop_sim() {
  if [ -n "$simpid" ]; then
    wine_wait_gone "$simpid" 10 || kill "$simpid" 2>/dev/null || true
    wait "$simpid" 2>/dev/null || true
    simpid=""
  fi
}

# The clone image of a radio data file: 3594 bytes from offset 1500.
same_image() { cmp -s -i 1500:1500 -n 3594 "$1" "$2"; }

# ---------------------------------------------------------------- 1. edit
echo "== open, edit a channel, save"
"$native/quorlin-cli" new "$files/edit.rdf" >/dev/null
cp "$files/edit.rdf" "$work/radio-find.rdf"
cp "$files/edit.rdf" "$work/edit-before.rdf"
# What the same change makes through the command line: channel 1 at 146.520.
"$native/quorlin-cli" export "$files/edit.rdf" "$work/all.csv" >/dev/null
sed '2s/^1,\([^,]*\),[^,]*,/1,\1,146.520000,/' "$work/all.csv" >"$work/one.csv"
cp "$files/edit.rdf" "$work/edit-expected.rdf"
"$native/quorlin-cli" import "$work/edit-expected.rdf" "$work/one.csv" >/dev/null 2>&1
# The import takes the empty name for no alpha tag; the editor keeps the
# four blanks it showed: a byte of the record's alpha tag (file offset 1544)
# and the channel's alpha text (5114-5117).
dd if="$work/edit-before.rdf" of="$work/edit-expected.rdf" bs=1 skip=1544 seek=1544 count=1 conv=notrunc status=none
printf '    ' | dd of="$work/edit-expected.rdf" bs=1 seek=5114 conv=notrunc status=none
profile
open_channel_list edit.rdf
drive edit <<EOF2 >"$work/edit.lines" || true
timeout 20
window Memory Channels
listsel 101 0
click 1
window Edit Memory Channel 1
expect 101 144.000
focus 101
settext 101 146.520
focus 118
expect 102 146.520
click 1
gone Edit Memory Channel 1
window Memory Channels
listtext 101 0
click 106
gone Memory Channels
window $main*
command 6
EOF2
grep -q '146\.520' "$work/edit.lines" || fail "edit: the list's first line shows no 146.520: $(cat "$work/edit.lines")"
for _ in $(seq 100); do
  cmp -s "$files/edit.rdf" "$work/edit-before.rdf" || break
  sleep 0.1
done
sleep 0.5
if ! cmp "$files/edit.rdf" "$work/edit-expected.rdf" >&2; then
  fail "edit: the saved file is not the one the same change makes: $("$native/quorlin-cli" diff "$work/edit-expected.rdf" "$files/edit.rdf" 2>&1)"
fi
stop_app "$main"

# ---------------------------------------------------------------- 1b. find
echo "== find the radio on COM5 by listening"
# The radio starts sending 3 s after the port is opened: by then Find the
# radio... listens on every port the dialog lists.
start_sim --mode=send --image="$work/radio-find.rdf" --start-delay=3000
profile
start_app
main="Quorlin - NONAME.RDF"
drive find <<EOF2 >"$work/find.lines" || true
timeout 60
window $main
timeout 30
command 107
window Setup Port
click 102
expect 102 &Stop listening
text 103
window Quorlin
text 65535
click 1
gone Setup Port
window $main
EOF2
grep -q 'Listening on .*COM5' "$work/find.lines" || fail "find: the ports listened on do not name COM5: $(cat "$work/find.lines")"
grep -q 'Found the radio on COM5' "$work/find.lines" || fail "find: no word of the radio found on COM5: $(cat "$work/find.lines")"
grep -q '^Com=5' "$appdata/Quorlin/quorlin.ini" || fail "find: the port found is not in the profile: $(cat "$appdata/Quorlin/quorlin.ini")"
kill "$simpid" 2>/dev/null || true
stop_sim
stop_app "$main"

# ---------------------------------------------------------------- 2. paste
echo "== copy three channels, paste them at channel 20, undo, redo, save"
printf '%s\r\n' \
  'Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,Comment' \
  '1,CALL,146.520000,,0.000000,,88.5,88.5,calling' \
  '2,RPT1,146.940000,-,0.600000,Tone,100.0,100.0,club repeater' \
  '3,RPT2,147.195000,+,0.600000,TSQL,88.5,123.0,' \
  '4,UHF,446.000000,,0.000000,,88.5,88.5,simplex' \
  '5,WX,162.550000,,0.000000,,88.5,88.5,weather' >"$work/five.csv"
"$native/quorlin-cli" new "$files/paste.rdf" >/dev/null
"$native/quorlin-cli" import "$files/paste.rdf" "$work/five.csv" >/dev/null
# What the CSV text cannot carry: channel 2 masked and skipped, channel 3
# empty, channel 4 paged.  The copied block of channels 2 to 4 must arrive
# at 20 to 22 byte for byte.
python3 - "$files/paste.rdf" <<'EOF3'
import sys
p = sys.argv[1]
b = bytearray(open(p, 'rb').read())
info = 1500 + 1820
b[info + 1] = (b[info + 1] & ~0x02) | 0x04
b[info + 2] &= ~0x01
b[1500 + 42 + 16 * 3 + 2] |= 1 << 2
# The common records as a save writes them: channel 2's skip flag, channel
# 3's record empty.
b[180 + 12 * 1] |= 0x08
b[180 + 12 * 2:180 + 12 * 3] = bytes(12)
open(p, 'wb').write(b)
EOF3
cp "$files/paste.rdf" "$work/paste-before.rdf"
# same_channels FILE: channels 20 to 22 of the file hold channels 2 to 4's
# bytes: record, info byte, alpha text, comment.
same_channels() {
  python3 - "$1" <<'EOF3'
import sys
b = open(sys.argv[1], 'rb').read()
def chan(i):
    return (b[1542 + 16 * i:1558 + 16 * i], b[3320 + i], b[5114 + 5 * i:5119 + 5 * i], b[5664 + 32 * i:5696 + 32 * i])
sys.exit(0 if all(chan(19 + k) == chan(1 + k) for k in range(3)) else 1)
EOF3
}
# saved_as WHAT EXPECTED: waits for the file to change after a save, then
# compares it with EXPECTED.
last=$work/paste-before.rdf
saved_as() {
  local _
  for _ in $(seq 100); do
    cmp -s "$files/paste.rdf" "$last" || break
    sleep 0.1
  done
  sleep 0.5
  if ! cmp "$files/paste.rdf" "$2" >&2; then
    fail "paste: after $1 the saved file is not the expected one: $("$native/quorlin-cli" diff "$2" "$files/paste.rdf" 2>&1)"
  fi
  last=$work/paste-last.rdf
  cp "$files/paste.rdf" "$last"
}
profile
open_channel_list paste.rdf
drive paste <<EOF2 >"$work/paste.lines" || true
timeout 20
window Memory Channels
listselrange 101 1 3
click 109
listsel 101 19
EOF2
# Paste from the keyboard, as the list's key.
keys "Memory Channels" ctrl+v || true
drive paste-review <<EOF2 >>"$work/paste.lines" || true
timeout 20
window Import Channels
listcount 101 3
listtext 101 0
click 1
gone Import Channels
window Memory Channels
listtext 101 19
listtext 101 21
click 106
gone Memory Channels
window $main*
command 6
EOF2
grep -q '^20	146\.940' "$work/paste.lines" || fail "paste: line 20 does not show channel 2's 146.940: $(cat "$work/paste.lines")"
grep -q '^22	446\.000	P' "$work/paste.lines" || fail "paste: line 22 does not show channel 4's 446.000, paged: $(cat "$work/paste.lines")"
for _ in $(seq 100); do
  cmp -s "$files/paste.rdf" "$last" || break
  sleep 0.1
done
sleep 0.5
same_channels "$files/paste.rdf" ||
  fail "paste: channels 20 to 22 are not channels 2 to 4 byte for byte: $("$native/quorlin-cli" list "$files/paste.rdf" 2>&1 | sed -n '2,4p;20,22p')"
cp "$files/paste.rdf" "$work/paste-expected.rdf"
last=$work/paste-last.rdf
cp "$files/paste.rdf" "$last"
drive undo <<EOF2 >/dev/null || true
window $main
command 150
command 6
EOF2
saved_as "Edit > Undo" "$work/paste-before.rdf"
drive redo <<EOF2 >/dev/null || true
window $main
command 151
command 6
EOF2
saved_as "Edit > Redo" "$work/paste-expected.rdf"
stop_app "$main"

# ------------------------------------------------------- 2b. settings form
echo "== the settings form: a change, Ctrl+Z, Ctrl+Y, each saved; the title's mark"
"$native/quorlin-cli" new "$files/form.rdf" >/dev/null
cp "$files/form.rdf" "$work/form-before.rdf"
# form_saved WHAT EXPECTED: File > Save, then the file must be EXPECTED.
step=0
form_saved() {
  step=$((step + 1))
  drive "form-save-$step" <<EOF2 >/dev/null || true
window $main*
command 6
window $main
EOF2
  sleep 0.5
  cmp -s "$files/form.rdf" "$2" || fail "form: after $1 the saved file is not the expected one"
}
# form_title WHAT TITLE: the main window's title must be TITLE.
form_title() {
  local got
  step=$((step + 1))
  got=$(drive "form-title-$step" <<EOF2 || true
window $main*
text 0
EOF2
)
  [ "$got" = "$2" ] || fail "form: after $1 the title is \"$got\", not \"$2\""
}
profile
start_app form.rdf
main="Quorlin - form.rdf"
drive form-change <<EOF2 >/dev/null || true
timeout 60
window $main
click 118
EOF2
form_title "a click of Keypad beep" "$main*"
drive form-save-click <<EOF2 >/dev/null || true
window $main*
command 6
window $main
EOF2
sleep 0.5
cp "$files/form.rdf" "$work/form-changed.rdf"
if cmp -s "$work/form-changed.rdf" "$work/form-before.rdf"; then fail "form: the click did not reach the saved file"; fi
keys "$main" ctrl+z || true
form_title "Ctrl+Z" "$main*"
form_saved "Ctrl+Z" "$work/form-before.rdf"
form_title "Ctrl+Z and Save" "$main"
keys "$main" ctrl+y || true
form_saved "Ctrl+Y" "$work/form-changed.rdf"
# The Comment: typed, and taken back by Ctrl+Z as one step.
drive form-focus <<EOF2 >/dev/null || true
window $main*
focus 107
EOF2
keys "$main" N e t || true
drive form-typed <<EOF2 >/dev/null || fail "form: the typed Comment is not shown"
window $main*
expect 107 Net
EOF2
keys "$main*" ctrl+z || true
left=$(drive form-typing-undone <<EOF2 || true
window $main*
text 107
EOF2
)
[ -z "$left" ] || fail "form: Ctrl+Z left the Comment \"$left\""
form_saved "the typing and Ctrl+Z" "$work/form-changed.rdf"
stop_app "$main"

# ---------------------------------------------------------------- 3. read
echo "== choose COM5, read the radio, save as"
"$native/quorlin-cli" new "$work/radio.rdf" >/dev/null
# A radio whose image differs from the factory's in many places.
for ((k = 1900; k < 3500; k += 9)); do
  printf "\\x$(printf %02x $(((k * 7) & 255)))" |
    dd of="$work/radio.rdf" bs=1 seek=$((1500 + k)) count=1 conv=notrunc status=none
done
# The radio starts sending 6 s after the port is opened (Setup Port's OK),
# time enough for the read dialog to be open.
start_sim --mode=send --image="$work/radio.rdf" --start-delay=6000
profile
rm -rf "$backups"
start_app
main="Quorlin - NONAME.RDF"
drive read <<EOF2 >"$work/read.lines" || true
timeout 60
window $main
timeout 30
command 107
window Setup Port
combosel 101 5
text 101
click 1
gone Setup Port
window $main
command 105
window Read FT-50
timeout 120
gone Read FT-50
window $main*
command 7
timeout 30
window Save Radio File
settext 1148 got.rdf
click 1
gone Save Radio File
window Quorlin - got.rdf
EOF2
stop_sim
# The port list says which ports are there: COM5 is there.
grep -qx 'COM5  (present)' "$work/read.lines" || fail "read: the port list does not say that COM5 is there: $(cat "$work/read.lines")"
grep -q '^Com=5' "$appdata/Quorlin/quorlin.ini" || fail "read: the port chosen is not in the profile: $(cat "$appdata/Quorlin/quorlin.ini")"
if [ ! -f "$files/got.rdf" ] || ! same_image "$files/got.rdf" "$work/radio.rdf"; then
  fail "read: got.rdf does not hold the radio's image"
fi
backup=$(ls "$backups"/*.rdf 2>/dev/null | head -n 1 || true)
if [ -z "$backup" ] || ! same_image "$backup" "$work/radio.rdf"; then
  fail "read: no backup holding the radio's image in $backups: $(ls "$backups" 2>&1)"
fi

# ---------------------------------------------------------------- 3b. replaced
# The radio's line went away with the radio above (its pseudo-terminal is
# gone); a new radio comes on another one under the same name, COM5.  The
# next read asks for the port, then works.
echo "== the port's device replaced: the next read asks for the port"
start_sim --mode=send --image="$work/radio.rdf" --start-delay=6000
drive reread <<EOF2 >/dev/null || true
timeout 30
window Quorlin - got.rdf
command 105
window Setup Port
combosel 101 5
click 1
gone Setup Port
window Read FT-50
timeout 120
gone Read FT-50
window Quorlin - NONAME.RDF*
command 7
timeout 30
window Save Radio File
settext 1148 again.rdf
click 1
gone Save Radio File
window Quorlin - again.rdf
EOF2
stop_sim
if [ ! -f "$files/again.rdf" ] || ! same_image "$files/again.rdf" "$work/radio.rdf"; then
  fail "read on the replaced device: again.rdf does not hold the radio's image"
fi
stop_app "Quorlin - again.rdf"

# ---------------------------------------------------------------- 3c. busy
# Five reads in a row on a busy machine: the program, the radio and eight
# loops that only compute share two processors, as on the smallest
# machines while a build runs on every core.  Every read must succeed.
echo "== five reads in a row while the processors are busy"
two=$(python3 -c 'import os,sys; c=sorted(os.sched_getaffinity(0)); print(",".join(map(str,c[:2])))')
busypids=()
for _ in 1 2 3 4 5 6 7 8; do
  timeout 90 taskset -c "$two" sh -c 'while :; do :; done' &
  busypids+=($!)
done
start_sim --mode=send --image="$work/radio.rdf" --pace --repeat --start-delay=4000
[ -n "$simpid" ] && taskset -apc "$two" "$simpid" >/dev/null
profile Com=5
pin=$two start_app
{
  echo "timeout 60"
  echo "window Quorlin - NONAME.RDF"
  for k in 1 2 3 4 5; do
    echo "command 105"
    if [ "$k" -gt 1 ]; then
      # Whether to save the last read: No.
      echo "window Quorlin"
      echo "click 7"
    fi
    echo "window Read FT-50"
    echo "timeout 60"
    echo "gone Read FT-50"
    echo "window Quorlin - NONAME.RDF*"
  done
  echo "command 7"
  echo "window Save Radio File"
  echo "settext 1148 busy.rdf"
  echo "click 1"
  echo "gone Save Radio File"
  echo "window Quorlin - busy.rdf"
} | drive busy >/dev/null || true
stop_sim
for p in "${busypids[@]}"; do kill "$p" 2>/dev/null || true; done
wait "${busypids[@]}" 2>/dev/null || true
sent=$(grep -c '^sent' "$work/sim.out" || true)
[ "$sent" -ge 5 ] || fail "busy: $sent of 5 reads went through: $(grep -v '^/dev' "$work/sim.out" | tr '\n' ' ')"
if [ ! -f "$files/busy.rdf" ] || ! same_image "$files/busy.rdf" "$work/radio.rdf"; then
  fail "busy: busy.rdf does not hold the radio's image"
fi
stop_app "Quorlin - busy.rdf"

# ---------------------------------------------------------------- 4. write
echo "== send the file to the radio"
start_sim --mode=load --save=radio-got.rdf
profile Com=5
start_app got.rdf
main="Quorlin - got.rdf"
drive write <<EOF2 >/dev/null || true
timeout 60
window $main
timeout 30
command 106
window Review Write
click 1
window Write FT-50
checked 102 0
click 1
timeout 120
window FT-50 Write Completed
click 1
gone FT-50 Write Completed
window $main
EOF2
stop_sim
if [ ! -f "$files/radio-got.rdf" ] || ! same_image "$files/radio-got.rdf" "$files/got.rdf"; then
  fail "write: the radio did not get the file's image"
fi
stop_app "$main"

# ---------------------------------------------------------------- 5. print
echo "== print the channel list to a PDF printer"
# The page's text, whatever the spacing and the page breaks (the line height
# is the printer font's own).
pdf_lines() { pdftotext -layout "$1" - | tr -d '\f' | tr -s ' ' | sed 's/ *$//' | grep -v '^$'; }
# Sends nothing to a real printer: the test printer must be the one Wine's
# print dialog starts with, the default or else the only one.
printer_is_ours() {
  local default count
  default=$(lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p')
  count=$(lpstat -p 2>/dev/null | grep -c '^printer ' || true)
  [ "$default" = QuorlinPDF ] || { [ -z "$default" ] && [ "$count" = 1 ]; }
}
if ! pdf_printer_start; then
  echo "SKIPPED: printing: $pdf_printer_error"
elif ! printer_is_ours; then
  echo "SKIPPED: printing: another printer is the default, and nothing is sent to it"
else
  "$native/quorlin-cli" new "$files/print.rdf" >/dev/null
  # The club list fills every channel and leaves its last rows out (status 3).
  status=0
  "$native/quorlin-cli" import --first=1 "$files/print.rdf" "$root/tests/cli/fixtures/club-list.csv" >/dev/null || status=$?
  [ "$status" = 0 ] || [ "$status" = 3 ] || fail "print: the club list did not import (status $status)"
  ls "$pdf_printer_dir" >"$work/pdf-before"
  profile
  start_app print.rdf
  main="Quorlin - print.rdf"
  drive print <<EOF2 >/dev/null || true
timeout 60
window $main
command 8
window Print
expect 1139 QuorlinPDF
click 1
gone Print
window $main
EOF2
  printed=""
  for _ in $(seq 600); do
    printed=$(ls "$pdf_printer_dir" | grep -vxF -f "$work/pdf-before" | grep '\.pdf$' | head -n 1 || true)
    # cups-pdf writes the file under its final name: wait until it reads as a whole PDF.
    if [ -n "$printed" ] && [ -s "$pdf_printer_dir/$printed" ] && pdfinfo "$pdf_printer_dir/$printed" >/dev/null 2>&1; then break; fi
    printed=""
    sleep 0.1
  done
  if [ -z "$printed" ]; then
    fail "print: no PDF came out of the printer QuorlinPDF"
  else
    mv "$pdf_printer_dir/$printed" "$work/printed.pdf"
    case $(pdfinfo "$work/printed.pdf" | sed -n 's/^Page size:.*(\(.*\))$/\1/p') in
      A4) paper=A4 ;;
      *) paper=Letter ;;
    esac
    "$native/quorlin-cli" print --page-size="$paper" --output="$work/expected.pdf" "$files/print.rdf" >/dev/null
    if ! diff <(pdf_lines "$work/expected.pdf") <(pdf_lines "$work/printed.pdf") >"$work/print.diff"; then
      fail "print: the printed channel list is not the command line's: $(head -n 6 "$work/print.diff")"
    fi
  fi
  stop_app "$main"
fi

# ---------------------------------------------------------------- 6. names
# shellcheck source=scripts/test-windows-gui-names.sh
. scripts/test-windows-gui-names.sh

if [ "$failures" -ne 0 ]; then
  echo "Windows desktop program under Wine: $failures failed." >&2
  exit 1
fi
echo "Windows desktop program under Wine passed."
