"""The store's journeys against the stand-in's kept state: what the screens showed as bought, opened
and assigned must have happened on the server's side."""

READY_PLAYER = 1001
COINS = 1
BRONZE_PACK_PRICE = 1000  # product 293: coins for a StarterPack (content 77)
STARTER_PACK = 77
WALK_OUT_CARD = 3001  # the StarterPack's card in the data set
COLLECTION, UNASSIGNED = 2, 4


def _account(state, problems, when):
    found = [a for a in state.get("accounts", []) if a.get("id") == READY_PLAYER]
    if len(found) != 1:
        problems.append(f"{len(found)} ready-player accounts {when}, not one")
        return None
    return found[0]


def _coins(account):
    for balance in account.get("economy", {}).get("balances", []):
        if balance.get("currencyId") == COINS:
            return balance.get("amount")
    return None


def problems(before, after, out):
    found = []
    old, new = _account(before, found, "before"), _account(after, found, "after")
    if not old or not new:
        return found
    if _coins(old) is None or _coins(new) != _coins(old) - BRONZE_PACK_PRICE:
        found.append(f"the coins went from {_coins(old)} to {_coins(new)}, not down by {BRONZE_PACK_PRICE}")
    # The bought pack was opened: no new unopened StarterPack is left.
    packs = lambda account: [p.get("id") for p in account.get("inventory", {}).get("packs", []) if p.get("baseId") == STARTER_PACK]
    if len(packs(new)) != len(packs(old)):
        found.append(f"the unopened StarterPacks went from {packs(old)} to {packs(new)}")
    if "server PUT /api/v2/user/packs/" not in out:
        found.append("no pack was opened at the server")
    known = {c.get("id") for c in old.get("players", {}).get("cards", [])}
    cards = [c for c in new.get("players", {}).get("cards", []) if c.get("id") not in known]
    if [c.get("baseId") for c in cards] != [WALK_OUT_CARD]:
        found.append(f"the new cards are {cards}, not one {WALK_OUT_CARD}")
    # The assign screen sent it to the collection; a card left where the open put it was never assigned.
    if any(c.get("location") != COLLECTION for c in cards):
        found.append(f"the new card's location is {[c.get('location') for c in cards]}, not the collection ({COLLECTION})")
    return found
