"""The store's journeys against the stand-in's kept state: what the screens showed as bought, opened,
assigned or claimed must have happened on the server's side. The road is read from the screens the
run showed: the plain pack screen after a purchase (store-buy-pack.vnt: product 293, the star pack
700, whose Silver card walks out; store-buy-pack-experience.vnt: the same in the pack experience,
where its 88 walks out on the top walk-out) or without one
(store-open-reward-pack.vnt: the owned shop reward pack), the pack experience (store-pack-experience.vnt:
that reward pack again), the product track (store-product-track.vnt: its current day), the items' claim screen
(store-buy-item.vnt: product 492), the not-enough screen (store-not-enough.vnt: nothing bought) or,
after it, a gold bars purchase in the phone's store (store-buy-gems.vnt: product 250 validated); a
run that opened none of them but read the Store tab's page (store-page.vnt) has its sections and
cells checked, and nothing may change at the server. A run whose marketing service presented the
triggered offer (store-triggered-offer-bought.vnt, store-triggered-offer-closed.vnt: product 251)
has the offer bought once or closed unbought, as its answer to the service says. The event shop
(store-event-shop.vnt) shows its rows' products and prices, and its coin stack is bought once with
the event currency. The draft (store-draft-pick.vnt) is opened from the pack choice the bought
bundle's grant presents: its options as the stand-in answered them, one pick, the draft pack gone
and its player owned once. The multistep offer (store-multistep-video.vnt) shows each step's
product and the video tickets left, and its first step's video buys that step's product once."""

import json
import os

from kept import balance, ready_account
from shown import screens, walk

COINS = 1
BOUGHT_PACK_CARDS = [3061, 3062, 3063]  # product 293's star pack (content 700), beside coin stack 5
BOUGHT_PACK_STACK = 25000  # coin stack 5 "CoinStackLarge": coins, credited at the server
BOUGHT_PACK_ITEMS = 4
PLAIN_WALK_OUT = ["Silas Vance"]  # the Silver 83: a special rarity before the 88's higher rating
EXPERIENCE_WALK_OUT = ("WalkOutMax(Clone)", ["Wade Norris"])  # only the 88 reaches the double threshold 85
FITNESS_REFILL = 61  # product 492 "FitnessRefillPack": 400 coins for one
OWNED_REWARD_PACK = 603  # the shop's reward pack (content 13612) the ready player owns
REWARD_PACK_CARD = 3002  # what it gives in the data set, beside a ticket
BOUGHT = "server POST /api/v2/user/payment/buy 200"
COLLECTION = 2
PACK_ROAD = "screen stack: MainTab > PackOpen"
EXPERIENCE_ROAD = "screen stack: MainTab > PackExperience"
TRACK_ROAD = "screen stack: MainTab > ProductTrack"
TRACK_CURRENCY = 22
TRACK_DAY_PRODUCT = 1161  # the current day of currency 22's track in the data set
TRACK_DAY_COINS = 100  # what that day grants
TRACK_DAY_PRICE = 10  # that day's price in the track's currency
TRACK_DAYS = 7
# How the days in view read before the claim and after it: the current day's claim button takes
# taps in its orange look, a later day the balance covers shows it grey and untouchable, a taken
# day its claimed mark and footer.
TRACK_BEFORE = {"Day 1": "current", "Day 2": "locked", "Day 3": "locked"}
TRACK_AFTER = {"Day 1": "taken", "Day 2": "current", "Day 3": "locked"}
ITEM_ROAD = "screen stack: MainTab > EntityReferenceClaim"
SHORT_ROAD = "screen stack: MainTab > NotEnoughCurrency"
STORE_BOUGHT = "server POST /api/v2/user/payment/playstore/process 200"
GEMS = 2
GOLD_BARS_GEMS = 100  # product 250 "GoldBarsHandful": coin stack 9, 100 gems
# The triggered offer of data/liveops/triggered-offer.json and what the marketing service heard.
OFFER_SHOWN = 'marketing service: template "VNTTriggeredOfferTemplate" presented'
OFFER_ANSWER = 'marketing service: template "VNTTriggeredOfferTemplate" answered "{}"'
OFFER_SCREEN = "TriggeredOffer(Clone)"
OFFER_PRODUCT = "GoldBarsChest"  # product 251, sold in the phone's store
OFFER_GEMS = 550  # its coin stack 10
# The event shop of currency 21 (the "Event" dictionary's built-in event): its products the data set
# holds, each cell by its path below the rows with the name and the price it shows once in view
# (None: no price checked, the cell is cut by the page's edge), and the one bought.
EVENT_SCREEN = "EventShop"
EVENT_ROWS = "EventShop/Products/Content/"
EVENT_CURRENCY = 21
EVENT_CELLS = {
    "Large/PackCell(Clone)[0]": ("Avery Abbott", "500"),  # product 1509
    "Large/PackCell(Clone)[1]": ("Starter Pack", "300"),  # product 1508, pack 77
    "Small/CurrencyCell(Clone)[0]": ("CoinStack", None),  # product 1510, dragged into view
}
EVENT_PRICE = 100  # product 1510 "EventCoinsSmall", the first cell of the grid
EVENT_COINS = BOUGHT_PACK_STACK  # its coin stack 5


