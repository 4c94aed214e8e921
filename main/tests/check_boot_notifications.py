#!/usr/bin/env python3
"""A trip to the background from vnt's main menu leaves the local notifications the ready player's
data set implies pending on the recording scheduler, each at its delivery.

The first start played by taps (journeys/first-start.vnt) makes the folder (the ready player signs
in), then the journey
journeys/background-local-notifications.vnt goes from the main menu to the background by the script
runner's `background` and this reads the lines 'local notification pending: <id> "<title>" in
<seconds> s' printed just before the return. Deliveries count from the moment the journey's stand-in
started, so the run's own time up to the pass (the boot, the trip) comes off each: at most the
seconds from the journey's start to the line's arrival (measured in this run, whatever the
machine's speed), plus one for the whole seconds both sides count in.

usage: check_boot_notifications.py VNT FOLDER JOURNEY
"""
import math
import re
import shutil
import sys

import vntrun

HOUR = 3600
DAY = 24 * HOUR
# Each pending type (vnt's identifier) with the range of its delivery and what implies it. Every
# other type publishes nothing or cancels: the tickets are at their refill maximum (3 of 3), the
# quick-game season is registered and running, the franchise plays in league 12, and trainings run.
PENDING = {
    3: (3 * DAY, 3 * DAY, "inactivity: three days after the trip"),
    4: (23 * HOUR + 60, 23 * HOUR + 60, "missions reset: the daily missions (collection 21) end in 23 h, plus 60 s"),
    6: (HOUR - HOUR // 2, HOUR - HOUR // 2, "league simulation: the next run in an hour, half an hour ahead"),
    7: (6 * DAY + 60, 6 * DAY + 599, "season claimable: the quick-game season ends in six days, plus 60 to 599 s"),
    8: (6 * DAY - 6 * HOUR, 6 * DAY - 6 * HOUR, "season ending: six hours before the end"),
    13: (3 * HOUR + 30, 3 * HOUR + 30, "training complete: the soonest running training ends in three hours, plus 30 s"),
}
# Not pending: the idle training reminder (14) waits for an empty training cache, and the main tab
# screen's Team page has read the ready player's running trainings into it by then.
LINE = re.compile(r'local notification pending: (-?\d+) "[^"]*" in (-?\d+) s')


def main():
    vnt, folder, journey = sys.argv[1:4]
    shutil.rmtree(folder, ignore_errors=True)
    seed = vntrun.run([vnt, "--persistent-path", folder, *vntrun.FIRST_START], where="the first start")
    if seed.rc != 0:
        print(seed.out)
        print(f"the first start failed: {seed.problem()}")
        return 1
    result = vntrun.run([vnt, "--persistent-path", folder, "--script", journey], where="the trip to the background")
    out = result.out
    found = {}
    for _, line in result.lines:
        match = LINE.search(line)
        if match:
            found[int(match.group(1))] = int(match.group(2))
    problems = []
    if result.rc != 0:
        problems.append(result.problem())
    if "script line" in out:
        problems.append("the journey's script failed")
    # The stand-in started after vnt did and the pass ran before the first line arrived.
    first = next((t for t, line in result.lines if LINE.search(line)), None)
    slack = math.ceil(first - result.began) + 1 if first is not None else 0
    if sorted(found) != sorted(PENDING):
        problems.append(f"pending {sorted(found)}, expected {sorted(PENDING)}")
    for identifier, (low, high, why) in PENDING.items():
        seconds = found.get(identifier)
        if seconds is not None and not (low - slack <= seconds <= high):
            problems.append(f"{identifier} in {seconds} s, expected {low - slack} to {high} ({why})")
    if problems:
        print(out)
        print("; ".join(problems))
        return 1
    print(f"the run took {slack} s (rounded up, plus one) to the pass: each delivery at most that early")
    for identifier in sorted(found):
        print(f"{identifier} in {found[identifier]} s: {PENDING[identifier][2]}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
