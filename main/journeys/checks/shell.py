"""The shell's journeys against the stand-in's kept state. shell-navigation-bar.vnt and
shell-profile-and-settings.vnt only open and close screens: the ready player's account must be as it
was, and no change may have been sent. account-delete-from-settings.vnt deletes the account once, after one cancelled
ask: the ready player's account must be gone from the server, every other account kept.
shell-maintenance.vnt switches the stand-in into maintenance and out again: a call was refused
with 503 meanwhile, the server status overlay counted down from the retry's 3 s with its retry
button hidden, and after the retry the session read from the server again.
shell-token-suspension.vnt has the stand-in suspend the signed-in player: the one token refresh
after it was refused, the overlay's suspension panel showed, and the account is kept suspended at
the stand-in (without an end, for the ready player's id), nothing else of it changed.
shell-settings-language.vnt picks German: the preferences file must keep "de" as the chosen
language; every other journey leaves English (or nothing) there."""
import json
import os
import re
import sqlite3
import sys

READY_PLAYER = 1001
DELETED = "server DELETE /api/v1/user 200"
MAINTENANCE_ON, MAINTENANCE_OFF = "stand-in: maintenance on", "stand-in: maintenance off"
SUSPENSION_ON = "stand-in: suspension on"
REFUSED_REFRESH = "server POST /api/token 400"
RETRY_DELAY = 3
COUNTDOWN = re.compile(r'text RetryCountDown "Retry in (\d\d):(\d\d)"')
LOCALE_KEY = b"com.orvex.selectedlocale"


def _kept_locale():
    # The runner's arguments: VNT FOLDER SCRIPT ...
    folder, script = sys.argv[2], sys.argv[3]
    path = os.path.join(folder, "playerprefs.sqlite")
    if not os.path.exists(path):
        return script, None
    with sqlite3.connect(f"file:{path}?mode=ro", uri=True) as db:
        row = db.execute("SELECT value FROM prefs WHERE key = ?", (LOCALE_KEY,)).fetchone()
    if row is None:
        return script, None
    value = row[0]
    return script, value.decode("utf-8", "replace") if isinstance(value, bytes) else str(value)


def _locale_problems():
    script, kept = _kept_locale()
    wanted = ("de",) if os.path.basename(script) == "shell-settings-language.vnt" else (None, "en")
    return [] if kept in wanted else [f"the preferences file keeps the language {kept!r}, not {wanted[0]!r}"]


def _accounts(state, account_id):
    return [a for a in state.get("accounts", []) if a.get("id") == account_id]


def _others(state):
    return sorted(a.get("id") for a in state.get("accounts", []) if a.get("id") != READY_PLAYER)


def _maintenance_problems(out):
    lines = out.splitlines()
    on = next((i for i, line in enumerate(lines) if MAINTENANCE_ON in line), None)
    off = next((i for i, line in enumerate(lines) if MAINTENANCE_OFF in line), None)
    if on is None or off is None or off < on:
        return ["the stand-in was not switched into maintenance and out again"]
    during, after = lines[on:off], lines[off:]
    found = []
    if not any(" 503, " in line and "server " in line for line in during):
        found.append("no call was answered 503 during the maintenance")
    counts = [int(m.group(1)) * 60 + int(m.group(2)) for line in during for m in [COUNTDOWN.search(line)] if m]
    if not counts:
        found.append("the overlay showed no countdown to the retry")
    # The server clock is corrected by each answer's whole-second time stamp, so the countdown may
    # read one second more than the delay once an answer moved the offset back by a second.
    elif not all(1 <= count <= RETRY_DELAY + 1 for count in counts):
        found.append(f"the countdown showed {counts} seconds, not from the retry's {RETRY_DELAY} s (+1) down to 1")
    if any("RetryButton" in line for line in during):
        found.append("the retry button showed during the countdown")
    retry = next((i for i, line in enumerate(after) if "RetryButton" in line), None)
    if retry is None:
        found.append("the retry button never showed")
    elif not any(re.search(r"server GET \S+ 200", line) for line in after[retry:]):
        found.append("the session read nothing from the server after the retry")
    return found


def _suspension_problems(after, out):
    found = []
    after_on = out[out.find(SUSPENSION_ON):]
    # Reads in flight when the token lapses each meet the 401, so on a busy machine a second refresh
    # can go out before the first is refused: at least one, and each refused.
    if after_on.count(REFUSED_REFRESH) < 1:
        found.append("no token refresh was refused after the suspension")
    if out.count(REFUSED_REFRESH) != after_on.count(REFUSED_REFRESH):
        found.append("a token refresh was refused before the suspension")
    if "screen ServerStatus" not in after_on or 'text Title "Account suspended"' not in after_on:
        found.append("the server status overlay showed no suspension panel")
    kept = _accounts(after, READY_PLAYER)
    body = json.loads(kept[0].get("suspensionBody") or "{}") if len(kept) == 1 else {}
    if body.get("code") != "authentication-userissuspended" or body.get("endTimestamp") != 0 or \
            [c.get("userId") for c in body.get("claims", [])] != [READY_PLAYER]:
        found.append(f"the stand-in keeps the suspension {body}, not one without an end for the ready player")
    return found


def problems(before, after, out):
    if SUSPENSION_ON in out:
        return _suspension_problems(after, out) + _unchanged_problems(before, after, out)
    if MAINTENANCE_ON in out:
        return _maintenance_problems(out) + _unchanged_problems(before, after, out)
    return _unchanged_problems(before, after, out)


def _unchanged_problems(before, after, out):
    old, new = _accounts(before, READY_PLAYER), _accounts(after, READY_PLAYER)
    if len(old) != 1:
        return [f"{len(old)} ready-player accounts before the journey, not one"]
    if DELETED in out:
        found = [] if not new else ["the ready player's account is still kept after its deletion"]
        if _others(before) != _others(after):
            found.append("other accounts changed with the deletion")
        return found
    if len(new) != 1:
        return [f"{len(new)} ready-player accounts after the journey, not one"]
    old, new = old[0], new[0]
    found = _locale_problems()
    # A restarted session sends the user's preferences again.
    restarted = os.path.basename(sys.argv[3]) == "shell-settings-language.vnt"
    for sent in ("server PUT ", "server POST ", "server DELETE "):
        lines = [line for line in out.splitlines() if sent in line and "/token" not in line
                 and not (restarted and "PUT /api/v1/user/preferences/" in line)]
        if lines:
            found.append(f"the journey sent a change: {lines[0].strip()}")
    for part in ("economy", "inventory", "players", "user", "franchise"):
        if old.get(part) != new.get(part):
            found.append(f"the player's {part} changed")
    return found