def _coins(account, currency=COINS):
    return balance(account, currency)


def _store_problems(old, new, out, gems=GOLD_BARS_GEMS):
    # One validated store purchase: its token kept once, the gems credited, nothing paid in coins.
    found = []
    if out.count("server POST /api/v2/user/payment/playstore/process") != 1:
        found.append("not one store purchase was validated")
    if "server POST /api/v2/user/payment/buy" in out:
        found.append("a purchase with currency was sent")
    tokens = lambda account: account.get("economy", {}).get("storeTokens", {})
    added = [t for t in tokens(new) if t not in tokens(old)]
    if len(added) != 1:
        found.append(f"the server kept {len(added)} new store tokens, not one")
    if _coins(old, GEMS) is None or _coins(new, GEMS) != _coins(old, GEMS) + gems:
        found.append(f"the gems went from {_coins(old, GEMS)} to {_coins(new, GEMS)}, not up by {gems}")
    if _coins(new) != _coins(old):
        found.append(f"the coins went from {_coins(old)} to {_coins(new)}")
    if old.get("players") != new.get("players"):
        found.append("the player's players changed")
    for part in ("packs", "consumables", "collectibles", "rewards"):
        if old.get("inventory", {}).get(part) != new.get("inventory", {}).get(part):
            found.append(f"the player's {part} changed")
    return found


def _pack_problems(old, new, out):
    found = []
    bought = BOUGHT in out
    packs = lambda account: [p.get("id") for p in account.get("inventory", {}).get("packs", [])]
    if bought:
        # The bought pack was opened: the unopened packs are the ones owned before.
        if packs(new) != packs(old):
            found.append(f"the unopened packs went from {packs(old)} to {packs(new)}")
    elif packs(new) != [p for p in packs(old) if p != OWNED_REWARD_PACK]:
        found.append(f"the unopened packs went from {packs(old)} to {packs(new)}, not without {OWNED_REWARD_PACK}")
    if "server PUT /api/v2/user/packs/" not in out:
        found.append("no pack was opened at the server")
    if bought and out.count("server PUT /api/v2/user/packs/") != 1:
        found.append("the bought pack was not opened once at the server")
    known = {c.get("id") for c in old.get("players", {}).get("cards", [])}
    cards = [c for c in new.get("players", {}).get("cards", []) if c.get("id") not in known]
    expected = BOUGHT_PACK_CARDS if bought else [REWARD_PACK_CARD]
    if sorted(c.get("baseId") for c in cards) != expected:
        found.append(f"the new cards are {cards}, not {expected}")
    # The assign screen sent it to the collection; a card left where the open put it was never assigned.
    if any(c.get("location") != COLLECTION for c in cards):
        found.append(f"the new card's location is {[c.get('location') for c in cards]}, not the collection ({COLLECTION})")
    return found


def _names(element):
    return [e.get("text") for e in walk(element) if e.get("kind") == "text" and e.get("name") == "Name"]


def _walk_out_problems(out):
    """What the bought pack's screens showed: its walk-out, then the assign step with every item."""
    found = []
    plain = EXPERIENCE_ROAD not in out
    screen = "PackOpen" if plain else "PackExperience"
    shows = screens(out, screen)
    walked = []
    for shown in shows:
        if plain:
            walked += [_names(e) for e in walk(shown) if e.get("path") == "PackOpen/WalkOut/Card"]
        else:
            walked += [(e.get("name"), _names(e)) for e in walk(shown)
                       if e.get("path", "").startswith("PackExperience/Reveal/") and e.get("name", "").startswith("WalkOut")]
    expected = PLAIN_WALK_OUT if plain else EXPERIENCE_WALK_OUT
    if not walked or any(w != expected for w in walked):
        found.append(f"the walk-out showed {walked}, not {expected}")
    lists = [e.get("count") for shown in screens(out, "PackAssign" if plain else "PackExperience") for e in walk(shown)
             if e.get("kind") == "list" and e.get("path") in ("PackAssign/List", "PackExperience/Assign/List")]
    if lists != [BOUGHT_PACK_ITEMS]:
        found.append(f"the assign lists held {lists} items, not one of {BOUGHT_PACK_ITEMS}")
    return found


