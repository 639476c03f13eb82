# Sourced by the scripts that run the local Wassr service.
# start_wassrd BUILD OUTPUT [OPTION…] starts BUILD/wassrd with the options on a
# free loopback port, its output to the file OUTPUT, and sets $service (its
# process id) and $port; it fails when the service ends or names no port
# within ten seconds.
start_wassrd() {
  local build=$1 output=$2
  shift 2
  "$build/wassrd" --port 0 "$@" >"$output" &
  service=$!
  port=""
  for _ in $(seq 200); do
    # The service's first line of output is its port.
    port=$(head -n 1 "$output" 2>/dev/null || true)
    [ -n "$port" ] && return 0
    kill -0 "$service" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}
