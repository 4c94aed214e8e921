"""The Home tab's journeys against what the stand-in holds: the dashboard, the standings and the
bracket show the signed-in franchise as it is kept, a played week's report adds up to the score the
calendar read, and reading the league's screens changes nothing of the account."""
import json
import os
import re

READY_FRANCHISE = 7001  # the ready player's franchise, in generated league 12


def account(state, franchise):
    for entry in state.get("accounts", []):
        if entry.get("franchise", {}).get("id") == franchise:
            return entry
    return None


def shown_side(out, tile, side):
    """The name the last `show` of the Home page printed for a side of a tile."""
    pattern = re.compile(r"^( *)" + tile + r"\n\1  Content\n(?:\1    .*\n)*?\1    " + side + r"\n\1      text Name \"([^\"]*)\"",
                         re.MULTILINE)
    found = pattern.findall(out)
    return found[-1][1] if found else None


def report_problems(out):
    """A week's report opened from the calendar: its quarters (the plays' read) add up to the score
    the calendar's cell showed (the matches' read)."""
    if "screen MatchCalendar" not in out or "screen MatchReport" not in out:
        return []
    report = out[out.index("screen MatchReport"):]
    quarters = re.findall(r"^ *Quarter\[\d\]\n *text Away \"(\d+)\"\n *text Home \"(\d+)\"", report, re.MULTILINE)
    week = re.search(r"^ *cell Past\(Clone\)\[\d+\] .*\n *Match\n *text AwayScore \"(\d+)\"\n *text HomeScore \"(\d+)\"", out,
                     re.MULTILINE)
    if not quarters or not week:
        return ["the report's quarters or the calendar's played week are not shown"]
    away, home = sum(int(a) for a, _ in quarters), sum(int(h) for _, h in quarters)
    if (away, home) != (int(week.group(1)), int(week.group(2))):
        return [f"the report's quarters add up to {away}-{home}, the calendar showed {week.group(1)}-{week.group(2)}"]
    return []


TICKET_CURRENCY = 3  # the quick game's ticket is bought with one of it


def balance(entry, currency):
    for held in (entry or {}).get("economy", {}).get("balances", []):
        if held.get("currencyId") == currency:
            return held.get("amount")
    return None


def season_records(out):
    """The reward track tile's (wins, losses) in each `show` of the Home page, in order."""
    return [(int(w), int(l)) for w, l in re.findall(
        r"^ *RewardTrack\n *Content\n *Season\n *text Wins \"(\d+)\"\n *text Losses \"(\d+)\"", out, re.MULTILINE)]


def quick_game_problems(before, after, out):
    """A quick game played from its screen: one ticket bought and applied (the buy sent once, no
    ticket left unused), and the season record on the Home page one game longer."""
    if "screen QuickGame\n" not in out:
        return []
    found = []
    spent = (balance(before, TICKET_CURRENCY) or 0) - (balance(after, TICKET_CURRENCY) or 0)
    if spent != 1:
        found.append(f"the quick game spent {spent} of currency {TICKET_CURRENCY}, not one ticket's price")
    held = {c["id"] for c in (before or {}).get("inventory", {}).get("consumables", [])}
    left = [c for c in (after or {}).get("inventory", {}).get("consumables", []) if c["id"] not in held]
    if left:
        found.append(f"the bought ticket was not applied to the match: {left}")
    records = season_records(out)
    if len(records) < 2 or sum(records[-1]) != sum(records[0]) + 1:
        found.append(f"the season record on the Home page went {records[:1]} -> {records[-1:]}, not one game more")
    return found


ROSTER = 1  # the location of a roster card
CONTENT_PLAYERS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "data", "standin", "get", "api", "v2",
                               "content", "players.json")


