"""The Home tab's journeys against what the stand-in holds: the dashboard, the standings and the
bracket show the signed-in franchise as it is kept, a played week's report adds up to the score the
calendar read, and reading the league's screens changes nothing of the account."""
import json
import os
import random
import re

from kept import balance
from shown import screens as shown_screens, walk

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
    # The first `show` of the report: later ones (its tabs) show the same header again.
    report = screens(out, "MatchReport")[0]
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


def season_records(out):
    """The reward track tile's (wins, losses) in each `show` of the Home page, in order."""
    return [(int(w), int(l)) for w, l in re.findall(
        r"^ *RewardTrack\n *Content\n *Season\n *text Wins \"(\d+)\"\n *text Losses \"(\d+)\"", out, re.MULTILINE)]


DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "data", "standin")
QUICK_GAME = 2  # the quick game's match mode
BONUS_MATCHES = 8810  # the data set's Default "matches played" mission, one match short of its 2
CHOICE = "screen stack: MainTab > QuickGame > QuickGamePickOpponent"
CHOSEN = f"server POST /api/v2/franchises/{READY_FRANCHISE}/fixtures/{QUICK_GAME}/choose 200"
APPLIED = "/apply 200"


def data_set(*path):
    with open(os.path.join(DATA, *path), encoding="utf-8") as f:
        return json.load(f)


def kept_season():
    """The ready player's quick game season as the stand-in's data set starts it: (wins, losses)."""
    for player in data_set("server", "seasons.json")["players"]:
        if player["username"] == "ready-player":
            for season in player["seasons"]:
                if season["matchMode"] == QUICK_GAME:
                    return season["wins"], season["losses"]
    return None


def kept_progress(mission):
    for entry in data_set("accounts", "missions.json"):
        if entry["id"] == mission:
            return entry["progress"]
    return None


def screens(out, name):
    """Each `show` of a screen, its lines up to the next screen."""
    return re.findall(r"^screen " + name + r"\n((?:  .*\n)*)", out, re.MULTILINE)


def stacks(out):
    return [line.split("vnt: ", 1)[1] for line in out.splitlines() if line.startswith("vnt: screen stack: ")]


def report_score(out):
    """The last report's quarters summed: (away, home)."""
    shown = screens(out, "MatchReport")
    if not shown:
        return None
    quarters = re.findall(r"^ *Quarter\[\d\]\n *text Away \"(\d+)\"\n *text Home \"(\d+)\"", shown[-1], re.MULTILINE)
    return sum(int(a) for a, _ in quarters), sum(int(h) for _, h in quarters)


def report_header(out):
    """The last report's header: (away name, home name, away score, home score), or None."""
    shown = screens(out, "MatchReport")
    found = re.search(r'^  Result\n    Away\n      text Name "([^"]*)"\n    Home\n      text Name "([^"]*)"\n    Match\n'
                      r'      text AwayScore "(\d+)"\n      text HomeScore "(\d+)"', shown[-1] if shown else "", re.MULTILINE)
    return (found.group(1), found.group(2), int(found.group(3)), int(found.group(4))) if found else None


def header_problems(out, own):
    """The report's header names the own franchise on one side and its final score (the match's
    read) is what its quarters (the plays' read) add up to."""
    header, quarters = report_header(out), report_score(out)
    if header is None or quarters is None:
        return ["the report's header or quarters were not shown"]
    if own not in header[:2]:
        return [f"the report's header names {header[:2]}, not the own franchise {own!r}"]
    if header[2:] != quarters:
        return [f"the report's header shows {header[2]}-{header[3]}, its quarters add up to {quarters[0]}-{quarters[1]}"]
    return []


def quick_game_problems(before, after, out):
    """A quick game played from its screen: the screen forced the opponent choice once, which
    offered the two pending opponents and, once the first was chosen, was not asked for again (one
    fixture left); with the skip toggle on the report came with no replay, else the replay handed
    over to it (watched_quick_game_problems); one ticket bought and
    applied (the buy sent once, no ticket left unused); the season record on the Home page, first
    as the stand-in's data set holds it, after the match one result more in the column of the
    report's score for the own side its header names; the bonus mission's toast
    counting from the data set's progress 1 to 2 of 2, shown once."""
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

    shown = stacks(out)
    forced = [i for i, stack in enumerate(shown) if stack == CHOICE and i > 0 and shown[i - 1] == "screen stack: MainTab > QuickGame"]
    if len(forced) != 1:
        found.append(f"the quick game screen opened the opponent choice {len(forced)} times, not once")
    choices = screens(out, "QuickGamePickOpponent")
    rows = re.findall(r'^    Opponent\[(\d+)\]\n      Franchise\n        text Name "([^"]*)"', choices[0] if choices else "",
                      re.MULTILINE)
    if [name for _, name in rows] != ["Franchise 1", "Franchise 2"]:
        found.append(f"the opponent choice offered {rows}, not the two pending opponents")
    if out.count(CHOSEN) != 1:
        found.append(f"the first opponent was chosen {out.count(CHOSEN)} times at the server, not once")
    elif any("QuickGamePickOpponent" in stack for stack in stacks(out[out.index(CHOSEN):])):
        found.append("the opponent choice came again after the choice: more than one fixture left")
    skipped = True
    if APPLIED in out:
        toggles = re.findall(r"toggle Toggle (on|off)", out[:out.index(APPLIED)])
        skipped = toggles[-1:] == ["on"]
        after_play = stacks(out[out.index(APPLIED):])
        if skipped and any("MatchExperience" in stack for stack in after_play):
            found.append("the skipped match showed its replay")
        if skipped and "screen stack: MainTab > QuickGame > MatchReport" not in after_play:
            found.append("the skipped match's report did not come over the quick game screen")
        if not skipped:
            found += watched_quick_game_problems(after_play)

    records = season_records(out)
    start = kept_season()
    if not records or records[0] != start:
        found.append(f"the Home page showed the season record {records[:1]} before the match, the data set holds {start}")
    name = (after or {}).get("franchise", {}).get("name")
    found += header_problems(out, name)
    header = report_header(out)
    if header is not None and records and name in header[:2]:
        own, other = (header[3], header[2]) if header[1] == name else (header[2], header[3])
        wins, losses = records[0]
        expected = (wins + (own > other), losses + (own < other))
        if records[-1] != expected or len(records) < 2:
            found.append(f"after the {own}-{other} match the season record on the Home page went {records[0]} -> "
                         f"{records[-1]}, not {expected}")
        if APPLIED in out and "server GET /api/v1/franchises/7001/seasons/2 200" not in out[out.index(APPLIED):]:
            found.append("the season was not read again from the server after the match")

    # The skipped path's journey reads the toast over the report; a watched match's comes under the
    # replay, so only its once is checked.
    toasts = [t for t in screens(out, "MissionToast") if 'text Title "Play two bonus matches"' in t]
    progress = kept_progress(BONUS_MATCHES)
    if skipped and not toasts:
        found.append("the bonus mission's toast was not shown")
    elif toasts and (f'text Progress "{progress}/2"' not in toasts[-1] or 'text Count "2/2"' not in toasts[-1]):
        found.append(f"the bonus mission's toast did not count from {progress}/2 to 2/2: {toasts[-1]!r}")
    printed = out.count(f"mission toast: mission {BONUS_MATCHES} ")
    if printed != 1:
        found.append(f"the bonus mission's toast showed {printed} times, not once")
    return found


