"""The server's side of the team's journeys. The stand-in keeps no training sessions in its state
folder, so a claim shows in the run's own lines: the claim call went out once and was answered."""
import re

CLAIM = re.compile(r"vnt: server PUT /api/v1/franchises/\d+/playertrainings/claim (\d+)")


def problems(before, after, out):
    found = []
    claims = [m.group(1) for m in map(CLAIM.search, out.splitlines()) if m]
    if claims != ["200"]:
        found.append(f"the claim calls answered {claims}, not one 200")
    return found
