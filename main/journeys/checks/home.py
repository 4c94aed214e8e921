"""The Home tab's journeys against what the stand-in holds: the dashboard and the standings show the
signed-in franchise as it is kept, and reading the Home page changes nothing of the account."""
import re

READY_FRANCHISE = 7001  # the ready player's franchise, in generated league 12


def account(state, franchise):
    for entry in state.get("accounts", []):
        if entry.get("franchise", {}).get("id") == franchise:
            return entry
    return None


def shown_side(out, tile, side):
    """The name the last `show` of the Home page printed for a side of a tile."""
    pattern = re.compile(r"^( *)" + tile + r"\n\1  Content\n(?:\1    .*\n)*?\1    " + side + r"\n\1      text Name \"([^\"]*)\"",
                         re.MULTILINE)
    found = pattern.findall(out)
    return found[-1][1] if found else None


def problems(before, after, out):
    found = []
    kept = account(after, READY_FRANCHISE)
    if kept is None:
        return [f"the stand-in keeps no account with franchise {READY_FRANCHISE}"]
    name = kept["franchise"]["name"]
    shown = shown_side(out, "QuickGame", "Home")
    if shown != name:
        found.append(f"the quick game tile shows the own side as {shown!r}, the stand-in keeps {name!r}")
    if not re.search(r"^ *cell Row\(Clone\)\[\d+\] \"" + re.escape(name) + r"\"", out, re.MULTILINE):
        found.append(f"the standings show no row of the kept franchise {name!r}")
    if kept.get("leagueId") != 12:
        found.append(f"the franchise is kept in league {kept.get('leagueId')}, not 12")
    earlier = account(before, READY_FRANCHISE)
    if earlier is not None and earlier.get("economy") != kept.get("economy"):
        found.append("reading the Home page changed the account's economy")
    return found
