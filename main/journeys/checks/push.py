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

The league's pushes, a friend online or in the league queue, a friendly duel played, the quick
game's reset and a friend the server added (the other push journeys, one table of their kinds by
the word of their message ids): each push announced once as it came (a received one as it is
delivered, an opened one when the app is back in the main menu); a received one with its toast and
no screen opened before it; an opened one without a toast, the first screen over the main tab the
one its type leads to (none for the reset), showing what it must (the own franchise's standings
row; the friends screen on its friend list tab with the named friend; the played duels on the own
duels, the push naming no tab, and their challenges tab with the duel the friend played);
the server reads a type's refresh needs after it (the user rewards for the reset, the friend lists
for the added friend, the duels for the duel list); the added friend's list counting three before
and four with her after; the ready player's economy at the server unchanged.
"""
import re

from kept import account_of, balance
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
    return balance(account_of(state, READY_FRANCHISE), COINS)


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


# The pushes that only inform or refresh the client's own copies (push-league-standings.vnt,
# push-friend-online-and-in-league-queue.vnt, push-friendly-duel-played.vnt,
# push-quick-game-reset.vnt, push-facebook-friend-added.vnt), by the word of their message ids
# ("m-<kind>-<n>"): the type's name in its announcements, its toast, the screen an opened one opens
# (None: the type leads nowhere), the server reads that must follow a received and an opened one
# (the types that refresh nothing show what the client keeps, as the standings), and what the
# opened screen must show (and, for a type that drops kept data, what the screens show after a
# received one).
DUELS_READ = re.compile(r"server GET /api/v1/franchises/\d+/duels/recent\S* 200")
REWARDS_READ = re.compile(r"server GET /api/v2/user/rewards 200")


class Kind:
    def __init__(self, name, toast, screen, received_read=None, opened_read=None, shows=None, received_shows=None):
        self.name, self.toast, self.screen = name, "toast: " + toast, screen
        self.received_read, self.opened_read, self.shows = received_read, opened_read, shows
        self.received_shows = received_shows


def standings_row(segment, kept):
    name = kept.get("franchise", {}).get("name") if kept else None
    if not re.search(r'^ *cell Row\(Clone\)\[\d+\] "' + re.escape(str(name)) + '"', "\n".join(segment), re.M):
        return f"the standings show no row of the kept franchise {name!r}"
    return None


def friend_list_with(friend, count):
    """The friends screen last shown is on its friend list tab, counting count with the friend."""
    def shows(segment, _kept):
        lists = friend_lists(segment)
        if not lists or lists[-1][1] != count or friend not in lists[-1][2]:
            return f"the friend list shows {lists[-1][1:] if lists else 'nothing'}, not {count} with {friend}"
        last = [p for p in "\n".join(segment).split("screen ") if p.startswith("FriendTab")][-1]
        chosen = re.search(r'button \S+ "([^"]*)" \(selected\)', last)
        if not chosen or chosen.group(1) != "Friends":
            return f"the friends screen shows the tab {chosen.group(1) if chosen else None}, not its friend list"
        return None
    return shows


def challenge_of(friend):
    """The played duels open on the own duels (the push names no tab); their challenges tab (the
    duels others played against the player), chosen then, lists a duel of the friend the push names."""
    def shows(segment, _kept):
        printed = [p for p in "\n".join(segment).split("screen ") if p.startswith("FriendDuelMatchList")]
        chosen = [re.search(r'button \S+ "([^"]*)" \(selected\)', p) for p in printed]
        if not chosen or not chosen[0] or chosen[0].group(1) != "Your duels":
            return f"the played duels opened on {chosen[0].group(1) if chosen and chosen[0] else 'no tab'}, not on the own duels"
        away = [p for p, c in zip(printed, chosen) if c and c.group(1) == "Challenges"]
        if not away or not re.search(r'^ *cell Duel\(Clone\)\[\d+\] "' + re.escape(friend) + '"', away[-1], re.M):
            return f"the challenges tab {'was never shown' if not away else 'lists no duel of ' + friend}"
        return None
    return shows


STANDINGS = "LeagueStandings"
KINDS = {
    "simulated": Kind("MatchSimulated", "League match played / Your league match has been played. See the result.", STANDINGS, shows=standings_row),
    "bye": Kind("ByeWeek", "Bye week / Your franchise has no league match this week.", STANDINGS, shows=standings_row),
    "started": Kind("LeagueStarted", "The league has started / Your new league has started. Check the standings.", STANDINGS, shows=standings_row),
    "online": Kind("FriendOnline", "Bo Reyes is online / Your friend is playing now.", "FriendTab",
                   shows=friend_list_with("Bo Reyes", 3)),
    "queue": Kind("FriendInLeagueQueue", "Cy Okafor is looking for a league / Your friend waits in the league queue.", "FriendTab",
                  shows=friend_list_with("Cy Okafor", 3)),
    "duel": Kind("FriendlyDuelPlayed", "Friendly duel played / Bo Reyes played a friendly duel against you.", "FriendDuelMatchList",
                 opened_read=DUELS_READ, shows=challenge_of("Bo Reyes")),
    "reset": Kind("QuickGameReset", "Quick game rewards reset / New quick game rewards are waiting for you.", None,
                  received_read=REWARDS_READ, opened_read=REWARDS_READ),
    "added": Kind("FacebookFriendForceAdd", f"{FRIEND} is your friend now / A friend of yours joined the game.", "FriendTab",
                  received_read=FRIENDS_READ, opened_read=FRIENDS_READ, shows=friend_list_with(FRIEND, 4),
                  received_shows=friend_list_with(FRIEND, 4)),
}
PUSH = re.compile(r'^push (opened|received): "m-([a-z]+)-\d+"')


def kind_problems(before, after, out):
    lines = out.splitlines()
    pushes = [(i, PUSH.match(line)) for i, line in enumerate(lines) if line.startswith(("push received: ", "push opened: "))]
    if not pushes or any(m is None or m.group(2) not in KINDS for _, m in pushes):
        return [f"pushes of unknown kinds: {[lines[i] for i, m in pushes if m is None or m.group(2) not in KINDS]}"]
    kept = account_of(after, READY_FRANCHISE)
    found = []
    for n, (push, match) in enumerate(pushes):
        opened, kind = match.group(1) == "opened", KINDS[match.group(2)]
        earlier = pushes[n - 1][0] if n else -1
        later = pushes[n + 1][0] if n + 1 < len(pushes) else len(lines)
        segment = lines[push:later]
        label = f"the {match.group(1)} {kind.name} push of line {push + 1}"
        # A received one is announced as it is delivered, before the script's line; an opened one
        # when the app is back in the main menu.
        if opened:
            announced = holding(lines[push + 1:later], f"notification opened: {kind.name} (Remote)")
        else:
            announced = holding(lines[earlier + 1:push], f"notification received: RemoteMobileNotification: {kind.name} (Remote)")
        if len(announced) != 1:
            found.append(f"{label} was announced {len(announced)} times")
        toasts = [i for i, line in enumerate(segment) if line.endswith(kind.toast)]
        stacks = [i for i, line in enumerate(segment) if "screen stack: " in line]
        read = kind.opened_read if opened else kind.received_read
        if read and not any(read.search(line) for line in segment):
            found.append(f"{label} brought no read from the server ({read.pattern})")
        if not opened:
            # Received: it informs only; nothing opens before its toast.
            if len(toasts) != 1:
                found.append(f"{label} showed {len(toasts)} toasts {kind.toast!r}, not one")
            elif any(i < toasts[0] for i in stacks):
                found.append(f"{label} changed the screens before its toast: {segment[stacks[0]]}")
            problem = kind.received_shows(segment, kept) if kind.received_shows else None
            if problem:
                found.append(f"{label}: {problem}")
            continue
        if toasts:
            found.append(f"{label} showed its toast, which only a received one shows")
        if kind.screen is None:
            if stacks:
                found.append(f"{label} leads nowhere but changed the screens: {segment[stacks[0]]}")
            continue
        if not stacks or not segment[stacks[0]].endswith(f"screen stack: MainTab > {kind.screen}"):
            found.append(f"{label} first showed {[segment[i] for i in stacks[:1]]}, not the {kind.screen} screen over the main tab")
        shown = f"screen {kind.screen}"
        if shown not in segment:
            found.append(f"{label} opened a {kind.screen} screen that was not shown")
        elif kind.shows:
            problem = kind.shows(segment[segment.index(shown):], kept)
            if problem:
                found.append(f"{label}: {problem}")
    for how, announcement in (("opened", "notification opened: {} (Remote)"),
                              ("received", "notification received: RemoteMobileNotification: {} (Remote)")):
        for word, kind in KINDS.items():
            delivered = sum(1 for _, m in pushes if m.group(1) == how and m.group(2) == word)
            if len(holding(lines, announcement.format(kind.name))) != delivered:
                found.append(f"{kind.name} was announced {len(holding(lines, announcement.format(kind.name)))} times as "
                             f"{how}, delivered so {delivered} times")
    if "added" in {m.group(2) for _, m in pushes}:
        told = holding(lines, ACCEPTED)
        if len(told) != 1 or told[0] > pushes[0][0]:
            found.append(f"the stand-in was told {len(told)} times that rival-fay accepts, not once before the pushes")
        # The friend list kept before the friendship: the data set's three friends without her.
        shown = friend_lists(lines[:pushes[0][0]])
        if not shown or shown[-1][1] != 3 or FRIEND in shown[-1][2]:
            found.append(f"the friend list before the push shows {shown[-1][1:] if shown else 'nothing'}, not the three friends")
    # None of these pushes changes anything at the server.
    was = account_of(before, READY_FRANCHISE)
    if not was or not kept or was.get("economy") != kept.get("economy"):
        found.append("the ready player's economy at the server changed while the pushes were handled")
    return found


def problems(before, after, out):
    if re.search(r'^push (opened|received): "m-sold-', out, re.M):
        return sold_problems(before, after, out)
    match = re.search(r'^push (?:opened|received): "m-([a-z]+)-', out, re.M)
    if match and match.group(1) in KINDS:
        return kind_problems(before, after, out)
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
