"""The friends' side of the friend request journeys: what the server was asked and what its second
read showed.

An accept (the journey accepted a received request): one accept at the server, and the friend
list's count, as the friends screen read it before the tap and again when opened anew, one higher
with the same maximum, its rows naming the sender; the friends tile read again counts the same. A
decline: one rejection at the server, the counts as they were and
the sender among no friend rows. Both: the request rows read anew hold no received request, and
the tile no longer names its sender. The stand-in keeps
friendships for the run only, so the reopened screens are the server's side.

An invite claim (friends-invite-claim.vnt, the ready player's first milestone, waiting as reward
707 of the content reward 63, a large coin stack): one claim at the server, the reward no longer
waiting, the coins up by the stack once and the invite progress unchanged. The invite screen's
rows, as first shown and as last shown, are the content rewards tagged "Friend:Invite" of the
stand-in's data that the segmentation (accounts/contentids-active.json) lists, in their order, each
read against the kept state before and after: the claim text while its reward waits, else the
friends still to invite (its result + 1) until the progress (the balance of currency 14) passes its
result, else the claimed text; "Your progress" on the row whose result equals the progress, on no
other.
"""
import json
import os
import re

from kept import balance


def screens(out, name):
    """The printed screens named `name`, each as its lines, in the order shown."""
    shown, current = [], None
    for line in out.splitlines():
        if line.startswith("screen "):
            current = [] if line == "screen " + name else None
            if current is not None:
                shown.append(current)
        elif current is not None and line.startswith("  "):
            current.append(line)
        else:
            current = None
    return shown


def first_match(lines, pattern):
    for line in lines:
        found = re.match(pattern, line)
        if found:
            return found
    return None


def friend_counts(out):
    """(friends, maximum) of each printed friend list, in order."""
    counts = [first_match(lines, r'\s*text Count "Friends (\d+)/(\d+)"') for lines in screens(out, "FriendTab")]
    return [(int(m.group(1)), int(m.group(2))) for m in counts if m]


def request_lists(out):
    """Each printed request list as its lines (the friends screens showing the sent requests)."""
    return [lines for lines in screens(out, "FriendTab") if first_match(lines, r'\s*text Count "Sent requests ')]


def row_names(lines, cell):
    """The names of a printed screen's rows of the cell template `cell`, in order: what each row
    shows, whichever of the pool's copies shows it (a lone copy has no index)."""
    return [m.group(1) for m in (re.match(r'\s*cell ' + cell + r'\(Clone\)(?:\[\d+\])? "(.*)"', line) for line in lines) if m]


def tile_counts(out):
    counts = [first_match(lines, r'\s*text Status "(\d+) of (\d+) friends"') for lines in screens(out, "MainTab")]
    return [(int(m.group(1)), int(m.group(2))) for m in counts if m]


READY_PLAYER = 1001
INVITE_SCREEN = "screen stack: MainTab > FriendInvite"
INVITE_CLAIM = "server POST /api/v2/user/rewards/claim"
INVITE_REWARD = 707
COINS, COIN_STACK = 1, 25000
INVITE_PROGRESS = 14


def _ready_player(state):
    found = [a for a in state.get("accounts", []) if a.get("id") == READY_PLAYER]
    return found[0] if len(found) == 1 else None


def _waiting(account):
    return {r.get("id") for r in account.get("inventory", {}).get("rewards", [])}


STANDIN_DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "data", "standin")
CONTENT_REWARDS = os.path.join(STANDIN_DATA, "get", "api", "v2", "content", "rewards.json")
ACTIVE_CONTENT = os.path.join(STANDIN_DATA, "accounts", "contentids-active.json")


def invite_milestones():
    """(content reward id, result) of each invite milestone of the stand-in's content that the
    account's segmentation lists, in the content's order."""
    with open(ACTIVE_CONTENT, encoding="utf-8") as active:
        listed = set(json.load(active)["activeIds"]["rewards"])
    with open(CONTENT_REWARDS, encoding="utf-8") as rewards:
        return [(r["id"], r["result"]) for r in json.load(rewards) if "Friend:Invite" in r.get("tags", []) and r["id"] in listed]


def expected_rows(account):
    """What each milestone's row should show for the kept `account`: (its text, whether current)."""
    progress = balance(account, INVITE_PROGRESS)
    waiting = {r.get("rewardId") for r in account.get("inventory", {}).get("rewards", [])}
    rows = []
    for reward, result in invite_milestones():
        if reward in waiting:
            text = "Claim"
        elif progress <= result:
            text = f"Invite {result + 1} friends"
        else:
            text = "Claimed"
        rows.append((text, progress == result))
    return rows


