#!/usr/bin/env bash
# One client per data folder, and the folder private. Usage: check_data_folder.sh VNT WORK CASE
#   one-client: six starts at once on a fresh folder each reach the main menu or refuse in one line
#     (exit non-zero); at least one reaches it, and the next start finds the stored tokens. A start
#     while the folder's lock is held refuses without touching the folder.
#   private: after a first start, a start on a folder left wider (755/644) and an account deletion,
#     the folder and every folder in it are 0700 and every file 0600.
# Every start goes through vntrun.py: its time-out (far above a start's normal time) ends a start
# that hangs and names where it stood.
set -u
here=$(cd "$(dirname "$0")" && pwd)
vnt=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
dir="$work/data"
fail() { echo "FAIL: $*"; exit 1; }
# bounded WHERE COMMAND ARGS...: the command through vntrun.py.
bounded() { local where=$1; shift; python3 "$here/vntrun.py" --where "$where" -- "$@"; }
# A start on a fresh folder plays the ready player's first start by taps.
first_start="$here/../journeys/first-start.vnt"

case $3 in
one-client)
  for i in 1 2 3 4 5 6; do
    bounded "concurrent start $i" "$vnt" --persistent-path "$dir" --script "$first_start" >"$work/out$i" 2>&1 &
    echo $! >"$work/pid$i"
  done
  reached=0
  for i in 1 2 3 4 5 6; do
    wait "$(cat "$work/pid$i")"
    rc=$?
    if [ $rc -eq 0 ]; then
      grep -qF 'main menu started: ' "$work/out$i" || { cat "$work/out$i"; fail "start $i exited 0 before the main menu"; }
      reached=$((reached + 1))
    else
      [ "$(wc -l <"$work/out$i")" -eq 1 ] || { cat "$work/out$i"; fail "start $i failed with more than one line (exit $rc)"; }
      grep -qF "vnt: the data folder $dir is in use by another vnt" "$work/out$i" || { cat "$work/out$i"; fail "start $i: not the in-use line"; }
    fi
  done
  echo "$reached of 6 concurrent starts reached the main menu"
  [ $reached -ge 1 ] || fail "no start reached the main menu"
  out=$(bounded "the next start" "$vnt" --persistent-path "$dir" 2>&1) || { echo "$out"; fail "the next start failed"; }
  if echo "$out" | grep -qF 'sign-in choice'; then echo "$out"; fail "the stored tokens were lost"; fi

  # The lock held by another holder: refused at once, the folder's files untouched.
  before=$(cd "$dir" && find . -type f ! -name vnt.lock -exec sha1sum {} + | sort)
  out=$(bounded "a start on the locked folder" flock "$dir/vnt.lock" "$vnt" --persistent-path "$dir" 2>&1)
  rc=$?
  echo "$out"
  [ $rc -ne 0 ] || fail "a start on a locked folder ran"
  [ "$(echo "$out" | wc -l)" -eq 1 ] || fail "not one line"
  echo "$out" | grep -qF "is in use by another vnt" || fail "not the in-use line"
  after=$(cd "$dir" && find . -type f ! -name vnt.lock -exec sha1sum {} + | sort)
  [ "$before" = "$after" ] || fail "the refused start changed the folder"
  ;;
private)
  check() {
    [ "$(stat -c %a "$dir")" = 700 ] || fail "$1: the folder is $(stat -c %a "$dir")"
    wide=$(find "$dir" \( -type f ! -perm 600 \) -o \( -type d ! -perm 700 \))
    [ -z "$wide" ] || { find "$dir" -printf '%m %p\n'; fail "$1: wider than the user's: $wide"; }
    [ -n "$(find "$dir" -type f -name playerprefs.sqlite)" ] || fail "$1: no preferences"
    [ -n "$(find "$dir" -type f -name credentials.store)" ] || fail "$1: no credentials"
  }
  out=$(umask 022 && bounded "the first start" "$vnt" --persistent-path "$dir" --script "$first_start" 2>&1) || { echo "$out"; fail "the first start failed"; }
  check "after the first start"
  chmod -R go+rX "$dir"
  [ "$(stat -c %a "$dir/playerprefs.sqlite")" = 644 ] || fail "the widening did not take"
  out=$(umask 022 && bounded "the start on a wide folder" "$vnt" --persistent-path "$dir" 2>&1) || { echo "$out"; fail "the start on a wide folder failed"; }
  check "after a start on a folder left wider"
  # The deletion by taps, as a player makes it: settings, "Delete account", confirmed.
  delete="$(dirname "$0")/../journeys/account-delete-from-settings.vnt"
  out=$(umask 022 && bounded "the account deletion" "$vnt" --persistent-path "$dir" --script "$delete" 2>&1) || { echo "$out"; fail "the account deletion failed"; }
  echo "$out" | grep -qF 'server DELETE /api/v1/user 200' || { echo "$out"; fail "the account deletion sent no deletion"; }
  check "after the account deletion"
  ;;
*)
  fail "unknown case $3"
  ;;
esac
echo ok