def watched_quick_game_problems(shown):
    """A quick game watched (home-quick-game-watched.vnt), by the screen stacks after the ticket's
    apply: the queue showed the replay over the quick game screen, which handed over to its report
    once, no report on another (the queue holds none of its own), and the report's close took the
    replay with it, back on the quick game screen."""
    found = []
    if "screen stack: MainTab > QuickGame > MatchExperience" not in shown:
        found.append("the watched match's replay did not come over the quick game screen")
    handed = shown.count("screen stack: MainTab > QuickGame > MatchExperience > MatchReport")
    if handed != 1:
        found.append(f"the replay handed over to its report {handed} times, not once")
    doubled = [stack for stack in shown if stack.count("MatchReport") > 1]
    if doubled:
        found.append(f"a report was stacked on another: {doubled[0]!r}")
    ends = [i for i, stack in enumerate(shown) if stack.endswith("MatchExperience > MatchReport")]
    if ends and "screen stack: MainTab > QuickGame" not in shown[ends[-1]:]:
        found.append("the report's close did not take the replay with it back to the quick game screen")
    return found


def replay_problems(out, own):
    """Last week's league replay by taps: the replay showed a clock and score while its drives ran,
    its report's quarters add up to the score the replay ended on and to its header's, which names
    the own franchise, the report's close took the
    replay with it, and the main menu started only after that."""
    if "screen MatchExperienceVersus" not in out:
        return []
    found = []
    replays = screens(out, "MatchExperience")
    running = [r for r in replays if re.search(r'^  text Clock "\d\d:\d\d"', r, re.MULTILINE)]
    if not running:
        found.append("the replay showed no clock while it ran")
    scores = [re.search(r'^  text Away "(\d+)"\n  text Home "(\d+)"', r, re.MULTILINE) for r in running]
    scores = [(int(m.group(1)), int(m.group(2))) for m in scores if m]
    quarters = report_score(out)
    if not scores or quarters is None:
        found.append("the replay's score or the report's quarters were not shown")
    elif quarters != scores[-1]:
        found.append(f"the report's quarters add up to {quarters}, the replay ended on {scores[-1]}")
    elif any(a > scores[-1][0] or h > scores[-1][1] for a, h in scores):
        found.append(f"the replay's score went down on its way: {scores}")
    found += header_problems(out, own)
    # The quarter under way beside the clock: "Q1" to "Q4" or "OT", never going back.
    order = ["Q1", "Q2", "Q3", "Q4", "OT"]
    quarters_shown = [re.search(r'^  text Quarter "([^"]*)"', r, re.MULTILINE) for r in running]
    named = [q.group(1) for q in quarters_shown if q]
    if not named or len(named) != len(running) or any(q not in order for q in named):
        found.append(f"the running replay showed the quarters {named}, not one of {order} beside each clock")
    elif [order.index(q) for q in named] != sorted(order.index(q) for q in named):
        found.append(f"the replay's quarter went back: {named}")
    shown = stacks(out)
    if shown and ("MatchReport" in shown[-1] or "MatchExperience" in shown[-1]):
        found.append(f"the replay or its report stayed: {shown[-1]}")
    lines = out.splitlines()
    started = [i for i, line in enumerate(lines) if "main menu started: " in line]
    closed = [i for i, line in enumerate(lines) if line.startswith("vnt: screen stack: ") and "MatchReport" in line]
    if not started or not closed or started[0] < closed[-1]:
        found.append("the main menu did not start after the report closed")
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
    # Each side's tier emblem; the own one is the tier the kept franchise's points fall in.
    emblems = [re.findall(r"^ *Tier\n *image Emblem '(tier-\d+-small)'", side, re.MULTILINE) for side in sides[1:]]
    tier_points = kept["franchise"].get("tierPoints", 0)
    level = next((t["level"] for t in data_set("get", "api", "v1", "content", "tiers.json") if t["minPoints"] <= tier_points < t["maxPoints"]), None)
    if len(emblems) != 2 or not all(emblems):
        return [f"the comparison shows the tier emblems {emblems}, not one a side"]
    own_emblem = re.findall(r"^ *Tier\n *image Emblem '(tier-\d+-small)'", own[0], re.MULTILINE)
    if own_emblem != [f"tier-{level}-small"]:
        return [f"the own side's tier shows {own_emblem}, the kept franchise's {tier_points} points are tier {level}"]
    return []


FEEDBACK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "data", "localization", "MatchFeedback", "en.json")


def shown_with(out, screen, part):
    """The `show`s of a screen that hold `part` (a tab's cell line)."""
    return [shown for shown in screens(out, screen) if part in shown]


def picture(shown, platoon):
    """The names a line-up picture (Offense or Defense) shows, spot by spot."""
    found = re.search(r"^        " + platoon + r"\n((?:          .*\n)*)", shown, re.MULTILINE)
    players = found.group(1).split("          Players\n", 1)[-1] if found else ""
    return re.findall(r'^ *Card\n *text Name "([^"]*)"', players, re.MULTILINE)


def roster_names(kept):
    with open(CONTENT_PLAYERS, encoding="utf-8") as f:
        names = {p["id"]: f"{p['firstName']} {p['lastName']}" for p in json.load(f)}
    return {names.get(c.get("baseId")) for c in kept.get("players", {}).get("cards", []) if c.get("location") == ROSTER}


