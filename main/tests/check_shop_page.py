#!/usr/bin/env python3
"""vnt against the stand-in: the main tab's shop page loads from the built-in "Shop" and prints its
shown sections in display order with their cells; no error line.

usage: check_shop_page.py VNT FOLDER
"""
import re
import shutil
import subprocess
import sys

# The lines in their order; each a regular expression over one line of the run.
ORDER = [
    r"vnt: main menu started: ",
    r"vnt: shop page: 2 sections shown$",
    r"vnt: shop page: Packs: 293 \(purchasable\) 294 \(purchasable\)$",
    r"vnt: shop page: Free: 480 \(free video\)$",
]


def main():
    vnt, folder = sys.argv[1:3]
    shutil.rmtree(folder, ignore_errors=True)
    run = subprocess.run([vnt, "--persistent-path", folder], capture_output=True, text=True, timeout=240)
    out = run.stdout + run.stderr
    print(out)
    lines = out.splitlines()
    if run.returncode != 0:
        sys.exit(f"vnt ended with {run.returncode}")
    bad = [line for line in lines if re.match(r"^(vnt: )?(Error|Exception): ", line)]
    if bad:
        sys.exit("error lines: " + "; ".join(bad))
    at = 0
    for pattern in ORDER:
        while at < len(lines) and not re.search(pattern, lines[at]):
            at += 1
        if at == len(lines):
            sys.exit(f"missing, or out of order: {pattern}")
        at += 1


if __name__ == "__main__":
    main()
