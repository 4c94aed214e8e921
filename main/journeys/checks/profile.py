"""The profile's journeys against the stand-in's kept state.

profile-rename-franchise.vnt renames the ready player's franchise once, to "Gridiron Owls", after
a name the server refused: the kept franchise has the new name, one unit of the name-change
currency (11) was paid, and nothing else of the account changed.

profile-change-logo.vnt picks the first owned logo (collectible 501 in the data set, while 502 is
active) and confirms: the account's one active logo is 501, and nothing else changed; the preview
drew the picked logo before the confirm.

profile-filter-logos.vnt sends neither: its three choices of the logo screen's section filter are
printed screens, each naming the chosen section on the filter's button and the rows the list shows
("Franchise" none, "All" the two owned logos under the Free section's header, which is no row), and
nothing of the account changed.
"""

from kept import balances, ready_account

RENAMED = "server PUT /api/v1/user/franchise/name"
NEW_NAME = "Gridiron Owls"
NAME_CHANGES = 11
ACTIVATED = "server POST /api/v2/user/activecollectibles"
LOGO = 4  # the collectible type of a franchise logo
PICKED, ACTIVE_BEFORE = 501, 502
# The filter's choices in the journey's order, each with the rows the list shows then and the
# section headers in view above them.
FILTERED = [("Franchise", 0, []), ("All", 2, ["Free"])]


def _rename_problems(old, new, out):
    found = []
    if out.count(RENAMED) != 1:
        found.append(f"{out.count(RENAMED)} franchise renames were sent, not one")
    if new.get("franchise", {}).get("name") != NEW_NAME:
        found.append(f"the kept franchise is named {new.get('franchise', {}).get('name')!r}, not {NEW_NAME!r}")
    if old.get("franchise", {}).get("name") == NEW_NAME:
        found.append("the franchise had the new name before the journey")
    rest = lambda franchise: {k: v for k, v in franchise.items() if k != "name"}
    if rest(old.get("franchise", {})) != rest(new.get("franchise", {})):
        found.append("the franchise changed beyond its name")
    was, now = balances(old), balances(new)
    if was.get(NAME_CHANGES) is None or now.get(NAME_CHANGES) != was[NAME_CHANGES] - 1:
        found.append(f"the name changes went from {was.get(NAME_CHANGES)} to {now.get(NAME_CHANGES)}, not down by one")
    if {c: a for c, a in was.items() if c != NAME_CHANGES} != {c: a for c, a in now.items() if c != NAME_CHANGES}:
        found.append("other balances changed")
    if old.get("user") != new.get("user"):
        found.append("the user changed")
    for part in ("inventory", "players"):
        if old.get(part) != new.get(part):
            found.append(f"the player's {part} changed")
    # The rename screen showed the name the server held before.
    shown = [line.strip() for line in out.splitlines() if line.strip().startswith('text CurrentName "')]
    if not shown or shown[0] != f'text CurrentName "{old.get("franchise", {}).get("name")}"':
        found.append(f"the rename screen showed {shown[:1]}, not the kept name")
    # After the rename, the profile and the navigation bar's player item name the franchise anew.
    after = out[out.find(RENAMED):] if RENAMED in out else ""
    for screen in ("UserProfile", "NavigationBar"):
        names = _franchise_names(after, screen)
        if not names or set(names) != {NEW_NAME}:
            found.append(f"after the rename {screen} showed the franchise names {names}, not only {NEW_NAME!r}")
    return found


def _franchise_names(out, screen):
    """The texts of every "Franchise/Name" in the printed screens named `screen`."""
    names, inside, franchise_depth = [], False, None
    for line in out.splitlines():
        if line.startswith("screen "):
            inside, franchise_depth = line == "screen " + screen, None
            continue
        if not inside:
            continue
        depth = len(line) - len(line.lstrip())
        text = line.strip()
        if franchise_depth is not None and depth <= franchise_depth:
            franchise_depth = None
        if text == "Franchise" or text.startswith("Franchise "):
            franchise_depth = depth
        elif franchise_depth is not None and text.startswith('text Name "'):
            names.append(text[len('text Name "'):-1])
    return names


