#!/usr/bin/env python3
"""vnt --buy-pack PRODUCT against the stand-in, on two of the shop page's products:
  293  "ShopPackBronze" (1,000 coins for a StarterPack, content 77): the stand-in grants one owned
       pack, the reward router opens it on the plain pack screen through the main router, the pack
       is opened on the server, its card 3001 walks out, the screen hands over to the assign screen
       (the ticket, the logo and the card), continue assigns them at the server and the router's
       request ends with the assign screen (one start, one stop); the stand-in's inventory no longer
       holds the bought pack unopened;
  492  "FitnessRefillPack" (400 coins for consumable 61): the router opens the claim screen with the
       item, closing it ends the request (one start, the general path's two stops).
The lines come in that order, each server call answers 200 and no error line is written.

usage: check_buy_pack.py VNT FOLDER
"""
import json
import os
import re
import shutil
import sys

import vntrun

CLAIM = [
    r"vnt: buy pack: buying product 492 at its first price on the shop page$",
    r"vnt: server POST /api/v2/user/payment/buy 200",
    r"vnt: buy pack: reward handling started$",
    r"vnt: screen stack: MainTab > EntityReferenceClaim$",
    r"vnt: buy pack: the router opened the claim screen with 1 items: 61$",
    r"vnt: buy pack: close$",
    r"vnt: screen stack: MainTab$",
    r"vnt: buy pack: reward handling stopped$",
    r"vnt: buy pack: claimed, the claim screen closed and the router's request ended$",
]

ROAD = [
    r"vnt: buy pack: buying product 293 at its first price on the shop page$",
    r"vnt: server POST /api/v2/user/payment/buy 200",
    r"vnt: buy pack: reward handling started$",
    r"vnt: screen stack: MainTab > PackOpen$",
    r"vnt: buy pack: the router opened the pack screen for content 77, owned pack (\d+)$",
    r"vnt: server PUT /api/v2/user/packs/(\d+)/open 200",
    r"vnt: buy pack: walk-out card 3001 \(\d+\)$",
    r"vnt: screen stack: MainTab > PackOpen > PackAssign$",
    r"vnt: screen stack: MainTab > PackAssign$",
    r"vnt: buy pack: assign screen with 3 items: 11 to the collection, 43 to the collection, 3001 to the collection$",
    r"vnt: buy pack: continue$",
    r"vnt: server PUT /api/v3/user/players/location 200",
    r"vnt: screen stack: MainTab$",
    r"vnt: buy pack: reward handling stopped$",
    r"vnt: buy pack: assigned, the assign screen closed and the router's request ended$",
]


def run_road(vnt, folder, product, road, stops):
    shutil.rmtree(folder, ignore_errors=True)
    run = vntrun.run([vnt, "--persistent-path", folder, "--buy-pack", product], where=f"{product}: the purchase road", echo=True)
    out = run.out
    lines = out.splitlines()
    if run.rc != 0:
        sys.exit(f"{product}: vnt: {run.problem()}")
    bad = [line for line in lines if re.match(r"^(vnt: )?(Error|Exception): ", line)]
    if bad:
        sys.exit(f"{product}: error lines in the run: " + "; ".join(bad))
    failed = [line for line in lines if re.match(r"^vnt: server (GET|POST|PUT|DELETE) \S+ (?!200)\d+", line)]
    if failed:
        sys.exit(f"{product}: failed server calls: " + "; ".join(failed))
    at = 0
    owned = set()
    for pattern in road:
        while at < len(lines) and not re.search(pattern, lines[at]):
            at += 1
        if at == len(lines):
            sys.exit(f"{product}: missing, or out of order: {pattern}")
        match = re.search(pattern, lines[at])
        if match.groups():
            owned.add(match.group(1))
        at += 1
    starts = sum(1 for line in lines if line.endswith("buy pack: reward handling started"))
    stopped = sum(1 for line in lines if line.endswith("buy pack: reward handling stopped"))
    if (starts, stopped) != (1, stops):
        sys.exit(f"{product}: reward handling started {starts} and stopped {stopped} times, not 1 and {stops}")
    return owned


def main():
    vnt, folder = sys.argv[1:3]
    run_road(vnt, f"{folder}-items", "492", CLAIM, 2)
    owned = run_road(vnt, f"{folder}-pack", "293", ROAD, 1)
    if len(owned) != 1:
        sys.exit(f"the router opened another pack than the one the server opened: {sorted(owned)}")
    state = json.load(open(os.path.join(f"{folder}-pack", "standin", "standin-state.json")))
    pack = int(owned.pop())
    packs, issued = [], []

    def walk(node):
        if isinstance(node, dict):
            if isinstance(node.get("packs"), list) and "nextId" in node:
                packs.extend(node["packs"])
                issued.append(node["nextId"])
            for value in node.values():
                walk(value)
        elif isinstance(node, list):
            for value in node:
                walk(value)

    walk(state)
    if not any(next_id > pack for next_id in issued):
        sys.exit(f"no kept inventory issued pack {pack}")
    if any(isinstance(p, dict) and p.get("id") == pack for p in packs):
        sys.exit(f"the stand-in still holds pack {pack} unopened")
    print("both bought: the items claimed, the pack opened by the router and assigned")


if __name__ == "__main__":
    main()
