#!/usr/bin/env bash
# The Windows package as a user meets it, under Wine: unzipped below a user
# folder named in Japanese with a space in its path, in a fresh Wine prefix,
# started with the windows platform plug-in on an X server of its own against
# the local Wassr service (its Linux build).
#   WindowsDesktopTest.sh <package zip> <wassrd> <folder for the screenshots>
# Checks: the window comes up and fills its list; the tray icon shows in
# Wine's tray; news brings a balloon; a second start ends and leaves one
# window; ファイル → 終了 writes Quorbel.ini and shortcut.ini beside the
# program. The screenshots are for a person to look at: the captions must be
# Japanese text, not boxes.
set -euo pipefail
zip=$1
wassrd=$2
shots=$3
[ -f "$zip" ] && [ -x "$wassrd" ] || { echo "no package or no wassrd: skipped"; exit 77; }
mkdir -p "$shots"

work=$(mktemp -d /tmp/quorbel-wine.XXXXXX)
export WINEPREFIX=$work/prefix WINEDEBUG=-all
# Only what the package holds: a DLL missing from it must not be found elsewhere.
unset WINEPATH
# Wine's own .NET and HTML engines are not needed: no prompt to install them.
export WINEDLLOVERRIDES="mscoree=;mshtml="
pids=()
cleanup() {
  wineserver -k 2>/dev/null || true
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*" >&2
  import -window root "$shots/failure.png" 2>/dev/null || true
  exit 1
}
# Waits up to $1 seconds for the command after it to succeed.
within() {
  local seconds=$1
  shift
  for _ in $(seq $((seconds * 4))); do
    "$@" && return 0
    sleep 0.25
  done
  return 1
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
within 10 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=:$(head -n 1 "$work/display")

echo "Making a Wine prefix (about a minute the first time)"
wineboot -i >/dev/null 2>&1
# A crash ends the program instead of waiting on Wine's dialog.
wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1

apps="$WINEPREFIX/drive_c/users/太郎/My Apps"
mkdir -p "$apps"
unzip -q "$zip" -d "$apps"
folder="$apps/Quorbel"
exe='C:\users\太郎\My Apps\Quorbel\Quorbel.exe'

"$wassrd" --port 0 --user demo --password demo --rate 2 >"$work/wassrd.out" &
pids+=($!)
within 10 test -s "$work/wassrd.out" || fail "wassrd did not start"
port=$(head -n 1 "$work/wassrd.out")
base="http://127.0.0.1:$port"
printf '[Account]\r\nUsername=demo\r\nPassword=demo\r\n[Server]\r\nApiURL=%s\r\nTwitterApiURL=%s\r\nWebURL=%s\r\nMakerURL=%s\r\nShortURLPrefix=%s/s/\r\n[Update]\r\nInterval=10\r\nEnableBalloon=1\r\nVisibleIcon=1\r\n[Windows]\r\nMinimizeOnClose=0\r\n' \
  "$base" "$base" "$base" "$base" "$base" >"$folder/Quorbel.ini"

served() { # the service has answered a timeline request
  local reply
  reply=$(exec 3<>"/dev/tcp/127.0.0.1/$port" &&
    printf 'GET /admin/served HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n' >&3 && cat <&3) || return 1
  [[ "$reply" == *"["[0-9]* ]]
}
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; }
main_windows() {
  local id
  for id in $(xwininfo -root -tree | awk '/"Quorbel Ver/ {print $1}'); do
    viewable "$id" && echo "$id"
  done
  return 0
}
# Wine draws a balloon as a window of its explorer beside the tray window.
balloon() {
  local id
  for id in $(xwininfo -root -tree | awk '/"explorer.exe"/ && !/Wine System Tray/ {print $1}'); do
    local width
    width=$(xwininfo -id "$id" | awk '/Width:/ {print $2}')
    viewable "$id" && [ "$width" -gt 50 ] && return 0
  done
  return 1
}

started=$(date +%s%N)
wine "$exe" >"$work/first.log" 2>&1 &
first=$!
pids+=($first)
has_main_window() { [ -n "$(main_windows)" ]; }
within 120 has_main_window || fail "no main window"
echo "The window appeared after $((($(date +%s%N) - started) / 1000000)) ms"
within 60 served || fail "the timeline was never fetched"
sleep 3 # the merge and the paint of the rows
window=$(main_windows | head -n 1)
import -window "$window" "$shots/window.png"

tray_shown() { viewable "$(xwininfo -root -tree | awk '/"Wine System Tray"/ {print $1}' | head -n 1)"; }
within 30 tray_shown || fail "no tray icon in Wine's tray"
within 60 balloon || fail "news gave no balloon"
import -window root "$shots/balloon.png"

timeout 60 wine "$exe" >"$work/second.log" 2>&1 || fail "the second start did not end as asked"
sleep 1
[ "$(main_windows | wc -l)" -eq 1 ] || fail "the second start left $(main_windows | wc -l) windows"
kill -0 "$first" 2>/dev/null || fail "the first copy ended"

# ファイル → 終了 from the keyboard: the menu's mnemonics F and X.
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+f
sleep 1
xdotool key x
for _ in $(seq 120); do
  kill -0 "$first" 2>/dev/null || break
  sleep 0.25
done
kill -0 "$first" 2>/dev/null && fail "ファイル → 終了 did not end the program"
grep -q '^Top=' "$folder/Quorbel.ini" || fail "Quorbel.ini was not written (no window position)"
[ -f "$folder/shortcut.ini" ] || fail "shortcut.ini was not written"
# New files start with a UTF-8 byte-order mark on Windows, for Notepad.
[ "$(head -c 3 "$folder/shortcut.ini" | od -An -tx1 | tr -d ' ')" = efbbbf ] ||
  fail "shortcut.ini has no byte-order mark"
echo "Screenshots: $shots/window.png $shots/balloon.png"