def report_tab_problems(kept, out):
    """The report's tabs on a played match against the match the server kept: the statistics'
    touchdowns and field goals of each side make up the side's final score as the stand-in scores
    (a touchdown 6 to 8 with its try, a field goal 3) and the own side's leaders are players of the
    kept roster; the drive list's quarter rows count up to the header's quarters and end on the
    final score, an opened quarter's drives end within that quarter's scores; the line-up pictures
    show the own side from the kept roster, and the home switch turns the offense picture to the
    other side while the defense stays; the feedback's texts are the feedback's own tips."""
    statistics = shown_with(out, "MatchReport", "cell MatchReportStatistics ")
    # Only a journey that walks the tabs: every report opens on its statistics.
    if not statistics or not shown_with(out, "MatchReport", "cell MatchReportDrives "):
        return []
    found = []
    shown = statistics[-1]
    header = report_header(out)
    quarters = re.findall(r"^    Quarter\[\d\]\n      text Away \"(\d+)\"\n      text Home \"(\d+)\"", shown, re.MULTILINE)
    if header is None or len(quarters) != 5:
        return ["the report's header or its five quarter columns were not shown over the statistics"]
    name = kept["franchise"]["name"]
    own_away = header[0] == name
    if name not in header[:2]:
        return [f"the report names {header[:2]}, not the own franchise {name!r}"]
    figures = shown.split("Figures\n", 1)[-1].split("PassingLeaders", 1)[0]
    counts = dict((row, (int(a), int(h))) for row, a, h in re.findall(
        r"^ *(Touchdowns|FieldGoals)\n *text Away \"(\d+)\"\n *text Home \"(\d+)\"", figures, re.MULTILINE))
    if set(counts) != {"Touchdowns", "FieldGoals"}:
        found.append(f"the statistics show no touchdowns or field goals per side: {counts}")
    else:
        for side, score in ((0, header[2]), (1, header[3])):
            touchdowns, goals = counts["Touchdowns"][side], counts["FieldGoals"][side]
            if not 6 * touchdowns + 3 * goals <= score <= 8 * touchdowns + 3 * goals:
                found.append(f"the statistics' {touchdowns} touchdowns and {goals} field goals cannot make the score {score}")
    roster = roster_names(kept)
    leaders = re.findall(r'^ *(?:Passing|Rushing|Receiving)Leaders\n *Away\n *Card\n *text Name "([^"]*)"\n *Home\n *Card\n'
                         r' *text Name "([^"]*)"', shown, re.MULTILINE)
    own_leaders = [pair[0 if own_away else 1] for pair in leaders]
    if len(own_leaders) != 3 or any(player not in roster for player in own_leaders):
        found.append(f"the own side's leaders {own_leaders} are not three players of the kept roster")

    drives = shown_with(out, "MatchReport", "cell MatchReportDrives ")
    rows = re.findall(r'^ *cell QuarterRow\(Clone\)\[\d+\] "([^"]*)".*\n *text Title .*\n *Score\n *text AwayScore "(\d+)"\n'
                      r' *text HomeScore "(\d+)"', drives[0] if drives else "", re.MULTILINE)
    order = ["1st quarter", "2nd quarter", "3rd quarter", "4th quarter", "Overtime"]
    ends = [(int(a), int(h)) for _, a, h in sorted(rows, key=lambda r: order.index(r[0]) if r[0] in order else 9)]
    columns = [(int(a), int(h)) for a, h in quarters]
    sums, total = [], (0, 0)
    for a, h in columns:
        total = (total[0] + a, total[1] + h)
        sums.append(total)
    if len(ends) < 4 or ends != sums[:len(ends)] or ends[-1] != tuple(header[2:]):
        found.append(f"the drive list's quarters end on {ends}, the header's quarters count {sums} to {header[2:]}")
    opened = [d for d in drives if "cell DriveRow(Clone)" in d]
    if not opened:
        found.append("the opened quarter showed no drive")
    elif len(sums) > 1:
        low, high = sums[0], sums[1]
        for a, h in re.findall(r'^ *Drive\n *text AwayScore "(\d+)"\n *text HomeScore "(\d+)"', opened[-1], re.MULTILINE):
            if not (low[0] <= int(a) <= high[0] and low[1] <= int(h) <= high[1]):
                found.append(f"a drive of the second quarter ends on {a}-{h}, outside the quarter's {low} to {high}")
        sides = set(re.findall(r'^ *Possession\n *text Name "([^"]*)"', opened[-1], re.MULTILINE))
        if not sides or not sides <= set(header[:2]):
            found.append(f"the drives name {sides} with the ball, not the match's sides")

    lineups = shown_with(out, "MatchReport", "cell MatchReportLineup ")
    if len(lineups) < 2:
        found.append("the line-up was not shown before and after its home switch")
    else:
        own = picture(lineups[0], "Offense" if own_away else "Defense")
        if len(own) < 11 or any(player not in roster for player in own if player):
            found.append(f"the line-up's own picture shows {own}, not players of the kept roster")
        if picture(lineups[1], "Offense") == picture(lineups[0], "Offense") or not picture(lineups[1], "Offense"):
            found.append("the home switch did not turn the offense picture to the other side")
        if picture(lineups[1], "Defense") != picture(lineups[0], "Defense"):
            found.append("the offense's home switch changed the defense picture")

    feedback = shown_with(out, "MatchReport", "cell MatchReportFeedback ")
    with open(FEEDBACK, encoding="utf-8") as f:
        entries = json.load(f)["entries"]
    texts = re.findall(r'^ *(Top|Tip)\n *text Text "([^"]*)"', feedback[-1] if feedback else "", re.MULTILINE)
    tops = {v for k, v in entries.items() if k.endswith("_Top")}
    tips = {v for k, v in entries.items() if k.endswith("_Tip")}
    if [part for part, _ in texts] != ["Top", "Tip"] or texts[0][1] not in tops or texts[1][1] not in tips:
        found.append(f"the feedback tab shows {texts}, not one of its tips")
    return found


WEEKEND_PLAYER = "weekend-player"  # the data set's account with a running weekend-league season
WEEKEND_LEAGUE = 4  # the weekend league's match mode
LEAGUE_TOKENS = 17  # a weekend-league match costs one


def kept_player_season(username, mode):
    """A data-set player's season of a mode as the stand-in starts it: (wins, losses, points)."""
    for player in data_set("server", "seasons.json")["players"]:
        if player["username"] == username:
            for season in player["seasons"]:
                if season["matchMode"] == mode:
                    return season["wins"], season["losses"], season["points"]
    return None


def by_username(state, username):
    return next((entry for entry in state.get("accounts", []) if entry.get("username") == username), None)


def signed_in_username(state, out):
    """The username of the kept account whose user the navigation bar names last, or None."""
    names = re.findall(r'^  button Tier "([^"]*)"', out, re.MULTILINE)
    if not names:
        return None
    entry = next((e for e in state.get("accounts", []) if e.get("user", {}).get("name") == names[-1]), None)
    return entry.get("username") if entry else None


