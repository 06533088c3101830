# bash completion for quorlin-cli: its commands, each command's options,
# the files each command takes (.rdf, .tpl, .csv, .pdf) and the serial
# devices for --port.

_quorlin_cli_files() {
  # Folders, and the files whose extension is one of the patterns ($1, a
  # bash extended glob such as "rdf|tpl"), in any letter case.
  local cur=$2 IFS=$'\n' f
  local -a found=()
  for f in $(compgen -d -- "$cur"); do found+=("$f/"); done
  local restore
  restore=$(shopt -p nocasematch extglob)
  shopt -s nocasematch extglob
  for f in $(compgen -f -- "$cur"); do
    [[ -d $f ]] && continue
    [[ $f == *.@($1) ]] && found+=("$f")
  done
  eval "$restore"
  COMPREPLY+=("${found[@]}")
  compopt -o nospace -o filenames 2>/dev/null || true
}

_quorlin_cli_ports() {
  local cur=$1 IFS=$'\n' d
  local -a ports=(auto)
  for d in /dev/ttyUSB* /dev/ttyACM* /dev/ttyS* /dev/serial/by-id/* /dev/pts/[0-9]*; do
    [ -e "$d" ] && ports+=("$d")
  done
  COMPREPLY+=($(compgen -W "${ports[*]}" -- "$cur"))
}

_quorlin_cli() {
  local cur=${COMP_WORDS[COMP_CWORD]}
  local commands="new list info diff export import merge print read write template"
  local command="" i
  for ((i = 1; i < COMP_CWORD; i++)); do
    case ${COMP_WORDS[i]} in
      -*) ;;
      *) command=${COMP_WORDS[i]}; break ;;
    esac
  done
  COMPREPLY=()

  # --opt=VALUE: bash splits at "=" (COMP_WORDBREAKS), so the option is the
  # word before an "=" word.
  local option=""
  if [[ $cur == = ]]; then
    option=${COMP_WORDS[COMP_CWORD - 1]}
    cur=""
  elif [[ ${COMP_WORDS[COMP_CWORD - 1]} == = ]]; then
    option=${COMP_WORDS[COMP_CWORD - 2]}
  elif [[ $cur == --*=* ]]; then
    option=${cur%%=*}
    cur=${cur#*=}
  fi
  case $option in
    --port) _quorlin_cli_ports "$cur"; return ;;
    --template) _quorlin_cli_files "tpl" "$cur"; return ;;
    --trace) _quorlin_cli_files "*" "$cur"; return ;;
    --output)
      case $command in
        print) _quorlin_cli_files "pdf" "$cur" ;;
        *) _quorlin_cli_files "rdf" "$cur" ;;
      esac
      return ;;
    --page-size) COMPREPLY=($(compgen -W "A4 Letter" -- "$cur")); return ;;
    --?*) return ;;
  esac

  if [ -z "$command" ]; then
    COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur"))
    return
  fi

  local options
  case $command in
    import) options="--replace --first= --dry-run --quiet --output=" ;;
    merge) options="--start= --overwrite --key= --ham-only --output=" ;;
    print) options="--output= --page-size=" ;;
    read | template) options="--port= --timeout= --trace= --no-backup" ;;
    write) options="--port= --template= --no-template --trace=" ;;
    *) options="" ;;
  esac
  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W "$options --help" -- "$cur"))
    if [[ ${COMPREPLY[0]-} == *= ]]; then compopt -o nospace 2>/dev/null || true; fi
    return
  fi

  # Which word after the command this is, options not counted.
  local n=0
  for ((i = i + 1; i < COMP_CWORD; i++)); do
    case ${COMP_WORDS[i]} in
      -* | =) ;;
      *) [[ ${COMP_WORDS[i - 1]} == = ]] || n=$((n + 1)) ;;
    esac
  done
  case $command in
    import | export)
      if [ $n -eq 0 ]; then
        _quorlin_cli_files "rdf" "$cur"
      else
        _quorlin_cli_files "csv" "$cur"
      fi ;;
    info | diff) _quorlin_cli_files "rdf|tpl" "$cur" ;;
    template) ;;
    *) _quorlin_cli_files "rdf" "$cur" ;;
  esac
}
complete -F _quorlin_cli quorlin-cli
