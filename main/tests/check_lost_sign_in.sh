#!/usr/bin/env bash
# Stored tokens the server no longer knows. Usage: check_lost_sign_in.sh VNT WORK CONTENT ENVIRONMENTS
#   A first start signs in and stores the pair. A start on it whose connection is refused (CONTENT
#   with ENVIRONMENTS in place of its own: the active profile names a closed loopback port) ends with
#   the session check's failure (the retry), the store untouched. Then the stand-in loses its kept
#   state (the account is gone): the start prints one warning line naming the token store kept
#   aside, meets the sign-in choice as a first start does and reaches the main menu; the start
#   after it finds the new pair, with no warning and nothing more set aside.
# Every start goes through vntrun.py: its time-out (far above a start's normal time) ends a start
# that hangs and names where it stood.
set -u
here=$(cd "$(dirname "$0")" && pwd)
bounded() { local where=$1; shift; python3 "$here/vntrun.py" --where "$where" -- "$@"; }
# The ready player's first start by taps: the sign-in choice, last week's replay, the main menu; on
# a folder that watched the week's replay already, the sign-in choice and the main menu.
first_start="$here/../journeys/first-start.vnt"
sign_in_again="$here/../journeys/first-start-week-replayed.vnt"
vnt=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
refused="$work/refused-content"
cp -r "$3" "$refused"
cp "$4" "$refused/Environments.json"
dir="$work/data"
fail() { echo "FAIL: $*"; exit 1; }
aside() { find "$dir" -maxdepth 1 -name 'credentials.store.damaged-*' | wc -l; }
warnings() { echo "$1" | grep -c '^Warning: .*the token store is kept as .*credentials\.store\.damaged-'; }

out=$(bounded "the first start" "$vnt" --persistent-path "$dir" --script "$first_start" 2>&1) || { echo "$out"; fail "the first start failed"; }
echo "$out" | grep -qF 'server POST /api/v1/googleplaygames/token 200' || { echo "$out"; fail "the first start did not sign in"; }
stored=$(sha1sum <"$dir/credentials.store")

out=$(bounded "the refused start" "$vnt" --persistent-path "$dir" --content-path "$refused" 2>&1)
rc=$?
echo "$out"
[ $rc -eq 1 ] || fail "a refused connection on stored tokens exited $rc"
echo "$out" | grep -qF 'the session check ended without a way on' || fail "a refused connection did not end the session check"
[ "$(warnings "$out")" -eq 0 ] && [ "$(aside)" -eq 0 ] || fail "a refused connection set the token store aside"
[ "$(sha1sum <"$dir/credentials.store")" = "$stored" ] || fail "a refused connection changed the token store"

[ -f "$dir/standin/standin-state.json" ] || fail "no kept stand-in state to lose"
rm "$dir/standin/standin-state.json"
out=$(bounded "the start on a lost account" "$vnt" --persistent-path "$dir" --script "$sign_in_again" 2>&1)
rc=$?
echo "$out"
[ $rc -eq 0 ] || fail "the start on a lost account exited $rc"
[ "$(warnings "$out")" -eq 1 ] || fail "not one warning line naming the token store kept aside"
[ "$(aside)" -eq 1 ] || fail "the token store was not kept aside once"
for line in 'server POST /api/token 400' 'route: the sign-in choice' \
            'server POST /api/v1/googleplaygames/token 200' 'main menu started: '; do
  echo "$out" | grep -qF "$line" || fail "missing: $line"
done
if echo "$out" | grep -qF 'Start-up failed'; then fail "the start on a lost account failed"; fi

out=$(bounded "the next start" "$vnt" --persistent-path "$dir" 2>&1)
rc=$?
echo "$out"
[ $rc -eq 0 ] || fail "the next start exited $rc"
echo "$out" | grep -qF 'main menu started: ' || fail "the next start did not reach the main menu"
if echo "$out" | grep -qF 'sign-in choice'; then fail "the next start lost the new sign-in"; fi
[ "$(warnings "$out")" -eq 0 ] && [ "$(aside)" -eq 1 ] || fail "the next start set the token store aside again"
echo "ok"