def weekend_screen_problems(before, after, out):
    """The weekend league screen of a data-set player: its tile and screen show the season's record
    as the data set starts it, the play button takes taps exactly when the kept account holds a
    league token, and nothing was bought or spent."""
    shown = screens(out, "WeekendLeagueScreen")
    if not shown:
        return []
    found = []
    username = signed_in_username(after, out) or WEEKEND_PLAYER
    season = kept_player_season(username, WEEKEND_LEAGUE)
    record = re.search(r'^ *Season\n *text Wins "(\d+)"\n *text Losses "(\d+)"\n *text Points "(\d+)"', shown[0], re.MULTILINE)
    if not record or (int(record.group(1)), int(record.group(2)), int(record.group(3))) != season:
        found.append(f"the weekend league screen shows the record {record.groups() if record else None}, the data set holds {season}")
    tile = re.findall(r'^ *WeekendLeague\n *Content\n *text Active .*\n *Season\n *text Points "(\d+)"', out, re.MULTILINE)
    if not tile or season is None or int(tile[0]) != season[2]:
        found.append(f"the weekend league tile shows the points {tile[:1]}, the data set holds {season}")
    kept, earlier = by_username(after, username), by_username(before, username)
    tokens = balance(kept, LEAGUE_TOKENS) or 0
    for screen in shown:
        button = re.search(r"^ *button Play(.*)@WeekendLeagueScreen/Content/Play$", screen, re.MULTILINE)
        playable = bool(button) and "not interactable" not in button.group(1)
        if not button or playable != (tokens > 0):
            found.append(f"the play button {'takes' if playable else 'takes no'} taps with {tokens} league tokens kept")
    if earlier is None or kept is None or earlier.get("economy") != kept.get("economy"):
        found.append(f"the weekend league screen changed {username}'s economy")
    return found


def kept_player_matches(username, mode):
    """A data-set player's played matches of a mode, oldest first: (home, homeScore, awayScore)."""
    for player in data_set("server", "seasons.json")["players"]:
        if player["username"] == username:
            played = [m for m in player.get("matches", []) if m["matchMode"] == mode]
            return [(m["home"], m["homeScore"], m["awayScore"]) for m in reversed(played)]
    return []


def weekend_calendar_problems(after, out):
    """The weekend league's calendar of a data-set player: one played slot per match the data set
    holds, oldest first with its scores; with a league token kept, the next slot (where a scroll
    shows it) is the next match against the stand-in's waiting opponent, its franchise and owner,
    open to play."""
    shown = screens(out, "WeekendLeagueCalendar")
    if not shown:
        return []
    found = []
    username = signed_in_username(after, out) or WEEKEND_PLAYER
    played = re.findall(r'^ *cell Past\(Clone\)\[\d+\].*\n *Match\n *text AwayScore "(\d+)"\n *text HomeScore "(\d+)"', shown[0],
                        re.MULTILINE)
    expected = [(str(away), str(home)) for _, home, away in kept_player_matches(username, WEEKEND_LEAGUE)]
    if played != expected:
        found.append(f"the calendar shows the played scores {played}, the data set holds {expected}")
    tokens = balance(by_username(after, username), LEAGUE_TOKENS) or 0
    current = None
    for screen in shown:
        current = re.search(r'^( *)cell Current\(Clone\)\[\d+\].*\n((?:\1 .*\n)*)', screen, re.MULTILINE) or current
    if tokens == 0:
        # No token and no refill of it (the data set's league tokens have no cycle): no next match to play.
        if current:
            found.append("the calendar shows a next match to play with no league token kept")
        return found
    if not current:
        return found + [f"the calendar shows no next match below the played slots with {tokens} league tokens kept"]
    cell = current.group(2)
    # The stand-in's waiting opponents follow the own franchise (place 0) in its league's order.
    place = 1
    opponent = re.search(r'^ *Opponent\n *text Name "([^"]*)"', cell, re.MULTILINE)
    owner = re.search(r'^ *Owner\n *text Name "([^"]*)"', cell, re.MULTILINE)
    named = (opponent.group(1) if opponent else None, owner.group(1) if owner else None)
    if named != (f"Franchise {place}", f"Coach {place}"):
        found.append(f"the calendar's next match names {named}, the stand-in's waiting opponent is place {place}")
    # Open to play: the locked part (the wait for the token) is hidden.
    if re.search(r"^ *Locked$", cell, re.MULTILINE):
        found.append(f"the calendar's next match is not shown open to play with {tokens} league tokens kept")
    return found


def weekend_compare_problems(before, after, out):
    """The weekend league calendar from the league screen's calendar tile: the calendar on top of
    the league's screen, and its next slot's tap comparing the own franchise (its kept roster) with
    the stand-in's waiting opponent; nothing bought."""
    if "screen FranchiseLeagueCompare" not in out or "screen WeekendLeagueCalendar" not in out:
        return []
    found = []
    shown = stacks(out)
    for stack in ("MainTab > WeekendLeagueScreen > WeekendLeagueCalendar",
                  "MainTab > WeekendLeagueScreen > WeekendLeagueCalendar > FranchiseLeagueCompare"):
        if "screen stack: " + stack not in shown:
            found.append(f"the stack was never {stack!r}: {shown}")
    username = signed_in_username(after, out) or WEEKEND_PLAYER
    kept, earlier = by_username(after, username), by_username(before, username)
    if kept is None:
        return found + [f"the stand-in keeps no account {username!r}"]
    found += compare_problems(kept, out)
    # The stand-in's waiting opponents follow the own franchise (place 0) in its league's order.
    compare = screens(out, "FranchiseLeagueCompare")[0]
    if 'text Name "Franchise 1"' not in compare or 'text Name "Coach 1"' not in compare:
        found.append("the comparison does not show the waiting opponent Franchise 1 and its owner Coach 1")
    if earlier is None or earlier.get("economy") != kept.get("economy"):
        found.append(f"the calendar and the comparison changed {username}'s economy")
    return found


SEASON_END_PLAYER = "season-end-player"  # the data set's account whose quick-game season has ended
CONSUMABLE, COIN_STACK, PACK = 15, 2, 1  # the entity types of a granted item, a coin stack and a pack


def reached_step(kept, username=SEASON_END_PLAYER, mode=QUICK_GAME):
    """The reward entities of the step a kept account's season of a mode reached, as the data set's
    rewards and tiers define them: those tagged with its tier, "Season:Points" and the mode at the
    highest threshold its points reach."""
    points = (kept_player_season(username, mode) or (0, 0, 0))[2]
    tier_points = kept.get("franchise", {}).get("tierPoints", 0)
    tiers = data_set("get", "api", "v1", "content", "tiers.json")
    level = next((t["level"] for t in tiers if t["minPoints"] <= tier_points < t["maxPoints"]), None)
    tags = {f"Tier:{level}", "Season:Points", f"MatchMode:{mode}"}
    rewards = [r for r in data_set("get", "api", "v2", "content", "rewards.json") if tags <= set(r.get("tags", [])) and r["result"] <= points]
    top = max((r["result"] for r in rewards), default=None)
    return [e for r in rewards if r["result"] == top for e in r.get("entities", [])]