def _item_problems(old, new):
    known = {c.get("id") for c in old.get("inventory", {}).get("consumables", [])}
    added = [c.get("baseId") for c in new.get("inventory", {}).get("consumables", []) if c.get("id") not in known]
    return [] if added == [FITNESS_REFILL] else [f"the new consumables are {added}, not one {FITNESS_REFILL}"]



def _day_state(cell):
    parts = list(walk(cell))
    claims = [e for e in parts if e.get("kind") == "button" and e.get("name") == "Claim"]
    taken = any(e.get("name") == "Claimed" and e.get("image") == "Claimed" for e in parts) and any(
        e.get("name") == "Footer" and e.get("text") == "Claimed" for e in parts)
    if taken:
        return "taken" if not claims else "taken, with a claim button"
    if len(claims) != 1:
        return "without a claim button"
    looks = [e.get("image") for e in walk(claims[0]) if e.get("kind") == "image"]
    if claims[0].get("interactable") and looks == ["Claim colour 2"]:
        return "current"
    if not claims[0].get("interactable") and looks == ["Claim colour 0"]:
        return "locked"
    return f"with a claim button interactable={claims[0].get('interactable')} looking {looks}"


def _track_days(screen):
    """The list's count and the days in view by their headers, with their states."""
    lists = [e for e in walk(screen) if e.get("kind") == "list" and e.get("name") == "Days"]
    if len(lists) != 1:
        return None, {}
    days = {}
    for cell in (e for e in walk(lists[0]) if e.get("kind") == "cell"):
        headers = [e.get("text") for e in walk(cell) if e.get("name") == "Header"]
        days[headers[0] if headers else cell.get("path")] = _day_state(cell)
    return lists[0].get("count"), days


def _track_screen_problems(out):
    found = []
    shows = screens(out, "ProductTrack")
    if len(shows) < 2:
        return [f"{len(shows)} product track screens shown as json, not one before the claim and one after"]
    for when, screen, expected in (("before the claim", shows[0], TRACK_BEFORE), ("after it", shows[-1], TRACK_AFTER)):
        count, days = _track_days(screen)
        if count != TRACK_DAYS:
            found.append(f"the row {when} holds {count} days, not {TRACK_DAYS}")
        for header, state in expected.items():
            if days.get(header) != state:
                found.append(f"{header} {when} is {days.get(header, 'not in view')}, not {state}")
        current = [header for header, state in days.items() if state == "current"]
        if len(current) != 1:
            found.append(f"{when} the days in view {current} show as current, not one")
    return found


# The Store tab's sections in display order: each section's tab title, and its cells in order, each
# with the name it shows (its product's first entity; None: the cell shows no name) and the price
# its first button shows once in view (None: the cell shows no price there).
PAGE_SECTIONS = [
    ("Web Shop", [("OutsideShopCell", None, None)]),
    ("Items", [("PackCell(Clone)", "FitnessRefill", "400")]),  # the fitness refill
    ("Energy", [("PackCell(Clone)", "Match Tickets", "10")]),
    # The phone store's, named by their coin stacks.
    ("Gold Bars", [("PackCell(Clone)[0]", "GoldBarsHandful", None), ("PackCell(Clone)[1]", "GoldBarsChest", None)]),
    ("Premium Packs", [("PackCell(Clone)[0]", "Starter Pack", "250"), ("PackCell(Clone)[1]", "Starter Pack", None)]),
    ("Packs", [("PackCell(Clone)[0]", "Star Pack", "1,000"), ("PackCell(Clone)[1]", "Starter Pack", None)]),  # bronze, silver
    # The starter offer, the product track, the bundle and the one-time offer.
    ("Offers", [("PackCell(Clone)[0]", "Starter Pack", "100"), ("TrackCell(Clone)", "Coins", "300"),
                ("BundleCell(Clone)", "Starter Pack", "150"), ("PackCell(Clone)[1]", "Starter Pack", None)]),
    ("Rewards", [("RewardCell(Clone)", "Reward Pack", None)]),  # the owned shop reward pack 13612 by name
    ("Videos", [("MultistepCell", "Coins", None)]),  # named by its first step
    ("Free", [("FreeCell", None, None)]),
]
VIDEO_STEPS = [True, False, False, False]  # the multistep's steps: only the first can be watched
# The multistep cell and what its steps give (products 239, 309, 489 and 488, a video ticket each);
# after the first step's video that step is done (its video gone) and the second can be watched.
MULTISTEP = "MainTab/Pages/Content/MainTabStore/Page/Content/Section(Clone)[8]/MultistepCell"
MULTISTEP_NAMES = ["Coins", "Coins", "Starter Pack", "Gems"]
MULTISTEP_BEFORE = ("3/3", [True, False, False, False])
MULTISTEP_AFTER = ("2/3", [None, True, False, False])
VIDEO_TICKETS = 4
MULTISTEP_COINS = 1  # the first step's coins name no value


