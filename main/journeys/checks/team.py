"""The server's side of the team's journeys. The stand-in keeps no training sessions in its state
folder, so the training calls show in the run's own lines (each went out once and was answered);
what a claim or a purchase changes is kept: the players' focus and the gems.

A fitness refill (the journey showed the information screen's fitness tab): one consumable apply
answered 200, exactly one fitness consumable gone at the server, the shown player's fitness
timestamp moved earlier (he recovers sooner) and no other card's changed; no gems or coins spent.
A quick sale (the journey showed a status dialog's quick-sell value): one sale answered 200, the
sold card (named by the dialog) gone at the server and no other card, the coins up by exactly the
value the dialog named.
A player's information (the journey showed it): each figure line its statistics tab showed is the
stand-in's kept figure of the shown player's card (found by the name its header shows); no card,
training, focus or gems changed.
A depth-chart change (the journey showed the order editor, of the cornerbacks): one position update
answered 200; of the cornerbacks one card moved from the collection to the roster and one from the
roster to the collection at the server (a save also moves a roster card no depth chart lists to the
collection, as the data set's ready player has one, so only the edited position is compared); no
training call and no gems changed.
A refused substitution (the order editor's toast says the player is already in the roster): the
refused card's button was shown not interactable, no position update went out, and no card moved at
the server; no training call and no gems changed.
An automatic order (the journey tapped the order editor's auto-order button: its toast shows): one
position update answered 200; at the server the cornerbacks in the roster are as many as before and
exactly the best-rated by person of the ready player's cornerbacks in the roster or the collection
before (a higher rating first, on equal ratings a roster card before a collection card), so the
others went to the collection; the line-up's cornerbacks shown last are the first of those, best
first; no training call and no gems changed.
An edited preset (the journey showed the offense editor): each editor's close saves its preset, so
two updates each answered 200 (the edit, then the second look), no activation, and no card,
training or gems changed.
A preset change (the journey showed the offense preset list): the stand-in keeps no playbooks in its
state folder, so one activation and one preset update each answered 200, and no card, training or
gems changed.
A position filter on the collection (the journey showed the filter's position screen and chose the
quarterback): the names of the cards the filtered collection showed last are exactly those of the
ready player's cards the stand-in keeps of that position, any location; nothing changed at the
server.
The line-up's starters (the journey showed the line-up with its dropdown on the starters only): at
every position the line-up showed, as many cards as the element holds (six) of the position's
roster cards the stand-in keeps, and of those no more than the starters allowed there while the
dropdown says "Starters only": the most players of that position any formation of the active
preset of its side fields (the stand-in's first preset of each side is the active one; kicker
and punter 1), or, with "All players", the element's own number for the position; nothing changed
at the server.
A city filter on the collection (the journey showed the filter's city screen and chose Atlanta): the
names of the cards the filtered collection showed last are exactly those of the ready player's cards
the stand-in keeps whose content card's franchise is Atlanta's (the base franchise the data set's
franchise definitions give the city), any location; nothing changed at the server.
A rating filter on the collection (the journey showed the filter's rating screen and applied its
lowest band): the names of the cards the filtered collection showed last are exactly those of the
ready player's cards the stand-in keeps whose content card's overall rating lies in that band, any
location; nothing changed at the server.
A sort of the collection (the journey opened the sort's entries): shown at its opening, after
"Lowest rating" and after "Name", the sort's button names the entry, every section holds exactly the
stand-in's cards of one position (any location), ordered by overall rating from the best, from the
lowest, then by name; each sort changed some order; nothing changed at the server.
The training tiles following the centre (the journey showed all three slots free and tapped a video
button): two claims, one start, two purchases (the instant finish, the video) and their two
consumable applies, each answered 200; the gems down by the price the spend confirmation named, the
video tickets by the video's price, the instant finish's button showing that price before, two
players' focus risen. The Team tab's shows, in order: the
finished training to claim with no time left shown and at least one unfit player; two of three
slots free with the running session's time left; two free again with a time at least the video's
worth lower; all three free with no time and more unfit players than at first; two free with a
time left no longer than the one-hour training.
A video reduction (the journey showed the training centre with its video button tapped): one
purchase and one consumable apply each answered 200, exactly the video price's tickets gone at the
server, one timer reduction granted and one spent (as many owned as before), no gems or coins spent,
no claim, start or focus change; the slot's time left shown after the video is at least the
reduction's worth below the one shown before it.
A start (the journey showed the training select screen): one start call answered 200, no claim, no
focus and no gems changed. Otherwise a claim: one claim call answered 200 and exactly one player's
focus risen at the server (none fallen); with the spend confirmation shown (an instant finish),
the gems went down by exactly the price it named and one purchase was answered 200, else the gems
are as they were.
A roster share (the share sheet printed): exactly one file share, named by the stand-in's user
name (letters, digits, "-" and "_" kept, others "_"), "_Roster_" and a timestamp, ".png", of type
"image/*" with some bytes, the "Players" table's share text and the chooser title "Select App To
Share With"; the picture it printed shows the stand-in's franchise and user names, the strength
figures (the average overall rating of the roster cards the stand-in keeps, in all and by platoon)
and every position's block: its average, then its roster cards, those the ready player's line-up
leaves out first and then the line-up's order, up to six, numbered "#1" on; the share screen gone
from the stack afterwards; no call but reads once it opened and nothing changed at the server.
"""
import json
import os
import re

from shown import walk

