"""The weekend league's journeys against what the stand-in holds: the league screen's next-opponent
tile and its comparison name the kept franchise and the waiting opponent, every match played took
one league token from the kept account, and each progression overlay after a match counts from the
points the last one showed (0 the first time in a season) to the season's points, the data set's
start plus what the reports' results earned."""
import json
import os
import re

from kept import balance
from shown import screens, walk

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "data", "standin")
WEEKEND_LEAGUE = 4  # the weekend league's match mode
LEAGUE_TOKENS = 17  # a weekend-league match costs one
WIN, DRAW = 3, 1  # the season points of a result (a loss earns none)


def texts(screen):
    """Every text of a shown screen by its path."""
    return {e["path"]: e["text"] for e in walk(screen) if e.get("kind") == "text"}


def kept_season(username):
    """A data-set player's weekend-league season as the stand-in starts it: (wins, losses, points)."""
    with open(os.path.join(DATA, "server", "seasons.json"), encoding="utf-8") as f:
        players = json.load(f)["players"]
    for player in players:
        if player["username"] == username:
            for season in player["seasons"]:
                if season["matchMode"] == WEEKEND_LEAGUE:
                    return season["wins"], season["losses"], season["points"]
    return None


def signed_in(state, out):
    """The kept account whose user the last next-opponent tile names on its own side, or None."""
    tiles = [texts(s) for s in screens(out, "WeekendLeagueScreen")]
    owners = [t.get("WeekendLeagueScreen/Content/NextOpponent/Content/Own/Owner/Name") for t in tiles]
    owners = [o for o in owners if o]
    if not owners:
        return None
    return next((a for a in state.get("accounts", []) if a.get("user", {}).get("name") == owners[-1]), None)


def shows(out):
    """Each `show json`'s screens (its consecutive screen lines) as one text."""
    blocks, block = [], []
    for line in out.splitlines() + [""]:
        if line.startswith('{"screen":'):
            block.append(line)
        elif block:
            blocks.append("\n".join(block))
            block = []
    return blocks


def reports_and_overlays(out):
    """The match reports shown on top and, for each, the progression overlay shown on top after it
    (a queue stacks its overlays at once, the first on top: the overlay waits under the report)."""
    pairs = []
    for block in shows(out):
        report, overlay = screens(block, "MatchReport"), screens(block, "WeekendLeagueProgression")
        if report:
            pairs.append([report[0], None])
        elif overlay and pairs and pairs[-1][1] is None:
            pairs[-1][1] = texts(overlay[0])
    return pairs


def result_points(report, own):
    """The own side's season points from a report's header, None when it names neither side own."""
    shown = texts(report)
    away, home = shown.get("MatchReport/Result/Away/Name"), shown.get("MatchReport/Result/Home/Name")
    try:
        away_score = int(shown["MatchReport/Result/Match/AwayScore"])
        home_score = int(shown["MatchReport/Result/Match/HomeScore"])
    except (KeyError, ValueError):
        return None
    if own not in (away, home):
        return None
    mine, theirs = (home_score, away_score) if home == own else (away_score, home_score)
    return WIN if mine > theirs else DRAW if mine == theirs else 0


def tile_problems(kept, out, tapped=True):
    """The next-opponent tile names the kept franchise and its owner on its own side, and its tap's
    comparison (when `tapped`) shows the tile's opponent first and the own franchise as the other."""
    shown = [texts(s) for s in screens(out, "WeekendLeagueScreen")]
    if not shown:
        return ["the weekend league screen was not shown"]
    tile = shown[0]
    prefix = "WeekendLeagueScreen/Content/NextOpponent/Content/"
    found = []
    own, owner = kept["franchise"]["name"], kept.get("user", {}).get("name")
    if tile.get(prefix + "Own/Franchise/Name") != own or tile.get(prefix + "Own/Owner/Name") != owner:
        found.append(f"the next-opponent tile's own side is {tile.get(prefix + 'Own/Franchise/Name')!r} of "
                     f"{tile.get(prefix + 'Own/Owner/Name')!r}, the stand-in keeps {own!r} of {owner!r}")
    opponent = tile.get(prefix + "Opponent/Franchise/Name")
    if not opponent:
        found.append("the next-opponent tile shows no opponent while one is waiting")
    compared = [texts(s) for s in screens(out, "FranchiseLeagueCompare")]
    if not tapped:
        return found
    if not compared:
        found.append("the next-opponent tile's tap opened no comparison")
    elif (compared[0].get("FranchiseLeagueCompare/Content/Left/Franchise/Name"),
          compared[0].get("FranchiseLeagueCompare/Content/Right/Franchise/Name")) != (opponent, own):
        found.append(f"the comparison shows {compared[0].get('FranchiseLeagueCompare/Content/Left/Franchise/Name')!r} against "
                     f"{compared[0].get('FranchiseLeagueCompare/Content/Right/Franchise/Name')!r}, not the tile's "
                     f"{opponent!r} against {own!r}")
    return found