def _page_problems(out):
    found = []
    pages = [e for screen in screens(out, "MainTab") for e in walk(screen) if e.get("path", "").endswith("/MainTabStore/Page")]
    if not pages:
        return ["no show of the Store tab's page"]
    tabs = {}
    for screen in screens(out, "MainTab"):
        for e in walk(screen):
            if e.get("kind") == "button" and "/MainTabStore/Tabs/" in e.get("path", ""):
                tabs[e["path"]] = e.get("label")
    titles = [tabs[path] for path in sorted(tabs, key=lambda path: int(path.rsplit("[", 1)[1].rstrip("]")))]
    if titles != [title for title, _ in PAGE_SECTIONS]:
        found.append(f"the section tabs read {titles}")
    if any(page.get("count") != len(PAGE_SECTIONS) for page in pages):
        found.append(f"the page holds {[page.get('count') for page in pages]} sections, not {len(PAGE_SECTIONS)}")
    # Each section's cells in the order they came into view, and the first price each showed.
    cells, prices, names, steps = {}, {}, {}, {}
    for page in pages:
        for section in (e for part in page.get("elements", []) for e in part.get("elements", []) if e.get("kind") == "cell"):
            last = section["path"].rsplit("/", 1)[1]
            index = int(last.rsplit("[", 1)[1].rstrip("]")) if "[" in last else 0
            for cell in section.get("elements", []):
                name = cell["path"].rsplit("/", 1)[1]
                shown = cells.setdefault(index, [])
                if name not in shown:
                    shown.append(name)
                texts = [e.get("text") for e in walk(cell) if e.get("kind") == "text" and e.get("name") == "Price"]
                if texts and (index, name) not in prices:
                    prices[(index, name)] = texts[0]
                # A cell at the page's edge may be in view without its name.
                if names.get((index, name)) is None:
                    names[(index, name)] = _cell_name(cell)
                videos = [e.get("interactable") for e in walk(cell) if e.get("kind") == "button" and e.get("name") == "Video"]
                if videos:
                    steps[index] = videos
    for index, (title, expected) in enumerate(PAGE_SECTIONS):
        if cells.get(index) != [name for name, _, _ in expected]:
            found.append(f"the {title} section showed the cells {cells.get(index)}, not {[name for name, _, _ in expected]}")
        for name, shown, price in expected:
            if names.get((index, name)) != shown:
                found.append(f"the {title} section's {name} showed the name {names.get((index, name))}, not {shown}")
            if price is not None and prices.get((index, name)) != price:
                found.append(f"the {title} section's {name} showed the price {prices.get((index, name))}, not {price}")
    videos = [index for index, (title, _) in enumerate(PAGE_SECTIONS) if title == "Videos"][0]
    if steps.get(videos) != VIDEO_STEPS:
        found.append(f"the video steps read interactable {steps.get(videos)}, not {VIDEO_STEPS}")
    return found


def _coins_bought_problems(old, new, paid_with, currency, price, coins):
    """Coins bought once with `price` of `currency` (named `paid_with`): nothing else changed."""
    found = []
    if _coins(old, currency) is None or _coins(new, currency) != _coins(old, currency) - price:
        found.append(f"the {paid_with} went from {_coins(old, currency)} to {_coins(new, currency)}, not down by {price}")
    if _coins(old) is None or _coins(new) != _coins(old) + coins:
        found.append(f"the coins went from {_coins(old)} to {_coins(new)}, not up by {coins}")
    if _coins(new, GEMS) != _coins(old, GEMS):
        found.append(f"the gems went from {_coins(old, GEMS)} to {_coins(new, GEMS)}")
    if old.get("players") != new.get("players"):
        found.append("the player's cards changed")
    for part in ("packs", "consumables", "collectibles", "rewards"):
        if old.get("inventory", {}).get(part) != new.get("inventory", {}).get(part):
            found.append(f"the player's {part} changed")
    return found


def _multistep_reads(screen):
    """The multistep cell in one show: its tickets left, each step's name and whether its video can
    be watched (None: no video shown)."""
    amount, names, videos = None, [None] * 4, [None] * 4
    for e in walk(screen):
        path = e.get("path", "")
        if path == MULTISTEP + "/Balance/Amount":
            amount = e.get("text")
        for step in range(4):
            if path == f"{MULTISTEP}/Step[{step}]/Product/Name":
                names[step] = e.get("text")
            if path == f"{MULTISTEP}/Step[{step}]/Video":
                videos[step] = e.get("interactable")
    return amount, names, videos