READY_FRANCHISE = 7001
GEMS = 2
ROSTER, COLLECTION = 1, 2
CORNERBACK = 9
CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "data", "standin", "get", "api", "v2",
                       "content", "players.json")

POSITION = re.compile(r"vnt: server PUT /api/v1/franchises/\d+/lineup/position (\d+)")
ACTIVATE = re.compile(r"vnt: server PUT /api/v1/franchises/\d+/activetactics/\d+ (\d+)")
UPDATE = re.compile(r"vnt: server PUT /api/v1/franchises/\d+/offensetactics/\d+ (\d+)")
CLAIM = re.compile(r"vnt: server PUT /api/v1/franchises/\d+/playertrainings/claim (\d+)")
START = re.compile(r"vnt: server POST /api/v1/franchises/\d+/playertraining (\d+)")
SELL = re.compile(r"vnt: server POST /api/v2/user/payment/sell (\d+)")
SELL_VALUE = re.compile(r'text Description "Sell (.+) now for (\d+) coins\."')
COINS = 1
FITNESS_REFILL = 61
APPLY = re.compile(r"vnt: server PUT /api/v2/user/consumables/\d+/apply (\d+)")
BUY = re.compile(r"vnt: server POST /api/v2/user/payment/buy (\d+)")
INSTANT = re.compile(r'^\s*button Instant "(\d+)"')
SPEND = re.compile(r'vnt: alert: button <sprite name="currency_gems">(\d+)$')
VIDEO_TAPPED = re.compile(r'^\s*button Video ".*" \(selected\)', re.MULTILINE)
TIME_LEFT = re.compile(r'^\s*text TimeLeft "(.*)"$')
VIDEO_PRODUCT = 9106
ONE_HOUR_TRAINING = 1
TRAININGS = os.path.join(os.path.dirname(CONTENT), "..", "..", "v1", "content", "playertrainings.json")
TILE = re.compile(r"^\s+(Lineup|Offense|Defense|Training|Fitness|Collection)$")
STATUS = re.compile(r'^\s*text Status "(.*)"$')
PRODUCTS = os.path.join(os.path.dirname(CONTENT), "products.json")
CONSUMABLES = os.path.join(os.path.dirname(CONTENT), "consumables.json")


def ready_account(state):
    for account in state.get("accounts", []):
        if account.get("franchise", {}).get("id") == READY_FRANCHISE:
            return account
    return {}


def balance(state, currency):
    for held in ready_account(state).get("economy", {}).get("balances", []):
        if held.get("currencyId") == currency:
            return held.get("amount")
    return None


def gems(state):
    return balance(state, GEMS)


def names_of_cards(state):
    """Owned card id to its content card's name."""
    with open(CONTENT, encoding="utf-8") as f:
        names = {card.get("id"): card.get("fullName") for card in json.load(f)}
    return {card.get("id"): names.get(card.get("baseId")) for card in ready_account(state).get("players", {}).get("cards", [])}


def focus(state):
    cards = ready_account(state).get("players", {}).get("cards", [])
    return {card.get("id"): card.get("focus") for card in cards}


def locations(state, position):
    """Owned card id to location, of the cards whose content card plays `position` (None: every card)."""
    with open(CONTENT, encoding="utf-8") as f:
        plays = {card.get("id") for card in json.load(f) if position is None or card.get("position") == position}
    cards = ready_account(state).get("players", {}).get("cards", [])
    return {card.get("id"): card.get("location") for card in cards if card.get("baseId") in plays}


# The statistics tab's line titles and the kept figures they show.
FIGURES = {"Matches played": "matchesPlayed", "Passes": "passes", "Complete passes": "completePasses",
           "Passing yards": "passingYards", "Touchdowns": "touchDowns", "Interceptions thrown": "passingInterceptions",
           "Times sacked": "passingSacks", "Runs": "runs", "Rushing yards": "runningYards", "Fumbles": "fumbles",
           "Receiving yards": "yardsReceived", "Yards after catch": "yardsAfterCatch", "Tackles": "tackles", "Sacks": "sacks",
           "Interceptions": "interceptions", "Field goals made": "fieldGoalScored", "Field goals tried": "fieldGoals",
           "Punts": "punts", "Punting yards": "puntingYards", "Punts inside the 20": "twentyYardsZonePunts"}
TEXT = re.compile(r'^\s*text (\w+) "(.*)"$')


def shown_information(out):
    """The name the information screen's header showed first and the (title, value) lines its
    statistics tab showed."""
    name, lines, title = None, [], None
    shown = out.split("screen PlayerInformation", 1)[1] if "screen PlayerInformation" in out else ""
    for line in shown.splitlines():
        m = TEXT.match(line)
        if not m:
            continue
        if m.group(1) == "Name" and name is None:
            name = m.group(2)
        elif m.group(1) == "Title":
            title = m.group(2)
        elif m.group(1) == "Value" and title is not None:
            lines.append((title, m.group(2)))
            title = None
    return name, lines


def kept_figures(state, name):
    """The kept statistics of the ready player's card whose content card is named `name`."""
    with open(CONTENT, encoding="utf-8") as f:
        named = {card.get("id") for card in json.load(f) if card.get("fullName") == name}
    account = ready_account(state).get("players", {})
    ids = {card.get("id") for card in account.get("cards", []) if card.get("baseId") in named}
    for record in account.get("statistics", []):
        if record.get("playerId") in ids:
            return record
    return None


QUARTERBACK = 1


