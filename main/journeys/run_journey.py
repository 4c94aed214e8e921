#!/usr/bin/env python3
"""A journey: vnt plays a script of its commands on a data folder against the stand-in, then what
the stand-in kept in that folder must agree with what the screens showed.

usage: run_journey.py VNT FOLDER SCRIPT [--seed | --keep] [--account USER FRANCHISE] [--tokens N]
                      [--lines N TEXT]... [--allow TEXT]... [--check NAME]... [--vnt-option OPTION]...

The folder starts empty; with --seed a first start comes first, played by taps
(first-start-week-replayed.vnt: the ready player signs in with Play Games), on preferences that
already mark the week's league replay seen (the mark the replay's overlay keeps per league and
played week, for the ready player's league of the stand-in's data), so the journey starts on stored
tokens in a week already replayed; with --keep the journey
takes the folder as the case's earlier runs left it.
A journey switches the stand-in's modes mid-run with the script command `server WORDS` (e.g.
`server maintenance on`, `server maintenance off`): vnt tells its stand-in over the stand-in's
loopback control route when the line is played and prints the answer ("stand-in: maintenance on").
`network off` / `network on` has the phone report the internet unreachable or reachable again.
`push received|opened ID DATA` has the phone's push service deliver a message (DATA a JSON object of
strings: `push opened m-1 {"MessageType":"5"}`; opened: as a tap on its notification, the app paused
and back); `server accept NAME` has that stand-in player accept the requests signed-in players sent it;
`server tier-levels-from N` numbers the stand-in's tier ladder from N (read at the next restart).
The journey's run must exit 0 and end nowhere else (no start-up failure, no alert, no script fault,
no text without a translation: the script runner's `show` fails on the missing-entry text or on the
bare key of a lookup that missed, and no line may hold the missing-entry text). Then:
  --account USER FRANCHISE  the kept state holds exactly one account whose user is USER, whose
                            franchise is FRANCHISE (owned by that account) and in a league, with
                            one active logo the account owns and the league's join reward
                            claimed;
  --tokens N                the stand-in issued exactly N access tokens during the journey (each
                            session check that signs in takes one: a restart shows here);
  --lines N TEXT            the journey's run printed exactly N lines holding TEXT;
  --allow TEXT              one of the texts the run must not show is expected here (an alert the
                            journey visits: "alert: ");
  --vnt-option OPTION       an option of vnt for the journey's run ("--name=value" for one
                            with a value), e.g. "--marketing-values=FILE";
  --check NAME              checks/NAME.py's problems(before, after, out) names what the server's
                            side does not agree with: before and after are the stand-in's kept
                            state ahead of the journey's run and after it, out its output; it
                            returns a list of problems (empty when all agree).
"""
import argparse
import copy
import importlib.util
import json
import os
import shutil
import sqlite3
import sys

# The run goes through the end-to-end cases' runner: output as it comes, a time-out that names
# where the run stood.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests"))
import vntrun  # noqa: E402

# The checks share their reading of the printed screens (checks/shown.py).
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "checks"))

NEVER = ['without a way on', 'Start-up failed', 'alert: ', 'script line', "No translation found for '"]
JOIN_REWARD = 16
LOGO = 4  # the collectible type of a franchise logo


LEAGUES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "standin", "server", "leagues.json")
INT_PREFERENCE = 1  # the preferences store's type of an integer
# The seed's first start by taps, on a folder whose week's replay is marked seen.
SEED_SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "first-start-week-replayed.vnt")


def mark_league_replay_seen(folder):
    """The client's preferences as a start that watched its league replay of the week left them:
    "{league}_{played week}_LeagueMatchExperienceOverlayDefinition" = 1 (the week whose matches are
    played is the league's week minus one), for every league of the data set, as a journey may sign
    in as any of its players."""
    with open(LEAGUES, encoding="utf-8") as f:
        keys = [f"{entry['id']}_{entry['week'] - 1}_LeagueMatchExperienceOverlayDefinition" for entry in json.load(f)["leagues"]]
    os.makedirs(folder, mode=0o700, exist_ok=True)
    path = os.path.join(folder, "playerprefs.sqlite")
    # The store is the user's alone, as the client makes it.
    os.close(os.open(path, os.O_RDWR | os.O_CREAT, 0o600))
    with sqlite3.connect(path) as db:
        db.execute("CREATE TABLE IF NOT EXISTS prefs ( key BLOB PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL)")
        for key in keys:
            db.execute("INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?, ?, ?)", (key.encode(), INT_PREFERENCE, 1))
    db.close()


