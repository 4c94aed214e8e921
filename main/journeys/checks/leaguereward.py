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


def account_named(state, username):
    found = [a for a in state.get("accounts", []) if a.get("username") == username]
    return found[0] if len(found) == 1 else None


def inventory(account, part):
    return (account or {}).get("inventory", {}).get(part, [])


def tickets(account):
    return sum(1 for c in inventory(account, "consumables") if c.get("baseId") == TICKET)


def claim_problems(before, after, out, username, waiting_id, screen):
    """A run that showed `screen` claimed `username`'s waiting reward `waiting_id` once, one fixture
    ticket more; a run that showed none changed nothing; neither changed the rest of the account."""
    found = []
    earlier, account = account_named(before, username), account_named(after, username)
    if account is None:
        return [f"no one account of {username} after the journey"]
    claims = [line for line in out.splitlines() if CLAIM in line]
    shown = f"screen {screen}\n" in out
    waiting = [r.get("id") for r in inventory(account, "rewards")]
    if shown:
        if len(claims) != 1:
            found.append(f"the claim screen was shown, and {len(claims)} claims were sent: {claims}")
        if waiting_id in waiting:
            found.append(f"the reward {waiting_id} still waits: {waiting}")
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


def problems(before, after, out):
    return claim_problems(before, after, out, CLAIMER, WAITING, "LeagueRewardClaim")