def _multistep_problems(old, new, out):
    found = []
    shows = [s for s in screens(out, "MainTab") if any(e.get("path") == MULTISTEP for e in walk(s))]
    if len(shows) != 2:
        return [f"{len(shows)} shows of the multistep cell, not two"]
    for when, show, (amount, videos) in (("before", shows[0], MULTISTEP_BEFORE), ("after", shows[1], MULTISTEP_AFTER)):
        shown_amount, names, shown_videos = _multistep_reads(show)
        if names != MULTISTEP_NAMES:
            found.append(f"the steps {when} the video named {names}, not {MULTISTEP_NAMES}")
        if (shown_amount, shown_videos) != (amount, videos):
            found.append(f"{when} the video the cell read {shown_amount} with the videos {shown_videos}, not {amount} with {videos}")
    if out.count(BOUGHT) != 1:
        found.append(f"{out.count(BOUGHT)} purchases were sent, not one")
    # A watched step is paid with one video ticket and grants its coins, nothing else.
    return found + _coins_bought_problems(old, new, "video tickets", VIDEO_TICKETS, 1, MULTISTEP_COINS)


def _cell_name(cell):
    """The name a product cell shows (its product's "Name"), None when it shows none."""
    shown = [e.get("text") for e in walk(cell) if e.get("kind") == "text" and e.get("name") == "Name"]
    return shown[0] if shown else None


# The cell each road picks its product from, by its path below the Store tab's page, and the name it
# must show there: a purchase or tap of the wrong product reads as a different name.
STORE_PAGE = "MainTab/Pages/Content/MainTabStore/Page/Content/"
PICKED = {
    "pack": ("Section(Clone)[5]/PackCell(Clone)[0]", "Star Pack"),  # the bronze pack, product 293
    "item": ("Section(Clone)[1]/PackCell(Clone)", "FitnessRefill"),  # product 492
    "short": ("Section(Clone)[4]/PackCell(Clone)[0]", "Starter Pack"),  # the elite pack, 250 gems
    "store": ("Section(Clone)[3]/PackCell(Clone)[0]", "GoldBarsHandful"),  # product 250
}


def _picked_problems(out, road):
    path, expected = PICKED[road]
    shown = [_cell_name(e) for screen in screens(out, "MainTab") for e in walk(screen) if e.get("path") == STORE_PAGE + path]
    if not shown or any(name != expected for name in shown):
        return [f"the cell the product was picked from ({path}) showed the names {shown}, not {expected}"]
    return []


def _offer_problems(old, new, out):
    """The triggered offer: shown with its product's name; bought once in the phone's store and
    answered "Confirm Action" first, or closed with nothing bought and answered "Decline Action"
    alone."""
    found = []
    names = [e.get("text") for screen in screens(out, OFFER_SCREEN) for e in walk(screen)
             if e.get("kind") == "text" and e.get("name") == "Name"]
    if not names or any(name != OFFER_PRODUCT for name in names):
        found.append(f"the offer showed the product names {names}, not {OFFER_PRODUCT}")
    confirmed, declined = OFFER_ANSWER.format("Confirm Action"), OFFER_ANSWER.format("Decline Action")
    if STORE_BOUGHT in out:
        found += _store_problems(old, new, out, OFFER_GEMS)
        if out.count(confirmed) != 1:
            found.append(f"the bought offer was confirmed {out.count(confirmed)} times, not once")
        elif declined in out and out.index(declined) < out.index(confirmed):
            found.append("the bought offer was declined before it was confirmed")
        return found
    if confirmed in out:
        found.append("an offer not bought was confirmed")
    if out.count(declined) != 1:
        found.append(f"the closed offer was declined {out.count(declined)} times, not once")
    if "server POST /api/v2/user/payment/" in out:
        found.append("a purchase was sent")
    for part in ("economy", "inventory", "players"):
        if old.get(part) != new.get(part):
            found.append(f"the player's {part} changed")
    return found


