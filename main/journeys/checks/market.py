"""The market's side of the market journeys: what the stand-in kept and what the screens showed.

A buy (the journey showed a buy screen): the coins of the ready player (franchise 7001) went down
by exactly the price the buy screen showed, the purchase went to the server once, the bought card's
status dialog took the buy screen's place, and the listing
bought (its card's name and price as the results showed it) is no longer among the results of a new
search. A listing (the journey showed a price-compare screen): the server took one new listing,
the coins did not change, and the Active tab shows the card at the price typed with one listing
more of the same maximum. A refused buy (the server answered 400): one request, the coins as they
were, the refusal's toast in words (not its code), the buy screen still shown with its price. A relist (the journey relisted its expired listings):
one relist at the server, the coins as they were, the Expired tab emptied and the Active tab
counting as many listings more as it held expired. A clear of the sold results: one dismissal at
the server, the coins as they were, the Sold tab from some results to none, and the status tile
read again after it counting none sold. A withdrawal: one at the server, the coins as they were, the
toast in words, the Active tab counting one listing fewer of the same maximum (for each withdrawal,
and its empty state once none is left). Where a journey taps
a buy, a listing, a relist or a withdrawal twice at once, one request of its kind reached
the server (any answer counts) and one result showed. A filter and a sort
(the journey showed the filter's price screen): the results searched with the price bounds are
exactly the market's active listings in those bounds (the stand-in's data set: the other
franchise's and the ready player's own), each row in them, and after "Lowest price" the same
listings from the cheapest down the screen; the position tile then narrows the same range to
exactly its tight ends, and to cornerbacks, of whom it holds none (the search's empty state, with
nothing of the rows shown before it);
nothing was bought, listed or withdrawn. The filter's other screens read (the journey showed the
rating screen, not the price's): each was shown, and nothing changed at the server. The maximum of
listings (the journey listed more than one card): every listing reached the server once and was
taken until the Active tab counted the maximum less the expired ones, the bought card's listing
from its status dialog then reached no server (the client counts the expired listings too) and
showed the maximum's toast, the dialog still open after it, and the coins went down by the buy
alone. A listing sold at the stand-in (the journey's delist met the sale): the server credited the
price less the 5 % fee once, the client booked the sale once (one sold toast with that amount), the
Sold tab then showed the card with that net price, and the one dismissal left the tab empty.
A search by rarity, city and name (the journey showed the city screen, with the remote variables
of data/liveops/market-filters.json): the rarity screen offered the rarities "Market.Filters"
lists, in its order; the results of the rarity chosen, then with a city added, then of the player
chosen by name are exactly the market's active listings of those cards; nothing changed at the
server.
"""
import json
import os
import re

from kept import account_of, balance
from shown import screens as json_screens

READY_FRANCHISE = 7001
MARKET_DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "data", "standin", "accounts",
                           "market.json")
PLAYER_CARDS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "data", "standin", "get", "api", "v2",
                            "content", "players.json")
TIGHT_END, CORNERBACK = 4, 9
TEAM_OF_THE_WEEK, CHARLOTTE = 2, 5  # a rarity number and a base franchise (city) id
COINS = 1


def coins(state):
    return balance(account_of(state, READY_FRANCHISE), COINS)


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


def rows(lines):
    """(name, price) of each own listing row of a printed status screen, in order."""
    found, name = [], None
    for line in lines:
        cell = re.match(r'\s*cell RowCell\(Clone\)\[\d+\] "(.*)"', line)
        if cell:
            name = cell.group(1)
            continue
        price = re.match(r'\s*text Price "(.*)"', line)
        if price and name is not None:
            found.append((name, price.group(1)))
            name = None
    return found


def listed_count(lines):
    """(listed, maximum) of the Active tab's count text, or None."""
    for line in lines:
        count = re.match(r'\s*text Count "(\d+)/(\d+) listed"', line)
        if count:
            return int(count.group(1)), int(count.group(2))
    return None


