#!/usr/bin/env python3
"""vnt --open-pack against the stand-in, on both roads: the ready player is granted pack 9700 of the
data set's content pack 700 (Normal 88, Silver 83, Gold 79 and a coin stack) and opens it.
  plain       the pack opened on the server, the Silver 83 walks out (a special rarity before a
              higher rating), the card revealed, then the four items handed to the assign screen
              with the content pack's id and the plain screen removed without animation;
  experience  the pack opened on the server, the 88 alone walks out (the only one at or above the
              double threshold 85) on the walk-out of the 88 threshold, RevealStarted, then
              RevealCompleted when its 2 s timeline ends.
The lines come in that order, each server call answers 200 and no error line is written.

usage: check_pack_opening.py VNT FOLDER
"""
import re
import shutil
import sys

import vntrun

ROADS = {
    "plain": [
        r"vnt: pack: the ready player owns pack 9700 of content 700$",
        r"vnt: pack: the plain pack screen opens it$",
        r"vnt: server PUT /api/v2/user/packs/9700/open 200",
        r"vnt: pack walk-out: card 3062 \(83\)$",
        r"vnt: pack walk-out: the card is revealed$",
        r"vnt: pack: route IPackAssignView: 4 items, product 700$",
        r"vnt: pack: remove the pack screen$",
    ],
    "experience": [
        r"vnt: pack: the ready player owns pack 9700 of content 700$",
        r"vnt: pack: the pack experience opens it$",
        r"vnt: server PUT /api/v2/user/packs/9700/open 200",
        r"vnt: pack walk-out: PackWalkOutMax\(Clone\) with card 3061 \(88\)$",
        r"vnt: pack experience: RevealStarted$",
        r"vnt: pack experience: RevealCompleted$",
    ],
}


def run_road(vnt, folder, road):
    shutil.rmtree(folder, ignore_errors=True)
    run = vntrun.run([vnt, "--persistent-path", folder, "--open-pack", road], where=f"the {road} road", echo=True)
    out = run.out
    lines = out.splitlines()
    if run.rc != 0:
        sys.exit(f"{road}: vnt: {run.problem()}")
    bad = [line for line in lines if re.match(r"^(vnt: )?(Error|Exception): ", line)]
    if bad:
        sys.exit(f"{road}: error lines in the run: " + "; ".join(bad))
    failed = [line for line in lines if re.match(r"^vnt: server (GET|POST|PUT|DELETE) \S+ (?!200)\d+", line)]
    if failed:
        sys.exit(f"{road}: failed server calls: " + "; ".join(failed))
    at = 0
    for pattern in ROADS[road]:
        while at < len(lines) and not re.search(pattern, lines[at]):
            at += 1
        if at == len(lines):
            sys.exit(f"{road}: missing, or out of order: {pattern}")
        at += 1
    if any("pack: remove the pack screen, animated" in line for line in lines):
        sys.exit(f"{road}: the plain screen was removed with animation")


def main():
    vnt, folder = sys.argv[1:3]
    for road in ROADS:
        run_road(vnt, f"{folder}-{road}", road)
    print("both roads walked out")


if __name__ == "__main__":
    main()
