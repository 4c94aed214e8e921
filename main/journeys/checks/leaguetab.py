"""The league tab's journeys against what the stand-in holds: the invite overlay shows its title and
button, and the one invitation it shares is a league invite link naming the signed-in user, a token
the server issued (not the stand-in for none) and the league the stand-in keeps the franchise in;
the ready player's league grid counts the data set's past results on its history tile and lists
them, newest first, and its rewards button opens the league rank tab; the league guest joins one
new league through the grid's join tile, alone in it, and its matchmaking screen shows the tier of
its kept points and opens the matches tab; the play-off progression overlay names the kept
franchise of the signed-in finalist and another franchise as the upcoming match, and the finalist
stays in its league. Only the join changes a league at the stand-in."""
import json
import os
import re
import time
from urllib.parse import parse_qsl, urlsplit

from kept import ready_account
from shown import screens, walk

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "data", "standin")
READY = "ready-player"  # the data set's player in league 12, with past league results
GUEST = "league-guest"  # the data set's player whose franchise is in no league
FINALIST = "finalist-player"  # the data set's player in a conference championship
SEED_ONE = "seed-one-player"  # the data set's top seed of its conference in the wild-card week
SEED_ONE_LEAGUE = 43


def texts(screen):
    return [(e.get("name"), e.get("text")) for e in walk(screen) if e.get("kind") == "text"]


def leagues(state):
    """Each kept league's franchises, by league id."""
    return {k.get("league", {}).get("id"): sorted(k.get("franchiseIds", [])) for k in state.get("leagues", [])}


def shared_links(out):
    """The invite links the share sheet offered (each share's text ends with its link)."""
    return re.findall(r"^(?:vnt: )?share sheet: text \"[^\"]*?(vnt://invite\?[^\s\"]*)\"", out, re.MULTILINE | re.DOTALL)


def invite_problems(before, after, out):
    found = []
    shown = screens(out, "LeagueInvite")
    if not shown:
        return ["the invite overlay was not shown"]
    if ("Title", "Invite your friends to your league") not in texts(shown[0]):
        found.append("the invite overlay does not show its title")
    account = ready_account(after, found, "after the invitation")
    links = shared_links(out)
    if len(links) != 1:
        found.append(f"{len(links)} invite links shared, not one")
    elif account is not None:
        query = dict(parse_qsl(urlsplit(links[0]).query))
        league = account.get("leagueId")
        expected = {"deep_link_value": "league_invite", "deep_link_sub1": str(account.get("user", {}).get("id")),
                    "deep_link_sub3": str(league)}
        for key, value in expected.items():
            if query.get(key) != value:
                found.append(f"the shared link's {key} is {query.get(key)!r}, not {value!r}")
        token = query.get("deep_link_sub2", "")
        if not re.fullmatch(r"[0-9a-f]{32}", token):
            found.append(f"the shared link's friend token {token!r} is none the server issued")
    if before is not None and leagues(before) != leagues(after):
        found.append("the invitation changed the leagues the stand-in keeps")
    return found


def by_username(state, name):
    found = [a for a in state.get("accounts", []) if a.get("username") == name]
    return found[0] if len(found) == 1 else None


def selected_tab(out):
    """The reward overview's selected tab, as last shown."""
    shown = screens(out, "RewardOverview")
    if not shown:
        return None
    tabs = [e.get("name") for e in walk(shown[-1]) if e.get("selected") and (e.get("name") or "").startswith("RewardOverview_Tab_")]
    return tabs[0] if len(tabs) == 1 else tabs


def data_set_results(username):
    """The ranks of the data set's past league results of `username`."""
    with open(os.path.join(DATA, "server", "leagues.json"), encoding="utf-8") as f:
        entry = next((r for r in json.load(f)["results"] if r["username"] == username), {})
    return entry.get("ranks", [])