def listing_problems(before, after, out):
    found = []
    posts = [line for line in out.splitlines() if re.search(r"server POST /api/v3/market/players \d{3}", line)]
    if len(posts) != 1 or " 200" not in posts[0]:
        found.append(f"{len(posts)} listings reached the server, not one taken")
    listed_toasts = [line for line in out.splitlines() if "toast: " in line and "is on the market for" in line]
    if len(listed_toasts) != 1:
        found.append(f"the listing was announced {len(listed_toasts)} times, not once")
    if coins(before) != coins(after):
        found.append(f"the coins went from {coins(before)} to {coins(after)} for a listing")
    compare = screens(out, "MarketPriceCompare")
    names = [m.group(1) for m in (re.match(r'\s*text Name "(.*)"', line) for line in compare[0]) if m]
    if not names:
        return found + ["the price-compare screen showed no card"]
    status = [lines for lines in screens(out, "MarketStatusTab") if listed_count(lines)]
    if len(status) < 2:
        return found + ["the Active tab was not shown before and after the listing"]
    first, last = listed_count(status[0]), listed_count(status[-1])
    if (last[0], last[1]) != (first[0] + 1, first[1]):
        found.append(f"the Active tab counts {last[0]}/{last[1]} after the listing, {first[0]}/{first[1]} before")
    if (names[0], "2,500") not in rows(status[-1]):
        found.append(f"the Active tab does not show {names[0]} at 2,500: {rows(status[-1])}")
    return found


def refused_buy_problems(before, after, out):
    found = []
    lines = out.splitlines()
    tries = [i for i, line in enumerate(lines) if re.search(r"server PUT /api/v3/market/players/\d+ ", line)]
    if len(tries) != 1:
        return [f"{len(tries)} purchases reached the server, not one"]
    if coins(before) != coins(after):
        found.append(f"the coins went from {coins(before)} to {coins(after)} for a refused buy")
    toasts = [line for line in lines[tries[0]:] if "toast: " in line]
    if not toasts or "market-" in toasts[0]:
        found.append(f"the refusal's toast is {toasts[:1]}, not a text")
    after_try = "\n".join(lines[tries[0]:])
    last = screens(after_try, "MarketPlayerBuy")
    if not last or not any(re.match(r'\s*button Buy "', line) for line in last[-1]):
        found.append("the buy screen with its price is gone after the refusal")
    return found


def count_of(lines, pattern):
    for line in lines:
        count = re.match(r'\s*text Count "' + pattern + '"', line)
        if count:
            return count
    return None


def relist_problems(before, after, out):
    found = []
    relists = [line for line in out.splitlines() if re.search(r"server PUT /api/v3/market/players/relist \d{3}", line)]
    if len(relists) != 1 or " 200" not in relists[0]:
        found.append(f"{len(relists)} relists reached the server, not one taken")
    if coins(before) != coins(after):
        found.append(f"the coins went from {coins(before)} to {coins(after)} for a relist")
    shown = screens(out, "MarketStatusTab")
    active = [count_of(lines, r"(\d+)/(\d+) listed") for lines in shown]
    expired = [count_of(lines, r"(\d+) expired") for lines in shown]
    active = [(int(m.group(1)), int(m.group(2))) for m in active if m]
    expired = [int(m.group(1)) for m in expired if m]
    if len(active) < 2 or len(expired) < 2:
        return found + ["the Active and Expired tabs were not shown before and after the relist"]
    if expired[-1] != 0:
        found.append(f"the Expired tab still counts {expired[-1]}")
    if active[-1] != (active[0][0] + expired[0], active[0][1]):
        found.append(f"the Active tab counts {active[-1]} after relisting {expired[0]}, {active[0]} before")
    return found


