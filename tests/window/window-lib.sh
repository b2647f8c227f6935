# What the real-window tests share. The sourcing script sets $log (the run's debug log)
# and $out (its output directory, holding err, the run's standard error).

fail() {
  echo "FAIL: $*" >&2
  echo "--- debug log" >&2; tail -n 60 "$log" >&2 || true
  echo "--- errors" >&2; cat "$out/err" >&2 || true
  exit 1
}

# Waits up to $2 tenths of a second for the log to hold $1 lines matching exactly $3.
wait_for_count() {
  local want=$1 tenths=$2 line=$3
  for _ in $(seq "$tenths"); do
    [ "$(grep -cx -- "$line" "$log" || true)" -ge "$want" ] && return 0
    sleep 0.1
  done
  return 1
}