def _event_shop_problems(old, new, out):
    """The event shop: its cells with their names and event-currency prices; the small coin stack
    bought once, paid in the event currency, its coins held."""
    found = []
    shows = screens(out, EVENT_SCREEN)
    if not shows:
        return ["no show of the event shop as json"]
    names, prices = {}, {}
    for screen in shows:
        for e in walk(screen):
            path = e.get("path", "")
            if not path.startswith(EVENT_ROWS) or path[len(EVENT_ROWS):].count("/") != 1:
                continue
            cell = path[len(EVENT_ROWS):]
            if names.get(cell) is None:
                names[cell] = _cell_name(e)
            shown = [p.get("text") for p in walk(e) if p.get("kind") == "text" and p.get("name") == "Price"]
            if shown and cell not in prices:
                prices[cell] = shown[0]
    for cell, (name, price) in EVENT_CELLS.items():
        if names.get(cell) != name:
            found.append(f"the event shop's {cell} showed the name {names.get(cell)}, not {name}")
        if price is not None and prices.get(cell) != price:
            found.append(f"the event shop's {cell} showed the price {prices.get(cell)}, not {price}")
    return found + _coins_bought_problems(old, new, "event currency", EVENT_CURRENCY, EVENT_PRICE, EVENT_COINS)


def _track_problems(old, new, out):
    # The day taken once: one limited purchase of its product, paid in the track's currency.
    found = _track_screen_problems(out)
    known = {p.get("id") for p in old.get("economy", {}).get("limitedProductPurchases", [])}
    added = [p.get("productId") for p in new.get("economy", {}).get("limitedProductPurchases", []) if p.get("id") not in known]
    if added != [TRACK_DAY_PRODUCT]:
        found.append(f"the new limited purchases are of {added}, not one of {TRACK_DAY_PRODUCT}")
    if _coins(old, TRACK_CURRENCY) is None or _coins(new, TRACK_CURRENCY) != _coins(old, TRACK_CURRENCY) - TRACK_DAY_PRICE:
        found.append(f"the track's currency went from {_coins(old, TRACK_CURRENCY)} to {_coins(new, TRACK_CURRENCY)}, "
                     f"not down by {TRACK_DAY_PRICE}")
    # Its reward granted once: the day's coins, no gems.
    if _coins(old) is None or _coins(new) != _coins(old) + TRACK_DAY_COINS:
        found.append(f"the coins went from {_coins(old)} to {_coins(new)}, not up by {TRACK_DAY_COINS}")
    if _coins(new, GEMS) != _coins(old, GEMS):
        found.append(f"the gems went from {_coins(old, GEMS)} to {_coins(new, GEMS)}")
    return found


# The draft pack every account of the data set holds, and the bundle (product 607) whose grant
# presents the pack choice: a starter pack and coins, paid with the gold bars' gems.
DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "data", "standin")
DRAFT_ROAD = "screen stack: MainTab > PackOpenSelect > Draft"
DRAFT_PACK = 602
PICKED_SENT = "server PUT /api/v2/user/packs/pickoptions/"
BUNDLE_PACK = 77
BUNDLE_GEMS = 150
BUNDLE_COINS = 1  # its coins name no value
PLAYER = 3
DRAFT_OPTIONS = "Draft/Content/Options/"


def _read(*path):
    with open(os.path.join(DATA, *path), encoding="utf-8") as f:
        return json.load(f)