def names_of_position(state, position):
    with open(CONTENT, encoding="utf-8") as f:
        plays = {card.get("id"): card.get("fullName") for card in json.load(f) if card.get("position") == position}
    cards = ready_account(state).get("players", {}).get("cards", [])
    return sorted(plays[card.get("baseId")] for card in cards if card.get("baseId") in plays)


ALREADY_IN_ROSTER_TOAST = "vnt: toast: This player is already in the roster."
REFUSED_BUTTON = re.compile(r'button Substitute "Replace #\d+" \(not interactable\)')
AUTO_ORDER_TOAST = "vnt: toast: Your players are ordered by rating."
LOWEST_BAND = (0, 64)
CHOSEN_CITY = "Atlanta"
FRANCHISE_DEFINITIONS = os.path.join(os.path.dirname(CONTENT), "..", "..", "..", "..", "..", "config", "FranchiseDefinitionCollection.json")
PLAYBOOKS = os.path.join(os.path.dirname(CONTENT), "..", "..", "..", "..", "accounts", "playbook.json")
FORMATIONS = os.path.join(os.path.dirname(CONTENT), "..", "..", "v1", "formations.json")
# By number, as the content and the kept cards name them.
POSITIONS = ["Unknown", "QB", "RB", "WR", "TE", "C", "OT", "OG", "LB", "CB", "S", "DT", "DE", "K", "P"]
# How many players a line-up element shows with all players, and how many cards it holds.
ALL_SHOWN = {"QB": 3, "RB": 4, "WR": 6, "TE": 3, "C": 2, "OT": 4, "OG": 4, "LB": 6, "CB": 5, "S": 4, "DT": 5, "DE": 3, "K": 2, "P": 2}
ELEMENT_CARDS = 6


def starter_limits():
    """The starters allowed per position by the ready player's active presets."""
    with open(PLAYBOOKS, encoding="utf-8") as f:
        book = json.load(f)["players"]["ready-player"]
    with open(FORMATIONS, encoding="utf-8") as f:
        content = json.load(f)
    limits = {}
    for side, preset in (("offensiveFormations", book["offense"][0]), ("defensiveFormations", book["defense"][0])):
        for formation in content[side]:
            if formation["id"] not in preset["formations"]:
                continue
            for key, count in formation["positions"].items():
                name = POSITIONS[int(key)] if key.isdigit() else key.upper()
                limits[name] = max(limits.get(name, 0), count)
    limits.update({"K": 1, "P": 1})
    return limits


def roster_counts(state):
    with open(CONTENT, encoding="utf-8") as f:
        plays = {card.get("id"): POSITIONS[card.get("position", 0)] for card in json.load(f)}
    counts = {}
    for card in ready_account(state).get("players", {}).get("cards", []):
        if card.get("location") == ROSTER and card.get("baseId") in plays:
            counts[plays[card["baseId"]]] = counts.get(plays[card["baseId"]], 0) + 1
    return counts


def shown_lineups(out):
    """Per `show json` of the line-up: (the dropdown's title, {position: cards shown})."""
    shown = []
    for line in out.splitlines():
        if not line.startswith('{"screen":"Lineup"'):
            continue
        mode, cards = None, {}

        def walk(element, position):
            nonlocal mode
            if element.get("path") == "Lineup/Players/Current":
                mode = element.get("label")
            name = element.get("name")
            if position is None and name in ALL_SHOWN and element.get("path", "").startswith("Lineup/Content/"):
                position = name
                cards.setdefault(position, 0)
            if position and element.get("kind") == "text" and name == "Name":
                cards[position] += 1
            for child in element.get("elements", []):
                walk(child, position)

        walk(json.loads(line), None)
        shown.append((mode, cards))
    return shown


def auto_ordered(state, position):
    """The owned card ids of `position` an automatic order puts in the roster, best first."""
    with open(CONTENT, encoding="utf-8") as f:
        content = {card.get("id"): card for card in json.load(f) if card.get("position") == position}
    cards = [card for card in ready_account(state).get("players", {}).get("cards", []) if card.get("baseId") in content]
    roster = [card for card in cards if card.get("location") == ROSTER]
    candidates = roster + [card for card in cards if card.get("location") == COLLECTION]
    candidates.sort(key=lambda card: -content[card["baseId"]]["ratings"][0])
    kept, persons = [], set()
    for card in candidates:
        person = content[card["baseId"]]["mainId"]
        if person not in persons:
            persons.add(person)
            kept.append(card)
    return [card["id"] for card in kept[:len(roster)]]


def shown_position_names(out, platoon, position):
    """The names the line-up's element of `position` showed in its last `show json`, in order."""
    names = None
    for line in out.splitlines():
        if not line.startswith('{"screen":"Lineup"'):
            continue
        found = []

        def walk(element, inside):
            inside = inside or element.get("path") == f"Lineup/Content/{platoon}/{position}"
            if inside and element.get("kind") == "text" and element.get("name") == "Name":
                found.append(element.get("text"))
            for child in element.get("elements", []):
                walk(child, inside)

        walk(json.loads(line), False)
        names = found
    return names


def names_of_city(state, city):
    with open(FRANCHISE_DEFINITIONS, encoding="utf-8") as f:
        ids = {item["id"] for item in json.load(f)["fields"]["items"] if item.get("localizedName", {}).get("key") == city}
    with open(CONTENT, encoding="utf-8") as f:
        of = {card.get("id"): card.get("fullName") for card in json.load(f) if card.get("franchiseId") in ids}
    cards = ready_account(state).get("players", {}).get("cards", [])
    return sorted(of[card.get("baseId")] for card in cards if card.get("baseId") in of)