def kept_state(folder, problems):
    try:
        with open(os.path.join(folder, "standin", "standin-state.json"), encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError) as failure:
        problems.append(f"no kept state: {failure}")
        return {"accounts": [], "accessTokens": {}}


def account_problems(state, user, franchise):
    problems = []
    accounts = [a for a in state.get("accounts", []) if a.get("user", {}).get("name") == user]
    if len(accounts) != 1:
        problems.append(f"{len(accounts)} accounts with the user {user!r}, not one")
    for account in accounts:
        kept = account.get("franchise", {})
        if kept.get("name") != franchise or kept.get("userId") != account.get("id"):
            problems.append(f"the account's franchise is {kept}")
        if "leagueId" not in account:
            problems.append("the franchise is in no league")
        inventory = account.get("inventory", {})
        owned = {c.get("id") for c in inventory.get("collectibles", [])}
        logos = [c for c in inventory.get("activecollectibles", []) if c.get("type") == LOGO]
        if len(logos) != 1 or logos[0].get("collectibleId") not in owned:
            problems.append(f"the account's active logos are {logos}, not one it owns")
        waiting = [r["rewardId"] for r in inventory.get("rewards", [])]
        if JOIN_REWARD in waiting:
            problems.append(f"the league's join reward still waits: {waiting}")
    return problems


def check(name, before, after, out):
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "checks", name + ".py")
    found = importlib.util.spec_from_file_location("journey_check_" + name, path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return [f"{name}: {problem}" for problem in module.problems(before, after, out)]


def vnt_options(given):
    # "--name=value" becomes two arguments, so that a value starting with "-" reaches vnt whole.
    return [part for option in given for part in option.split("=", 1)]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("vnt")
    parser.add_argument("folder")
    parser.add_argument("script")
    first = parser.add_mutually_exclusive_group()
    first.add_argument("--seed", action="store_true")
    first.add_argument("--keep", action="store_true")
    parser.add_argument("--account", nargs=2, metavar=("USER", "FRANCHISE"))
    parser.add_argument("--tokens", type=int)
    parser.add_argument("--lines", nargs=2, action="append", default=[], metavar=("N", "TEXT"))
    parser.add_argument("--allow", action="append", default=[])
    parser.add_argument("--check", action="append", default=[])
    # Options of vnt for the journey's run (not the seed start), e.g. "--marketing-values=FILE".
    parser.add_argument("--vnt-option", action="append", default=[])
    args = parser.parse_args()
    if not args.keep:
        shutil.rmtree(args.folder, ignore_errors=True)
    problems = []
    if args.seed:
        mark_league_replay_seen(args.folder)
        seed = vntrun.run([args.vnt, "--persistent-path", args.folder, "--script", SEED_SCRIPT],
                          where="the seed start", echo=True)
        if seed.rc != 0:
            print(f"journey: the seed start failed: {seed.problem()}")
            return 1
    before = kept_state(args.folder, []) if args.seed or args.keep else {"accounts": [], "accessTokens": {}}
    before = copy.deepcopy(before)
    tokens_before = len(before.get("accessTokens", {}))
    done = vntrun.run([args.vnt, "--persistent-path", args.folder, *vnt_options(args.vnt_option), "--script", args.script],
                      where=f"the journey {args.script}", echo=True)
    out = done.out
    if done.rc != 0:
        problems.append(f"vnt: {done.problem()}")
    problems += [f"the run shows {line!r}" for line in NEVER if line in out and line not in args.allow]
    for count, text in args.lines:
        shown = sum(text in line for line in out.splitlines())
        if shown != int(count):
            problems.append(f"{shown} lines hold {text!r}, not {count}")
    state = kept_state(args.folder, problems)
    if args.account:
        problems += account_problems(state, *args.account)
    if args.tokens is not None:
        issued = len(state.get("accessTokens", {})) - tokens_before
        if issued != args.tokens:
            problems.append(f"the stand-in issued {issued} access tokens in the journey, not {args.tokens}")
    for name in args.check:
        problems += check(name, before, state, out)
    for problem in problems:
        print("journey: " + problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