def step_problems(earlier, kept, granted):
    """What a claimed step left at the stand-in: as many new items and packs as it grants, and its
    coin stacks credited."""
    found = []
    for kind, type_id in (("consumables", CONSUMABLE), ("packs", PACK)):
        held = {c["id"] for c in earlier.get("inventory", {}).get(kind, [])}
        new = sorted(c["baseId"] for c in kept.get("inventory", {}).get(kind, []) if c["id"] not in held)
        wanted = sorted(e["id"] for e in granted if e.get("typeId") == type_id)
        if new != wanted:
            found.append(f"the claim left the new {kind} {new} at the stand-in, the reached step grants {wanted}")
    stacks = {s["id"]: s for s in data_set("get", "api", "v1", "content", "coinstacks.json")}
    credited = {}
    for entity in granted:
        if entity.get("typeId") == COIN_STACK and entity["id"] in stacks:
            stack = stacks[entity["id"]]
            credited[stack["currencyId"]] = credited.get(stack["currencyId"], 0) + stack["stackSize"]
    for currency, amount in credited.items():
        gained = (balance(kept, currency) or 0) - (balance(earlier, currency) or 0)
        if gained != amount:
            found.append(f"the claim credited {gained} of currency {currency}, the reached step's coin stacks hold {amount}")
    return found


WEEKEND_CLAIMER = "weekend-claimer"  # the data set's account whose weekend-league season has ended


def texts_of(element):
    """The texts under a printed element by name, depth first."""
    return [(e.get("name"), e.get("text")) for e in walk(element) if e.get("kind") == "text"]


CLAIM_RANK_ICONS = 5  # the reward claim screen's rank icons along its slider


def claim_screen_problems(kept, out):
    """The reward claim screen as `show json` printed it: its list holds the reached step's rewards
    by their entities' names (a pack's in the player's language), and its slider stands at the
    season's points between the icon of the reached rank and the next one's, the ranks numbered
    from the top step (1) down as the data set's thresholds of the franchise's tier give them."""
    shown = shown_screens(out, "WeekendLeagueRewardClaim")
    if not shown:
        return ["the reward claim screen was not printed as json"]
    found = []
    screen = {"elements": shown[0].get("elements", [])}
    with open(os.path.join(DATA, "..", "localization", "Content", "en.json"), encoding="utf-8") as f:
        texts = json.load(f).get("entries", {})
    granted = reached_step(kept, WEEKEND_CLAIMER, WEEKEND_LEAGUE)
    wanted = sorted(texts.get(f"Pack_{e.get('name')}", e.get("name")) if e.get("typeId") == PACK else e.get("name") for e in granted)
    cells = [e for e in walk(screen) if e.get("kind") == "cell" and e.get("path", "").startswith("WeekendLeagueRewardClaim/Rewards/")]
    named = sorted(text for cell in cells for name, text in texts_of(cell) if name and name.startswith("Entity") and text)
    if named != wanted:
        found.append(f"the reward list names {named}, the reached step grants {wanted}")
    # The steps of the franchise's tier: their thresholds, lowest first; ranks count down from there.
    points = (kept_player_season(WEEKEND_CLAIMER, WEEKEND_LEAGUE) or (0, 0, 0))[2]
    tier_points = kept.get("franchise", {}).get("tierPoints", 0)
    level = next((t["level"] for t in data_set("get", "api", "v1", "content", "tiers.json")
                  if t["minPoints"] <= tier_points < t["maxPoints"]), None)
    tags = {f"Tier:{level}", "Season:Points", f"MatchMode:{WEEKEND_LEAGUE}"}
    thresholds = sorted({r["result"] for r in data_set("get", "api", "v2", "content", "rewards.json") if tags <= set(r.get("tags", []))})
    reached = max(i for i, t in enumerate(thresholds) if t <= points) if thresholds and thresholds[0] <= points else None
    icons = [e for e in walk(screen) if re.fullmatch(r"Rank\d+", e.get("name") or "") and e.get("kind") == "group"]
    ranks = [next((text for name, text in texts_of(icon) if name == "Rank"), None) for icon in icons]
    sliders = [e for e in walk(screen) if e.get("kind") == "slider"]
    if reached is None or not icons or len(sliders) != 1:
        return found + [f"the claim screen shows no slider over rank icons ({len(icons)} icons) for {points} points"]
    rank = len(thresholds) - reached
    if str(rank) not in ranks:
        return found + [f"the slider's icons show the ranks {ranks}, not the reached rank {rank}"]
    at = ranks.index(str(rank))
    # The template's icons lie evenly along the slider, each at its anchor (those without a rank
    # to show print nothing).
    x = [(i + 0.5) / CLAIM_RANK_ICONS for i in range(len(icons))]
    value = x[at]
    if reached + 1 < len(thresholds):
        if at + 1 >= len(icons) or ranks[at + 1] != str(rank - 1):
            return found + [f"the slider's icons show the ranks {ranks}: no icon of rank {rank - 1} after the reached one"]
        low, high = thresholds[reached], thresholds[reached + 1]
        value += (points - low) / (high - low) * (x[at + 1] - x[at])
    if abs(sliders[0].get("value", -1) - value) > 0.01:
        found.append(f"the slider stands at {sliders[0].get('value')}, {points} points of rank {rank} lie at {value:.3f}")
    return found


def weekend_claim_problems(before, after, out):
    """The weekend claimer's reward claim screen, from the tile's claim phase: exactly one claim at
    the server (two quick taps), the reached step's gems credited and pack held at the stand-in, the
    granted pack in the pack choice, and after it the claim screen gone and the tile on the next
    season."""
    if "screen WeekendLeagueRewardClaim" not in out:
        return []
    found = []
    claims = re.findall(r"server PUT /api/v1\.6/franchises/\d+/seasons/\d+/claim (\d+)", out)
    if claims != ["200"]:
        found.append(f"the reward claim screen sent the claims {claims}, not one that succeeded")
    kept, earlier = by_username(after, WEEKEND_CLAIMER), by_username(before, WEEKEND_CLAIMER)
    if kept is None or earlier is None:
        return found + [f"the stand-in keeps no account {WEEKEND_CLAIMER!r}"]
    granted = reached_step(kept, WEEKEND_CLAIMER, WEEKEND_LEAGUE)
    if not granted:
        found.append("the data set's reached weekend-league step grants nothing")
    found += step_problems(earlier, kept, granted)
    found += claim_screen_problems(kept, out)
    home = screens(out, "MainTab")
    if not home or "Claim your weekend rewards" not in home[0]:
        found.append("the weekend league tile did not show its claim phase before the claim")
    # A granted pack is presented in the pack choice, by its name.
    with open(os.path.join(DATA, "..", "localization", "Content", "en.json"), encoding="utf-8") as f:
        texts = json.load(f).get("entries", {})
    choice = screens(out, "PackOpenSelect")
    for entity in granted:
        if entity.get("typeId") == PACK:
            name = texts.get(f"Pack_{entity.get('name')}")
            if not choice or name is None or f'text Name "{name}"' not in choice[0]:
                found.append(f"the pack choice after the claim does not show the granted pack {name or entity.get('name')!r}")
    if not home or "The weekend league is on" not in home[-1] or "Claim your weekend rewards" in home[-1]:
        found.append("the weekend league tile did not turn to the next season after the claim")
    return found


