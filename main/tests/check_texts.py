#!/usr/bin/env python3
"""Every text the start-up's screens, the main tab screen, their alerts and toasts asked of the
localization has an English entry in data/localization.

usage: check_texts.py VNT FOLDER LOCALIZATION JOURNEY

vnt records every (table, key) it asked for (--record-texts) on three runs of one data folder: the
guest road played by taps (JOURNEY: sign-in choice, account creation, roster reveal, league join,
session and load screens, the main tab screen), the quit alert played by taps (the journey
account-quit-alert.vnt beside JOURNEY) and the navigation bar, the settings screen and the
delete-account alert played by taps (account-delete-from-settings.vnt beside JOURNEY). The case
fails naming each key without an entry in
LOCALIZATION/<table>/en.json, and when a run fails.
"""
import json
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import vntrun  # noqa: E402


def english(localization, table, cache={}):
    if table not in cache:
        try:
            with open(os.path.join(localization, table, "en.json"), encoding="utf-8") as f:
                cache[table] = set(json.load(f).get("entries", {}))
        except (OSError, ValueError):
            cache[table] = set()
    return cache[table]


def main():
    vnt, folder, localization, journey = sys.argv[1:5]
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    data = os.path.join(folder, "data")
    quit = os.path.join(os.path.dirname(journey), "account-quit-alert.vnt")
    delete = os.path.join(os.path.dirname(journey), "account-delete-from-settings.vnt")
    runs = [("the guest road", ["--script", journey]), ("the quit alert", ["--script", quit]),
            ("the settings screen and the delete-account alert", ["--script", delete])]
    problems, asked = [], {}
    for number, (name, options) in enumerate(runs):
        record = os.path.join(folder, f"texts-{number}.tsv")
        done = vntrun.run([vnt, "--persistent-path", data, "--record-texts", record] + options, where=name, echo=True)
        if done.rc != 0:
            problems.append(f"{name}: vnt: {done.problem()}")
            continue
        with open(record, encoding="utf-8") as f:
            for line in f:
                table, key, _ = line.rstrip("\n").split("\t")
                asked.setdefault((table, key), name)
    for (table, key), name in sorted(asked.items()):
        if key not in english(localization, table):
            problems.append(f"no English entry for {table}/{key} (asked on {name})")
    print(f"texts: {len(asked)} asked, {len(problems)} problems")
    for problem in problems:
        print("texts: " + problem)
    return 1 if problems or not asked else 0


if __name__ == "__main__":
    sys.exit(main())