def compare_problems(kept, out):
    """The head-to-head comparison: the side naming the kept franchise shows players of its kept
    roster (by their content names), so a screen filled from nothing or from the other side fails."""
    if "screen FranchiseLeagueCompare" not in out:
        return []
    screen = out[out.index("screen FranchiseLeagueCompare"):]
    screen = screen[:screen.find("\nscreen ", 1)] if "\nscreen " in screen[1:] else screen
    name = kept["franchise"]["name"]
    sides = re.split(r"^    (?=Left$|Right$)", screen, flags=re.MULTILINE)
    own = [side for side in sides if f'text Name "{name}"' in side.split("Players")[0]]
    if not own:
        return [f"the comparison shows no side of the kept franchise {name!r}"]
    with open(CONTENT_PLAYERS, encoding="utf-8") as f:
        names = {p["id"]: f"{p['firstName']} {p['lastName']}" for p in json.load(f)}
    roster = {names.get(c.get("baseId")) for c in kept.get("players", {}).get("cards", []) if c.get("location") == ROSTER}
    shown = re.findall(r"^ *Card\n *text Name \"([^\"]*)\"", own[0].split("Players", 1)[-1], re.MULTILINE)
    if not shown:
        return ["the comparison shows no players of the own franchise"]
    strangers = [player for player in shown if player not in roster]
    if strangers:
        return [f"the comparison shows players the kept roster lacks: {strangers}"]
    return []


QUALIFICATION_POINTS = 18  # the weekend league's registration is bought with 100 of them
REGISTRATION_PRICE = 100
ENTRY_TICKET = 60  # what the registration grants; applied, it registers the franchise


def registration_problems(before, after, out):
    """The weekend league's register screen: with its button taking taps (a weekday), one
    registration bought, its ticket applied (none left over) and the screen, read again, showing
    the franchise registered behind the play explanation; with the button closed (the window is
    open), nothing bought and nothing shown as registered."""
    if "screen WeekendLeagueRegister" not in out:
        return []
    found = []
    first = re.search(r"^ *button Register(.*)@WeekendLeagueRegister/Register/Register$", out[out.index("screen WeekendLeagueRegister"):],
                      re.MULTILINE)
    if not first:
        return ["the register screen shows no register button"]
    open_button = "not interactable" not in first.group(1)
    spent = (balance(before, QUALIFICATION_POINTS) or 0) - (balance(after, QUALIFICATION_POINTS) or 0)
    tickets = [c for c in (after or {}).get("inventory", {}).get("consumables", []) if c.get("baseId") == ENTRY_TICKET]
    last = out[out.rindex("screen WeekendLeagueRegister"):]
    if open_button:
        if spent != REGISTRATION_PRICE:
            found.append(f"registering spent {spent} qualification points, not the price of {REGISTRATION_PRICE} once")
        if tickets:
            found.append(f"the registration's entry ticket was not applied: {tickets}")
        if "screen WeekendLeaguePlayExplanation" not in out:
            found.append("no play explanation came after the registration")
        if "You are registered." not in last:
            found.append("the register screen, read again, does not show the franchise registered")
    else:
        if spent != 0:
            found.append(f"the closed register button spent {spent} qualification points")
        if "You are registered." in last or "screen WeekendLeaguePlayExplanation" in out:
            found.append("the register screen shows a registration its closed button cannot have made")
    return found


def problems(before, after, out):
    found = []
    kept = account(after, READY_FRANCHISE)
    if kept is None:
        return [f"the stand-in keeps no account with franchise {READY_FRANCHISE}"]
    name = kept["franchise"]["name"]
    if re.search(r"^ *QuickGame$", out, re.MULTILINE):
        shown = shown_side(out, "QuickGame", "Home")
        if shown != name:
            found.append(f"the quick game tile shows the own side as {shown!r}, the stand-in keeps {name!r}")
    if "screen LeagueStandings" in out and not re.search(r"^ *cell Row\(Clone\)\[\d+\] \"" + re.escape(name) + r"\"", out,
                                                          re.MULTILINE):
        found.append(f"the standings show no row of the kept franchise {name!r}")
    if "screen MatchPlayOff" in out:
        bracket = out[out.rindex("screen MatchPlayOff"):]
        if f'text Name "{name}"' not in bracket:
            found.append(f"the bracket shows no match of the kept franchise {name!r}")
    found += report_problems(out)
    found += quick_game_problems(account(before, READY_FRANCHISE), kept, out)
    found += registration_problems(account(before, READY_FRANCHISE), kept, out)
    found += compare_problems(kept, out)
    if kept.get("leagueId") != 12:
        found.append(f"the franchise is kept in league {kept.get('leagueId')}, not 12")
    earlier = account(before, READY_FRANCHISE)
    registered = "screen WeekendLeaguePlayExplanation" in out
    if earlier is not None and "screen QuickGame\n" not in out and not registered and earlier.get("economy") != kept.get("economy"):
        found.append("reading the Home page and the league's screens changed the account's economy")
    return found