def shown_rows(lines):
    """(text, whether it carries "Your progress") of each milestone row of a printed invite screen."""
    rows = []
    for line in lines:
        cell = re.match(r'\s*cell Milestone\(Clone\)(?:\[\d+\])? "(.*)"', line)
        if cell:
            rows.append([cell.group(1), False])
        elif rows and re.match(r'\s*text Text "Your progress"', line):
            rows[-1][1] = True
    return [tuple(row) for row in rows]


def invite_problems(before, after, out):
    found = []
    old, new = _ready_player(before), _ready_player(after)
    if not old or not new:
        return ["the ready player is not in the kept state once before and once after"]
    claims = [line for line in out.splitlines() if INVITE_CLAIM in line]
    if len(claims) != 1 or not re.search(r" 200\b", claims[0]):
        found.append(f"the server was asked to claim {claims}, not once with 200")
    if INVITE_REWARD not in _waiting(old) or INVITE_REWARD in _waiting(new):
        found.append(f"reward {INVITE_REWARD} waited {sorted(_waiting(old))} before and {sorted(_waiting(new))} after")
    was, now = balance(old, COINS), balance(new, COINS)
    if was is None or now != was + COIN_STACK:
        found.append(f"the coins went from {was} to {now}, not up by {COIN_STACK}")
    if balance(old, INVITE_PROGRESS) is None or balance(old, INVITE_PROGRESS) != balance(new, INVITE_PROGRESS):
        return found + ["the invite progress is missing or changed"]
    shown = screens(out, "FriendInvite")
    if len(shown) < 2:
        return found + [f"the invite screen was shown {len(shown)} times, not before and after the claim"]
    for lines, account, when in ((shown[0], old, "before the claim"), (shown[-1], new, "opened anew")):
        if shown_rows(lines) != expected_rows(account):
            found.append(f"the invite screen {when} showed {shown_rows(lines)}, the server holds {expected_rows(account)}")
    return found


def problems(before, after, out):
    if INVITE_SCREEN in out:
        return invite_problems(before, after, out)
    found = []
    lines = out.splitlines()
    accepts = [i for i, line in enumerate(lines) if "server POST /api/v1/user/friends/receivedrequests/accept" in line]
    declines = [i for i, line in enumerate(lines) if re.search(r"server DELETE /api/v1/user/friends/receivedrequests/\d+", line)]
    accepting = bool(accepts)
    answered = accepts if accepting else declines
    if len(answered) != 1 or (accepts and declines):
        return [f"{len(accepts)} accepts and {len(declines)} rejections reached the server, not one of them"]
    if not re.search(r" 200,", lines[answered[0]]):
        found.append(f"the server answered {lines[answered[0]]!r}")
    counts = friend_counts(out)
    if len(counts) < 2:
        return found + [f"the friend list was shown {len(counts)} times, not before and after"]
    first, last = counts[0], counts[-1]
    expected = (first[0] + (1 if accepting else 0), first[1])
    if last != expected:
        found.append(f"the friend list counts {last[0]}/{last[1]} when read again, {first[0]}/{first[1]} before")
    before_answer = request_lists("\n".join(lines[:answered[0]]))
    senders = row_names(before_answer[-1], "Received") if before_answer else []
    if len(senders) != 1:
        return found + [f"the request list before the answer showed the received requests {senders}, not one"]
    friends = [lines for lines in screens("\n".join(lines[answered[0]:]), "FriendTab") if first_match(lines, r'\s*text Count "Friends ')]
    named = bool(friends) and senders[0] in row_names(friends[-1], "Friend")
    if named != accepting:
        found.append(f"the friend list read again {'lacks' if accepting else 'holds'} the request's sender {senders[0]}")
    tiles = tile_counts("\n".join(lines[answered[0]:]))
    if not tiles or tiles[-1] != expected:
        found.append(f"the friends tile read again counts {tiles[-1:] or 'nothing'}, not {expected}")
    after_answer = request_lists("\n".join(lines[answered[0]:]))
    if len(after_answer) < 2:
        return found + ["the request list was not read again after the answer"]
    if any(first_match(shown, r"\s*cell Received\(Clone\)") for shown in after_answer):
        found.append("a received request is still listed after the answer")
    if any("wants to be your friend" in line for shown in screens("\n".join(lines[answered[0]:]), "MainTab") for line in shown):
        found.append("the friends tile still names the request's sender")
    return found
