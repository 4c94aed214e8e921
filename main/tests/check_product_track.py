#!/usr/bin/env python3
"""vnt --product-track against the stand-in: the built-in track of currency 22 (seven days, all
open, nothing taken), its current day taken with the track currency by a tap on the day's claim
button, the purchase answered 200 and the row reloaded with that day taken and the next one
current. The lines come in that order and no error line is written.

usage: check_product_track.py VNT FOLDER
"""
import re
import shutil
import sys

import vntrun

ORDER = [
    r"vnt: main menu started: ",
    r"vnt: product track: open for currency 22$",
    r"vnt: product track days: 1161 current, 1162 open, 1163 open, 1164 open, 1165 open, 1166 open, 1167 open$",
    r"vnt: product track: day 1161 claimed for 10 of currency 22$",
    r"vnt: server POST /api/v2/user/payment/buy 200",
    r"vnt: product track days: 1161 taken, 1162 current, 1163 open, 1164 open, 1165 open, 1166 open, 1167 open$",
    r"vnt: product track: day 1161 taken, day 1162 current$",
    r"vnt: product track: done$",
]


def main():
    vnt, folder = sys.argv[1:3]
    shutil.rmtree(folder, ignore_errors=True)
    run = vntrun.run([vnt, "--persistent-path", folder, "--product-track"], where="the product track road", echo=True)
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
    at = 0
    for pattern in ORDER:
        while at < len(lines) and not re.search(pattern, lines[at]):
            at += 1
        if at == len(lines):
            sys.exit(f"missing, or out of order: {pattern}")
        at += 1
    print("product track road: all lines in order")


if __name__ == "__main__":
    main()
