#!/usr/bin/env bash
# Runs the spooler tests against a print server of their own: a private
# cupsd with its configuration, spool and logs in a fresh folder under the
# build folder, listening on a Unix socket there, and a cups-pdf queue that
# writes its PDF files into that folder. Nothing is shared with another run
# of the same test (folder, socket and queue names are made per run), and
# the cupsd is stopped however the tests end.
# Usage: spooler_print_test.sh BUILD_DIR SPOOLER_TESTS_BINARY
# Exit status 77 (skipped) with the reason when the server cannot start.
set -uo pipefail
build_dir=$1
tests=$2
skip() { echo "SKIPPED: $*"; exit 77; }

cupsd=/usr/sbin/cupsd
backend=/usr/lib/cups/backend/cups-pdf
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -x "$cupsd" ] || skip "no cupsd (Debian package cups)"
[ -x "$backend" ] || skip "no cups-pdf backend (Debian package printer-driver-cups-pdf)"
[ -r "$ppd" ] || skip "no cups-pdf printer description at $ppd"
command -v lpadmin >/dev/null || skip "no lpadmin (Debian package cups-client)"
# cupsd runs a backend that only root may run (cups-pdf) as root alone.
[ "$(id -u)" -eq 0 ] || skip "cups-pdf runs only under a cupsd started as root"

# True when every folder on the way to $1 may be passed through by others:
# cups-pdf writes its output as an unprivileged user.
others_can_reach() {
  local dir=$1
  while [ "$dir" != / ]; do
    [ -n "$(find "$dir" -maxdepth 0 -perm -o+x)" ] || return 1
    dir=$(dirname "$dir")
  done
}

run_dir=$(mktemp -d "$build_dir/spooler.XXXXXX") || skip "cannot make a folder under $build_dir"
# A Unix socket path holds at most 107 bytes; a build inside a private folder
# (a clone made with mktemp -d) cannot be written by the spooler's user.
if [ ${#run_dir} -gt 90 ] || ! others_can_reach "$(dirname "$run_dir")"; then
  rmdir "$run_dir"
  run_dir=$(mktemp -d "${TMPDIR:-/tmp}/corvane-spooler.XXXXXX") || skip "cannot make a folder"
fi
# The queue's name comes from the folder's: unique to this run.
queue=corvane_$(basename "$run_dir" | sed 's/.*\.//')
# cups-pdf reads the configuration of a queue from /etc/cups only.
pdf_conf=/etc/cups/cups-pdf-$queue.conf
cupsd_pid=

cleanup() {
  local status=$?
  if [ -n "$cupsd_pid" ] && kill -0 "$cupsd_pid" 2>/dev/null; then
    kill -TERM "$cupsd_pid" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$cupsd_pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$cupsd_pid" 2>/dev/null
  fi
  [ -n "$cupsd_pid" ] && wait "$cupsd_pid" 2>/dev/null
  rm -f "$pdf_conf"
  if [ "$status" -ne 0 ] && [ "$status" -ne 77 ] && [ -f "$run_dir/log/error_log" ]; then
    echo "--- last lines of the print server's log"
    grep -E '^[EW] ' "$run_dir/log/error_log" | tail -20
  fi
  rm -rf "$run_dir"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

chmod 755 "$run_dir"
mkdir -p "$run_dir"/{spool,cache,state,tmp,log,out,pdf-spool,job-tmp}
cat >"$run_dir/cupsd.conf" <<CONF
Listen $run_dir/cups.sock
LogLevel info
Browsing Off
DefaultShared No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
cat >"$run_dir/cups-files.conf" <<CONF
ServerRoot $run_dir
RequestRoot $run_dir/spool
CacheDir $run_dir/cache
StateDir $run_dir/state
ErrorLog $run_dir/log/error_log
AccessLog $run_dir/log/access_log
PageLog $run_dir/log/page_log
Sandboxing Relaxed
CONF
cat >"$pdf_conf" <<CONF
Out $run_dir/out
AnonDirName $run_dir/out
Spool $run_dir/pdf-spool
GSTmp $run_dir/tmp
Log $run_dir/log
Label 1
CONF

"$cupsd" -f -c "$run_dir/cupsd.conf" -s "$run_dir/cups-files.conf" \
  </dev/null >"$run_dir/log/cupsd.out" 2>&1 &
cupsd_pid=$!
export CUPS_SERVER=$run_dir/cups.sock
for _ in $(seq 100); do
  lpstat -r >/dev/null 2>&1 && break
  kill -0 "$cupsd_pid" 2>/dev/null || break
  sleep 0.1
done
lpstat -r >/dev/null 2>&1 ||
  skip "the private cupsd did not start: $(tail -3 "$run_dir/log/cupsd.out" "$run_dir/log/error_log" 2>/dev/null | tr '\n' ' ')"
# The job reaches cups-pdf as PostScript; made by pdftocairo its text
# stays readable in the PDF that comes back.
lpadmin -p "$queue" -v "cups-pdf:/$queue" -P "$ppd" -E \
  -o pdftops-renderer-default=pdftocairo >/dev/null 2>&1 ||
  skip "the private cupsd did not take the queue $queue"

export CORVANE_TEST_QUEUE=$queue
export CORVANE_TEST_QUEUE_OUTPUT=$run_dir/out
export CORVANE_TEST_CUPSD_SOCKET=$run_dir/cups.sock
export CORVANE_TEST_CUPSD_PID=$cupsd_pid
export TMPDIR=$run_dir/job-tmp
export QT_QPA_PLATFORM=offscreen
# The print server is stopped by the last test, so it runs on its own.
"$tests" --gtest_filter='-*StoppedPrintServer*' || exit 1
"$tests" --gtest_filter='*StoppedPrintServer*' || exit 1