def _logo_problems(old, new, out):
    found = []
    if out.count(ACTIVATED) != 1:
        found.append(f"{out.count(ACTIVATED)} logo activations were sent, not one")
    active = lambda account: [c.get("collectibleId") for c in account.get("inventory", {}).get("activecollectibles", [])
                              if c.get("type") == LOGO]
    if active(old) != [ACTIVE_BEFORE]:
        found.append(f"the active logos before the journey were {active(old)}, not [{ACTIVE_BEFORE}]")
    if active(new) != [PICKED]:
        found.append(f"the active logos are {active(new)}, not [{PICKED}]")
    rest = lambda inventory: {k: v for k, v in inventory.items() if k not in ("activecollectibles", "nextId")}
    if rest(old.get("inventory", {})) != rest(new.get("inventory", {})):
        found.append("the inventory changed beyond the active logo")
    for part in ("user", "franchise", "economy", "players"):
        if old.get(part) != new.get(part):
            found.append(f"the player's {part} changed")
    # The preview drew the first cell's logo (the one picked) before the confirm.
    shown = _logo_screens(out[:out.find(ACTIVATED)] if ACTIVATED in out else out)
    if len(shown) < 2:
        return found + [f"the logo screen was shown {len(shown)} times before the confirm, not before and after the pick"]
    first_cell = shown[0]["cells"][:1]
    if not first_cell or shown[-1]["preview"] != first_cell[0]:
        found.append(f"the preview drew {shown[-1]['preview']!r} after the pick, not the first logo {first_cell}")
    return found


def _logo_screens(out):
    """Each printed logo screen: its preview's logo and its cells' logos, in order."""
    screens, current, where = [], None, None
    for line in out.splitlines():
        if line.startswith("screen "):
            current = {"preview": None, "cells": []} if line == "screen UserLogoChange" else None
            if current is not None:
                screens.append(current)
            where = None
            continue
        if current is None:
            continue
        text = line.strip()
        if text == "Preview":
            where = "preview"
        elif text.startswith("cell Logo(Clone)"):
            where = "cell"
        elif text.startswith("cell ") or text.startswith("list "):
            where = None
        elif text.startswith("image Logo") and where:
            sprite = text[len("image Logo"):].strip().strip("'") or None
            if where == "preview":
                current["preview"] = sprite
            else:
                current["cells"].append(sprite)
            where = None if where == "preview" else where
    return screens


def _filtered(out):
    """(the filter button's title, the list's rows in view, its section headers in view) of each
    printed logo change screen."""
    shown, inside = [], False
    for line in out.splitlines():
        if line.startswith("screen "):
            inside = line == "screen UserLogoChange"
            if inside:
                shown.append([None, None, []])
            continue
        text = line.strip()
        if not inside:
            continue
        if text.startswith("button Current ") and text.endswith("@UserLogoChange/Filter/Current"):
            shown[-1][0] = text.split('"')[1] if '"' in text else ""
        elif text.startswith("list List ") and text.endswith("@UserLogoChange/List"):
            shown[-1][1] = int(text.split()[2])
        elif text.startswith("cell Section(Clone)") and '"' in text:
            shown[-1][2].append(text.split('"')[1])
    return [tuple(s) for s in shown]


def _filter_problems(old, new, out):
    found = []
    if _filtered(out) != FILTERED:
        found.append(f"the filtered logo screens showed {_filtered(out)}, not {FILTERED}")
    for part in ("user", "franchise", "economy", "players", "inventory"):
        if old.get(part) != new.get(part):
            found.append(f"the player's {part} changed")
    return found


def problems(before, after, out):
    found = []
    old, new = ready_account(before, found, "before"), ready_account(after, found, "after")
    if not old or not new:
        return found
    if ACTIVATED in out:
        return found + _logo_problems(old, new, out)
    if RENAMED not in out:
        return found + _filter_problems(old, new, out)
    return found + _rename_problems(old, new, out)