def names_rated(state, low, high):
    with open(CONTENT, encoding="utf-8") as f:
        rated = {card.get("id"): card.get("fullName") for card in json.load(f) if low <= card.get("ratings", [0])[0] <= high}
    cards = ready_account(state).get("players", {}).get("cards", [])
    return sorted(rated[card.get("baseId")] for card in cards if card.get("baseId") in rated)


def shown_card_names(out):
    """The player names on the cards of the player collection's last `show json`."""
    shown = None
    for line in out.splitlines():
        if line.startswith('{"screen":"PlayerList"'):
            shown = json.loads(line)
    names = []

    def walk(element, in_card):
        in_card = in_card or element.get("name") == "Card(Clone)"
        if in_card and element.get("kind") == "text" and element.get("name") == "Name":
            names.append(element.get("text"))
        for child in element.get("elements", []):
            walk(child, in_card)

    if shown is not None:
        walk(shown, False)
    return sorted(names) if shown is not None else None


def shown_sections(screen):
    """The player collection's sections of one `show json` screen, from the top of the screen down:
    (position title, [card names row by row, each row from the left]) each."""
    rows = []

    def walk(element):
        for child in element.get("elements", []):
            if child.get("kind") == "cell" and child.get("name") in ("Card(Clone)", "Header(Clone)"):
                rows.append(((-child.get("y", 0), child.get("x", 0)), child.get("name") == "Header(Clone)", child.get("label")))
            else:
                walk(child)

    walk(screen)
    sections = []
    for _, header, label in sorted(rows, key=lambda row: row[0]):
        if header:
            sections.append((label, []))
        elif sections:
            sections[-1][1].append(label)
        else:
            sections.append((None, [label]))
    return sections


def sort_title(screen):
    """The title the collection's sort shows on its button."""
    def walk(element):
        for child in element.get("elements", []):
            if child.get("path") == "PlayerList/Sort/Current":
                return child.get("label")
            found = walk(child)
            if found is not None:
                return found
        return None
    return walk(screen)


def ratings_and_positions():
    """Content card name to (overall rating, position); one person's editions share the name."""
    with open(CONTENT, encoding="utf-8") as f:
        cards = json.load(f)
    return {card.get("fullName"): (card.get("ratings", [0])[0], card.get("position")) for card in cards}


def kept_by_position(state):
    """Position number to the sorted names of the ready player's cards of it, any location."""
    with open(CONTENT, encoding="utf-8") as f:
        plays = {card.get("id"): (card.get("position"), card.get("fullName")) for card in json.load(f)}
    kept = {}
    for card in ready_account(state).get("players", {}).get("cards", []):
        if card.get("baseId") in plays:
            position, name = plays[card["baseId"]]
            kept.setdefault(position, []).append(name)
    return {position: sorted(names) for position, names in kept.items()}


def sort_problems(before, after, out):
    """The collection's three orders: its opening one (best first), "Lowest rating" and "Name"."""
    found = []
    shown = [json.loads(line) for line in out.splitlines() if line.startswith('{"screen":"PlayerList"')]
    if len(shown) != 3:
        return [f"the collection was shown {len(shown)} times as json, not at its opening and after each of two sorts"]
    rated = ratings_and_positions()
    kept = kept_by_position(after)
    orders = []
    for screen, title, key, wanted in ((shown[0], "Highest rating", lambda n: -rated[n][0], "the best rated first"),
                                       (shown[1], "Lowest rating", lambda n: rated[n][0], "the lowest rated first"),
                                       (shown[2], "Name", lambda n: n.casefold(), "in alphabetical order")):
        if sort_title(screen) != title:
            found.append(f"the sort's button shows {sort_title(screen)!r}, not {title!r}")
        sections = shown_sections(screen)
        unknown = sorted({n for _, names in sections for n in names if n not in rated})
        if unknown:
            found.append(f"the collection shows cards the content does not hold: {unknown}")
            continue
        by_position = {}
        for label, names in sections:
            positions = {rated[n][1] for n in names}
            if len(positions) > 1:
                found.append(f"the section {label!r} mixes the positions {sorted(positions)}")
            if names and names != sorted(names, key=key):
                found.append(f"under {title!r} the section {label!r} shows {names}, not {wanted}")
            if positions:
                by_position[positions.pop()] = sorted(names)
        if by_position != kept:
            found.append(f"under {title!r} the sections hold {by_position}, the stand-in keeps {kept}")
        orders.append([names for _, names in sections])
    if len(orders) == 3 and (orders[0] == orders[1] or orders[1] == orders[2]):
        found.append("a sort left every section's order as it was: the journey shows nothing")
    if answered(POSITION, out) or answered(SELL, out) or answered(BUY, out) or locations(before, None) != locations(after, None):
        found.append("a sort changed something at the server")
    return found


def seconds_of(text):
    """A shown time left ("2h 29m 56s") in seconds."""
    units = {"d": 86400, "h": 3600, "m": 60, "s": 1}
    return sum(int(n) * units[u] for n, u in re.findall(r"(\d+)\s*([dhms])", text))


def video_reduction():
    """(ticket currency, tickets a video costs, the seconds the reduction takes off, its consumable)."""
    with open(PRODUCTS, encoding="utf-8") as f:
        product = next(p for p in json.load(f) if p.get("id") == VIDEO_PRODUCT)
    with open(CONSUMABLES, encoding="utf-8") as f:
        consumables = {c.get("id"): c for c in json.load(f)}
    price, entity = product["prices"][0], product["entities"][0]
    return price["currencyId"], price["amount"], consumables[entity["id"]]["value"], entity["id"]


