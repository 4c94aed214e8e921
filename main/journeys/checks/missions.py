"""The missions' journeys against the stand-in's kept state: a mission the screens showed as claimed
must have granted its rewards on the server's side, once; screens only browsed change nothing.
missions-claim.vnt claims the ready player's completed bonus-week mission 8831 (mission 311, coin
stack 5: 25000 coins); missions-challenges-browse.vnt only looks at the challenge overview;
missions-path-toast.vnt plays a quick game, whose toast leads to the Rookie path, where it claims
the path's first mission 8806 (mission 306, gem stack 6: 100 gems); missions-challenge-solve.vnt
completes the repeatable challenge 60 with three auto-filled cards (ticket stack 7: 500 tickets);
missions-challenge-pick.vnt completes it with three cards picked by taps in the player picker, the
very cards the server must take; missions-challenge-group.vnt completes the event trio's member
challenge 61 with one card picked by taps (coin stack 5: 25000 coins); missions-season-history.vnt
only reads the ready player's 2023 season history; missions-season-reset-reward-progress.vnt only
reads the ready player's current season-reset trackers."""

READY_PLAYER = 1001
COINS = 1
COIN_STACK = 25000
CLAIMED = "server PUT /api/v2/user/missions/8831/claim 200"
BROWSED = "screen stack: MainTab > ChallengeOverview"
GEMS = 2
GEM_STACK = 100
PATH = "screen stack: MainTab > UserMissionPath"
PATH_CLAIMED = "server PUT /api/v2/user/missions/8806/claim 200"
TICKETS = 3
TICKET_STACK = 500
SOLVED = "server POST /api/v2/user/challenges/60/complete 200"
SQUAD = 3
PICKED = "screen stack: MainTab > ChallengeOverview > ChallengeSolve > ChallengePlayerSelect"
# The collection's cards picked by taps: Finley Kincaid, Kendall Upshaw, Emerson Radley.
PICKED_CARDS = {1001055, 1001063, 1001056}
MEMBER_SOLVED = "server POST /api/v2/user/challenges/61/complete 200"
# Finley Kincaid, the one card the member challenge takes.
MEMBER_CARD = {1001055}
HISTORY = "screen stack: MainTab > SeasonHistory"
HISTORY_READ = "server GET /api/v1/user/seasontrackers/history/2023 200"
REWARD_PROGRESS = "screen stack: MainTab > SeasonResetTracker > SeasonResetTrackerRewardProgress"
TRACKERS_READ = "server GET /api/v1/user/seasontrackers 200"


def _account(state, problems, when):
    found = [a for a in state.get("accounts", []) if a.get("id") == READY_PLAYER]
    if len(found) != 1:
        problems.append(f"{len(found)} ready-player accounts {when}, not one")
        return None
    return found[0]


def _balance(account, currency):
    for balance in account.get("economy", {}).get("balances", []):
        if balance.get("currencyId") == currency:
            return balance.get("amount")
    return None


def problems(before, after, out):
    found = []
    old, new = _account(before, found, "before"), _account(after, found, "after")
    if not old or not new:
        return found
    cards = lambda account: {c.get("id") for c in account.get("players", {}).get("cards", [])}
    if MEMBER_SOLVED in out:
        if out.count(MEMBER_SOLVED) != 1:
            found.append(f"the member challenge was completed {out.count(MEMBER_SOLVED)} times at the server, not once")
        if "server POST /api/v2/user/challenges/60/" in out or "server PUT " in out:
            found.append("the group journey sent another change than the member's completion")
        was, now = _balance(old, COINS), _balance(new, COINS)
        if was is None or now != was + COIN_STACK:
            found.append(f"the coins went from {was} to {now}, not up by {COIN_STACK}")
        gone, came = cards(old) - cards(new), cards(new) - cards(old)
        if gone != MEMBER_CARD or came:
            found.append(f"the member challenge took the cards {sorted(gone)} and added {len(came)}, not took {sorted(MEMBER_CARD)}")
        return found
    if SOLVED in out:
        if out.count(SOLVED) != 1:
            found.append(f"the challenge was completed {out.count(SOLVED)} times at the server, not once")
        was, now = _balance(old, TICKETS), _balance(new, TICKETS)
        if was is None or now != was + TICKET_STACK:
            found.append(f"the tickets went from {was} to {now}, not up by {TICKET_STACK}")
        gone, came = cards(old) - cards(new), cards(new) - cards(old)
        if len(gone) != SQUAD or came:
            found.append(f"the challenge took {len(gone)} cards and added {len(came)}, not took {SQUAD}")
        if PICKED in out and gone != PICKED_CARDS:
            found.append(f"the challenge took the cards {sorted(gone)}, not the picked {sorted(PICKED_CARDS)}")
        return found
    if REWARD_PROGRESS in out:
        # Read by the tracker screen; the reward progress may take the same answer from the cache.
        if out.count(TRACKERS_READ) < 1:
            found.append("the reward progress did not read the trackers at the server")
        for sent in ("server PUT ", "server POST /api/v2/user/", "server DELETE "):
            if sent in out:
                found.append(f"the reward progress sent a change: {sent.strip()}")
        for part in ("economy", "inventory", "players"):
            if old.get(part) != new.get(part):
                found.append(f"the player's {part} changed")
        return found
    if HISTORY in out:
        if out.count(HISTORY_READ) < 1:
            found.append("the history screen did not read the 2023 history at the server")
        for sent in ("server PUT ", "server POST /api/v2/user/challenges", "server POST /api/v2/user/missions", "server DELETE "):
            if sent in out:
                found.append(f"the history sent a change: {sent.strip()}")
        for part in ("economy", "inventory", "players"):
            if old.get(part) != new.get(part):
                found.append(f"the player's {part} changed")
        return found
    if BROWSED in out:
        for sent in ("server PUT ", "server POST /api/v2/user/challenges", "server DELETE "):
            if sent in out:
                found.append(f"the browse sent a change: {sent.strip()}")
        for part in ("economy", "inventory", "players"):
            if old.get(part) != new.get(part):
                found.append(f"the player's {part} changed")
        return found
    if PATH in out:
        # The match the quick game played grants what it grants; the path's claim adds its gems.
        if out.count(PATH_CLAIMED) != 1:
            found.append(f"the path mission was claimed {out.count(PATH_CLAIMED)} times at the server, not once")
        was, now = _balance(old, GEMS), _balance(new, GEMS)
        if was is None or now != was + GEM_STACK:
            found.append(f"the gems went from {was} to {now}, not up by {GEM_STACK}")
        return found
    if CLAIMED not in out:
        return found + ["the mission was not claimed at the server"]
    was, now = _balance(old, COINS), _balance(new, COINS)
    if was is None or now != was + COIN_STACK:
        found.append(f"the coins went from {was} to {now}, not up by {COIN_STACK}")
    # Nothing else is granted (the inventory's id counter moves with every grant, coins too).
    owned = lambda account: {k: v for k, v in account.get("inventory", {}).items() if k != "nextId"}
    if owned(old) != owned(new) or old.get("players") != new.get("players"):
        found.append("the player's items or cards changed, though the mission grants only coins")
    return found
