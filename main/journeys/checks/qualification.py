"""The weekend league's qualification dialog (weekend-qualification.vnt) against the stand-in: the
dialog over the main menu with its title and text, its register button (tapped twice quickly) buying
the registration once with the data set's qualifier's points and applying the entry ticket it
grants, the register screen then showing the franchise registered, and the Home page's tile, read
again from the server, in its registered phase."""
import json
import os

from kept import balance
from shown import screens, walk

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "data")
QUALIFIER = "weekend-qualifier"
QUALIFICATION_POINTS = 18
PRICE = 100  # the registration's price in qualification points
ENTRY_TICKET = 60  # what the registration grants; applied, it registers the franchise
TILE = "MainTab/Pages/Content/MainTabHome/Tiles/WeekendLeague/Content/"


def texts(screen):
    return {e.get("path"): e.get("text") for e in walk(screen) if e.get("kind") == "text"}


def data_set_points():
    with open(os.path.join(DATA, "standin", "accounts", "players.json"), encoding="utf-8") as f:
        player = next(p for p in json.load(f) if p["username"] == QUALIFIER)
    return next(b["amount"] for b in player.get("balances", []) if b["currencyId"] == QUALIFICATION_POINTS)


def problems(before, after, out):
    found = []
    account = next((a for a in after.get("accounts", []) if a.get("username") == QUALIFIER), None)
    if account is None:
        return [f"the stand-in keeps no {QUALIFIER} account"]
    with open(os.path.join(DATA, "localization", "League", "en.json"), encoding="utf-8") as f:
        entries = json.load(f)["entries"]
    dialogs = screens(out, "WeekendLeagueQualification")
    if not dialogs:
        return ["the qualification dialog was not shown"]
    shown = texts(dialogs[0])
    for part, key in (("Title", "League_WeekendLeague_Qualification_Title"), ("Text", "League_WeekendLeague_Qualification_Text")):
        if shown.get(f"WeekendLeagueQualification/{part}") != entries.get(key):
            found.append(f"the dialog's {part.lower()} is {shown.get(f'WeekendLeagueQualification/{part}')!r}, not {entries.get(key)!r}")
    expected = data_set_points() - PRICE
    if balance(account, QUALIFICATION_POINTS) != expected:
        found.append(f"the qualifier holds {balance(account, QUALIFICATION_POINTS)} qualification points, not {expected}: "
                     "the registration was not bought once")
    tickets = [c for c in account.get("inventory", {}).get("consumables", []) if c.get("baseId") == ENTRY_TICKET]
    if tickets:
        found.append(f"the registration's entry ticket was not applied: {tickets}")
    registers = screens(out, "WeekendLeagueRegister")
    if not registers or "WeekendLeagueRegister/Registered/Text" not in texts(registers[-1]):
        found.append("the register screen after the dialog does not show the franchise registered")
    homes = [texts(s) for s in screens(out, "MainTab")]
    if not homes or TILE + "Registered" not in homes[-1]:
        found.append("the Home page's weekend league tile, read again, is not in its registered phase")
    return found
