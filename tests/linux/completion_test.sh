#!/usr/bin/env bash
# The bash completion of quorlin-cli: what it offers for a table of command
# lines, in a folder of one file of each kind, and that its commands are
# those of 'quorlin-cli --help'.
#   completion_test.sh COMPLETION_SCRIPT QUORLIN_CLI
set -uo pipefail
export LC_ALL=C
script=$(realpath "$1") cli=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
touch radio.rdf UPPER.RDF radio.tpl club.csv list.pdf notes.txt
mkdir sub
# shellcheck source=/dev/null
source "$script" || exit 1

failures=0
# offers LINE WANT: completing LINE (the cursor at its end, a trailing blank
# starts a new word) offers exactly WANT (sorted, blank-separated).
offers() {
  local line=$1 want=$2 got
  COMP_LINE=$line
  COMP_POINT=${#line}
  # The words as bash splits them, with "=" a word of its own.
  local -a words
  read -r -a words <<<"${line//=/ = }"
  [[ $line == *" " ]] && words+=("")
  COMP_WORDS=("${words[@]}")
  COMP_CWORD=$((${#words[@]} - 1))
  COMPREPLY=()
  _quorlin_cli
  got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/^ *//; s/ *$//')
  if [ "$got" != "$want" ]; then
    echo "FAILED: '$line' offers '$got', not '$want'"
    failures=$((failures + 1))
  fi
}

offers "quorlin-cli i" "import info"
offers "quorlin-cli --h" "--help"
offers "quorlin-cli list " "UPPER.RDF radio.rdf sub/"
offers "quorlin-cli info " "UPPER.RDF radio.rdf radio.tpl sub/"
offers "quorlin-cli import radio.rdf " "club.csv sub/"
offers "quorlin-cli import --replace " "UPPER.RDF radio.rdf sub/"
offers "quorlin-cli export radio.rdf " "club.csv sub/"
offers "quorlin-cli merge --ham-only radio.rdf r" "radio.rdf"
offers "quorlin-cli merge --ov" "--overwrite"
offers "quorlin-cli write --no-" "--no-template"
offers "quorlin-cli write --template=" "radio.tpl sub/"
offers "quorlin-cli write --template=r" "radio.tpl"
offers "quorlin-cli print --output=" "list.pdf sub/"
offers "quorlin-cli print --page-size=" "A4 Letter"
offers "quorlin-cli read --port=au" "auto"
offers "quorlin-cli read --port=/dev/null" ""
offers "quorlin-cli template " ""

# Every command of the help text is offered, and nothing else.
help=$("$cli" --help | sed -n 's/^  quorlin-cli \([a-z]*\).*/\1/p' | sort -u | tr '\n' ' ' | sed 's/ *$//')
offers "quorlin-cli " "--help --version $help"

if [ "$failures" -ne 0 ]; then
  echo "$failures completion cases failed."
  exit 1
fi
echo "Completion offers what each command takes."
