#!/usr/bin/env bash
# Makes the Debian package (scripts/package-deb.sh) and checks it as a user
# of a Debian system gets it: lintian finds no error in it, dpkg installs it,
# the installed programs run, their manual pages are found, a radio data
# file is known by its type and opens in Quorlin, and the package is removed
# again.  For CI and test machines: it installs into /usr and then removes
# the package "quorlin".  Run as root or with sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

deb=$(scripts/package-deb.sh | tail -n 1)
echo "Package: $deb ($(stat -c %s "$deb") bytes)"

echo "== lintian"
lintian_args=()
[ "$(id -u)" -ne 0 ] || lintian_args=(--allow-root)
# Every package made: the programs and their debug information.
for pkg in "$deb" "$(dirname "$deb")"/*.ddeb; do
  [ -e "$pkg" ] || continue
  echo "lintian $(basename "$pkg")"
  lintian "${lintian_args[@]}" --fail-on error "$pkg"
done

# dpkg, waiting while another installation holds its lock.
dpkg_locked() {
  local out rc
  for _ in $(seq 60); do
    rc=0
    out=$("${sudo[@]}" dpkg "$@" 2>&1) || rc=$?
    if [ "$rc" -eq 0 ] || ! grep -q "lock" <<<"$out"; then
      printf '%s\n' "$out"
      return "$rc"
    fi
    sleep 5
  done
  printf '%s\n' "$out" >&2
  return 1
}

work=$(mktemp -d)
installed=
cleanup() {
  [ -z "$installed" ] || dpkg_locked --remove quorlin >/dev/null || echo "FAILED: dpkg --remove quorlin" >&2
  rm -rf "$work"
}
trap cleanup EXIT

echo "== dpkg -i"
# Minimal images tell dpkg to leave out manual pages (path-exclude in
# /etc/dpkg/dpkg.cfg.d); the package's own are kept for the check.
dpkg_locked --path-include='/usr/share/man/man1/quorlin*' --path-include='/usr/share/man/man1/ft50sim*' \
  -i "$deb"
installed=1
dpkg -L quorlin | sort

failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

echo "== the installed programs"
if version=$(/usr/bin/quorlin-cli --version 2>&1); then
  echo "$version"
else
  # Until quorlin-cli knows --version, its help is the smoke test.
  echo "quorlin-cli --version is not known yet; quorlin-cli --help instead"
  /usr/bin/quorlin-cli --help >/dev/null || fail "quorlin-cli --help"
fi
/usr/bin/ft50sim --help >/dev/null || fail "ft50sim --help"
QT_QPA_PLATFORM=offscreen /usr/bin/quorlin --help >/dev/null || fail "quorlin --help"
for page in quorlin quorlin-cli ft50sim; do
  where=$(man -w "$page") || { fail "man -w $page"; continue; }
  echo "man -w $page: $where"
done
[ -f /usr/share/quorlin/quorlin.html ] || fail "no help file /usr/share/quorlin/quorlin.html"
for meta in /usr/share/metainfo/*.metainfo.xml; do
  [ -e "$meta" ] || { fail "no AppStream metainfo in /usr/share/metainfo"; break; }
  dpkg -S "$meta" 2>/dev/null | grep -q '^quorlin:' || continue
  appstreamcli validate --no-net "$meta" || fail "appstreamcli validate --no-net $meta"
done

echo "== file type"
/usr/bin/quorlin-cli new "$work/radio.rdf" >/dev/null
printf '<?xml version="1.0"?>\n<rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">\n</rdf:RDF>\n' \
  >"$work/meta.rdf"
type=$(xdg-mime query filetype "$work/radio.rdf")
echo "xdg-mime query filetype radio.rdf: $type"
[ "$type" = application/x-quorlin-radio-data ] || fail "radio.rdf is $type"
type=$(xdg-mime query filetype "$work/meta.rdf")
echo "xdg-mime query filetype meta.rdf (RDF/XML): $type"
[ "$type" = application/rdf+xml ] || fail "an RDF/XML document is $type"
app=$(xdg-mime query default application/x-quorlin-radio-data)
echo "xdg-mime query default application/x-quorlin-radio-data: $app"
[ "$app" = quorlin.desktop ] || fail "radio data files open with '$app'"

if [ "$failures" -ne 0 ]; then
  echo "Debian package: $failures checks failed." >&2
  exit 1
fi
echo "Debian package checked."
