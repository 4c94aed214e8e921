#!/usr/bin/env python3
"""A damaged local store never locks the player out.

For each store vnt opens at start (the token store, the preferences file, the stand-in's kept state) and each kind of damage
(truncated, random bytes, empty, a directory in its place, unreadable), a fresh folder gets the
damaged file and vnt starts there: the start goes on to the sign-in choice and the main menu
(exit 0); a damaged file is kept beside under its name with ".damaged-<time>", and one line names
it. A second start in the same folder is clean: no such line, the stored tokens found (no sign-in
choice). An empty file that the store reads as a fresh one is no damage: nothing is moved and no
line is written. Exits 1 naming the first case that differs.

usage: check_damaged_stores.py VNT FOLDER
"""
import glob
import os
import shutil
import stat
import subprocess
import sys

STORES = ["credentials.store", "playerprefs.sqlite", "standin/standin-state.json"]
KINDS = ["truncated", "random bytes", "empty", "directory", "unreadable"]
LINE = "could not be opened"


def run(vnt, folder, unreadable=False):
    command = [vnt, "--persistent-path", folder]
    if unreadable and os.geteuid() == 0:
        # root reads any file: the start runs without the right to override file modes.
        command = ["capsh", "--drop=cap_dac_override,cap_dac_read_search", "--", "-c", " ".join(f"'{c}'" for c in command)]
    done = subprocess.run(command, capture_output=True, text=True, timeout=240)
    return done.returncode, done.stdout + done.stderr


def damage(path, kind, good):
    if kind == "truncated":
        open(path, "wb").write(good[: len(good) // 2])
    elif kind == "random bytes":
        open(path, "wb").write(os.urandom(max(len(good), 4096)))
    elif kind == "empty":
        open(path, "wb").close()
    elif kind == "directory":
        os.makedirs(os.path.join(path, "inside"))
    elif kind == "unreadable":
        open(path, "wb").write(good)
        os.chmod(path, 0)


def main():
    vnt, work = sys.argv[1], sys.argv[2]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    # Good files to damage, from a first start.
    seed = os.path.join(work, "seed")
    rc, out = run(vnt, seed)
    if rc != 0:
        print(out)
        print("the seeding start failed")
        return 1
    failed = []
    for store in STORES:
        good = open(os.path.join(seed, store), "rb").read()
        for kind in KINDS:
            name = f"{store} {kind}"
            folder = os.path.join(work, os.path.basename(store).replace(".", "-") + "-" + kind.replace(" ", "-"))
            path = os.path.join(folder, store)
            os.makedirs(os.path.dirname(path))
            damage(path, kind, good)
            rc, out = run(vnt, folder, unreadable=(kind == "unreadable"))
            lines = [line for line in out.splitlines() if LINE in line]
            kept = glob.glob(path + ".damaged-*")
            problems = []
            if rc != 0:
                problems.append(f"exit {rc}")
            if "route: the sign-in choice" not in out:
                problems.append("no sign-in choice")
            if kind == "empty" and not kept and not lines:
                pass  # read as a fresh store: nothing lost, nothing said
            else:
                if len(kept) != 1:
                    problems.append(f"kept beside: {kept}")
                if len(lines) != 1 or path not in lines[0] or (kept and kept[0] not in lines[0]):
                    problems.append(f"lines naming it: {lines}")
                if kind == "directory" and kept and not os.path.isdir(os.path.join(kept[0], "inside")):
                    problems.append("the directory was not kept whole")
            rc2, out2 = run(vnt, folder)
            if rc2 != 0:
                problems.append(f"second start: exit {rc2}")
            if LINE in out2:
                problems.append("second start: a store was damaged again")
            if "route: the sign-in choice" in out2:
                problems.append("second start: met the sign-in choice (tokens lost)")
            print(f"{name}: {'ok' if not problems else '; '.join(problems)}")
            if problems:
                print(out)
                failed.append(name)
            for aside in kept:
                if os.path.isfile(aside):
                    os.chmod(aside, stat.S_IRUSR | stat.S_IWUSR)
    if failed:
        print("failed: " + ", ".join(failed))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
