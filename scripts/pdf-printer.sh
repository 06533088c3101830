# Sourced by the tests that print through a real print system (the Windows
# desktop program's File > Print under Wine, which prints to the system's
# CUPS printers):
#   pdf_printer_start   makes sure a CUPS printer "QuorlinPDF" exists that
#                       prints into PDF files (cups-pdf): installs CUPS and
#                       cups-pdf when missing, starts the CUPS scheduler when
#                       none runs, adds the printer; sets pdf_printer_dir to
#                       the folder the files appear in (cups-pdf's own,
#                       $HOME/PDF).  Returns 1 with the reason in
#                       $pdf_printer_error when it cannot.
#   pdf_printer_stop    ends the scheduler if pdf_printer_start started it
# The caller traps EXIT to call pdf_printer_stop.

pdf_printer_cupsd=""
pdf_printer_error=""
pdf_printer_dir="$HOME/PDF"

# (lpstat -r answers 0 either way: its words tell)
pdf_printer_running() { lpstat -r 2>/dev/null | grep -q 'is running'; }

pdf_printer_start() {
  local sudo=() ppd _
  [ "$(id -u)" -eq 0 ] || sudo=(sudo -n)
  if ! scripts/deps.sh print >&2; then
    pdf_printer_error="CUPS and cups-pdf could not be installed"
    return 1
  fi
  if ! pdf_printer_running; then
    "${sudo[@]}" /usr/sbin/cupsd -f >/dev/null 2>&1 &
    pdf_printer_cupsd=$!
    for _ in $(seq 100); do
      pdf_printer_running && break
      sleep 0.1
    done
    if ! pdf_printer_running; then
      pdf_printer_error="the CUPS scheduler did not start"
      return 1
    fi
  fi
  if ! lpstat -p QuorlinPDF >/dev/null 2>&1; then
    ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
    [ -f "$ppd" ] || ppd=$(ls /usr/share/ppd/cups-pdf/*.ppd 2>/dev/null | head -n 1)
    if [ -z "$ppd" ] || ! "${sudo[@]}" lpadmin -p QuorlinPDF -v cups-pdf:/ -E -P "$ppd" >/dev/null 2>&1; then
      pdf_printer_error="the printer QuorlinPDF could not be added (lpadmin needs root)"
      return 1
    fi
  fi
  mkdir -p "$pdf_printer_dir"
}

pdf_printer_stop() {
  if [ -n "$pdf_printer_cupsd" ]; then
    kill "$pdf_printer_cupsd" 2>/dev/null || true
    wait "$pdf_printer_cupsd" 2>/dev/null || true
    pdf_printer_cupsd=""
  fi
}