def progression_problems(kept, out):
    """Each report is followed by a progression overlay from the points the last one showed to the
    season's points after the report's result, and the league's screen ends on the season's record
    with every result counted."""
    pairs = reports_and_overlays(out)
    season = kept_season(kept.get("username"))
    if season is None:
        return [f"the data set holds no weekend-league season of {kept.get('username')!r}"]
    wins, losses, points = season
    found = []
    if not pairs:
        return ["no match report was shown"]
    shown_before = 0  # no overlay was shown for the season before the journey
    for number, (report, overlay) in enumerate(pairs, 1):
        if overlay is None:
            found.append(f"match {number}'s report was followed by no progression overlay")
            continue
        earned = result_points(report, kept["franchise"]["name"])
        if earned is None:
            found.append(f"match {number}'s report names no side {kept['franchise']['name']!r} with its score")
            continue
        points += earned
        wins += earned == WIN
        losses += earned == 0
        earned_text = overlay.get("WeekendLeagueProgression/Content/PointsEarned")
        if earned_text != f"+{points - shown_before} points":
            found.append(f"match {number}'s overlay says {earned_text!r}, the season went from {shown_before} to {points} points")
        counter = overlay.get("WeekendLeagueProgression/Content/Progression", "")
        if not re.fullmatch(rf"{points}/\d+", counter):
            found.append(f"match {number}'s overlay counted to {counter!r}, not the season's {points} points")
        shown_before = points
    last = texts(screens(out, "WeekendLeagueScreen")[-1])
    record = tuple(last.get(f"WeekendLeagueScreen/Content/Season/{k}") for k in ("Wins", "Losses", "Points"))
    if record != (str(wins), str(losses), str(points)):
        found.append(f"the league's screen ends on the record {record}, the results make {(wins, losses, points)}")
    return found


def stacks(out):
    return [line.split("screen stack: ", 1)[1] for line in out.splitlines() if line.startswith("vnt: screen stack: ")]


def watched_problems(out, played):
    """A watched match (weekend-replay-progression.vnt): the replay shows, then hands over to its
    report, once a match: no report is stacked on another (the queue holds none of its own)."""
    found = []
    shown = stacks(out)
    handed = sum(1 for earlier, later in zip(shown, shown[1:])
                 if later.endswith("MatchExperience > MatchReport") and not earlier.endswith("MatchReport"))
    if handed != played:
        found.append(f"{handed} replays handed over to their report for {played} matches played")
    doubled = [stack for stack in shown if stack.count("MatchReport") > 1]
    if doubled:
        found.append(f"a report was stacked on another: {doubled[0]!r}")
    return found


def problems(before, after, out):
    kept = signed_in(after, out)
    if kept is None:
        return ["no kept account is the one the weekend league screen's tile names"]
    earlier = next((a for a in before.get("accounts", []) if a.get("id") == kept.get("id")), None)
    watched = any("MatchExperience" in stack for stack in stacks(out))
    found = tile_problems(kept, out, tapped=not watched) + progression_problems(kept, out)
    if watched:
        found += watched_problems(out, len(reports_and_overlays(out)))
    played = len(reports_and_overlays(out))
    spent = (balance(earlier, LEAGUE_TOKENS) or 0) - (balance(kept, LEAGUE_TOKENS) or 0)
    if spent != played:
        found.append(f"the stand-in took {spent} league tokens for {played} matches played")
    return found
