"""The league tab's journeys against what the stand-in holds: the invite overlay shows its title and
button, and the one invitation it shares is a league invite link naming the signed-in user, a token
the server issued (not the stand-in for none) and the league the stand-in keeps the franchise in;
the matchmaking screen of a franchise in no league shows the tier of its kept points and no league;
the play-off progression overlay names the kept franchise of the signed-in finalist and another
franchise as the upcoming match, and the finalist stays in its league. None changes a league at the
stand-in."""
import json
import os
import re
from urllib.parse import parse_qsl, urlsplit

from kept import ready_account
from shown import screens, walk

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "data", "standin")
GUEST = "league-guest"  # the data set's player whose franchise is in no league
FINALIST = "finalist-player"  # the data set's player in a conference championship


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


def matchmaking_problems(before, after, out):
    found = []
    guest = by_username(after, GUEST)
    if guest is None:
        return [f"the stand-in keeps no account {GUEST!r}"]
    if guest.get("leagueId") is not None:
        found.append(f"the guest is kept in league {guest.get('leagueId')}, not in none")
    screen = screens(out, "LeagueMatchMaking")[0]
    points = guest.get("franchise", {}).get("tierPoints", 0)
    with open(os.path.join(DATA, "get", "api", "v1", "content", "tiers.json"), encoding="utf-8") as f:
        level = next((t["level"] for t in json.load(f) if t["minPoints"] <= points < t["maxPoints"]), None)
    shown = {e.get("path"): e for e in walk(screen)}
    emblem = shown.get("LeagueMatchMaking/Tier/Emblem", {}).get("image")
    if emblem != f"tier-{level}-small":
        found.append(f"the screen's tier emblem is {emblem!r}; the kept {points} tier points are tier {level}")
    if shown.get("LeagueMatchMaking/Tier/Level", {}).get("text") != str(level):
        found.append(f"the screen's tier level is not {level}")
    if any((path or "").startswith("LeagueMatchMaking/League") for path in shown):
        found.append("the screen shows a league's countdown for a franchise in no league")
    if before is not None and leagues(before) != leagues(after):
        found.append("opening the matchmaking screen changed the leagues the stand-in keeps")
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
    if '"screen":"LeagueMatchMaking"' in out:
        return matchmaking_problems(before, after, out)
    return ["no league tab screen was shown"]