def clear_problems(before, after, out):
    found = []
    lines = out.splitlines()
    clears = [i for i, line in enumerate(lines) if re.search(r"server DELETE /api/v2/market/franchise/players/results \d{3}", line)]
    if len(clears) != 1 or " 200" not in lines[clears[0]]:
        return [f"{len(clears)} dismissals reached the server, not one taken"]
    if coins(before) != coins(after):
        found.append(f"the coins went from {coins(before)} to {coins(after)} for clearing the results")
    sold = [count_of(lines, r"(\d+) sold") for lines in screens(out, "MarketStatusTab")]
    sold = [int(m.group(1)) for m in sold if m]
    if len(sold) < 2 or sold[0] == 0 or sold[-1] != 0:
        found.append(f"the Sold tab counted {sold}, not some results and then none")
    if not any("server GET /api/v2/market/franchise/players/results 200" in line for line in lines[clears[0]:]):
        found.append("the results were not read again after the dismissal")
    tiles = [lines for lines in screens("\n".join(lines[clears[0]:]), "MainTab")]
    sold_tile = None
    for tile in tiles:
        for i, line in enumerate(tile):
            if line.strip() == 'text Title "Sold"' and i + 1 < len(tile):
                count = re.match(r'\s*text Count "(\d+)"', tile[i + 1])
                if count:
                    sold_tile = int(count.group(1))
    if sold_tile != 0:
        found.append(f"the status tile counts {sold_tile} sold after the dismissal")
    return found


def withdraw_problems(before, after, out):
    found = []
    lines = out.splitlines()
    withdrawals = [i for i, line in enumerate(lines) if re.search(r"server DELETE /api/v3/market/players \d{3}", line)]
    if not withdrawals or any(" 200" not in lines[i] for i in withdrawals):
        return [f"{len(withdrawals)} withdrawals reached the server, not each taken"]
    if coins(before) != coins(after):
        found.append(f"the coins went from {coins(before)} to {coins(after)} for a withdrawal")
    toasts = [line for line in lines[withdrawals[0]:] if "toast: " in line]
    if len(toasts) != len(withdrawals) or any("No translation" in toast for toast in toasts):
        found.append(f"the withdrawals' toasts are {toasts}, not one in words for each of the {len(withdrawals)}")
    counts = [listed_count(shown) for shown in screens(out, "MarketStatusTab")]
    counts = [c for c in counts if c]
    if len(counts) < 2 or counts[-1] != (counts[0][0] - len(withdrawals), counts[0][1]):
        found.append(f"the Active tab counted {counts}, not one listing fewer for each of the {len(withdrawals)} withdrawals")
    shown = screens(out, "MarketStatusTab")
    if counts and counts[-1][0] == 0 and not any('"You have no player on the market."' in "\n".join(s) for s in shown[-1:]):
        found.append("the emptied Active tab did not show its empty state")
    return found



def rows_on_screen(screen):
    """(price, name) of each listing row of a results screen, from the top of the screen down."""
    found = []

    def text_of(element, name):
        for child in element.get("elements", []):
            if child.get("name") == name and "text" in child:
                return child["text"]
            inner = text_of(child, name)
            if inner is not None:
                return inner
        return None

    def walk(element):
        for child in element.get("elements", []):
            if child.get("kind") == "cell" and child.get("name", "").startswith("ListingCell"):
                found.append((-child.get("y", 0), amount(text_of(child, "Price")), text_of(child, "Name")))
            else:
                walk(child)

    walk(screen)
    return [(price, name) for _, price, name in sorted(found, key=lambda row: row[0])]


def all_elements(element):
    """Every element inside `element`, depth first."""
    for child in element.get("elements", []):
        yield child
        yield from all_elements(child)


def active_prices_between(low, high, position=None):
    """The prices of the stand-in's active listings between `low` and `high` a search of the ready
    player finds: the other franchise's and the ready player's own; with `position`, only the cards
    of that position (as the content cards name it)."""
    with open(MARKET_DATA) as data:
        market = json.load(data)
    with open(PLAYER_CARDS) as data:
        positions = {card["id"]: card.get("position") for card in json.load(data)}
    listings = market.get("listings", []) + market.get("own", {}).get("ready-player", [])
    return sorted(entry["price"] for entry in listings if entry.get("expiresIn", 0) > 0 and low <= entry["price"] <= high
                  and (position is None or positions.get(entry["baseId"]) == position))