def owned_consumables(state, base):
    return {c.get("id") for c in ready_account(state).get("inventory", {}).get("consumables", []) if c.get("baseId") == base}


def team_tiles(out):
    """Per show of the Team tab: (the training tile's status, its time left in seconds or None, the
    fitness tile's unfit count)."""
    shown, block = [], None
    for line in out.splitlines() + ["screen end"]:
        if line.startswith("screen "):
            if block is not None:
                shown.append((block.get("status"), block.get("time"), block.get("unfit")))
            block, tile = ({} if line == "screen MainTab" else None), None
            continue
        if block is None:
            continue
        m = TILE.match(line)
        if m:
            tile = m.group(1)
            continue
        status, time = STATUS.match(line), TIME_LEFT.match(line)
        if tile == "Training" and status:
            block["status"] = status.group(1)
        elif tile == "Training" and time:
            block["time"] = seconds_of(time.group(1))
        elif tile == "Fitness" and status:
            unfit = re.match(r"(\d+) unfit", status.group(1))
            block["unfit"] = int(unfit.group(1)) if unfit else None
    return shown


def tile_problems(shown, worth, hour):
    """What the Team tab's shows got wrong of the road (see the module's text)."""
    road = [("Training finished", False), ("2 of 3 slots free", True), ("2 of 3 slots free", True),
            ("3 of 3 slots free", False), ("2 of 3 slots free", True)]
    found, at = [], 0
    for status, timed in road:
        while at < len(shown) and (shown[at][0] != status or (shown[at][1] is not None) != timed):
            at += 1
        if at == len(shown):
            return [f"the training tile never showed {status!r} {'with' if timed else 'without'} a time left, in order: {shown}"]
        found.append(shown[at])
        at += 1
    first, running, reduced, free, started = found
    found = []
    if not first[2]:
        found.append(f"the fitness tile counted {first[2]} unfit players at first, not at least one")
    if running[1] - reduced[1] < worth:
        found.append(f"the tile's time left went from {running[1]} to {reduced[1]} s after the video, not down by {worth} s")
    if free[2] is None or first[2] is None or free[2] <= first[2]:
        found.append(f"the fitness tile counted {first[2]} unfit players, then {free[2]} after the claims' fitness cost")
    if started[1] > hour:
        found.append(f"the started one-hour training shows {started[1]} s left")
    return found


def answered(pattern, out):
    return [m.group(1) for m in map(pattern.search, out.splitlines()) if m]


SHARED_FILE = re.compile(r'^vnt: share sheet: file (.+)/([^/]+) \((.+), (\d+) bytes\) with "(.*)" under "(.*)"$')
SHARED_PICTURE = "vnt: share sheet: picture "
SHARE_TEXTS = os.path.join(os.path.dirname(CONTENT), "..", "..", "..", "..", "..", "localization", "Players", "en.json")
PLATOONS = {"Offense": ["QB", "RB", "WR", "TE", "C", "OT", "OG"], "Defense": ["DT", "DE", "LB", "CB", "S"], "Special": ["K", "P"]}
BLOCK_CARDS = 6


def safe_file_name(name):
    return "".join(c if (c.isascii() and c.isalnum()) or c in "-_" else "_" for c in name)


def roster_by_position(state):
    """Position name to the (name, overall) of the roster cards the stand-in keeps there: the cards the
    ready player's line-up leaves out first, then the line-up's own order (the kept order)."""
    with open(CONTENT, encoding="utf-8") as f:
        content = {card.get("id"): card for card in json.load(f)}
    with open(PLAYBOOKS, encoding="utf-8") as f:
        left_out = set(json.load(f)["players"]["ready-player"].get("lineupLeavesOut", []))
    cards = [card for card in ready_account(state).get("players", {}).get("cards", [])
             if card.get("location") == ROSTER and card.get("baseId") in content]
    roster = {}
    for card in [c for c in cards if c["baseId"] in left_out] + [c for c in cards if c["baseId"] not in left_out]:
        base = content[card["baseId"]]
        roster.setdefault(POSITIONS[base.get("position", 0)], []).append((base.get("fullName"), base.get("ratings", [0])[0]))
    return roster


def average(ratings):
    return sum(ratings) / len(ratings) if ratings else 0


def near(text, value):
    try:
        return abs(float(text) - value) <= 0.05 + 1e-9
    except ValueError:
        return False