def tile_counts(grid):
    shown = {e.get("path"): e.get("text") for e in walk(grid)}
    return [shown.get(f"LeagueGrid/Tiles/LeagueResult/Content/{part}/Count")
            for part in ("WorldChampionships", "PlayOffs", "Leagues")]


def grid_problems(before, after, out):
    found = []
    ranks = data_set_results(READY)
    expected = [str(sum(r == 1 for r in ranks)), str(sum(r < 15 for r in ranks)), str(len(ranks))]
    counts = tile_counts(screens(out, "LeagueGrid")[0])
    if counts != expected:
        found.append(f"the history tile counts {counts}, not {expected} as the data set's results give them")
    lists = screens(out, "LeagueResultList")
    if not lists:
        found.append("the results list was not shown")
    else:
        rows = [e for e in walk(lists[0]) if e.get("kind") == "cell"]
        shown = {e.get("path"): e.get("text") for e in walk(lists[0])}
        row_ranks = sorted(int(shown.get(f"{r.get('path')}/Result/Rank") or 0) for r in rows)
        if row_ranks != sorted(ranks):
            found.append(f"the results list shows the ranks {row_ranks}, not the data set's {sorted(ranks)}")
        dates = [time.strptime(shown.get(f"{r.get('path')}/Result/Date") or "1/1/1970", "%m/%d/%Y") for r in rows]
        if dates != sorted(dates, reverse=True):
            found.append("the results list is not newest first")
    tab = selected_tab(out)
    if tab != "RewardOverview_Tab_LeagueRank":
        found.append(f"the grid's rewards button opened the reward overview on {tab!r}, not the league rank tab")
    account = ready_account(after, found, "after the grid")
    earlier = ready_account(before, [], "before the grid") if before is not None else None
    if account is not None and earlier is not None and account.get("leagueId") != earlier.get("leagueId"):
        found.append("the ready player's league changed")
    if before is not None and leagues(before) != leagues(after):
        found.append("walking the grid changed the leagues the stand-in keeps")
    return found


def seed_one_problems(before, after, out):
    """The top seed's grid (league-tab-seed-one.vnt): its top-seed tile open and naming the kept
    franchise and owner as seed 1; the bracket it opened passes the franchise by the wild-card round
    into the divisional one; the account stays in its league, its economy unchanged."""
    found = []
    account, earlier = by_username(after, SEED_ONE), by_username(before, SEED_ONE)
    if account is None or earlier is None:
        return [f"the stand-in keeps no single {SEED_ONE} account"]
    franchise, owner = account.get("franchise", {}).get("name"), account.get("user", {}).get("name")
    grid = screens(out, "LeagueGrid")[0]
    tile = [e for e in walk(grid) if e.get("path", "").startswith("LeagueGrid/Tiles/SeedOne/")]
    shown = {e.get("path"): e.get("text") for e in tile}
    if any(path.startswith("LeagueGrid/Tiles/SeedOne/Unavailable") for path in shown):
        found.append("the top-seed tile is closed")
    home = "LeagueGrid/Tiles/SeedOne/Content/Home/"
    for path, expected in ((home + "Franchise/Name", franchise), (home + "Owner/Name", owner), (home + "Standing/Seed", "1")):
        if shown.get(path) != expected:
            found.append(f"the top-seed tile shows {shown.get(path)!r} at {path}, not {expected!r}")
    brackets = screens(out, "MatchPlayOff")
    if not brackets:
        found.append("the top-seed tile opened no bracket")
    else:
        stages = {e.get("name"): [t.get("text") for t in walk(e) if t.get("kind") == "text"]
                  for e in walk(brackets[0]) if e.get("kind") == "cell"}
        if franchise in stages.get("WildCard", []) or franchise not in stages.get("Divisional", []):
            found.append(f"the bracket does not pass {franchise!r} by the wild-card round into the divisional one")
    if account.get("leagueId") != SEED_ONE_LEAGUE or earlier.get("leagueId") != SEED_ONE_LEAGUE:
        found.append(f"the top seed is kept in league {account.get('leagueId')}, not {SEED_ONE_LEAGUE}")
    if account.get("economy") != earlier.get("economy"):
        found.append("reading the top seed's grid changed its economy")
    return found