def _draft_problems(old, new, out):
    """The draft: every show of its round offers the draft pack's options in the stand-in's order
    (a player by his name, any other option as a card without one); one pick, sent once though
    continue was tapped twice; at the server the draft pack gone, the first option's player owned
    once more, the bundle's pack added, and nothing else changed but the bundle's price and coins
    and the gold bars' gems."""
    found = []
    pack = [p for p in old.get("inventory", {}).get("packs", []) if p.get("id") == DRAFT_PACK]
    if len(pack) != 1:
        return [f"the player held {len(pack)} draft packs {DRAFT_PACK} before, not one"]
    options = _read("server", "pack-grants.json")["pickOptions"][str(pack[0]["baseId"])]
    players = {p["id"]: p["fullName"] for p in _read("get", "api", "v2", "content", "players.json")}
    expected = [players.get(o["id"]) if o.get("typeId") == PLAYER else None for o in options][:3]
    shows = screens(out, "Draft")
    if not shows:
        found.append("no show of the draft as json")
    for screen in shows:
        shown = []
        for index in range(len(expected)):
            cards = [e for e in walk(screen) if e.get("path") == f"{DRAFT_OPTIONS}Option{index}"]
            names = _names(cards[0]) if cards else []
            shown.append(names[0] if names else None)
        if shown != expected:
            found.append(f"the draft's cards showed {shown}, not the stand-in's options {expected}")
    picks = [line for line in out.splitlines() if PICKED_SENT in line]
    if len(picks) != 1 or " 200" not in picks[0]:
        found.append(f"the draft sent the picks {picks}, not one that succeeded")
    packs = lambda account: [(p.get("id"), p.get("baseId")) for p in account.get("inventory", {}).get("packs", [])]
    kept = [p for p in packs(new) if p in packs(old)]
    added = [p for p in packs(new) if p not in packs(old)]
    if kept != [p for p in packs(old) if p[0] != DRAFT_PACK]:
        found.append(f"the packs held before went from {packs(old)} to {kept}, not without the draft pack {DRAFT_PACK} alone")
    if [baseId for _, baseId in added] != [BUNDLE_PACK]:
        found.append(f"the packs added are {added}, not the bundle's one pack {BUNDLE_PACK}")
    known = {c.get("id") for c in old.get("players", {}).get("cards", [])}
    cards = [c.get("baseId") for c in new.get("players", {}).get("cards", []) if c.get("id") not in known]
    if cards != [options[0]["id"]]:
        found.append(f"the new cards are of {cards}, not of the picked player {options[0]['id']} once")
    if _coins(old, GEMS) is None or _coins(new, GEMS) != _coins(old, GEMS) + GOLD_BARS_GEMS - BUNDLE_GEMS:
        found.append(f"the gems went from {_coins(old, GEMS)} to {_coins(new, GEMS)}, "
                     f"not by the gold bars' {GOLD_BARS_GEMS} less the bundle's {BUNDLE_GEMS}")
    if _coins(old) is None or _coins(new) != _coins(old) + BUNDLE_COINS:
        found.append(f"the coins went from {_coins(old)} to {_coins(new)}, not up by the bundle's {BUNDLE_COINS}")
    for part in ("consumables", "collectibles", "activecollectibles", "rewards"):
        if old.get("inventory", {}).get(part) != new.get("inventory", {}).get(part):
            found.append(f"the player's {part} changed")
    return found


CHOICE_ROADS = ("screen stack: MainTab > PackOpenSelect > PackOpen", "screen stack: MainTab > PackOpenSelect > PackExperience")
CHOICE = "PackOpenSelect"
CHOICE_CELLS = "PackOpenSelect/Packs/Content/"
CHOICE_TAPPED = "Pack(Clone)[3]"  # the cell the journeys tap: the first listed starter pack
REWARD_PACK = 13612  # the shop's reward pack, which the pack choice leaves out
OPENED_PACK = 601


def _choice_names(screen):
    """The pack choice's cells in view as (x, cell, name), left to right."""
    cells = [e for e in walk(screen) if e.get("kind") == "cell" and e.get("path", "").startswith(CHOICE_CELLS)]
    return sorted((c.get("x", 0), c["path"][len(CHOICE_CELLS):], (_names(c) or [None])[0]) for c in cells)


def _pack_names(packs):
    content = {p["id"]: p["name"] for p in _read("get", "api", "v2", "content", "packs.json")}
    texts = _read("..", "localization", "Content", "en.json").get("entries", {})
    return [texts.get(f"Pack_{content.get(baseId)}") for _, baseId in packs]


