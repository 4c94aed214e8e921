#!/usr/bin/env python3
"""First starts of an account without a user end in the main menu, on every road.

Every start that meets a screen for the player plays it by taps (a script of journeys/ or testdata/).

platform: a folder signed in as the stand-in's ready player deletes its account; the next start
  meets the sign-in choice, picks Google Play Games, whose identity no account holds any more
  (404), registers a device account and links the identity, finds no user (404) and goes to account
  creation (not to the retry alert), creates user and franchise, passes the roster reveal and the
  league-join step (a random league, its join reward claimed), restarts, completes the session and
  reaches the main menu, exit 0. The stand-in's record holds the new account with that user,
  franchise and league, linked to the identity; a later start plays on without the sign-in choice.

no-user: an account without a user reaches account creation whichever road it came by, and goes on
  to the main menu from there:
  - a linked platform account left at account creation: the next start's session check, on the
    stored tokens, finds no user and goes to account creation; the same account gets user and
    franchise (no second account is made);
  - a guest account left at account creation: the same on the guest's stored tokens;
  - the guest road from a folder whose platform account was deleted (journeys/guest-road.vnt).

usage: check_first_start_roads.py VNT FOLDER platform|no-user
"""
import json
import os
import shutil
import sys

import vntrun

GPG_IDENTITY = "ready-player-gpg"


HERE = os.path.dirname(os.path.abspath(__file__))
# The account deleted by taps through the settings screen.
DELETE_JOURNEY = os.path.join(HERE, "..", "journeys", "account-delete-from-settings.vnt")
# The roads' screens by taps: account creation on (as "Rookie" with "Rookie Rams"), after the
# sign-in choice's Play Games or on its own (stored tokens); left at account creation after either
# choice; the guest road as "Ada" with "Ada Aces".
PLATFORM_CREATION = ["--script", os.path.join(HERE, "..", "testdata", "first-start-platform-account-creation.vnt")]
CREATION = ["--script", os.path.join(HERE, "..", "testdata", "first-start-account-creation.vnt")]
PLATFORM_LEAVE = ["--script", os.path.join(HERE, "..", "testdata", "first-start-platform-leave-at-account-creation.vnt")]
GUEST_LEAVE = ["--script", os.path.join(HERE, "..", "testdata", "first-start-guest-leave-at-account-creation.vnt")]
GUEST_ROAD = ["--script", os.path.join(HERE, "..", "journeys", "guest-road.vnt")]

def run(vnt, folder, *options, where):
    done = vntrun.run([vnt, "--persistent-path", folder, *options], where=where)
    return done, done.out


def record(folder):
    return json.load(open(os.path.join(folder, "standin", "standin-state.json")))


def account_named(state, username):
    return next((a for a in state["accounts"] if a["username"] == username), None)


def linked_account(state):
    """The username the Play Games identity is linked to, or None."""
    return next((l["username"] for l in state["links"] if l["externalUserId"] == GPG_IDENTITY), None)


class Check:
    def __init__(self, name):
        self.name = name
        self.problems = []
        self.outputs = []

    def run(self, vnt, folder, *options, rc=0):
        # After a run that had to be ended, the road's later runs would only wait as long again.
        if any("no end after" in problem for problem in self.problems):
            return ""
        done, out = run(vnt, folder, *options, where=f"{self.name}: vnt {' '.join(options)}")
        self.outputs.append(f"--- vnt {' '.join(options)} (exit {done.rc})\n{out}")
        if done.timed_out:
            self.problems.append(done.problem())
        elif done.rc != rc:
            self.problems.append(f"vnt {' '.join(options)}: exit {done.rc}, not {rc}")
        return out

    def in_order(self, out, lines, what):
        at = 0
        for line in lines:
            found = out.find(line, at)
            if found < 0:
                self.problems.append(f"{what}: missing, or out of order: {line!r}")
                return
            at = found + len(line)

    def absent(self, out, lines, what):
        for line in lines:
            if line in out:
                self.problems.append(f"{what}: unexpected {line!r}")
        # A road that ends in the main menu is a happy start: no line at error level but the fixture
        # tile's failure look, which a new franchise's league (not started yet) has no match for.
        errors = [line for line in out.splitlines()
                  if line.startswith(("Error: ", "Exception: ")) and line != "Error: [General] - Failed to load data for: Fixture!"]
        if errors:
            self.problems.append(f"{what}: lines at error level: {errors}")

    def expect(self, condition, text):
        if not condition:
            self.problems.append(text)

    def report(self):
        print(f"{self.name}: {'ok' if not self.problems else '; '.join(self.problems)}")
        if self.problems:
            print("\n".join(self.outputs))
        return not self.problems


# What every start that ends in the main menu prints after account creation, and never prints.
AFTER_CREATION = ['server POST /api/v1/user 200', 'server POST /api/v1/user/franchise 200',
                  'route: the roster reveal', 'server GET /api/v1/user 200', 'route: the league-join step',
                  'server POST /api/v1/leagues/join 200', 'server POST /api/v2/user/rewards/claim 200',
                  'scene "Session" active', 'server GET /api/v1/user 200', 'session check: ', 'scene "LoadScreen" active',
                  'scene "Main" active', 'main menu started: ']
NEVER = ['without a way on', 'Start-up failed', 'alert: ']