def filter_and_sort_problems(before, after, out):
    found = []
    if re.search(r"server (PUT|DELETE) /api/v3/market/players", out) or "server POST /api/v3/market/players 200" in out:
        found.append("a filter and a sort changed something at the server")
    if coins(before) != coins(after):
        found.append(f"the coins went from {coins(before)} to {coins(after)} for a search")
    shown = json_screens(out, "MarketList")
    if len(shown) != 4:
        return found + [f"the results were shown {len(shown)} times as json, not after the filter, the sort and the two positions"]
    filtered, sorted_rows = rows_on_screen(shown[0]), rows_on_screen(shown[1])
    # The position tile narrows the same price range: tight ends, then cornerbacks alone (none).
    for screen, position, name in ((shown[2], TIGHT_END, "tight ends"), (shown[3], CORNERBACK, "cornerbacks")):
        prices = sorted(price for price, _ in rows_on_screen(screen))
        wanted = active_prices_between(3000, 5000, position)
        if prices != wanted:
            found.append(f"the {name} between 3,000 and 5,000 show the prices {prices}, the market holds {wanted}")
    # The empty search shows its empty state and nothing of the rows before it (whatever kind they read as).
    left = [element.get("path") for element in all_elements(shown[3])
            if element.get("path", "").startswith("MarketList/Results/Content/")]
    if left:
        found.append(f"the empty search still shows {len(left)} elements of earlier rows, first {left[0]}")
    if "No player on the market matches your search." not in [element.get("text") for element in all_elements(shown[3])]:
        found.append("the empty search did not show its empty state")
    if active_prices_between(3000, 5000, TIGHT_END) == [] or active_prices_between(3000, 5000, CORNERBACK) != []:
        found.append("the data set no longer holds tight ends and no cornerbacks between 3,000 and 5,000: the journey shows nothing")
    expected = active_prices_between(3000, 5000)
    if sorted(price for price, _ in filtered) != expected:
        found.append(f"the filtered results show the prices {sorted(p for p, _ in filtered)}, the market holds {expected}")
    if sorted(filtered) != sorted(sorted_rows):
        found.append("the sort changed which listings are shown")
    prices = [price for price, _ in sorted_rows]
    if prices != sorted(prices):
        found.append(f"after \"Lowest price\" the rows show {prices}, not the cheapest first")
    if prices == [price for price, _ in filtered]:
        found.append("the rows were already cheapest first before the sort: the journey shows nothing")
    return found


def filter_screens_problems(before, after, out):
    found = []
    if re.search(r"server (PUT|DELETE) /api/v3/market/players", out) or re.search(r"server POST /api/v3/market/players \d", out):
        found.append("reading the filter's screens changed something at the server")
    if coins(before) != coins(after):
        found.append(f"the coins went from {coins(before)} to {coins(after)} for reading the filter's screens")
    for name in ("MarketPlayerFilterName", "MarketPlayerFilterRarity", "MarketPlayerFilterRating", "MarketPlayerFilterSubRating",
                 "MarketPlayerFilterAge", "MarketPlayerFilterHeight", "MarketPlayerFilterWeight"):
        if not screens(out, name):
            found.append(f"the filter's {name} screen was not shown")
    return found


def active_rows_of(wanted):
    """(price, name) of the stand-in's active listings a search of the ready player finds (the other
    franchise's and the ready player's own) whose content card passes `wanted`, cheapest first."""
    with open(MARKET_DATA) as data:
        market = json.load(data)
    with open(PLAYER_CARDS) as data:
        cards = {card["id"]: card for card in json.load(data)}
    listings = market.get("listings", []) + market.get("own", {}).get("ready-player", [])
    return sorted((entry["price"], cards[entry["baseId"]]["fullName"]) for entry in listings
                  if entry.get("expiresIn", 0) > 0 and entry["baseId"] in cards and wanted(cards[entry["baseId"]]))


