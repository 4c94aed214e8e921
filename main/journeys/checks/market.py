"""The market's side of the market journeys: what the stand-in kept and what the screens showed.

The coins of the ready player (franchise 7001) went down by exactly the price the buy screen
showed, the purchase went to the server once, and the listing bought (its card's name and price as
the results showed it) is no longer among the results searched after it.
"""
import re

READY_FRANCHISE = 7001
COINS = 1


def coins(state):
    for account in state.get("accounts", []):
        if account.get("franchise", {}).get("id") == READY_FRANCHISE:
            for balance in account.get("economy", {}).get("balances", []):
                if balance.get("currencyId") == COINS:
                    return balance.get("amount")
    return None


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


def listings(lines):
    """(name, price) of each listing cell of a printed results screen, in order."""
    found, name = [], None
    for line in lines:
        cell = re.match(r'\s*cell ListingCell\(Clone\)\[\d+\] "(.*)"', line)
        if cell:
            name = cell.group(1)
            continue
        price = re.match(r'\s*text Price "(.*)"', line)
        if price and name is not None:
            found.append((name, price.group(1)))
            name = None
    return found


def amount(text):
    return int(text.replace(",", ""))


def problems(before, after, out):
    found = []
    buys = [line for line in out.splitlines() if re.search(r"server PUT /api/v3/market/players/\d+ 200", line)]
    if len(buys) != 1:
        found.append(f"{len(buys)} purchases reached the server, not one")
    buy_screens = screens(out, "MarketPlayerBuy")
    if not buy_screens:
        return found + ["no buy screen was shown"]
    titles = [re.match(r'\s*button Buy "(.*)"', line) for line in buy_screens[0]]
    names = [re.match(r'\s*text Name "(.*)"', line) for line in buy_screens[0]]
    titles = [m.group(1) for m in titles if m]
    names = [m.group(1) for m in names if m]
    if not titles or not names:
        return found + ["the buy screen showed no price or no card"]
    price, bought = titles[0], (names[0], titles[0])
    spent = None if coins(before) is None or coins(after) is None else coins(before) - coins(after)
    if spent != amount(price):
        found.append(f"the coins went from {coins(before)} to {coins(after)}, not down by the price {price}")
    results = screens(out, "MarketList")
    if len(results) < 2:
        return found + [f"the results were shown {len(results)} times, not before and after the buy"]
    if bought not in listings(results[0]):
        found.append(f"the bought listing {bought} was not among the results before the buy")
    if bought in listings(results[-1]):
        found.append(f"the bought listing {bought} is still among the results after the buy")
    return found
