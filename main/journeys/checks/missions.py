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
reads the ready player's current season-reset trackers; missions-path-buy-skip.vnt, as the data set's
path walker (150 coins), buys the Rookie path's skip (product 1482, 100 coins) once and meets the
not-enough toast with the 50 coins left."""

from kept import balance, ready_account
from shown import screens, walk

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
PATH_WALKER = "path-walker"
SKIP_PRICE = 100
SKIP = 18  # the mission skip's consumable
BUY = "server POST /api/v2/user/payment/buy "
APPLY = "server PUT /api/v2/user/consumables/"
NODE = "UserMissionPath/Trail/Content/Middle/NodeCell(Clone)"
BRANCH_START = "UserMissionPath/Trail/Content/Bottom/BottomNodeCell(Clone)/Buy"
NOT_PURCHASABLE = "toast: Unlock the mission before this one first"
# The missing amount in the coins' format, whose glyph the toast line prints as its tag.
NOT_ENOUGH = 'toast: Not enough / You need <sprite name="currency_coins">50 more.'


def _path_walker(state):
    found = [a for a in state.get("accounts", []) if a.get("username") == PATH_WALKER]
    return found[0] if len(found) == 1 else None


def _elements(shown):
    return {e.get("path"): e for e in walk(shown)}


def _path_buy_problems(old, new, out):
    found = []
    lines = out.splitlines()
    opened = [i for i, line in enumerate(lines) if PATH in line]
    if not opened:
        return ["the path never opened"]
    on_path = lines[opened[0]:]
    # The quick game before bought its ticket; on the path one purchase, the skip, applied once.
    bought = [line for line in on_path if BUY in line]
    if len(bought) != 1 or f"{BUY}200" not in bought[0]:
        found.append(f"the path sent {len(bought)} purchases ({bought}), not one that succeeded")
    applied = [line for line in on_path if APPLY in line]
    if len(applied) != 1 or "/apply 200" not in applied[0]:
        found.append(f"the path applied {len(applied)} consumables ({applied}), not the skip once")
    was, now = balance(old, COINS), balance(new, COINS)
    if was is None or now != was - SKIP_PRICE:
        found.append(f"the coins went from {was} to {now}, not down by {SKIP_PRICE} once")
    units = lambda account: [u for u in account.get("inventory", {}).get("consumables", []) if u.get("baseId") == SKIP]
    if units(new):
        found.append(f"an unused skip is kept: {units(new)}")
    shown = screens(out, "UserMissionPath")
    if len(shown) != 2:
        return found + [f"{len(shown)} path screens printed as json, not two"]
    first, last = _elements(shown[0]), _elements(shown[1])
    # Before: the running mission counted to 1 of 2, its skip at the next node at 100; the next
    # branch's first node offers a button that takes no purchase.
    if first.get(f"{NODE}[1]/Node/Mission/Progress", {}).get("text") != "1/2":
        found.append("the second mission did not show 1/2 before the skip")
    if first.get(f"{NODE}[2]/Buy", {}).get("label") != "100":
        found.append("the node after the running mission did not offer its skip at 100")
    if first.get(BRANCH_START, {}).get("interactable") is not False:
        found.append("the branch after a node not owned offered a live purchase")
    # After: the mission completed, waiting for its claim in the details; its skip gone.
    if last.get(f"{NODE}[1]/Node/Mission/Progress", {}).get("text") != "2/2":
        found.append("the skipped mission did not show 2/2")
    if last.get("UserMissionPath/Details/Node/Mission/Title", {}).get("text") != "Play two matches" or \
            "UserMissionPath/Details/Claim" not in last:
        found.append("the details did not offer the skipped mission's claim")
    if f"{NODE}[2]/Buy" in last:
        found.append("the skip was still offered after it was bought")
    if out.count(NOT_PURCHASABLE) != 1:
        found.append(f"the button that buys nothing told why {out.count(NOT_PURCHASABLE)} times, not once")
    if out.count(NOT_ENOUGH) != 1:
        found.append(f"the not-enough toast showed {out.count(NOT_ENOUGH)} times, not once")
    return found


def problems(before, after, out):
    found = []
    # Every data-set player is kept; the path walker's journey is the one it signed in to.
    if PATH_WALKER in after.get("accessTokens", {}).values():
        walker, old = _path_walker(after), _path_walker(before)
        if not walker:
            return ["the path walker's account was not kept"]
        return _path_buy_problems(old, walker, out) if old else ["the path walker's account was not kept before the run"]
    old, new = ready_account(before, found, "before"), ready_account(after, found, "after")
    if not old or not new:
        return found
    cards = lambda account: {c.get("id") for c in account.get("players", {}).get("cards", [])}
    if MEMBER_SOLVED in out:
        if out.count(MEMBER_SOLVED) != 1:
            found.append(f"the member challenge was completed {out.count(MEMBER_SOLVED)} times at the server, not once")
        if "server POST /api/v2/user/challenges/60/" in out or "server PUT " in out:
            found.append("the group journey sent another change than the member's completion")
        was, now = balance(old, COINS), balance(new, COINS)
        if was is None or now != was + COIN_STACK:
            found.append(f"the coins went from {was} to {now}, not up by {COIN_STACK}")
        gone, came = cards(old) - cards(new), cards(new) - cards(old)
        if gone != MEMBER_CARD or came:
            found.append(f"the member challenge took the cards {sorted(gone)} and added {len(came)}, not took {sorted(MEMBER_CARD)}")
        return found
    if SOLVED in out:
        if out.count(SOLVED) != 1:
            found.append(f"the challenge was completed {out.count(SOLVED)} times at the server, not once")
        was, now = balance(old, TICKETS), balance(new, TICKETS)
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
        was, now = balance(old, GEMS), balance(new, GEMS)
        if was is None or now != was + GEM_STACK:
            found.append(f"the gems went from {was} to {now}, not up by {GEM_STACK}")
        return found
    if CLAIMED not in out:
        return found + ["the mission was not claimed at the server"]
    was, now = balance(old, COINS), balance(new, COINS)
    if was is None or now != was + COIN_STACK:
        found.append(f"the coins went from {was} to {now}, not up by {COIN_STACK}")
    # Nothing else is granted (the inventory's id counter moves with every grant, coins too).
    owned = lambda account: {k: v for k, v in account.get("inventory", {}).items() if k != "nextId"}
    if owned(old) != owned(new) or old.get("players") != new.get("players"):
        found.append("the player's items or cards changed, though the mission grants only coins")
    return found
