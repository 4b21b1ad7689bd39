#!/usr/bin/env bash
# A PDF printer queue for the printer test, sourced by test.sh. When no CUPS
# scheduler runs (a fresh system without a service manager), one is started
# in the background; whatever is started here is stopped again by
# stop_test_printer. The test skips itself, saying why, when no queue exists.

MARVIK_TEST_QUEUE=MarvikTestPDF
MARVIK_STARTED_CUPSD=
MARVIK_ADDED_QUEUE=

start_test_printer() {
  local tool
  for tool in cupsd lpadmin lpstat; do
    command -v "$tool" >/dev/null || { echo "test printer: $tool is missing, the printer test will skip" >&2; return 0; }
  done
  if ! lpstat -r 2>/dev/null | grep -q 'is running'; then
    if [ "$(id -u)" -ne 0 ]; then
      echo "test printer: no CUPS scheduler and not root to start one, the printer test will skip" >&2
      return 0
    fi
    cupsd -f >/dev/null 2>&1 &
    MARVIK_STARTED_CUPSD=$!
    local tries=0
    until lpstat -r 2>/dev/null | grep -q 'is running'; do
      tries=$((tries + 1))
      if [ "$tries" -gt 50 ] || ! kill -0 "$MARVIK_STARTED_CUPSD" 2>/dev/null; then
        echo "test printer: the CUPS scheduler did not start, the printer test will skip" >&2
        stop_test_printer
        return 0
      fi
      sleep 0.2
    done
  fi
  if ! lpstat -p "$MARVIK_TEST_QUEUE" >/dev/null 2>&1; then
    if lpadmin -p "$MARVIK_TEST_QUEUE" -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null; then
      MARVIK_ADDED_QUEUE=1
    else
      echo "test printer: cannot add the queue $MARVIK_TEST_QUEUE, the printer test will skip" >&2
      return 0
    fi
  fi
  export MARVIK_TEST_PRINTER="$MARVIK_TEST_QUEUE"
  # cups-pdf writes into the folder its configuration names for the user who printed.
  local out
  out=$(sed -n 's/^Out[[:space:]]\+//p' /etc/cups/cups-pdf.conf 2>/dev/null | tail -n 1)
  out=${out:-'${HOME}/PDF'}
  out=${out//'${HOME}'/$HOME}
  out=${out//'${USER}'/$(id -un)}
  export MARVIK_TEST_PRINTER_OUT="$out"
}

stop_test_printer() {
  if [ -n "$MARVIK_ADDED_QUEUE" ]; then
    lpadmin -x "$MARVIK_TEST_QUEUE" 2>/dev/null || true
    MARVIK_ADDED_QUEUE=
  fi
  if [ -n "$MARVIK_STARTED_CUPSD" ]; then
    kill "$MARVIK_STARTED_CUPSD" 2>/dev/null || true
    wait "$MARVIK_STARTED_CUPSD" 2>/dev/null || true
    MARVIK_STARTED_CUPSD=
  fi
}