def reward_claim_problems(before, after, out):
    """The season-end player's reward track: the reached step claimed at the server once (two quick
    taps), the kept inventory holding as many new items as the step grants, the reward screen shown
    and, after it, the next season's opponent choice."""
    if "screen QuickGameRewardTrack" not in out:
        return []
    found = []
    claims = re.findall(r"server PUT /api/v1\.6/franchises/\d+/seasons/\d+/claim (\d+)", out)
    if claims != ["200"]:
        found.append(f"the reward track sent the claims {claims}, not one that succeeded")
    kept, earlier = by_username(after, SEASON_END_PLAYER), by_username(before, SEASON_END_PLAYER)
    if kept is None or earlier is None:
        return found + [f"the stand-in keeps no account {SEASON_END_PLAYER!r}"]
    granted = reached_step(kept)
    if not granted:
        found.append("the data set's reached quick-game step grants nothing")
    found += step_problems(earlier, kept, granted)
    if "screen EntityReferenceClaim" not in out:
        found.append("the claim's rewards were not shown")
    if "screen QuickGamePickOpponent" not in out[out.rindex("screen EntityReferenceClaim"):] if "screen EntityReferenceClaim" in out else True:
        found.append("the next season's opponent choice did not follow the claim")
    return found


QUALIFICATION_POINTS = 18  # the weekend league's registration is bought with 100 of them
REGISTRATION_PRICE = 100
ENTRY_TICKET = 60  # what the registration grants; applied, it registers the franchise


def registration_problems(before, after, out):
    """The weekend league's register screen: with its button taking taps (a weekday), one
    registration bought, its ticket applied (none left over) and the screen, read again, showing
    the franchise registered behind the play explanation; with the button closed (the window is
    open), nothing bought and nothing shown as registered."""
    # The earn explanation's journey reads the register screen without registering (earn_problems).
    if "screen WeekendLeagueRegister" not in out or "screen WeekendLeagueEarnExplanation" in out:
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


def earn_problems(out):
    """The earn explanation opened from the register screen shows its title and text as the
    localization holds them, and closed by the back key it leaves the register screen on top (the
    account's economy unchanged is the common check's)."""
    if "screen WeekendLeagueEarnExplanation" not in out:
        return []
    with open(os.path.join(DATA, "..", "localization", "League", "en.json"), encoding="utf-8") as f:
        entries = json.load(f).get("entries", {})
    explanation = screens(out, "WeekendLeagueEarnExplanation")[0]
    found = [f"the earn explanation does not show {part} {entries.get(key)!r}"
             for part, key in (("Title", "League_WeekendLeague_EarnExplanation_Title"), ("Text", "League_WeekendLeague_EarnExplanation_Text"))
             if not entries.get(key) or f'text {part} "{entries[key]}"' not in explanation]
    if stacks(out)[-1:] != ["screen stack: MainTab > WeekendLeagueRegister"]:
        found.append(f"after the back key the screen stack is {stacks(out)[-1:]}, not the register screen over the main menu")
    return found


LOCKED_ABOVE = 9  # the weekend league is locked while the franchise's tier level is above it
TIER_LEVELS_FROM = re.compile(r"^stand-in: tier-levels-from (\d+)$", re.MULTILINE)


def locked_problems(kept, out):
    """The weekend league's locked phase after the stand-in numbered its tier ladder from N: the
    kept franchise's tier, by its kept points in the data set's ladder, is shown by its emblem
    before; numbered from N it lies above the limit, and only then the tile shows its locked phase,
    whose tap opened the locked explanation with its text."""
    told = TIER_LEVELS_FROM.search(out)
    if "screen WeekendLeagueLockedExplanation" not in out or not told:
        return []
    found = []
    points = kept.get("franchise", {}).get("tierPoints", 0)
    tiers = data_set("get", "api", "v1", "content", "tiers.json")
    level = next((t["level"] for t in tiers if t["minPoints"] <= points < t["maxPoints"]), None)
    if level is None:
        return [f"the data set's ladder holds no tier of the kept tier points {points}"]
    renumbered = level - min(t["level"] for t in tiers) + int(told.group(1))
    if level > LOCKED_ABOVE or renumbered <= LOCKED_ABOVE:
        found.append(f"the kept franchise's tier {level} (numbered {renumbered}) does not cross the limit of {LOCKED_ABOVE}")
    earlier, later = out[:told.start()], out[told.end():]
    if f"image Emblem 'tier-{level}-small'" not in earlier:
        found.append(f"the navigation bar did not show the kept franchise's tier {level} before the ladder was renumbered")
    locked = 'text Locked "Weekend league locked"'
    if any(locked in tiles for tiles in screens(earlier, "MainTab")):
        found.append(f"the weekend league tile was locked at the data set's tier {level}")
    shown = screens(later, "MainTab")
    if not shown or any(locked not in tiles for tiles in shown):
        found.append(f"the weekend league tile was not locked at every read after the ladder was numbered from {told.group(1)}")
    with open(os.path.join(DATA, "..", "localization", "League", "en.json"), encoding="utf-8") as f:
        text = json.load(f).get("entries", {}).get("League_WeekendLeague_LockedExplanation_Text")
    explanation = out[out.index("screen WeekendLeagueLockedExplanation"):]
    if not text or f'text Text "{text}"' not in explanation:
        found.append(f"the locked explanation does not show its text {text!r}")
    return found


INVITED_LEAGUE = 60  # the data set's league under way that the league host plays in


def league_join_problems(before, after, out):
    """A league invite followed (home-league-join-by-invite.vnt): the join screen named the inviter
    and the inviter's franchise as the stand-in keeps them, and the guest is kept in the invited
    league once, where it was in none."""
    if "screen LeagueJoin\n" not in out:
        return []
    return invited_join_problems("LeagueJoin", by_username(before, "league-guest"), by_username(after, "league-guest"),
                                 after, out)


