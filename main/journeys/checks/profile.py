"""The profile's journeys against the stand-in's kept state.

profile-rename-franchise.vnt renames the ready player's franchise once, to "Gridiron Owls", after
a name the server refused: the kept franchise has the new name, one unit of the name-change
currency (11) was paid, and nothing else of the account changed.
"""

READY_PLAYER = 1001
RENAMED = "server PUT /api/v1/user/franchise/name"
NEW_NAME = "Gridiron Owls"
NAME_CHANGES = 11


def _account(state, problems, when):
    found = [a for a in state.get("accounts", []) if a.get("id") == READY_PLAYER]
    if len(found) != 1:
        problems.append(f"{len(found)} ready-player accounts {when}, not one")
        return None
    return found[0]


def _balances(account):
    return {b.get("currencyId"): b.get("amount") for b in account.get("economy", {}).get("balances", [])}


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
    was, now = _balances(old), _balances(new)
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


def problems(before, after, out):
    found = []
    old, new = _account(before, found, "before"), _account(after, found, "after")
    if not old or not new:
        return found
    return found + _rename_problems(old, new, out)
