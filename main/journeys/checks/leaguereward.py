"""Checks of the league reward claim journeys (journeys/league-reward-claim*.vnt): a run that showed
the claim screen claimed the league claimer's waiting league reward once, which the stand-in granted
(one fixture ticket more), and nothing else of the account changed; a run that showed none changed
nothing."""

CLAIMER = "league-claimer"
WAITING = 730  # the claimer's waiting reward of the league's ranks in the data set
TICKET = 11  # the fixture ticket reward 50 grants
CLAIM = "server POST /api/v2/user/rewards/claim"
# What a claim may not change of the account besides its rewards and consumables.
KEPT = ("user", "franchise", "economy", "players", "leagueId")


def claimer(state):
    found = [a for a in state.get("accounts", []) if a.get("username") == CLAIMER]
    return found[0] if len(found) == 1 else None


def inventory(account, part):
    return (account or {}).get("inventory", {}).get(part, [])


def tickets(account):
    return sum(1 for c in inventory(account, "consumables") if c.get("baseId") == TICKET)


def problems(before, after, out):
    found = []
    earlier, account = claimer(before), claimer(after)
    if account is None:
        return [f"no one account of {CLAIMER} after the journey"]
    claims = [line for line in out.splitlines() if CLAIM in line]
    shown = "screen LeagueRewardClaim\n" in out
    waiting = [r.get("id") for r in inventory(account, "rewards")]
    if shown:
        if len(claims) != 1:
            found.append(f"the claim screen was shown, and {len(claims)} claims were sent: {claims}")
        if WAITING in waiting:
            found.append(f"the league reward {WAITING} still waits: {waiting}")
        if earlier is not None and tickets(account) != tickets(earlier) + 1:
            found.append(f"the fixture tickets went {tickets(earlier)} -> {tickets(account)}, not one more")
    elif claims:
        found.append(f"no claim screen showed, yet the run claimed: {claims}")
    elif earlier is not None and inventory(earlier, "rewards") != inventory(account, "rewards"):
        found.append("no claim screen showed, yet the waiting rewards changed")
    if earlier is not None:
        for key in KEPT:
            if earlier.get(key) != account.get(key):
                found.append(f"the account's {key} changed: {earlier.get(key)} -> {account.get(key)}")
    return found
