#!/usr/bin/env python3
"""A journey: vnt plays a script of its commands on a fresh data folder against the stand-in, then
the stand-in's kept state in that folder must hold the account the script created.

usage: run_journey.py VNT FOLDER SCRIPT USER FRANCHISE

The run must exit 0 and end nowhere else (no start-up failure, no alert, no script fault, no text
without a translation: the script runner's `show` fails on the missing-entry text or on the bare key
of a lookup that missed, and no line may hold the missing-entry text); the
kept state must hold exactly one account whose user is USER, whose franchise is FRANCHISE (owned by
that account) and in a league, with the league's join reward claimed.
"""
import json
import os
import shutil
import sys

# The run goes through the end-to-end cases' runner: output as it comes, a time-out that names
# where the run stood.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests"))
import vntrun  # noqa: E402

NEVER = ['without a way on', 'Start-up failed', 'alert: ', 'script line', "No translation found for '"]
JOIN_REWARD = 16


def main():
    vnt, folder, script, user, franchise = sys.argv[1:6]
    shutil.rmtree(folder, ignore_errors=True)
    done = vntrun.run([vnt, "--persistent-path", folder, "--script", script], where=f"the journey {script}", echo=True)
    out = done.out
    problems = [] if done.rc == 0 else [f"vnt: {done.problem()}"]
    problems += [f"the run shows {line!r}" for line in NEVER if line in out]
    try:
        state = json.load(open(os.path.join(folder, "standin", "standin-state.json")))
    except (OSError, ValueError) as failure:
        state = {"accounts": []}
        problems.append(f"no kept state: {failure}")
    accounts = [a for a in state["accounts"] if a.get("user", {}).get("name") == user]
    if len(accounts) != 1:
        problems.append(f"{len(accounts)} accounts with the user {user!r}, not one")
    for account in accounts:
        kept = account.get("franchise", {})
        if kept.get("name") != franchise or kept.get("userId") != account.get("id"):
            problems.append(f"the account's franchise is {kept}")
        if "leagueId" not in account:
            problems.append("the franchise is in no league")
        waiting = [r["rewardId"] for r in account.get("inventory", {}).get("rewards", [])]
        if JOIN_REWARD in waiting:
            problems.append(f"the league's join reward still waits: {waiting}")
    for problem in problems:
        print("journey: " + problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
