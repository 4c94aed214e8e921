"""Checks of the quick game's season reward claim journeys (journeys/season-reward-claim*.vnt): a run
that showed the claim screen claimed the season claimer's waiting reward of the season's points once,
which the stand-in granted (one fixture ticket more), and nothing else of the account changed; a run
that showed none changed nothing."""
from leaguereward import claim_problems

CLAIMER = "season-claimer"
WAITING = 731  # the claimer's waiting reward 19 (a fixture ticket) of the quick game's season points


def problems(before, after, out):
    return claim_problems(before, after, out, CLAIMER, WAITING, "QuickGameSeasonRewardClaim")
