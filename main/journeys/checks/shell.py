"""The shell's journeys against the stand-in's kept state. shell-navigation-bar.vnt and
shell-profile-and-settings.vnt only open and close screens: the ready player's account must be as it
was, and no change may have been sent. account-delete-from-settings.vnt deletes the account once, after one cancelled
ask: the ready player's account must be gone from the server, every other account kept.
shell-settings-language.vnt picks German: the preferences file must keep "de" as the chosen
language; every other journey leaves English (or nothing) there."""
import os
import sqlite3
import sys

READY_PLAYER = 1001
DELETED = "server DELETE /api/v1/user 200"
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


def problems(before, after, out):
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