def session_league_join_problems(before, after, out):
    """A first start through a followed league invite (first-start-league-join-by-invite.vnt): the
    first session's league-join step named the inviter and the inviter's franchise as the stand-in
    keeps them, and the account the start made is kept in the invited league once."""
    if "screen SessionLeagueJoin\n" not in out:
        return []
    # The data set's players are kept without a refresh token until one signs in; the run signed in
    # only the account it made.
    earlier = {entry.get("username") for entry in before.get("accounts", [])}
    made = [entry for entry in after.get("accounts", [])
            if entry.get("refreshToken") and entry.get("username") not in earlier and entry.get("franchise")]
    if len(made) != 1:
        return [f"the first start signed in {len(made)} accounts with a franchise, not one"]
    return invited_join_problems("SessionLeagueJoin", None, made[0], after, out)


def invited_join_problems(screen, earlier, guest, after, out):
    """The join screen `screen` named the league host and its franchise; `guest` (in no league
    before, as `earlier` was kept) is kept in the invited league once, beside the host."""
    host = by_username(after, "league-host")
    if host is None or guest is None:
        return ["the stand-in keeps no league host or no invited account"]
    found = []
    shown = screens(out, screen)[0]
    for part, name in (("User", host["user"]["name"]), ("Franchise", host["franchise"]["name"])):
        if not re.search(r"^ *" + part + r"\n *text Name \"" + re.escape(name) + r"\"", shown, re.MULTILINE):
            found.append(f"the join screen does not name the inviter's {part.lower()} {name!r}")
    if earlier is not None and earlier.get("leagueId") is not None:
        found.append(f"the guest was in league {earlier.get('leagueId')} before the invite")
    if guest.get("leagueId") != INVITED_LEAGUE or host.get("leagueId") != INVITED_LEAGUE:
        found.append(f"the guest is kept in league {guest.get('leagueId')}, the host in {host.get('leagueId')}, not both in {INVITED_LEAGUE}")
    kept = next((k for k in after.get("leagues", []) if k.get("league", {}).get("id") == INVITED_LEAGUE), None)
    members = kept.get("franchiseIds", []) if kept else []
    if members.count(guest["franchise"]["id"]) != 1 or members.count(host["franchise"]["id"]) != 1:
        found.append(f"league {INVITED_LEAGUE} keeps the franchises {members}, not the host's and the guest's once each")
    return found


PREPARATION_CONFIG = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "data", "config")


def fixture_sides(out):
    """The franchise names the last `show` of the fixture tile printed, home and away."""
    tile = re.findall(r"^( *)Fixture\n\1  Content\n((?:\1    .*\n)*)", out, re.MULTILINE)
    if not tile:
        return None, None
    indent, lines = tile[-1]
    sides = []
    for side in ("Home", "Away"):
        found = re.search(r"^ *" + side + r"\n *Franchise\n *text Name \"([^\"]*)\"", lines, re.MULTILINE)
        sides.append(found.group(1) if found else None)
    return tuple(sides)


def preparation_problems(kept, out):
    """The checklist opened from the fixture tile: the tile shows the kept franchise on one side and
    the opponent the tile's comparison then shows on the other; the opponent step turns done only
    after that comparison was opened, and the percentage rises by exactly that step's points."""
    shown = screens(out, "MatchPreparation")
    if not shown:
        return []
    found = []
    name = kept["franchise"]["name"]
    home, away = fixture_sides(out)
    if name not in (home, away):
        found.append(f"the fixture tile shows {home!r} and {away!r}, not the kept franchise {name!r}")
    opponent = away if home == name else home
    compares = screens(out, "FranchiseLeagueCompare")
    if not compares or f'text Name "{opponent}"' not in compares[0]:
        found.append(f"the comparison the fixture tile opened does not show its opponent {opponent!r}")
    percentages = [int(p) for text in shown for p in re.findall(r'text Percentage "(\d+)%"', text)[:1]]
    opened = ['"Check your next opponent"' in text for text in shown]
    done = ['"You checked your next opponent"' in text for text in shown]
    if len(shown) < 2 or not opened[0] or not done[-1]:
        found.append(f"the opponent step reads open {opened} and done {done} over the checklist's shows, not open then done")
    with open(os.path.join(PREPARATION_CONFIG, "MatchPreparation.OpponentChecked.json"), encoding="utf-8") as f:
        points = json.load(f)["fields"]["value"]
    if len(percentages) >= 2 and percentages[-1] - percentages[0] != points:
        found.append(f"the checklist went from {percentages[0]}% to {percentages[-1]}%, not up by the opponent step's {points}")
    return found


LEAGUE_TEAMS = 32
RESULT_TILE = "MainTab/Pages/Content/MainTabHome/Tiles/Result"


def mt19937(seed):
    """The draws of the standard library's 32-bit Mersenne twister seeded with `seed` (the
    generator the stand-in's generated leagues are scored with)."""
    state = [seed & 0xffffffff]
    for i in range(1, 624):
        state.append((1812433253 * (state[-1] ^ (state[-1] >> 30)) + i) & 0xffffffff)
    twister = random.Random()
    twister.setstate((3, tuple(state + [624]), None))
    return lambda: twister.getrandbits(32)


