"""The push journeys' side of the server and what the screens showed (push-*.vnt).

A sold player (push-opened-player-sold.vnt): one listing at the server, taken at once by the
stand-in's buyer, which credited the price less the 5 % fee once; then one push of the sold type,
announced once as opened (never as received), the market status screen the first screen put over
the main tab after it, on its third tab (the push's "initialtabindex" 2: the players to sell, the
sold card no longer among them), the own listings read from the server after the push and the
sale booked by the client once, with one toast of that amount.

The stand-in told once that rival-fay accepts the ready player's friend request; then one push of
the accepted-request type. Received: announced once as received (never as opened), its toast naming
the friend, the friend list shown before the push counting the data set's three friends without
her and, opened again after the push, read anew from the server (a friends read after the push)
counting one more with her row. Opened: announced once as opened (never as received) with no toast,
the friends screen the first screen put over the main tab after the push, its friend list read from the server
after the push and counting four with her row. The stand-in keeps friendships for the run only, so
the reads after the push are the server's side.
"""
import re

from shown import screens as json_screens, walk

ACCEPTED = "stand-in: rival-fay accepted 1 request"
FRIEND = "Fay Lindqvist"
RECEIVED = "notification received: RemoteMobileNotification: FriendRequestAccepted (Remote)"
OPENED = "notification opened: FriendRequestAccepted (Remote)"
TOAST = f"toast: {FRIEND} accepted your friend request / You are friends now."
FRIENDS_READ = re.compile(r"server GET /api/v1/users/\d+/friends 200")


def friend_lists(lines):
    """(index, count, row names) of each printed friend list, in order."""
    found, current = [], None
    for i, line in enumerate(lines):
        if line.startswith("screen "):
            current = None
            if line == "screen FriendTab":
                current = [i, None, []]
                found.append(current)
        elif current is not None and line.startswith("  "):
            count = re.match(r'\s*text Count "Friends (\d+)/\d+"', line)
            if count:
                current[1] = int(count.group(1))
            row = re.match(r'\s*cell Friend\(Clone\)\[\d+\] "(.*)"', line)
            if row:
                current[2].append(row.group(1))
        else:
            current = None
    return [(i, count, rows) for i, count, rows in found if count is not None]


def holding(lines, text):
    return [i for i, line in enumerate(lines) if text in line]


SOLD_OPENED = "notification opened: PlayerSold (Remote)"
SOLD_RECEIVED = "notification received: RemoteMobileNotification: PlayerSold (Remote)"
READY_FRANCHISE, COINS = 7001, 1
SOLD_PRICE = 2222
SOLD_NET = SOLD_PRICE - SOLD_PRICE * 5 // 100
SELL_TAB = 2


def coins(state):
    for account in state.get("accounts", []):
        if account.get("franchise", {}).get("id") == READY_FRANCHISE:
            for balance in account.get("economy", {}).get("balances", []):
                if balance.get("currencyId") == COINS:
                    return balance.get("amount")
    return None


def sold_problems(before, after, out):
    lines = out.splitlines()
    found = []
    listed = [i for i, line in enumerate(lines) if "server POST /api/v3/market/players 200" in line]
    pushes = [i for i, line in enumerate(lines) if line.startswith(("push received: ", "push opened: "))]
    if len(listed) != 1 or len(pushes) != 1 or listed[0] > pushes[0] or not lines[pushes[0]].startswith("push opened: "):
        return [f"{len(listed)} listings and {len(pushes)} pushes, not one listing and then one opened push"]
    push = pushes[0]
    if len(holding(lines, SOLD_OPENED)) != 1 or holding(lines, SOLD_RECEIVED):
        found.append(f"announced {len(holding(lines, SOLD_OPENED))} times as opened and {len(holding(lines, SOLD_RECEIVED))} as received")
    stacks = [line for line in lines[push:] if "screen stack: " in line]
    if not stacks or not stacks[0].endswith("screen stack: MainTab > MarketStatusTab"):
        found.append(f"the first screen stack after the push is {stacks[:1]}, not the market status over the main tab")
    if not any("server GET /api/v3/market/franchise/players 200" in line for line in lines[push:]):
        found.append("the own listings were not read from the server after the push")
    toasts = [line for line in lines if "players sold for" in line]
    if len(toasts) != 1 or f"for {SOLD_NET} coins" not in toasts[0] or lines.index(toasts[0]) < push:
        found.append(f"the sale was booked with {toasts}, not one toast of {SOLD_NET} coins after the push")
    credited = None if coins(before) is None or coins(after) is None else coins(after) - coins(before)
    if credited != SOLD_NET:
        found.append(f"the server's coins went from {coins(before)} to {coins(after)}, not up by {SOLD_NET} once")
    shown = json_screens("\n".join(lines[push:]), "MarketStatusTab")
    if not shown:
        return found + ["the market status screen was not shown after the push"]
    tabs = [e for e in walk(shown[-1]) if e.get("kind") == "tabs"]
    buttons = [e for e in tabs[0].get("elements", []) if e.get("kind") == "button"] if tabs else []
    chosen = [i for i, button in enumerate(buttons) if button.get("selected")]
    if chosen != [SELL_TAB]:
        found.append(f"the market status opened on tab {chosen}, not on tab {SELL_TAB} as the push names it")
    return found


def problems(before, after, out):
    if re.search(r'^push (opened|received): "m-sold-', out, re.M):
        return sold_problems(before, after, out)
    lines = out.splitlines()
    found = []
    told = holding(lines, ACCEPTED)
    pushes = [i for i, line in enumerate(lines) if line.startswith(("push received: ", "push opened: "))]
    if len(told) != 1 or len(pushes) != 1 or told[0] > pushes[0]:
        return [f"the stand-in was told {len(told)} times and {len(pushes)} pushes delivered, not once each, told first"]
    push = pushes[0]
    opened = lines[push].startswith("push opened: ")
    announced, other = (OPENED, RECEIVED) if opened else (RECEIVED, OPENED)
    if len(holding(lines, announced)) != 1 or holding(lines, other):
        found.append(f"announced {len(holding(lines, announced))} times as {'opened' if opened else 'received'} "
                     f"and {len(holding(lines, other))} times as the other")
    toasts = holding(lines, TOAST)
    if len(toasts) != (0 if opened else 1):
        found.append(f"{len(toasts)} toasts named the new friend")
    if not any(FRIENDS_READ.search(line) for line in lines[push:]):
        found.append("the friend list was not read from the server after the push")
    lists = friend_lists(lines)
    earlier = [entry for entry in lists if entry[0] < push]
    later = [entry for entry in lists if entry[0] > push]
    if not later or later[-1][1] != 4 or FRIEND not in later[-1][2]:
        found.append(f"the friend list after the push shows {later[-1][1:] if later else 'nothing'}, not four with {FRIEND}")
    if opened:
        stacks = [line for line in lines[push:] if "screen stack: " in line]
        if not stacks or not stacks[0].endswith("screen stack: MainTab > FriendTab"):
            found.append(f"the first screen stack after the push is {stacks[:1]}, not the friends screen over the main tab")
    else:
        if not earlier or earlier[-1][1] != 3 or FRIEND in earlier[-1][2]:
            found.append(f"the friend list before the push shows {earlier[-1][1:] if earlier else 'nothing'}, not the three friends")
    return found
