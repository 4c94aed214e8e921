"""The server's side of the friend duel journey: one purchase and one ticket applied, the coins the
duel's price cost taken from the player's account, no duel ticket left over, and the record against
the friend played, as the duel screen read it before the play and again after the replay, one duel
more.
"""
import json
import os
import re
from kept import account_of

COINS = 1
DUEL_PRODUCT = 1170
TICKET = 12


def duel_price():
    """The coins price of the duel product, as the stand-in's products answer it."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "data", "standin", "get", "api", "v2",
                        "content", "products.json")
    with open(path, encoding="utf-8") as products:
        for product in json.load(products):
            if product.get("id") == DUEL_PRODUCT:
                return next(p["amount"] for p in product["prices"] if p["currencyId"] == COINS)
    raise LookupError("no duel product")


def coins(account):
    return sum(b["amount"] for b in account.get("economy", {}).get("balances", []) if b.get("currencyId") == COINS)


def tickets(account):
    return sum(1 for c in account.get("inventory", {}).get("consumables", []) if c.get("baseId") == TICKET)


def records(out):
    """(name, wins + ties + losses) of the friend in view on each printed duel screen, in order."""
    shown, current, name, record = [], False, None, []
    for line in out.splitlines():
        if line.startswith("screen "):
            current, name, record = line == "screen FriendDuel", None, []
            continue
        if not current:
            continue
        cell = re.match(r'\s*cell Friend\(Clone\)(?:\[\d+\])? "(.*)"', line)
        if cell:
            name, record = cell.group(1), []
        value = re.match(r'\s*text (Wins|Ties|Losses) "(\d+)"', line)
        if value and name:
            record.append(int(value.group(2)))
            if len(record) == 3:
                shown.append((name, sum(record)))
    return shown


def problems(before, after, out):
    found = []
    lines = out.splitlines()
    buys = [line for line in lines if "server POST /api/v2/user/payment/buy" in line]
    applies = [line for line in lines if re.search(r"server PUT /api/v2/user/consumables/\d+/apply", line)]
    if len(buys) != 1 or " 200," not in buys[0]:
        found.append(f"the duel was bought by {buys}, not one purchase answered 200")
    if len(applies) != 1 or " 200," not in applies[0]:
        found.append(f"the ticket was applied by {applies}, not once answered 200")
    own = re.search(r"server POST /api/v1/franchises/(\d+)/duels/statistics/filter", out)
    if not own:
        return found + ["the duel records were never read"]
    franchise = int(own.group(1))
    was, now = account_of(before, franchise), account_of(after, franchise)
    if not was or not now:
        return found + [f"the stand-in keeps no single account of franchise {franchise}"]
    if coins(was) - coins(now) != duel_price():
        found.append(f"the coins went from {coins(was)} to {coins(now)}, not down by the duel's price {duel_price()}")
    if tickets(now) != tickets(was):
        found.append(f"{tickets(now)} duel tickets are left at the server, {tickets(was)} before: the ticket was not used")
    shown = records(out)
    if len(shown) < 2:
        return found + [f"the duel record was shown {len(shown)} times, not before and after"]
    (first, played), (last, again) = shown[0], shown[-1]
    if first != last or again != played + 1:
        found.append(f"the record against {first} counted {played} duels before and {again} against {last} when read again")
    return found