def generated_schedule(league, week):
    """The regular season of a generated league of the stand-in as its data set makes it (places 0
    to 31, 0 the player's franchise): (week, home place, away place, home score, away score) per
    match with both sides, the scores None for weeks not played yet. The circle method's pairs,
    home and away swapped in even weeks, the bye pair of weeks 5 to 12 left out, the weeks before
    the current one scored by the league's seeded draws in the schedule's order."""
    draw = mt19937(league)
    circle = list(range(LEAGUE_TEAMS))
    matches = []
    for w in range(1, 19):
        bye = 1 + w % 15 if 5 <= w <= 12 else -1
        for pair in range(LEAGUE_TEAMS // 2):
            home, away = circle[pair], circle[LEAGUE_TEAMS - 1 - pair]
            if w % 2 == 0:
                home, away = away, home
            if pair == bye:
                continue
            if w < week:
                h = draw() % 5 * 7 + draw() % 3 * 3
                a = draw() % 5 * 7 + draw() % 3 * 3
                matches.append((w, home, away, h, a))
            else:
                matches.append((w, home, away, None, None))
        circle = [circle[0], circle[-1]] + circle[1:-1]
    return matches


def ready_league():
    """The ready player's generated league: (id, current week)."""
    entry = next(e for e in data_set("server", "leagues.json")["leagues"] if e["username"] == "ready-player")
    return entry["id"], entry["week"]


def texts_by_path(element, under):
    """The texts of `element`'s tree by their paths below `under`."""
    return {e["path"][len(under) + 1:]: e.get("text") for e in walk(element)
            if e.get("kind") == "text" and e.get("path", "").startswith(under + "/")}


def results_problems(kept, out):
    """Last week's results by the Home page's result tile (show json): the tile shows the own
    franchise's last played match (the opponent, its owner, both scores); the match list first
    shows that week, then the week the picker chose, each show's rows being matches of the week its
    picker names as the stand-in's generated league holds them (both sides' franchises and owners
    and the scores), several rows in view, the list counting every match of the week with both
    sides, the own match among those in view; the report opened from the chosen week's own match
    names its sides and final score, which its quarters add up to."""
    lists = shown_screens(out, "MatchList")
    if not lists:
        return []
    found = []
    league, week = ready_league()
    schedule = generated_schedule(league, week)
    own_name, own_owner = kept["franchise"]["name"], kept.get("user", {}).get("name")
    names = lambda place: (own_name, own_owner) if place == 0 else (f"Franchise {place}", f"Coach {place}")

    def row(match):
        _, home, away, h, a = match
        score = lambda s: "-" if s is None else str(s)
        return (names(away)[0], names(home)[0], score(a), score(h), names(away)[1], names(home)[1])

    def own_match(of_week):
        return next((m for m in schedule if m[0] == of_week and 0 in (m[1], m[2])), None)

    last = own_match(week - 1)
    tiles = [e for shown in shown_screens(out, "MainTab") for e in walk(shown) if e.get("path") == RESULT_TILE]
    if not tiles or last is None:
        found.append("the Home page's result tile was not printed as json")
    else:
        texts = texts_by_path(tiles[0], RESULT_TILE + "/Content/Played")
        opponent = last[2] if last[1] == 0 else last[1]
        wanted = {"Opponent/Name": names(opponent)[0], "Owner/Name": names(opponent)[1], "Match/AwayScore": str(last[4]),
                  "Match/HomeScore": str(last[3])}
        shown = {key: texts.get(key) for key in wanted}
        if shown != wanted:
            found.append(f"the result tile shows {shown}, the stand-in's last played match of the own franchise is {wanted}")

    picked = []
    for shown in lists:
        label = next((e.get("label") for e in walk(shown) if e.get("path") == "MatchList/Weeks/Current"), "") or ""
        number = re.match(r"Week (\d+)", label)
        listed = next((e for e in walk(shown) if e.get("path") == "MatchList/List"), {})
        if not number:
            found.append(f"the match list's picker shows {label!r}, not a week")
            continue
        k = int(number.group(1))
        picked.append(k)
        wanted = {row(m) for m in schedule if m[0] == k}
        rows = []
        for cell in (e for e in walk(listed) if e.get("kind") == "cell"):
            t = texts_by_path(cell, cell["path"] + "/Result")
            rows.append((t.get("Away/Name"), t.get("Home/Name"), t.get("Match/AwayScore"), t.get("Match/HomeScore"),
                         t.get("AwayOwner/Name"), t.get("HomeOwner/Name")))
        strangers = [r for r in rows if r not in wanted]
        if strangers:
            found.append(f"week {k}'s list shows rows the stand-in's week lacks: {strangers}")
        if len(rows) < 3 or listed.get("count") != len(wanted):
            found.append(f"week {k}'s list shows {len(rows)} rows and counts {listed.get('count')}, the week has {len(wanted)} matches")
        if row(own_match(k)) not in rows:
            found.append(f"week {k}'s list does not show the own match {row(own_match(k))} in view")
    if picked[:1] != [week - 1] or len(picked) < 2 or picked[-1] == week - 1:
        found.append(f"the match list showed the weeks {picked}: not last week ({week - 1}) first, then another one picked")

    reports = shown_screens(out, "MatchReport")
    if reports and picked:
        header = texts_by_path(reports[0], "MatchReport/Result")
        expected = row(own_match(picked[-1]))
        shown = (header.get("Away/Name"), header.get("Home/Name"), header.get("Match/AwayScore"), header.get("Match/HomeScore"))
        if shown != expected[:4]:
            found.append(f"the report opened from week {picked[-1]}'s own match shows {shown}, the match is {expected[:4]}")
        quarters = [(header.get(f"Quarter[{i}]/Away"), header.get(f"Quarter[{i}]/Home")) for i in range(5)]
        if any(a is None or h is None for a, h in quarters):
            found.append(f"the report shows the quarters {quarters}, not five columns")
        elif (str(sum(int(a) for a, _ in quarters)), str(sum(int(h) for _, h in quarters))) != shown[2:]:
            found.append(f"the report's quarters {quarters} do not add up to its score {shown[2:]}")
    elif picked:
        found.append("the report of the picked week's own match was not printed as json")
    return found


def problems(before, after, out):
    found = []
    if "screen SessionLeagueJoin\n" in out:
        return session_league_join_problems(before, after, out)
    kept = account(after, READY_FRANCHISE)
    if kept is None:
        return [f"the stand-in keeps no account with franchise {READY_FRANCHISE}"]
    name = kept["franchise"]["name"]
    # A journey signed in as another of the data set's players (the navigation bar names its user)
    # is checked for that player's screens only.
    signed_in = re.findall(r'^  button Tier "([^"]*)"', out, re.MULTILINE)
    if signed_in and signed_in[-1] != kept.get("user", {}).get("name"):
        return (weekend_screen_problems(before, after, out) + reward_claim_problems(before, after, out) +
                weekend_calendar_problems(after, out) + weekend_claim_problems(before, after, out) +
                weekend_compare_problems(before, after, out) + league_join_problems(before, after, out))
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
    found += replay_problems(out, name)
    found += quick_game_problems(account(before, READY_FRANCHISE), kept, out)
    found += registration_problems(account(before, READY_FRANCHISE), kept, out)
    found += earn_problems(out)
    found += compare_problems(kept, out)
    found += report_tab_problems(kept, out)
    found += weekend_screen_problems(before, after, out)
    found += locked_problems(kept, out)
    found += preparation_problems(kept, out)
    found += results_problems(kept, out)
    if kept.get("leagueId") != 12:
        found.append(f"the franchise is kept in league {kept.get('leagueId')}, not 12")
    earlier = account(before, READY_FRANCHISE)
    registered = "screen WeekendLeaguePlayExplanation" in out
    if earlier is not None and "screen QuickGame\n" not in out and not registered and earlier.get("economy") != kept.get("economy"):
        found.append("reading the Home page and the league's screens changed the account's economy")
    return found