def _choice_problems(old, new, out):
    """The pack choice the bundle's grant presents: every unopened pack but the shop's reward pack,
    in the server's order, by name; the first starter pack, tapped twice quickly, opened once on the
    road the switch chose (its contents owned once), then the choice without it; at the server the
    other packs held, the bundle's pack added."""
    found = []
    packs = lambda account: [(p.get("id"), p.get("baseId")) for p in account.get("inventory", {}).get("packs", [])]
    added = [p for p in packs(new) if p not in packs(old)]
    if [baseId for _, baseId in added] != [BUNDLE_PACK]:
        found.append(f"the packs added are {added}, not the bundle's one pack {BUNDLE_PACK}")
    offered = [p for p in packs(old) if p[1] != REWARD_PACK] + added
    shows = screens(out, CHOICE)
    if len(shows) < 2:
        return found + [f"{len(shows)} shows of the pack choice as json, not one before the open and one after"]
    first, last = _choice_names(shows[0]), _choice_names(shows[-1])
    if [name for _, _, name in first] != _pack_names(offered):
        found.append(f"the pack choice showed {[name for _, _, name in first]}, not {_pack_names(offered)}")
    if not first or first[0][1] != CHOICE_TAPPED or offered[0][0] != OPENED_PACK:
        found.append(f"the tapped cell {CHOICE_TAPPED} was not the first listed pack {OPENED_PACK}: {first}")
    rest = [p for p in offered if p[0] != OPENED_PACK]
    if [name for _, _, name in last] != _pack_names(rest):
        found.append(f"after the open the pack choice showed {[name for _, _, name in last]}, not {_pack_names(rest)}")
    opens = [line for line in out.splitlines() if "server PUT /api/v2/user/packs/" in line and "/open" in line]
    if len(opens) != 1 or f"/packs/{OPENED_PACK}/open 200" not in opens[0]:
        found.append(f"the pack choice sent the opens {opens}, not one of {OPENED_PACK}")
    if [p for p in packs(new) if p not in added] != [p for p in packs(old) if p[0] != OPENED_PACK]:
        found.append(f"the packs held before went from {packs(old)} to {packs(new)}, not without {OPENED_PACK} alone")
    contents = _read("server", "pack-grants.json")["contents"][str(dict(packs(old))[OPENED_PACK])]
    known = {c.get("id") for c in old.get("players", {}).get("cards", [])}
    cards = [c for c in new.get("players", {}).get("cards", []) if c.get("id") not in known]
    if sorted(c.get("baseId") for c in cards) != sorted(e["id"] for e in contents if e.get("typeId") == PLAYER):
        found.append(f"the new cards are {cards}, not the opened pack's players once")
    if any(c.get("location") != COLLECTION for c in cards):
        found.append(f"the new cards' locations are {[c.get('location') for c in cards]}, not the collection ({COLLECTION})")
    for part, typeId in (("consumables", 15), ("collectibles", 16)):
        known = {u.get("id") for u in old.get("inventory", {}).get(part, [])}
        got = sorted(u.get("baseId") for u in new.get("inventory", {}).get(part, []) if u.get("id") not in known)
        if got != sorted(e["id"] for e in contents if e.get("typeId") == typeId):
            found.append(f"the new {part} are of {got}, not the opened pack's once")
    if _coins(old, GEMS) is None or _coins(new, GEMS) != _coins(old, GEMS) + GOLD_BARS_GEMS - BUNDLE_GEMS:
        found.append(f"the gems went from {_coins(old, GEMS)} to {_coins(new, GEMS)}")
    if _coins(old) is None or _coins(new) != _coins(old) + BUNDLE_COINS:
        found.append(f"the coins went from {_coins(old)} to {_coins(new)}, not up by the bundle's {BUNDLE_COINS}")
    return found


def problems(before, after, out):
    found = []
    old, new = ready_account(before, found, "before"), ready_account(after, found, "after")
    if not old or not new:
        return found
    if OFFER_SHOWN in out:
        return found + _offer_problems(old, new, out)
    if DRAFT_ROAD in out:
        return found + _draft_problems(old, new, out)
    if any(road in out for road in CHOICE_ROADS):
        return found + _choice_problems(old, new, out)
    if STORE_BOUGHT in out:
        return found + _picked_problems(out, "store") + _store_problems(old, new, out)
    if TRACK_ROAD in out:
        return found + _track_problems(old, new, out)
    if screens(out, EVENT_SCREEN):
        return found + _event_shop_problems(old, new, out)
    roads = [road for road in (PACK_ROAD, EXPERIENCE_ROAD, ITEM_ROAD, SHORT_ROAD) if road in out]
    if not roads and BOUGHT in out and screens(out, "MainTab"):
        # Bought on the page itself: the multistep offer's video.
        return found + _multistep_problems(old, new, out)
    if not roads and screens(out, "MainTab"):
        # The page only read: the server's side as it was.
        for part in ("economy", "inventory", "players"):
            if old.get(part) != new.get(part):
                found.append(f"the player's {part} changed")
        return found + _page_problems(out)
    if len(roads) != 1:
        return found + [f"the run showed {len(roads)} of the pack, experience, claim and not-enough screens, not one"]
    # The experience opens and assigns a pack as the plain screen does; the server must agree alike.
    if roads[0] == EXPERIENCE_ROAD:
        roads = [PACK_ROAD]
    if roads[0] == SHORT_ROAD:
        found += _picked_problems(out, "short")
        # A short balance buys nothing: the balances and what the player owns stay as they were.
        if "server POST /api/v2/user/payment/buy" in out:
            found.append("a purchase was sent")
        for part in ("economy", "inventory", "players"):
            if old.get(part) != new.get(part):
                found.append(f"the player's {part} changed")
        return found
    price = (1000 - BOUGHT_PACK_STACK if BOUGHT in out else 0) if roads[0] == PACK_ROAD else 400
    if _coins(old) is None or _coins(new) != _coins(old) - price:
        found.append(f"the coins went from {_coins(old)} to {_coins(new)}, not by {-price}")
    if roads[0] == PACK_ROAD and BOUGHT in out:
        found += _picked_problems(out, "pack") + _walk_out_problems(out)
    if roads[0] == ITEM_ROAD:
        found += _picked_problems(out, "item")
    found += _pack_problems(old, new, out) if roads[0] == PACK_ROAD else _item_problems(old, new)
    return found
