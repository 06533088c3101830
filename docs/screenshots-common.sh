# Sourced by the screenshot scripts (docs/screenshots*.sh): sets here (the
# docs folder, where the pictures go), build and bin from the script's first
# argument (default build/), makes a work folder with a profile, starts the
# window manager, and gives window and shot.  The script starts the program
# itself ($app) and everything is stopped when it ends.
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build}"
bin="$build/bin"
work="$(mktemp -d)"
trap 'kill ${app:-} ${wm:-} 2>/dev/null || true; rm -rf "$work"' EXIT

# QUORLIN_SHOT_LANGUAGE=de (or ja, fr, ...) takes the pictures in that
# language, into docs/LANG/: the profile's Language entry chooses it, and the
# scripts find windows and menus by their translated titles and mnemonics.
lang="${QUORLIN_SHOT_LANGUAGE:-}"
if [ -n "$lang" ]; then
  mkdir -p "$here/$lang"
  here="$here/$lang"
fi
T() {  # the translation of an English text in the pictures' language
  python3 "$(dirname "$0")/../po/translate.py" "$build/share/locale" "$lang" "$1"
}
mnemonic() {  # the letter after "&" in the translation of $1, lower case
  local t
  t=$(T "$1")
  t=${t#*&}
  printf '%s' "${t:0:1}" | tr '[:upper:]' '[:lower:]'
}
menu() {  # chooses menu $1, item $2 (English texts with their "&") from the keyboard
  xdotool key "alt+$(mnemonic "$1")" "$(mnemonic "$2")"
}

# A profile that knows a template and the machine's delay calibration, so
# the program starts without the first-run hint.
cat > "$work/quorlin.ini" <<INI
[Quorlin]
TemplateFile=$work/radio.tpl
Calibrate=100000
DataDir=$work
Language=${lang:-en}
INI

openbox >/dev/null 2>&1 & wm=$!
sleep 1

# window looks window_tries times, window_pause seconds apart (10 s in all
# unless the script sets them before sourcing this).
window_tries=${window_tries:-50}
window_pause=${window_pause:-0.2}
window() {  # waits for a window whose title is $1 and prints its id
  for _ in $(seq "$window_tries"); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) && [ -n "$id" ] && { echo "$id"; return; }
    sleep "$window_pause"
  done
  echo "no window '$1'" >&2; exit 1
}
shot() {  # window id, file: the window with its frame
  sleep 0.5
  import -frame -window "$1" "$here/$2"
}
