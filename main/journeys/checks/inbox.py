"""The inbox journey against the stand-in's kept state and the inbox's second read.

inbox-read-claim-and-follow.vnt claims the gift message's product 1101 ("FixtureTicketBundle": its
first price, 500 coins, for two fixture tickets) and follows two other messages' calls-to-action. The
server must have taken the price once and granted the two tickets, nothing else; the read marks
live in the marketing service's device inbox, so the inbox opened again is the kept side: the first
read showed every message new, the second shows the claimed and the followed one read and the
other still new.
"""

from kept import balances, ready_account

COINS = 1
PRICE = 500
FIXTURE_TICKET = 11
TICKETS = 2
CLAIMED, FOLLOWED, UNTOUCHED = "A gift for you", "Community night", "The new season has started"
INVITATION = "Bring your friends"  # read after the second read: its call-to-action opens the league invite
ALREADY_CLAIMED = "toast: You have already claimed this reward."
CLAIM_SHOWN = "screen stack: MainTab > Inbox > EntityReferenceClaim"
CLAIM_CLOSED = "screen stack: MainTab > Inbox"


def claimed_toast_problems(out):
    """The quick second tap lands while the claim runs (nothing to say) or, on a fast machine, after it
    ended (the claimed toast, once); the deliberate tap after the claim screen closed says so once."""
    phase, toasts = 0, [0, 0, 0]
    for line in out.splitlines():
        if phase == 0 and line.endswith(CLAIM_SHOWN):
            phase = 1
        elif phase == 1 and line.endswith(CLAIM_CLOSED):
            phase = 2
        if line.endswith(ALREADY_CLAIMED):
            toasts[phase] += 1
    found = []
    if phase < 2:
        found.append("the claim screen was never shown and closed")
    if toasts[0]:
        found.append(f"the claimed toast showed {toasts[0]} times before the claim screen")
    if toasts[1] > 1:
        found.append(f"the claimed toast showed {toasts[1]} times under the claim screen, not at most once")
    if toasts[2] != 1:
        found.append(f"the claimed toast showed {toasts[2]} times after the claim screen closed, not once")
    return found


def inbox_reads(out):
    """Each printed inbox screen's rows, as {title: unread}, in the order shown."""
    reads, rows, row, in_screen = [], None, None, False
    for line in out.splitlines():
        if line.startswith("screen "):
            in_screen = line == "screen Inbox"
            if in_screen:
                rows = {}
                reads.append(rows)
            row = None
            continue
        if not in_screen or not line.startswith("  "):
            in_screen = in_screen and line.startswith("  ")
            continue
        text = line.strip()
        if text.startswith("cell Message(Clone)"):
            row = {"title": None, "unread": False}
            rows[id(row)] = row
        elif row is not None and text.startswith("text Title ") and row["title"] is None:
            row["title"] = text[len("text Title "):].strip('"')
        elif row is not None and text == "Unread":
            row["unread"] = True
        elif text.startswith("Message") or text.startswith("list Scroll"):
            row = None
    return [{r["title"]: r["unread"] for r in rows.values()} for rows in reads]


def problems(before, after, out):
    found = []
    old, new = ready_account(before, found, "before"), ready_account(after, found, "after")
    if not old or not new:
        return found
    was, now = balances(old), balances(new)
    if was.get(COINS) is None or now.get(COINS) != was[COINS] - PRICE:
        found.append(f"the coins went from {was.get(COINS)} to {now.get(COINS)}, not down by {PRICE}")
    if {c: a for c, a in now.items() if c != COINS} != {c: a for c, a in was.items() if c != COINS}:
        found.append(f"other balances changed: {was} to {now}")
    known = {c.get("id") for c in old.get("inventory", {}).get("consumables", [])}
    added = [c.get("baseId") for c in new.get("inventory", {}).get("consumables", []) if c.get("id") not in known]
    if added != [FIXTURE_TICKET] * TICKETS:
        found.append(f"the new consumables are {added}, not {TICKETS} of {FIXTURE_TICKET}")
    for part in ("packs", "collectibles", "activecollectibles", "rewards"):
        if old.get("inventory", {}).get(part) != new.get("inventory", {}).get(part):
            found.append(f"the player's {part} changed")
    if old.get("players") != new.get("players"):
        found.append("the player's players changed")

    found += claimed_toast_problems(out)
    reads = inbox_reads(out)
    if len(reads) < 2:
        return found + [f"the run showed the inbox {len(reads)} times, not a first and a second read"]
    first, second = reads[0], reads[-1]
    expected_first = {CLAIMED: True, FOLLOWED: True, UNTOUCHED: True, INVITATION: True}
    expected_second = {CLAIMED: False, FOLLOWED: False, UNTOUCHED: True, INVITATION: True}
    if first != expected_first:
        found.append(f"the first read showed {first}, not every message new")
    if second != expected_second:
        found.append(f"the second read showed {second}, not {expected_second}")
    return found
