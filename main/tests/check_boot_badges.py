#!/usr/bin/env python3
"""vnt's boot against the stand-in shows the badges the ready player's data set implies, on their tabs.

Runs vnt twice with one fresh persistent folder (the first start played by taps, journeys/first-start.vnt,
then the stored tokens) and
compares the stored badge types and each tab's badge line with what the data set holds. Every
badge type must have been scheduled: a pass that ended early ("Failed scheduling") fails the check.

usage: check_boot_badges.py VNT FOLDER
"""
import shutil
import sys

import vntrun

# Each stored type with what raises it in data/standin (the inbox's in data/liveops); every other
# type must be absent: the
# player is in league 12, holds no collection-book reward, the active
# presets have four formations, and the quick-game season ends in six days.
RAISED = {
    "Announcement": "the marketing service's inbox seeded with three unread messages",
    "FriendRequestPending": "a received friend request that has not expired",
    "MarketPlayerExpired": "an own listing past its expiry",
    "MarketPlayerSold": "two sold listings' results waiting",
    "QuickGameAvailable": "match tickets (3) at their replenishment maximum (3)",
    "RosterUpgradeAvailable": "a roster player that can upgrade",
    "SeasonMatchAvailable": "the quick-game season running with 3 of 30 fixtures and tickets left",
    "TrainingPlayerComplete": "a finished training timer",
    "UnopenedPack": "a pack of base id 13612 (the shop's reward pack)",
}
TABS = [
    "tab Home: badge (QuickGameAvailable, SeasonMatchAvailable)",
    "tab Team: badge (RosterUpgradeAvailable, TrainingPlayerComplete)",
    "tab Market: badge (MarketPlayerExpired, MarketPlayerSold)",
    "tab Friends: badge (FriendRequestPending)",
    "tab Store: badge (UnopenedPack)",
]


def main():
    vnt, folder = sys.argv[1:3]
    shutil.rmtree(folder, ignore_errors=True)
    expected_badges = "badges: " + ", ".join(sorted(RAISED))
    ok = True
    for run in ("fresh", "stored"):
        first = vntrun.FIRST_START if run == "fresh" else []
        result = vntrun.run([vnt, "--persistent-path", folder, *first], where=f"{run} run")
        out = result.out
        lines = [line.split("vnt: ", 1)[-1].strip() for line in out.splitlines()]
        problems = []
        if result.rc != 0:
            problems.append(result.problem())
        if any("Failed scheduling" in line for line in lines):
            problems.append("a badge type failed to schedule")
        badges = [line for line in lines if line.startswith("badges: ")]
        if badges != [expected_badges]:
            problems.append(f"stored badges {badges}, expected [{expected_badges!r}]")
        tabs = [line for line in lines if line.startswith("tab ")]
        if tabs != TABS:
            problems.append(f"tab lines {tabs}, expected {TABS}")
        if problems:
            ok = False
            print(out)
            print(f"{run} run: " + "; ".join(problems))
        else:
            print(f"{run} run: the data set's badges on their tabs")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