def created(check, folder, username, user, franchise):
    """The stand-in's account `username` holds `user`, its franchise `franchise` and a league."""
    state = record(folder)
    account = account_named(state, username)
    check.expect(account is not None, f"no account {username} in the record")
    if not account:
        return
    check.expect(account.get("user", {}).get("name") == user, f"the account's user is {account.get('user')}")
    check.expect(account.get("franchise", {}).get("name") == franchise and
                 account.get("franchise", {}).get("userId") == account["id"], f"the account's franchise is {account.get('franchise')}")
    check.expect("leagueId" in account, "the franchise is in no league")
    waiting = [r["rewardId"] for r in account.get("inventory", {}).get("rewards", [])]
    check.expect(16 not in waiting, f"the league's join reward still waits: {waiting}")


def slug(name):
    return "".join(c if c.isalnum() else "-" for c in name)


def deleted_platform_account(vnt, work, name):
    """A folder whose ready-player account was deleted (its tokens gone, the identity unlinked)."""
    folder = os.path.join(work, slug(name))
    check = Check(name)
    check.run(vnt, folder, *vntrun.FIRST_START)
    out = check.run(vnt, folder, "--script", DELETE_JOURNEY)
    check.in_order(out, ['server DELETE /api/v1/user 200', 'scene "Deleted" active'], "the deletion")
    check.expect(linked_account(record(folder)) is None, "the identity is still linked after the deletion")
    return folder, check


def platform(vnt, work):
    folder, check = deleted_platform_account(vnt, work, "platform")
    out = check.run(vnt, folder, *PLATFORM_CREATION)
    check.in_order(out, ['route: the sign-in choice', 'server POST /api/v1/googleplaygames/token 404', 'server POST /api/register 200',
                         'server POST /api/v1/externalconnections/googleplaygames 200', 'server GET /api/v1/user 404',
                         'route: account creation'] + AFTER_CREATION, "the start after the deletion")
    check.absent(out, NEVER, "the start after the deletion")
    check.expect(out.count('scene "Session" active') == 2, "not one restart of the session")
    username = linked_account(record(folder))
    check.expect(username is not None, "the identity is linked to no account")
    created(check, folder, username, "Rookie", "Rookie Rams")
    out = check.run(vnt, folder)
    check.in_order(out, ['server GET /api/v1/user 200', 'session check: ', 'main menu started: '], "the start after")
    check.absent(out, NEVER + ['sign-in choice', 'route: account creation'], "the start after")
    return check.report()


def no_user(vnt, work):
    results = []

    folder, check = deleted_platform_account(vnt, work, "linked platform account, stored tokens")
    out = check.run(vnt, folder, *PLATFORM_LEAVE)
    check.in_order(out, ['route: the sign-in choice', 'server POST /api/v1/externalconnections/googleplaygames 200',
                         'server GET /api/v1/user 404', 'route: account creation'], "the first start")
    check.absent(out, NEVER + ['route: the roster reveal'], "the first start")
    username = linked_account(record(folder))
    accounts = len(record(folder)["accounts"])
    check.expect(username and "user" not in account_named(record(folder), username), "the linked account has a user already")
    out = check.run(vnt, folder, *CREATION)
    check.in_order(out, ['server POST /api/token 200', 'server GET /api/v1/user 404', 'route: account creation']
                   + AFTER_CREATION, "the stored-token start")
    check.absent(out, NEVER + ['sign-in choice'], "the stored-token start")
    check.expect(len(record(folder)["accounts"]) == accounts, "another account was made")
    if username:
        created(check, folder, username, "Rookie", "Rookie Rams")
    results.append(check.report())

    check = Check("guest account, stored tokens")
    folder = os.path.join(work, slug(check.name))
    out = check.run(vnt, folder, *GUEST_LEAVE)
    check.in_order(out, ['route: the sign-in choice', 'server POST /api/register 200', 'route: account creation'],
                   "the first start")
    check.absent(out, NEVER + ['route: the roster reveal', 'googleplaygames'], "the first start")
    guests = [a["username"] for a in record(folder)["accounts"] if a["username"].startswith("device-")]
    check.expect(len(guests) == 1 and "user" not in account_named(record(folder), guests[0]), f"guest accounts: {guests}")
    out = check.run(vnt, folder, *CREATION)
    check.in_order(out, ['server POST /api/token 200', 'server GET /api/v1/user 404', 'route: account creation']
                   + AFTER_CREATION, "the stored-token start")
    check.absent(out, NEVER + ['sign-in choice'], "the stored-token start")
    if len(guests) == 1:
        created(check, folder, guests[0], "Rookie", "Rookie Rams")
    results.append(check.report())

    folder, check = deleted_platform_account(vnt, work, "guest road after a platform deletion")
    out = check.run(vnt, folder, *GUEST_ROAD)
    check.in_order(out, ['route: the sign-in choice', 'server POST /api/register 200', 'route: account creation']
                   + AFTER_CREATION, "the guest start")
    check.absent(out, NEVER, "the guest start")
    guest = next((a["username"] for a in record(folder)["accounts"] if a.get("user", {}).get("name") == "Ada"), None)
    check.expect(guest is not None, "no account with the guest's user")
    if guest:
        created(check, folder, guest, "Ada", "Ada Aces")
    results.append(check.report())
    return all(results)


def main():
    vnt, work, part = sys.argv[1:4]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    ok = {"platform": platform, "no-user": no_user}[part](vnt, work)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
