# Sourced by the scripts that run the Windows desktop program under Wine on
# Xvfb (its end-to-end test, the package test, the start-up measurement and
# the screenshots):
#   wine_display_start WORK   a fresh Wine prefix in WORK/prefix, a private
#                             Xvfb display (DISPLAY), one wineserver for the
#                             whole run; returns 1 (with the reason in
#                             $wine_display_error) where Wine or Xvfb fails
#                             (with a window manager when WINE_DISPLAY_WM is
#                             set: without one Wine waits about two seconds
#                             on each window it shows for an activation that
#                             never comes)
#   wine_display_stop         ends the wineserver, window manager and display
#   winvar NAME               a Windows environment variable of the prefix
#   unixpath WINPATH          the Linux path of a Windows path
#   wine_wait_gone PID SECS   waits for a process to end; 1 if it did not
#   wine_link_cjk_font        Japanese glyphs for the dialog fonts of the
#                             prefix in WINEPREFIX, as a Japanese Windows has
#                             them (the links change the fonts' metrics, so
#                             only for the Japanese runs)
#   wine_unlink_cjk_font      takes them away again
# The caller makes WORK and traps EXIT to call wine_display_stop.

wine_display_xvfb=""
wine_display_wm=""
wine_display_error=""

wine_display_start() {
  local work=$1 n
  export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  if ! command -v wine >/dev/null 2>&1; then wine_display_error="Wine is not installed"; return 1; fi
  if ! command -v Xvfb >/dev/null 2>&1; then wine_display_error="Xvfb is not installed"; return 1; fi
  # The first free display number from 140 on (other runs may hold some).
  for n in $(seq 140 199); do
    { [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; } && continue
    Xvfb ":$n" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    wine_display_xvfb=$!
    sleep 0.5
    if kill -0 "$wine_display_xvfb" 2>/dev/null; then
      export DISPLAY=:$n
      break
    fi
    wine_display_xvfb=""
  done
  if [ -z "$wine_display_xvfb" ]; then wine_display_error="no X display could be started"; return 1; fi
  if [ -n "${WINE_DISPLAY_WM:-}" ] && command -v openbox >/dev/null 2>&1; then
    openbox >/dev/null 2>&1 &
    wine_display_wm=$!
  fi
  mkdir -p "$WINEPREFIX"
  wineserver -p >/dev/null 2>&1 || true
  if ! timeout 180 wine wineboot --init >"$work/wineboot.log" 2>&1; then
    cat "$work/wineboot.log" >&2
    wine_display_error="Wine does not start"
    return 1
  fi
}

# Japanese text: the dialog fonts fall back to Noto Sans CJK (Debian's
# fonts-noto-cjk) for the glyphs they lack, as Windows links its fonts to
# its Japanese ones.  Wine links only to fonts in the prefix's Fonts folder.
wine_link_cjk_font() {
  local cjk face
  cjk=$(fc-list 2>/dev/null | grep -o '^[^:]*NotoSansCJK-Regular.ttc' | head -n 1 || true)
  [ -n "$cjk" ] || return 0
  mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
  ln -sf "$cjk" "$WINEPREFIX/drive_c/windows/Fonts/NotoSansCJK-Regular.ttc"
  for face in Tahoma "MS Shell Dlg" "MS Shell Dlg 2" "Microsoft Sans Serif" "Segoe UI"; do
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' /v "$face" \
      /t REG_MULTI_SZ /d 'NotoSansCJK-Regular.ttc,Noto Sans CJK JP' /f >/dev/null 2>&1 || true
  done
  wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' /v "Courier New" \
    /t REG_MULTI_SZ /d 'NotoSansCJK-Regular.ttc,Noto Sans Mono CJK JP' /f >/dev/null 2>&1 || true
}

wine_unlink_cjk_font() {
  local face
  for face in Tahoma "MS Shell Dlg" "MS Shell Dlg 2" "Microsoft Sans Serif" "Segoe UI" "Courier New"; do
    wine reg delete 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' /v "$face" /f \
      >/dev/null 2>&1 || true
  done
  rm -f "$WINEPREFIX/drive_c/windows/Fonts/NotoSansCJK-Regular.ttc"
}

wine_display_stop() {
  wineserver -k >/dev/null 2>&1 || true
  if [ -n "$wine_display_wm" ]; then
    kill "$wine_display_wm" 2>/dev/null || true
    wait "$wine_display_wm" 2>/dev/null || true
    wine_display_wm=""
  fi
  if [ -n "$wine_display_xvfb" ]; then
    kill "$wine_display_xvfb" 2>/dev/null || true
    wait "$wine_display_xvfb" 2>/dev/null || true
    wine_display_xvfb=""
  fi
}

winvar() { wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
unixpath() { winepath -u "$1" 2>/dev/null; }

wine_wait_gone() {
  local pid=$1 k
  for ((k = 0; k < $2 * 10; k++)); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  return 1
}
