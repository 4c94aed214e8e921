"""The season reset's journeys against what the stand-in holds: a start without a waiting
season-reset reward shows none of the post-season-reset screens and claims nothing."""

READY_USER = "Ready Player"
SEQUENCE_SCREENS = ("PostSeasonResetIntro", "PostSeasonResetInformation", "PostSeasonReset")


def waiting(state, user):
    for entry in state.get("accounts", []):
        if entry.get("user", {}).get("name") == user:
            return [r.get("rewardId") for r in entry.get("inventory", {}).get("rewards", [])]
    return None


def problems(before, after, out):
    found = []
    shown = [line.strip() for line in out.splitlines() if line.strip().startswith("screen ")]
    for line in shown:
        if line.split()[1] in SEQUENCE_SCREENS:
            found.append(f"the run shows {line!r}")
    if "rewards/claim" in out:
        found.append("the run claimed rewards")
    if waiting(after, READY_USER) != waiting(before, READY_USER):
        found.append(f"the ready player's waiting rewards changed: {waiting(before, READY_USER)} -> {waiting(after, READY_USER)}")
    if waiting(after, READY_USER) is None:
        found.append("no ready player in the kept state")
    return found
