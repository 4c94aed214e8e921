"""The web shop's return (web-payment-return.vnt) only reads: each invoice's payment once, and the
ready player's account as it was, no change sent."""

READY_PLAYER = 1001
READS = ("server GET /api/v1.5/user/payment/inv-5521/platform/3 200", "server GET /api/v1.5/user/payment/inv-0000/platform/3 ")


def _account(state):
    found = [a for a in state.get("accounts", []) if a.get("id") == READY_PLAYER]
    return found[0] if len(found) == 1 else None


def problems(before, after, out):
    old, new = _account(before), _account(after)
    if old is None or new is None:
        return ["the ready player's account is not kept once before and after the journey"]
    lines = out.splitlines()
    found = [f"{sum(read in line for line in lines)} lines hold {read!r}, not one" for read in READS
             if sum(read in line for line in lines) != 1]
    for sent in ("server PUT ", "server POST ", "server DELETE "):
        changes = [line for line in lines if sent in line and "/token" not in line]
        if changes:
            found.append(f"the journey sent a change: {changes[0].strip()}")
    for part in ("economy", "inventory", "players", "user", "franchise"):
        if old.get(part) != new.get(part):
            found.append(f"the player's {part} changed")
    return found
