"""Checks of the league season's end journeys (journeys/league-season-end-*.vnt): the celebration
names the signed-in owner and franchise as the stand-in keeps them, its close is live when it is
tapped, and nothing of the account changes (the franchise stays in its league)."""
import json
import os

from shown import screens, walk

CHAMPION = "champion-player"
LEAGUE = 19  # the champion player's league in the data set, in its first week after the final
PLAYERS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "data", "standin", "accounts", "players.json")
# What a start may not change of the account.
KEPT = ("user", "franchise", "economy", "inventory", "players", "leagueId")


def champion(state):
    found = [a for a in state.get("accounts", []) if a.get("username") == CHAMPION]
    return found[0] if len(found) == 1 else None


def texts(screen, path):
    return [e.get("text") for e in walk(screen) if e.get("path") == path]


def problems(before, after, out):
    found = []
    account = champion(after)
    if account is None:
        return [f"no one account of {CHAMPION} after the journey"]
    with open(PLAYERS, encoding="utf-8") as f:
        data_set = next(p for p in json.load(f) if p["username"] == CHAMPION)
    if account.get("user", {}).get("name") != data_set["user"]["name"]:
        found.append(f"the owner is {account.get('user', {}).get('name')!r}, not the data set's {data_set['user']['name']!r}")
    if account.get("franchise", {}).get("name") != data_set["franchise"]["name"]:
        found.append(f"the franchise is {account.get('franchise', {}).get('name')!r}, not the data set's")
    if account.get("leagueId") != LEAGUE:
        found.append(f"the franchise is in league {account.get('leagueId')}, not {LEAGUE}")
    earlier = champion(before)
    if earlier is not None:
        for key in KEPT:
            if earlier.get(key) != account.get(key):
                found.append(f"the account's {key} changed: {earlier.get(key)} -> {account.get(key)}")
    for screen in screens(out, "LeagueWorldChampion"):
        owner = texts(screen, "LeagueWorldChampion/Content/Owner/Name")
        franchise = texts(screen, "LeagueWorldChampion/Content/Franchise/Name")
        if owner != [account["user"]["name"]]:
            found.append(f"the celebration names the owner {owner}, not {account['user']['name']!r}")
        if franchise != [account["franchise"]["name"]]:
            found.append(f"the celebration names the franchise {franchise}, not {account['franchise']['name']!r}")
        close = [e for e in walk(screen) if e.get("path") == "LeagueWorldChampion/Close"]
        if len(close) != 1 or not close[0].get("interactable"):
            found.append(f"the celebration's close is not live once it has ended: {close}")
    return found