def share_problems(before, after, out):
    found = []
    lines = out.splitlines()
    files = [m for m in map(SHARED_FILE.match, lines) if m]
    pictures = [line[len(SHARED_PICTURE):] for line in lines if line.startswith(SHARED_PICTURE)]
    if len(files) != 1 or len(pictures) != 1 or sum("share sheet: " in line for line in lines) != 2:
        return [f"the share sheet printed {len(files)} file shares and {len(pictures)} pictures, not one of each"]
    account = ready_account(after)
    user, franchise = account.get("user", {}).get("name"), account.get("franchise", {}).get("name")
    _, name, mime, size, text, title = files[0].groups()
    if not re.fullmatch(re.escape(safe_file_name(user or "")) + r"_Roster_\d+\.png", name):
        found.append(f"the shared file is named {name!r}, not after the user {user!r}, \"_Roster_\", the server time and \".png\"")
    with open(SHARE_TEXTS, encoding="utf-8") as f:
        share_text = json.load(f)["entries"]["Share_Text"]
    if (mime, text, title) != ("image/*", share_text, "Select App To Share With") or int(size) == 0:
        found.append(f"the file was shared as {mime!r} ({size} bytes) with {text!r} under {title!r}")

    picture = json.loads(pictures[0])
    texts = {e.get("path"): e.get("text") for e in walk({"elements": picture.get("elements", [])}) if e.get("kind") == "text"}
    content = "RosterShare/Picture/Content/"
    for part, expected in (("Franchise", franchise), ("User", user)):
        if texts.get(content + part + "/Name") != expected:
            found.append(f"the picture's {part.lower()} reads {texts.get(content + part + '/Name')!r}, the stand-in keeps {expected!r}")
    roster = roster_by_position(after)
    figures = {"Overall": average([r for cards in roster.values() for _, r in cards])}
    for platoon, positions in PLATOONS.items():
        figures[platoon] = average([r for p in positions for _, r in roster.get(p, [])])
    for figure, value in figures.items():
        shown = texts.get(f"{content}Strength/{figure}/Value")
        if shown is None or not near(shown, value):
            found.append(f"the {figure} strength reads {shown!r}, the stand-in's roster averages {value:.2f}")
    blocks = next((e for e in walk({"elements": picture.get("elements", [])}) if e.get("path") == content + "Positions"), {})
    for block in blocks.get("elements", []):
        position = block.get("name")
        kept = roster.get(position, [])
        rating = texts.get(f"{content}Positions/{position}/Rating/Value")
        if rating is None or not near(rating, average([r for _, r in kept])):
            found.append(f"{position} is rated {rating!r}, its roster cards at the stand-in average {average([r for _, r in kept]):.2f}")
        cards = [c for c in block.get("elements", []) if c.get("name") == "Card"]
        shown = [(next((e.get("text") for e in walk(c) if e.get("name") == "Name"), None),
                  next((e.get("text") for e in walk(c) if e.get("name") == "Ordinal"), None)) for c in cards]
        expected = [(name, f"#{i + 1}") for i, (name, _) in enumerate(kept[:BLOCK_CARDS])]
        if shown != expected:
            found.append(f"{position} shows {shown}, the stand-in's roster in line-up order is {expected}")
    shown_positions = sorted(block.get("name") for block in blocks.get("elements", []))
    if shown_positions != sorted(p for positions in PLATOONS.values() for p in positions):
        found.append(f"the picture holds the blocks {shown_positions}, not one per position")

    stacks = [line for line in lines if line.startswith("vnt: screen stack: ")]
    opened = next((i for i, line in enumerate(stacks) if line.endswith("> RosterShare")), None)
    if opened is None or opened + 1 >= len(stacks) or "RosterShare" in stacks[-1]:
        found.append(f"the share screen did not open and close again: {stacks[-3:]}")
    at = next((i for i, line in enumerate(lines) if line.startswith("vnt: screen stack: ") and line.endswith("> RosterShare")), len(lines))
    changes = [line for line in lines[at:] if re.match(r"vnt: server (PUT|POST|PATCH|DELETE) ", line)]
    if changes:
        found.append(f"the share sent {changes}")
    for part in ("user", "franchise", "players", "inventory", "economy", "leagueId"):
        if ready_account(before).get(part) != account.get(part):
            found.append(f"the ready player's {part} changed at the server")
    return found


