"""The season reset's journeys against what the stand-in holds: a run that shows the
post-season-reset sequence shows all three screens and leaves no season-reset reward waiting for
the signed-in player; a run that shows none claims nothing and leaves every waiting reward as it was."""

SEQUENCE_SCREENS = ("PostSeasonResetIntro", "PostSeasonResetInformation", "PostSeasonReset")
SEASON_RESET_REWARDS = {11, 61, 62}  # the data set's rewards tagged "Season:Reset"


def waiting(state):
    return {entry.get("user", {}).get("name"): [r.get("rewardId") for r in entry.get("inventory", {}).get("rewards", [])]
            for entry in state.get("accounts", [])}


def problems(before, after, out):
    found = []
    shown = {line.split()[1] for line in (l.strip() for l in out.splitlines()) if line.startswith("screen ") and len(line.split()) > 1}
    sequence = shown & set(SEQUENCE_SCREENS)
    claims = [line for line in out.splitlines() if "rewards/claim" in line]
    if not sequence:
        if claims:
            found.append(f"nothing showed, yet the run claimed: {claims}")
        if waiting(after) != waiting(before):
            found.append(f"the waiting rewards changed: {waiting(before)} -> {waiting(after)}")
        return found
    missing = set(SEQUENCE_SCREENS) - sequence
    if missing:
        found.append(f"the sequence lacks {sorted(missing)}")
    for user, rewards in waiting(before).items():
        if not SEASON_RESET_REWARDS & set(rewards):
            if waiting(after).get(user) != rewards:
                found.append(f"{user} waited for no season-reset reward, yet its rewards changed")
            continue
        left = SEASON_RESET_REWARDS & set(waiting(after).get(user, []))
        if left:
            found.append(f"{user} still waits for the season-reset rewards {sorted(left)}")
    return found
