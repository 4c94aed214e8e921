#!/usr/bin/env python3
"""vnt --quick-game against the stand-in: the quick game screen forces the opponent choice (the
ready player has two pending opponents), the first offered one is chosen, which leaves one fixture
and no second choice, and one match is played with the skip toggle on. The season record before and
after (one match more) and the MatchPlayedMessage are printed, in that order; no error line. The match
completes the data set's Default "matches played" mission one short of its threshold (8810, 1 of 2): its
toast shows once, from 1 to 2, in the main menu (its claim is the missions' journey's).

usage: check_quick_game.py VNT FOLDER
"""
import re
import shutil
import sys

import vntrun

# The lines in their order; each a regular expression over one line of the run.
ORDER = [
    r"vnt: main menu started: ",
    r"vnt: quick game: open$",
    r"vnt: route: the quick game opponent choice$",
    r"vnt: quick game record before: (\d+) wins, (\d+) losses, (\d+) draws$",
    r"vnt: opponent choice 1: \"[^\"]+\" \(franchise \d+\)",
    r"vnt: opponent choice 2: \"[^\"]+\" \(franchise \d+\)",
    r"vnt: opponent choice: choose \"[^\"]+\"$",
    r"vnt: quick game: 1 fixture pending after the choice$",
    r"vnt: quick game: skip toggle on$",
    r"vnt: MatchPlayedMessage: match \d+, type 2, own, (won|lost|tied), \d+ plays$",
    r"vnt: quick game record after: (\d+) wins, (\d+) losses, (\d+) draws$",
    r"vnt: quick game: done$",
]


def main():
    vnt, folder = sys.argv[1:3]
    shutil.rmtree(folder, ignore_errors=True)
    run = vntrun.run([vnt, "--persistent-path", folder, "--quick-game"], where="the quick game road", echo=True)
    out = run.out
    lines = out.splitlines()
    if run.rc != 0:
        sys.exit(f"vnt: {run.problem()}")
    bad = [line for line in lines if re.match(r"^(vnt: )?(Error|Exception): ", line)]
    if bad:
        sys.exit("error lines in the run: " + "; ".join(bad))
    at, found = 0, []
    for pattern in ORDER:
        while at < len(lines) and not re.search(pattern, lines[at]):
            at += 1
        if at == len(lines):
            sys.exit(f"missing, or out of order: {pattern}")
        found.append(re.search(pattern, lines[at]))
        at += 1
    # The path's first-match mission completes too; each completed mission shows its toast once.
    toasts = [line for line in lines if "mission toast: mission " in line]
    if "vnt: mission toast: mission 8810 1 -> 2/2" not in toasts or len(set(toasts)) != len(toasts):
        sys.exit(f"the mission toasts shown: {toasts}")
    if sum("route: the quick game opponent choice" in line for line in lines) != 1:
        sys.exit("the opponent choice was asked for more than once")
    before = [int(n) for n in found[3].groups()]
    after = [int(n) for n in found[10].groups()]
    result = found[9].group(1)
    column = {"won": 0, "lost": 1, "tied": 2}[result]
    expected = list(before)
    expected[column] += 1
    if after != expected:
        sys.exit(f"the record after the {result} match is {after}, not {expected}")
    print("quick game: ok")


if __name__ == "__main__":
    main()
