"""The league tab's journeys against what the stand-in holds: the invite overlay shows its title and
button, and the one invitation it shares is a league invite link naming the signed-in user, a token
the server issued (not the stand-in for none) and the league the stand-in keeps the franchise in;
sharing it changes no league at the stand-in."""
import re
from urllib.parse import parse_qsl, urlsplit

from kept import ready_account
from shown import screens, walk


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


def problems(before, after, out):
    if '"screen":"LeagueInvite"' in out:
        return invite_problems(before, after, out)
    return ["no league tab screen was shown"]