def rarity_and_city_problems(before, after, out):
    found = []
    if re.search(r"server (PUT|DELETE) /api/v3/market/players", out) or re.search(r"server POST /api/v3/market/players \d", out):
        found.append("a search by rarity, city and name changed something at the server")
    if coins(before) != coins(after):
        found.append(f"the coins went from {coins(before)} to {coins(after)} for a search")
    rarities = screens(out, "MarketPlayerFilterRarity")
    offered = [m.group(1) for m in (re.match(r'\s*cell RarityCell\S* "(.*)"', line) for line in rarities[0]) if m] if rarities else []
    if offered != ["Team Of The Week", "Normal"]:
        found.append(f"the rarity screen offered {offered}, not Team Of The Week then Normal as \"Market.Filters\" lists them")
    if not screens(out, "MarketPlayerFilterCity"):
        found.append("the city screen was not shown")
    shown = json_screens(out, "MarketList")
    if len(shown) != 3:
        return found + [f"the results were shown {len(shown)} times as json, not after the rarity, the city and the name"]
    for screen, what, wanted in (
            (shown[0], "Team Of The Week", lambda card: card.get("rarity") == TEAM_OF_THE_WEEK),
            (shown[1], "Team Of The Week in Charlotte", lambda card: card.get("rarity") == TEAM_OF_THE_WEEK and card.get("franchiseId") == CHARLOTTE),
            (shown[2], "Rowan Castillo", lambda card: card.get("fullName") == "Rowan Castillo")):
        rows, market = sorted(rows_on_screen(screen)), active_rows_of(wanted)
        if not market:
            found.append(f"the data set holds no active listing of {what}: the journey shows nothing")
        elif rows != market:
            found.append(f"the search for {what} shows {rows}, the market holds {market}")
    if active_rows_of(lambda card: card.get("rarity") == TEAM_OF_THE_WEEK) == active_rows_of(
            lambda card: card.get("rarity") == TEAM_OF_THE_WEEK and card.get("franchiseId") == CHARLOTTE):
        found.append("the city narrows nothing in the data set: the journey shows nothing")
    return found


def maximum_problems(before, after, out):
    found = []
    lines = out.splitlines()
    listed = [i for i, line in enumerate(lines) if re.search(r"server POST /api/v3/market/players \d{3}", line)]
    taken = [i for i in listed if " 200" in lines[i]]
    if len(listed) != 4 or len(taken) != 4:
        found.append(f"{len(listed)} listings reached the server ({len(taken)} taken), not the four up to the maximum")
    counts = [listed_count(shown) for shown in screens(out, "MarketStatusTab")]
    counts = [c for c in counts if c]
    if not counts or counts[0] != (2, 8) or counts[-1] != (6, 8):
        found.append(f"the Active tab counted {counts}, not 2/8 and then 6/8 (with two expired: eight listings)")
    buys = [i for i, line in enumerate(lines) if re.search(r"server PUT /api/v3/market/players/\d+ 200", line)]
    if len(buys) != 1:
        return found + [f"{len(buys)} purchases reached the server, not one"]
    titles = [m.group(1) for m in (re.match(r'\s*button Buy "(.*)"', line) for line in lines[:buys[0]]) if m]
    spent = None if coins(before) is None or coins(after) is None else coins(before) - coins(after)
    if not titles or spent != amount(titles[-1]):
        found.append(f"the coins went from {coins(before)} to {coins(after)}, not down by the buy's price {titles[-1:]}")
    after_buy = lines[buys[0]:]
    toasts = [line for line in after_buy if "toast: " in line]
    if not toasts or "You have the most players on the market you may have." not in toasts[-1]:
        found.append(f"the dialog's listing at the maximum showed {toasts[-1:]}, not the maximum's toast")
    if any(re.search(r"server POST /api/v3/market/players \d{3}", line) for line in after_buy):
        found.append("the listing at the maximum reached the server")
    dialogs = screens("\n".join(after_buy[after_buy.index(toasts[-1]):] if toasts else []), "PlayerStatusDialog")
    if not dialogs:
        found.append("the status dialog was gone after the refused listing")
    return found


