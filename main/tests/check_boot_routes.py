#!/usr/bin/env python3
"""vnt's boot asks the stand-in for what the start-up reads, and nothing fails on the way.

Runs vnt twice with one fresh persistent folder (the first run plays the first start by taps,
journeys/first-start.vnt: the sign-in choice and last week's replay; the second finds the stored
tokens and plays testdata/boot-on-stored-tokens.vnt, the main menu until the client is idle) and
compares the set of server routes each called before "main menu started" with the expected list (main/testdata/boot-routes.txt); an expected route whose answer
came later in the run counts as called, as the main menu's pages start reads it does not wait
for. Numbers in a path are written {id}. Every call of the boot must answer 2xx, and the marketing listener must have fetched the
remote variables and initialised the inbox. Prints what is missing or extra and exits 1 on a
difference.

usage: check_boot_routes.py VNT FOLDER EXPECTED
"""
import os
import re
import shutil
import sys

import vntrun

CALL = re.compile(r"server (\w+) (\S+) (\d+)")
# The stored-token run plays on until the client is idle, as the fresh one's first start does: a
# run that ended at "main menu started" missed the pages' reads whenever the machine was slow.
STORED = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "testdata", "boot-on-stored-tokens.vnt")


def boot(vnt, folder, name):
    first = vntrun.FIRST_START if name == "fresh" else ["--script", STORED]
    run = vntrun.run([vnt, "--persistent-path", folder, *first], where=f"{name} boot")
    out = run.out
    routes, later, failures, started = set(), {}, [], False
    for line in out.splitlines():
        if "main menu started: " in line:
            started = True
        match = CALL.search(line)
        if match:
            method, path, status = match.groups()
            path = re.sub(r"/\d+(?=/|$)", "/{id}", path)
            route = f"{method} {path}"
            if started:
                later.setdefault(route, []).append(line.strip())
                continue
            routes.add(route)
            if not status.startswith("2"):
                failures.append(line.strip())
    return run.problem() if run.rc != 0 else None, started, routes, later, failures, out


def answered_2xx(line):
    return CALL.search(line).group(3).startswith("2")


def expected_sets(path):
    sets, current = {"fresh": set(), "stored": set()}, ["fresh", "stored"]
    for raw in open(path):
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        if line.startswith("[") and line.endswith("]"):
            name = line[1:-1]
            current = ["fresh", "stored"] if name == "both" else [name]
            continue
        for name in current:
            sets[name].add(line)
    return sets


def main():
    vnt, folder, expected_path = sys.argv[1:4]
    shutil.rmtree(folder, ignore_errors=True)
    expected = expected_sets(expected_path)
    ok = True
    for name in ("fresh", "stored"):
        problem, started, routes, later, failures, out = boot(vnt, folder, name)
        if problem or not started:
            print(out)
            print(f"{name}: vnt did not reach the main menu ({problem or 'exit 0'})")
            return 1
        for line in failures:
            print(f"{name}: a call of the boot failed: {line}")
            ok = False
        # The main menu starts its pages' reads as it is built, without waiting for their answers:
        # an answer may come after "main menu started" and still counts as called.
        for route in sorted(expected[name] - routes):
            if route not in later:
                print(f"{name}: not called: {route}")
                ok = False
            for line in later.get(route, []):
                if not answered_2xx(line):
                    print(f"{name}: a call of the boot failed: {line}")
                    ok = False
        for route in sorted(routes - expected[name]):
            print(f"{name}: called but not expected: {route}")
            ok = False
        # The remote configuration and the inbox come from the marketing service, not the server.
        marketing = re.search(r"marketing service: variables fetched (\d+) time\(s\), inbox (\w+)", out)
        if not marketing or marketing.group(1) == "0" or marketing.group(2) != "initialised":
            print(f"{name}: the marketing listener fetched no variables or left the inbox uninitialised")
            ok = False
        if "remote configuration: " not in out:
            print(f"{name}: no remote configuration read")
            ok = False
        # The content preload fills the mission session list from the stand-in's missions.
        missions = re.search(r"user missions: (\d+) in the session list", out)
        if not missions or missions.group(1) == "0":
            print(f"{name}: the mission session list is empty")
            ok = False
        if not ok:
            print(out)
    if ok:
        print("boot routes: ok")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
