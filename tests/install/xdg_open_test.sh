#!/usr/bin/env bash
# Double-clicking a primer list, as the desktop does it: with the MIME types and the desktop
# entry installed for a scratch user (XDG_DATA_HOME, XDG_CONFIG_HOME in a temporary folder)
# and Quillon made their default, `xdg-open LIST` on a virtual display must start Quillon with
# that list. Quillon shows it has the list by the lock file it keeps beside it; quit with
# Ctrl+Q, it must release the lock and remember the list among the recent ones in the
# scratch user's configuration folder; ended by SIGTERM, it must do the same.
#   xdg_open_test.sh QUILLON DESKTOP_FILE MIME_XML PRIMER_LIST
# Exits 77 (skipped) when a tool is missing.
set -euo pipefail

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

if [ "${1:-}" != "--inside" ]; then
  for tool in xvfb-run:xvfb xdg-open:xdg-utils xdg-mime:xdg-utils \
    update-mime-database:shared-mime-info update-desktop-database:desktop-file-utils \
    mimetype:libfile-mimeinfo-perl xdotool:xdotool; do
    if ! command -v "${tool%%:*}" >/dev/null; then
      echo "SKIP: ${tool%%:*} is not installed (package ${tool#*:})"
      exit 77
    fi
  done
  [ -x "$1" ] || fail "no program at $1"
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  # The generic way xdg-open finds types and programs, whatever desktop the caller runs.
  unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID BROWSER
  export HOME="$scratch/home" XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config"
  export XDG_DATA_DIRS=/usr/local/share:/usr/share
  export XDG_RUNTIME_DIR="$scratch/runtime"
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  status=0
  xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inside "$@" "$scratch" || status=$?
  exit "$status"
fi

shift
quillon=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
desktop_file=$2 mime_xml=$3 primer_list=$4 scratch=$5
id=$(basename "$desktop_file" .desktop)
type=application/x-quillon-primer-list

# The desktop's side: the types and the entry, installed for this user.
mkdir -p "$XDG_DATA_HOME/mime/packages" "$XDG_DATA_HOME/applications"
cp "$mime_xml" "$XDG_DATA_HOME/mime/packages/$id.xml"
update-mime-database "$XDG_DATA_HOME/mime"
cp "$desktop_file" "$XDG_DATA_HOME/applications/"
update-desktop-database "$XDG_DATA_HOME/applications"
xdg-mime default "$id.desktop" "$type"

# The entry runs "quillon" from the PATH: here a stand-in that notes the process id and
# becomes the program under test.
mkdir -p "$scratch/bin"
cat >"$scratch/bin/quillon" <<WRAPPER
#!/bin/sh
echo \$\$ >"$scratch/quillon.pid"
exec "$quillon" "\$@"
WRAPPER
chmod +x "$scratch/bin/quillon"
export PATH="$scratch/bin:$PATH"
# The real window system of the virtual display, not the test run's offscreen one.
export QT_QPA_PLATFORM=xcb

mkdir -p "$scratch/lists"
list="$scratch/lists/my primers.qpl"
cp "$primer_list" "$list"
lock="$scratch/lists/.my primers.qpl"
found=$(xdg-mime query filetype "$list")
[ "$found" = "$type" ] || fail "the desktop takes the list for '$found', not $type"
[ "$(xdg-mime query default "$type")" = "$id.desktop" ] || fail "Quillon is not the default"

xdg-open "$list" &
opener=$!
pid=""
for _ in $(seq 300); do
  [ -z "$pid" ] && [ -s "$scratch/quillon.pid" ] && pid=$(cat "$scratch/quillon.pid")
  [ -n "$pid" ] && [ -e "$lock" ] && break
  kill -0 "$opener" 2>/dev/null || break
  sleep 0.1
done
stop() {
  if [ -n "$pid" ]; then kill -TERM "$pid" 2>/dev/null || true; fi
  wait "$opener" 2>/dev/null || true
}
[ -n "$pid" ] || { stop; fail "xdg-open did not start quillon"; }
[ -e "$lock" ] || { stop; fail "quillon started but did not open '$list'"; }
echo "Quillon ($pid) opened the list"

# Quit as a user would, so that the preferences are written.
window=""
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { stop; fail "quillon shows no window"; }
xdotool windowfocus --sync "$window" key --clearmodifiers ctrl+q
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  stop
  fail "quillon did not quit on Ctrl+Q"
fi
wait "$opener" || fail "xdg-open failed"

# Quillon gone (HOW it ended): the list unlocked, and remembered among the recent lists.
expect_list_released_and_remembered() {
  [ ! -e "$lock" ] || fail "quillon left the list locked ($1)"
  preferences=$(ls "$XDG_CONFIG_HOME"/quillon/* 2>/dev/null | head -1)
  [ -n "$preferences" ] || fail "no preferences in $XDG_CONFIG_HOME/quillon ($1)"
  grep -q "my primers.qpl" "$preferences" || fail "the recent lists lack the list ($1)"
  echo "Ended by $1, the list remembered in $preferences"
}
expect_list_released_and_remembered "Ctrl+Q after xdg-open"

# Ended from outside instead (a logout, a kill): no question can be asked, but the list's lock
# is released and the recent lists are written all the same.
rm -f "$XDG_CONFIG_HOME"/quillon/*
"$quillon" "$list" &
pid=$!
for _ in $(seq 300); do
  [ -e "$lock" ] && break
  sleep 0.1
done
[ -e "$lock" ] || { kill -TERM "$pid" 2>/dev/null || true; fail "quillon did not open '$list'"; }
kill -TERM "$pid"
wait "$pid" || fail "quillon ended with status $? on SIGTERM"
expect_list_released_and_remembered SIGTERM