def sold_problems(before, after, out):
    found = []
    lines = out.splitlines()
    listed = [line for line in lines if re.search(r"server POST /api/v3/market/players 200", line)]
    if len(listed) != 1:
        found.append(f"{len(listed)} listings reached the server, not one")
    compare = screens(out, "MarketPriceCompare")
    names = [m.group(1) for m in (re.match(r'\s*text Name "(.*)"', line) for line in compare[0]) if m] if compare else []
    if not names:
        return found + ["no price-compare screen showed the listed card"]
    price = 2222
    net = price - price * 5 // 100
    credited = None if coins(before) is None or coins(after) is None else coins(after) - coins(before)
    if credited != net:
        found.append(f"the server's coins went from {coins(before)} to {coins(after)}, not up by {net} once")
    toasts = [line for line in lines if "players sold for" in line]
    if len(toasts) != 1 or f"for {net} coins" not in toasts[0]:
        found.append(f"the sale was booked with {toasts}, not one toast of {net} coins")
    sold = [lines_ for lines_ in screens(out, "MarketStatusTab") if count_of(lines_, r"(\d+) sold")]
    shown = [rows_with_net(lines_) for lines_ in sold]
    if not any((names[0], f"{net:,}") in rows_ for rows_ in shown):
        found.append(f"the Sold tab did not show {names[0]} at the net price {net:,}: {shown}")
    clears = [line for line in lines if "server DELETE /api/v2/market/franchise/players/results 200" in line]
    if len(clears) != 1:
        found.append(f"{len(clears)} dismissals reached the server, not one")
    counts = [int(count_of(lines_, r"(\d+) sold").group(1)) for lines_ in sold]
    if not counts or counts[-1] != 0:
        found.append(f"the Sold tab counted {counts}, not none at the end")
    return found


def rows_with_net(lines):
    """(name, net price) of each row of a printed status screen, in order."""
    found, name = [], None
    for line in lines:
        cell = re.match(r'\s*cell RowCell\(Clone\)\[\d+\] "(.*)"', line)
        if cell:
            name = cell.group(1)
            continue
        net = re.match(r'\s*text NetPrice "(.*)"', line)
        if net and name is not None:
            found.append((name, net.group(1)))
            name = None
    return found


def problems(before, after, out):
    if "players sold for" in out:
        return sold_problems(before, after, out)
    if len(re.findall(r"server POST /api/v3/market/players 200", out)) > 1:
        return maximum_problems(before, after, out)
    if screens(out, "MarketPlayerFilterPrice"):
        return filter_and_sort_problems(before, after, out)
    if screens(out, "MarketPlayerFilterRating"):
        return filter_screens_problems(before, after, out)
    if screens(out, "MarketPlayerFilterCity"):
        return rarity_and_city_problems(before, after, out)
    if re.search(r"server DELETE /api/v3/market/players ", out):
        return withdraw_problems(before, after, out)
    if "server DELETE /api/v2/market/franchise/players/results" in out:
        return clear_problems(before, after, out)
    if "server PUT /api/v3/market/players/relist" in out:
        return relist_problems(before, after, out)
    if screens(out, "MarketPriceCompare"):
        return listing_problems(before, after, out)
    if re.search(r"server PUT /api/v3/market/players/\d+ 4\d\d", out):
        return refused_buy_problems(before, after, out)
    found = []
    buys = [line for line in out.splitlines() if re.search(r"server PUT /api/v3/market/players/\d+ \d{3}", line)]
    if len(buys) != 1 or " 200" not in buys[0]:
        found.append(f"{len(buys)} purchases reached the server, not one taken")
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
    dialogs = screens(out, "PlayerStatusDialog")
    if not dialogs or f'text Name "{names[0]}"' not in "\n".join(dialogs[0]):
        found.append(f"the status dialog of the bought {names[0]} was not shown after the buy")
    results = screens(out, "MarketList")
    if len(results) < 2:
        return found + [f"the results were shown {len(results)} times, not before and after the buy"]
    if bought not in listings(results[0]):
        found.append(f"the bought listing {bought} was not among the results before the buy")
    if bought in listings(results[-1]):
        found.append(f"the bought listing {bought} is still among the results after the buy")
    return found
