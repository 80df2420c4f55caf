# expect, for the tests of a command line (host_test.sh, run_test.sh), which
# source this file after setting what the command is:
#   command   an array: the program and its first arguments
#   name      how a failure names the command
# expect STATUS STREAM LINE ARGS...: the command with ARGS exits with STATUS
# and prints LINE among its lines on STREAM (out or err), and nothing on the
# other one but the lines that say what a long step is doing ("scripts/run:
# building ...", "install-deps: ...", "wine-run: making ..."); a failure is
# printed and counted in failures, which the test ends on.
failures=0
errfile=$(mktemp)
trap 'rm -f "$errfile"' EXIT

expect() {
  local status=$1 stream=$2 text=$3
  shift 3
  local out err rc wanted other
  out=$("${command[@]}" "$@" 2>"$errfile" </dev/null)
  rc=$?
  err=$(cat "$errfile")
  if [ "$stream" = out ]; then wanted=$out other=$err; else wanted=$err other=$out; fi
  other=$(grep -v -E '^(scripts/run: building |install-deps: |wine-run: making )' <<<"$other" || true)
  if [ "$rc" -ne "$status" ] || ! grep -qxF -- "$text" <<<"$wanted" || [ -n "$other" ]; then
    echo "FAIL: $name $*: status $rc (want $status), want on std$stream: $text"
    echo "stdout:"; echo "$out"; echo "stderr:"; echo "$err"
    failures=$((failures + 1))
  fi
}

# The last line of a test: how many failed, and its exit status.
expect_done() {
  echo "$failures failed"
  [ "$failures" -eq 0 ]
}