def tier_problems(screen, account):
    """The matchmaking screen's tier against the tier of the account's kept points."""
    found = []
    points = account.get("franchise", {}).get("tierPoints", 0)
    with open(os.path.join(DATA, "get", "api", "v1", "content", "tiers.json"), encoding="utf-8") as f:
        level = next((t["level"] for t in json.load(f) if t["minPoints"] <= points < t["maxPoints"]), None)
    shown = {e.get("path"): e for e in walk(screen)}
    emblem = shown.get("LeagueMatchMaking/Tier/Emblem", {}).get("image")
    if emblem != f"tier-{level}-small":
        found.append(f"the screen's tier emblem is {emblem!r}; the kept {points} tier points are tier {level}")
    if shown.get("LeagueMatchMaking/Tier/Level", {}).get("text") != str(level):
        found.append(f"the screen's tier level is not {level}")
    return found


def join_problems(before, after, out):
    found = []
    guest = by_username(after, GUEST)
    if guest is None:
        return [f"the stand-in keeps no account {GUEST!r}"]
    earlier = by_username(before, GUEST) if before is not None else None
    if earlier is not None and earlier.get("leagueId") is not None:
        found.append(f"the guest was in league {earlier.get('leagueId')} before the journey")
    league = guest.get("leagueId")
    kept = leagues(after)
    if league is None:
        found.append("the guest is kept in no league after the join")
    elif before is not None and league in leagues(before):
        found.append(f"the guest joined the league {league} that was kept before, not a new one")
    elif kept.get(league) != [guest.get("franchise", {}).get("id")]:
        found.append(f"the new league {league} holds {kept.get(league)}, not the guest's franchise alone")
    shown = screens(out, "LeagueMatchMaking")
    if not shown:
        found.append("the matchmaking screen was not shown")
    else:
        found += tier_problems(shown[0], guest)
    tab = selected_tab(out)
    if tab != "RewardOverview_Tab_Matches":
        found.append(f"the matchmaking screen opened the reward overview on {tab!r}, not the matches tab")
    return found


def progression_problems(before, after, out):
    found = []
    finalist = by_username(after, FINALIST)
    if finalist is None:
        return [f"the stand-in keeps no account {FINALIST!r}"]
    shown = {e.get("path"): e.get("text") for e in walk(screens(out, "MatchPlayOffProgression")[0])}
    sides = [shown.get(f"MatchPlayOffProgression/Match/{side}/Name") for side in ("Home", "Away")]
    own = finalist.get("franchise", {}).get("name")
    if sides.count(own) != 1:
        found.append(f"the upcoming match shows {sides}, not the kept franchise {own!r} on one side")
    if any(not side for side in sides):
        found.append(f"the upcoming match names no opponent: {sides}")
    with open(os.path.join(DATA, "server", "leagues.json"), encoding="utf-8") as f:
        league = next((l["id"] for l in json.load(f)["leagues"] if l.get("username") == FINALIST), None)
    if finalist.get("leagueId") != league:
        found.append(f"the finalist is kept in league {finalist.get('leagueId')}, not in its league {league}")
    return found


def problems(before, after, out):
    if '"screen":"MatchPlayOffProgression"' in out:
        return progression_problems(before, after, out)
    if '"screen":"LeagueInvite"' in out:
        return invite_problems(before, after, out)
    if '"screen":"LeagueJoin"' in out or '"screen":"LeagueMatchMaking"' in out:
        return join_problems(before, after, out)
    if '"screen":"LeagueGrid"' in out and '"screen":"MatchPlayOff"' in out:
        return seed_one_problems(before, after, out)
    if '"screen":"LeagueGrid"' in out:
        return grid_problems(before, after, out)
    return ["no league tab screen was shown"]