def problems(before, after, out):
    if "vnt: share sheet: " in out:
        return share_problems(before, after, out)
    found = []
    claims, starts, buys = answered(CLAIM, out), answered(START, out), answered(BUY, out)
    was, now = focus(before), focus(after)
    risen = sorted(card for card, value in now.items() if card in was and value > was[card])
    fallen = sorted(card for card, value in now.items() if card in was and value < was[card])
    if fallen:
        found.append(f"the focus of {fallen} fell at the server")
    if VIDEO_TAPPED.search(out) and 'text Status "3 of 3 slots free"' in out:
        tickets, cost, worth, _ = video_reduction()
        with open(TRAININGS, encoding="utf-8") as f:
            hour = next(t for t in json.load(f) if t.get("id") == ONE_HOUR_TRAINING)["durationInSeconds"]
        for name, pattern, count in (("claim", CLAIM, 2), ("start", START, 1), ("purchase", BUY, 2), ("consumable apply", APPLY, 2)):
            if answered(pattern, out) != ["200"] * count:
                found.append(f"the {name} calls answered {answered(pattern, out)}, not {count} × 200")
        spent = [int(price) for price in answered(SPEND, out)]
        if not spent or gems(before) is None or gems(after) != gems(before) - spent[-1]:
            found.append(f"the gems went from {gems(before)} to {gems(after)}, not down by the price the confirmation named ({spent})")
        lines = out.splitlines()
        asked = next((i for i, line in enumerate(lines) if SPEND.search(line)), len(lines))
        offered = [m.group(1) for m in map(INSTANT.match, lines[:asked]) if m]
        if spent and (not offered or int(offered[-1]) != spent[-1]):
            found.append(f"the instant finish offered {offered[-1:]} gems but the confirmation asked {spent[-1]}")
        if balance(before, tickets) is None or balance(after, tickets) != balance(before, tickets) - cost:
            found.append(f"the video tickets went from {balance(before, tickets)} to {balance(after, tickets)}, not down by {cost}")
        if len(risen) != 2:
            found.append(f"the claims raised the focus of {risen} at the server, not of two players")
        return found + tile_problems(team_tiles(out), worth, hour)
    if VIDEO_TAPPED.search(out):
        tickets, cost, worth, item = video_reduction()
        for name, pattern in (("purchase", BUY), ("consumable apply", APPLY)):
            if answered(pattern, out) != ["200"]:
                found.append(f"the {name} calls answered {answered(pattern, out)}, not one 200")
        if balance(before, tickets) is None or balance(after, tickets) != balance(before, tickets) - cost:
            found.append(f"the video tickets went from {balance(before, tickets)} to {balance(after, tickets)}, not down by {cost}")
        was, now = owned_consumables(before, item), owned_consumables(after, item)
        if len(now - was) != 1 or len(was - now) != 1:
            found.append(f"the reductions owned went from {sorted(was)} to {sorted(now)}, not one granted and one spent")
        if gems(before) != gems(after) or balance(before, COINS) != balance(after, COINS):
            found.append("a video journey spent gems or coins")
        if claims or starts or risen:
            found.append("a video journey claimed, started or raised a focus")
        shown = [seconds_of(m.group(1)) for m in map(TIME_LEFT.match, out.splitlines()) if m]
        if len(shown) < 2 or shown[0] - shown[-1] < worth:
            found.append(f"the time left shown went {shown[:1]} to {shown[-1:]} (s), not down by the video's {worth} s")
        return found
    if "cell PlayerConsumableApply" in out:
        name, _ = shown_information(out)
        if answered(APPLY, out) != ["200"]:
            found.append(f"the consumable applies answered {answered(APPLY, out)}, not one 200")
        refills = [len([c for c in ready_account(state).get("inventory", {}).get("consumables", []) if c.get("baseId") == FITNESS_REFILL])
                   for state in (before, after)]
        if refills[1] != refills[0] - 1:
            found.append(f"the fitness consumables went from {refills[0]} to {refills[1]}, not down by one")
        names = names_of_cards(after)
        timestamps = [{card.get("id"): card.get("fitnessReplenishedTimestamp", 0) for card in ready_account(state).get("players", {}).get("cards", [])}
                      for state in (before, after)]
        changed = sorted(card for card, value in timestamps[1].items() if timestamps[0].get(card) != value)
        if [names.get(card) for card in changed] != [name] or timestamps[1][changed[0]] >= timestamps[0][changed[0]]:
            found.append(f"the fitness of {[names.get(card) for card in changed]} changed at the server, not only {name}'s sooner")
        if gems(before) != gems(after) or balance(before, COINS) != balance(after, COINS):
            found.append("a refill journey spent gems or coins")
        return found
    sale = SELL_VALUE.search(out)
    if "screen PlayerStatusDialog" in out and sale:
        sold, value = sale.group(1), int(sale.group(2))
        if answered(SELL, out) != ["200"]:
            found.append(f"the sale calls answered {answered(SELL, out)}, not one 200")
        was, now = names_of_cards(before), names_of_cards(after)
        gone = sorted(name for card, name in was.items() if card not in now)
        if gone != [sold] or any(card not in was for card in now):
            found.append(f"the cards gone at the server are {gone}, not only {sold!r}")
        if balance(before, COINS) is None or balance(after, COINS) != balance(before, COINS) + value:
            found.append(f"the coins went from {balance(before, COINS)} to {balance(after, COINS)}, not up by {value}")
        if claims or starts or risen or gems(before) != gems(after):
            found.append("a sale journey changed trainings, focus or gems")
        return found
    lineups = shown_lineups(out)
    if any(mode == "Starters only" for mode, _ in lineups):
        limits, roster = starter_limits(), roster_counts(after)
        for mode, cards in lineups:
            for position, count in sorted(cards.items()):
                allowed = limits.get(position, 0) if mode == "Starters only" else ALL_SHOWN[position]
                expected = min(allowed, ELEMENT_CARDS, roster.get(position, 0))
                if count != expected:
                    found.append(f"with {mode!r} {position} showed {count} cards, not {expected} (allowed {allowed}, "
                                 f"{roster.get(position, 0)} on the roster at the server)")
        if sorted({p for _, cards in lineups for p in cards}) != sorted(ALL_SHOWN):
            found.append(f"the line-up showed the positions {sorted({p for _, cards in lineups for p in cards})}, not every one")
        if answered(POSITION, out) or claims or starts or buys or locations(before, None) != locations(after, None):
            found.append("a look at the starters changed something at the server")
        return found
    if "@PlayerList/Sort/Entries/Content/EntryCell" in out:
        return found + sort_problems(before, after, out)
    if "screen PlayerFilterCity" in out:
        shown, kept = shown_card_names(out), names_of_city(after, CHOSEN_CITY)
        if shown is None:
            found.append("the filtered collection was not shown")
        elif not kept or shown != kept:
            found.append(f"the filtered collection showed {shown}, the stand-in keeps the cards of {CHOSEN_CITY} {kept}")
        if claims or starts or buys or gems(before) != gems(after) or locations(before, None) != locations(after, None):
            found.append("a filter changed something at the server")
        return found
    if "screen PlayerFilterRating" in out:
        shown, kept = shown_card_names(out), names_rated(after, *LOWEST_BAND)
        if shown is None:
            found.append("the filtered collection was not shown")
        elif not kept or shown != kept:
            found.append(f"the filtered collection showed {shown}, the stand-in keeps the cards rated {LOWEST_BAND} {kept}")
        if claims or starts or buys or gems(before) != gems(after) or locations(before, None) != locations(after, None):
            found.append("a filter changed something at the server")
        return found
    if "screen PlayerFilterPosition" in out:
        shown, kept = shown_card_names(out), names_of_position(after, QUARTERBACK)
        if shown is None:
            found.append("the filtered collection was not shown")
        elif not kept or shown != kept:
            found.append(f"the filtered collection showed {shown}, the stand-in keeps the quarterbacks {kept}")
        if claims or starts or buys or gems(before) != gems(after) or locations(before, None) != locations(after, None):
            found.append("a filter changed something at the server")
        return found
    if "screen PlayerInformation" in out:
        name, lines = shown_information(out)
        record = kept_figures(after, name)
        if record is None:
            return [f"the stand-in keeps no statistics of the shown player {name!r}"]
        checked = [(title, value) for title, value in lines if title in FIGURES]
        if not checked:
            found.append("the statistics tab showed none of the kept figures")
        for title, value in checked:
            if value != str(record.get(FIGURES[title], 0)):
                found.append(f"{title} showed {value}, the stand-in keeps {record.get(FIGURES[title], 0)}")
        if claims or starts or risen or gems(before) != gems(after) or locations(before, None) != locations(after, None):
            found.append("an information journey changed trainings, cards or gems")
        return found
    if ALREADY_IN_ROSTER_TOAST in out:
        if not REFUSED_BUTTON.search(out):
            found.append("no replace button was shown not interactable")
        if answered(POSITION, out):
            found.append(f"a refused substitution sent position updates {answered(POSITION, out)}")
        if locations(before, None) != locations(after, None):
            found.append("a refused substitution moved cards at the server")
        if claims or starts or risen or gems(before) != gems(after):
            found.append("a depth-chart journey changed trainings, focus or gems")
        return found
    if AUTO_ORDER_TOAST in out:
        if answered(POSITION, out) != ["200"]:
            found.append(f"the position updates answered {answered(POSITION, out)}, not one 200")
        expected = auto_ordered(before, CORNERBACK)
        now = sorted(card for card, location in locations(after, CORNERBACK).items() if location == ROSTER)
        if not expected or now != sorted(expected):
            found.append(f"the cornerbacks in the roster at the server are {now}, not the best by person {sorted(expected)}")
        names = names_of_cards(after)
        shown = shown_position_names(out, "Defense", "CB")
        if not shown or shown != [names.get(card) for card in expected[:len(shown)]]:
            found.append(f"the line-up showed the cornerbacks {shown}, not the best first {[names.get(card) for card in expected]}")
        if out.count(AUTO_ORDER_TOAST) != 1:
            found.append(f"the auto-order toast showed {out.count(AUTO_ORDER_TOAST)} times, not once")
        if claims or starts or risen or gems(before) != gems(after):
            found.append("a depth-chart journey changed trainings, focus or gems")
        return found
    if "screen LineupPositionOrder" in out:
        positions = answered(POSITION, out)
        if positions != ["200"]:
            found.append(f"the position updates answered {positions}, not one 200")
        old, new = locations(before, CORNERBACK), locations(after, CORNERBACK)
        moved = sorted((old.get(card), location) for card, location in new.items() if old.get(card) != location)
        if moved != [(ROSTER, COLLECTION), (COLLECTION, ROSTER)]:
            found.append(f"the cards moved at the server as {moved} (from, to), not one cornerback each way between roster and collection")
        if claims or starts or risen or gems(before) != gems(after):
            found.append("a depth-chart journey changed trainings, focus or gems")
        return found
    if re.search(r"^screen OffenseTactics$", out, re.MULTILINE):
        updates = answered(UPDATE, out)
        if updates != ["200", "200"]:
            found.append(f"the preset updates answered {updates}, not two 200s (one per closed editor)")
        if answered(ACTIVATE, out):
            found.append("an editor journey changed the active presets")
        if claims or starts or risen or gems(before) != gems(after) or locations(before, None) != locations(after, None):
            found.append("an editor journey changed trainings, cards or gems")
        return found
    if "screen OffenseTacticsPresetSelect" in out:
        for name, pattern in (("activation", ACTIVATE), ("preset update", UPDATE)):
            calls = answered(pattern, out)
            if calls != ["200"]:
                found.append(f"the {name} calls answered {calls}, not one 200")
        if claims or starts or risen or gems(before) != gems(after) or locations(before, None) != locations(after, None):
            found.append("a preset journey changed trainings, cards or gems")
        return found
    if "screen PlayerTrainingTrainingSelect" in out:
        if starts != ["200"]:
            found.append(f"the start calls answered {starts}, not one 200")
        if claims:
            found.append(f"a start journey claimed: {claims}")
        if risen:
            found.append(f"the focus of {risen} rose without a claim")
        if gems(before) != gems(after):
            found.append(f"the gems went from {gems(before)} to {gems(after)} on a start")
        return found
    if claims != ["200"]:
        found.append(f"the claim calls answered {claims}, not one 200")
    if len(risen) != 1:
        found.append(f"the claim raised the focus of {risen} at the server, not of one player")
    spent = [int(price) for price in answered(SPEND, out)]
    if spent:
        if buys != ["200"]:
            found.append(f"the purchases answered {buys}, not one 200")
        if gems(before) is None or gems(after) != gems(before) - spent[-1]:
            found.append(f"the gems went from {gems(before)} to {gems(after)}, not down by the {spent[-1]} the confirmation named")
    elif gems(before) != gems(after):
        found.append(f"the gems went from {gems(before)} to {gems(after)} without a purchase")
    return found
