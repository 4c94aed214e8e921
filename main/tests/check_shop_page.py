#!/usr/bin/env python3
"""vnt against the stand-in: the main tab's shop page loads from the data set's "Shop" and prints its
shown sections in display order with their cells; no error line.

usage: check_shop_page.py VNT FOLDER
"""
import re
import shutil
import sys

import vntrun

# The lines in their order; each a regular expression over one line of the run. Every section of
# the data set's "Shop" is shown: the store-only ones (the phone store answers), the promotions with
# their windows open, the bundle once its remote picture arrived, the outside shop for the player's
# country and the reward pack the player owns.
ORDER = [
    r"vnt: main menu started: ",
    r"vnt: shop page: 10 sections shown$",
    r"vnt: shop page: ExternalShop: - \(outside shop\)$",
    r"vnt: shop page: Consumables: 492 \(purchasable\)$",
    r"vnt: shop page: Energy: 288 \(purchasable\)$",
    r"vnt: shop page: GoldBars: 250 \(purchasable\) 251 \(purchasable\)$",
    r"vnt: shop page: PremiumPacks: 301 \(purchasable\) 300 \(purchasable\)$",
    r"vnt: shop page: Packs: 293 \(purchasable\) 294 \(purchasable\)$",
    r"vnt: shop page: Promotions: 465 \(purchasable\) 1292 \(product track\) 607 \(bundle\) 784 \(purchasable\)$",
    r"vnt: shop page: Rewards: 303 \(reward\)$",
    r"vnt: shop page: Multistep: 239 309 489 488 \(multistep\)$",
    r"vnt: shop page: Free: 480 \(free video\)$",
]


def main():
    vnt, folder = sys.argv[1:3]
    shutil.rmtree(folder, ignore_errors=True)
    run = vntrun.run([vnt, "--persistent-path", folder], where="the shop page run", echo=True)
    out = run.out
    lines = out.splitlines()
    if run.rc != 0:
        sys.exit(f"vnt: {run.problem()}")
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
