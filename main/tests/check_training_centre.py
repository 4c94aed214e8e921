#!/usr/bin/env python3
"""vnt --training-centre against the stand-in: the data set's three slots (one running, one finished,
one open); the finished one claimed by a tap, its result shown and the slot open again; the running
one finished at once for gems (the spend confirmation answered with its price) and claimed; a
one-hour training started in an open slot through the player select screen (the first roster card
not in training) and the training select screen, which both close, and reduced by a watched
rewarded video. The lines come in that order, each server call answers 200 and no
error line is written. Beside it the training grid's two tiles follow: the training tile shows the
finished session to claim, then the running one with two of three slots free, that one to claim once
finished at once, all three slots free after its claim, the started one and the same one ending
earlier after the video; the fitness tile counts at least the data set's unfit starter, and one
more once the claim has cost its player fitness.

usage: check_training_centre.py VNT FOLDER
"""
import re
import shutil
import sys

import vntrun

# The lines in their order; each a regular expression over one line of the run.
ORDER = [
    r"vnt: main menu started: ",
    r"vnt: training centre: open$",
    r"vnt: training centre slots: 1 training, 2 finished, 3 open$",
    r"vnt: server PUT /api/v1/franchises/\d+/playertrainings/claim 200",
    r"vnt: training centre: slot 2 claimed, its result shown, open again$",
    r"vnt: training centre: slot 1 instant finish offers product (\d+) for (\d+) gems$",
    r"vnt: alert: pressing \"<sprite name=\"currency_gems\">(\d+)\"$",
    r"vnt: server POST /api/v2/user/payment/buy 200",
    r"vnt: training centre: slot 1 finished at once, now finished$",
    r"vnt: server PUT /api/v1/franchises/\d+/playertrainings/claim 200",
    r"vnt: training centre: slot 1 claimed, its result shown, open again$",
    r"vnt: training centre: player select open for slot (\d+)$",
    r"vnt: training centre: player select shows (\d+) roster players in (\d+) positions, 0 in training disabled; card (\d+) chosen$",
    r"vnt: training centre: training select shows (\d+) trainings for card (\d+)$",
    r"vnt: training centre: slot (\d+) starts the one-hour training for card (\d+) \(0 in training left out\)$",
    r"vnt: server POST /api/v1/franchises/\d+/playertraining 200",
    r"vnt: training centre: both selection screens closed$",
    r"vnt: training centre: slot (\d+) training$",
    r"vnt: training centre: slot (\d+) video watched$",
    r"vnt: server POST /api/v2/user/payment/buy 200",
    r"vnt: training centre: slot (\d+) reduced by video: (\d+) s off, training$",
    r"vnt: training centre slots: 1 training, 2 open, 3 open$",
    r"vnt: training centre: done$",
]

# The tiles' lines in their order (other lines may come between them).
FIT = r'; fitness "(\d+) unfit"$'
TILES = [
    r'vnt: training tiles: training claim session (\d+) "Training finished"' + FIT,
    r'vnt: training tiles: training active session (\d+) ending (\d+) "2 of 3 slots free"' + FIT,
    r'vnt: training tiles: training claim session (\d+) "Training finished"' + FIT,
    r'vnt: training tiles: training available "3 of 3 slots free"' + FIT,
    r'vnt: training tiles: training active session (\d+) ending (\d+) "2 of 3 slots free"' + FIT,
]


def in_order(lines, patterns):
    at, found = 0, []
    for pattern in patterns:
        while at < len(lines) and not re.search(pattern, lines[at]):
            at += 1
        if at == len(lines):
            sys.exit(f"missing, or out of order: {pattern}")
        found.append(re.search(pattern, lines[at]))
        at += 1
    return found


def check_tiles(lines):
    claim, active, finished, _, started = in_order(lines, TILES)
    if int(claim.group(2)) < 1:
        sys.exit("the fitness tile counts no unfit player, though a starter is unfit")
    # The second claim costs its player's fitness (the data set's card 0 falls below the threshold).
    after_claims = lines[lines.index(finished.string) + 1:]
    counts = [int(m.group(1)) for m in (re.search(FIT, line) for line in after_claims if "training tiles:" in line) if m]
    if not counts or max(counts) <= int(claim.group(2)):
        sys.exit("the fitness tile did not follow the claims: " + ", ".join(map(str, counts)))
    if finished.group(1) != active.group(1):
        sys.exit(f"the training tile showed session {active.group(1)} running but {finished.group(1)} to claim")
    if claim.group(1) == active.group(1):
        sys.exit("the training tile showed the same session to claim and running")
    # The same session later, ending earlier: the video's reduction reached the tile.
    after = lines[lines.index(started.string) + 1:]
    reduced = [m for m in (re.search(TILES[4], line) for line in after) if m and m.group(1) == started.group(1)
               and int(m.group(2)) < int(started.group(2))]
    if not reduced:
        sys.exit(f"the training tile did not follow the video after: {started.group(0)}")


def main():
    vnt, folder = sys.argv[1:3]
    shutil.rmtree(folder, ignore_errors=True)
    run = vntrun.run([vnt, "--persistent-path", folder, "--training-centre"], where="the training centre road", echo=True)
    out = run.out
    lines = out.splitlines()
    if run.rc != 0:
        sys.exit(f"vnt: {run.problem()}")
    bad = [line for line in lines if re.match(r"^(vnt: )?(Error|Exception): ", line)]
    if bad:
        sys.exit("error lines in the run: " + "; ".join(bad))
    failed = [line for line in lines if re.match(r"^vnt: server (GET|POST|PUT|DELETE) \S+ (?!200)\d+", line)]
    if failed:
        sys.exit("failed server calls: " + "; ".join(failed))
    at, found = 0, []
    for pattern in ORDER:
        while at < len(lines) and not re.search(pattern, lines[at]):
            at += 1
        if at == len(lines):
            sys.exit(f"missing, or out of order: {pattern}")
        found.append(re.search(pattern, lines[at]))
        at += 1
    offered, paid = found[5].group(2), found[6].group(1)
    if offered != paid:
        sys.exit(f"the instant finish offered {offered} gems but the confirmation paid {paid}")
    started = found[14].group(1)
    for index in (11, 17, 18, 20):
        if found[index].group(1) != started:
            sys.exit(f"the training started in slot {started} but line {ORDER[index]} names slot {found[index].group(1)}")
    if int(found[12].group(1)) == 0:
        sys.exit("the player select showed no roster player")
    chosen = found[12].group(3)
    if found[13].group(2) != chosen or found[14].group(2) != chosen:
        sys.exit(f"card {chosen} was chosen but the training select or the start names another")
    if int(found[20].group(2)) <= 0:
        sys.exit("the video took no time off")
    check_tiles(lines)
    print("training centre: ok")


if __name__ == "__main__":
    main()
