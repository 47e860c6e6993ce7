# A private X server for the scripts that drive a window (scripts/screenshot.sh,
# bench/run.sh). Source this file, then call
#
#   x_session_start [--window-manager]
#
# It starts Xvfb on a free display and, when asked, openbox, so that windows
# are activated and placed as on a desktop; exports DISPLAY and a private
# XDG_RUNTIME_DIR (mode 0700); and, when the script exits, stops what it
# started and the processes added to x_session_pids, and removes the scratch
# folder x_session_dir.

x_session_start() {
  x_session_dir=$(mktemp -d)
  x_session_pids=()
  trap x_session_stop EXIT
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$x_session_dir/display" 2>/dev/null &
  x_session_pids+=($!)
  # Xvfb writes its display number once it accepts clients.
  for _ in $(seq 100); do [ -s "$x_session_dir/display" ] && break; sleep 0.1; done
  [ -s "$x_session_dir/display" ] || { echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=":$(cat "$x_session_dir/display")"
  export XDG_RUNTIME_DIR="$x_session_dir/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  [ "${1:-}" = --window-manager ] || return 0
  openbox >/dev/null 2>&1 &
  x_session_pids+=($!)
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  echo "openbox did not start" >&2
  return 1
}

# Stops the processes last started first, so that the X server goes last.
x_session_stop() {
  local i
  for ((i = ${#x_session_pids[@]} - 1; i >= 0; i--)); do
    kill "${x_session_pids[i]}" 2>/dev/null || true
    wait "${x_session_pids[i]}" 2>/dev/null || true
  done
  rm -rf "$x_session_dir"
}
