#!/usr/bin/env python3
"""A damaged local store never locks the player out.

For each store vnt opens at start and each kind of damage (truncated, random bytes, empty, a
directory in its place, unreadable), a folder gets the damaged file and vnt starts there: the start
goes on (exit 0) to the main menu; a damaged file is kept beside under its name with
".damaged-<time>", and one line names it. A second start in the same folder is clean: no such line,
the stored tokens found (no sign-in choice). An empty file that the store reads as a fresh one is no
damage: nothing is moved and no line is written; nor is a good entry of the cache's stores ("intact"),
which stays where it is.

The stores: in the persistent folder the token store, the preferences file and the stand-in's kept
state (each case a fresh folder holding only the damaged file, so the start meets the sign-in
choice); in the cache folder (XDG_CACHE_HOME) the response cache and the downloaded content, as an
entry of theirs and as their whole folder (each case a copy of a signed-in folder, whose cache holds
the damaged file). The cases run a few at once, each in its own folder; exits 1 naming every case
that differs.

usage: check_damaged_stores.py VNT FOLDER
"""
import concurrent.futures
import glob
import os
import shutil
import stat
import sys
import time

import vntrun

# Cases at once: each is two starts in its own folder.
JOBS = 4
KINDS = ["truncated", "random bytes", "empty", "directory", "unreadable"]
LINE = "could not be opened"


def fnv1a(data):
    value = 14695981039346656037
    for byte in data:
        value = ((value ^ byte) * 1099511628211) & 0xFFFFFFFFFFFFFFFF
    return value


def response_cache_entry():
    """A good entry of the response cache, in its own format (see engine/net/HTTPCache.cpp)."""
    def text(value):
        return f"{len(value)} {value}"
    address, body = "http://127.0.0.1:1/planted", "planted"
    payload = (f"{text(address)}\n{int(time.time()) + 86400 * 365}\n200\n{text('OK')}\n1\n"
               f"{text('Content-Type')} {text('text/plain')}\n{len(body)}\n{body}").encode()
    return b"VNTHTTPCACHE1\n" + f"{fnv1a(payload):016x}\n".encode() + payload


def marker():
    """A good marker of downloaded content."""
    return b"VNTBUNDLE1 4096\n"


# (name, where the damaged path lies, its path there, kinds, good content: from the seed, or made)
STORES = [
    ("token store", "persistent", "credentials.store", KINDS, None),
    ("preferences file", "persistent", "playerprefs.sqlite", KINDS, None),
    ("stand-in state", "persistent", "standin/standin-state.json", KINDS, None),
    ("response cache entry", "cache", "vnt/http-cache/planted.entry", KINDS + ["intact"], response_cache_entry),
    ("response cache folder", "cache", "vnt/http-cache", ["truncated", "random bytes", "empty", "unreadable"], response_cache_entry),
    ("downloaded content marker", "cache", "vnt/bundles/planted.bundle", KINDS + ["intact"], marker),
    ("downloaded content folder", "cache", "vnt/bundles", ["truncated", "random bytes", "empty", "unreadable"], marker),
]


def run(vnt, folder, cache, where, unreadable=False, fresh=False):
    # A start on a folder without a sign-in plays the first start by taps.
    command = [vnt, "--persistent-path", folder, *(vntrun.FIRST_START if fresh else [])]
    if unreadable and os.geteuid() == 0:
        # root reads any file: the start runs without the right to override file modes.
        command = ["capsh", "--drop=cap_dac_override,cap_dac_read_search", "--", "-c", " ".join(f"'{c}'" for c in command)]
    env = dict(os.environ, XDG_CACHE_HOME=cache)
    done = vntrun.run(command, where=where, env=env)
    return done, done.out


def damage(path, kind, good, folder_store):
    if folder_store:
        # The store's folder itself: a file in its place, or the folder unreadable.
        if kind == "unreadable":
            os.makedirs(path)
            open(os.path.join(path, "planted" + (".entry" if path.endswith("http-cache") else ".bundle")), "wb").write(good)
            os.chmod(path, 0)
        else:
            damage(path, kind, good, False)
        return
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
    elif kind == "intact":
        open(path, "wb").write(good)


def restore_modes(paths):
    for path in paths:
        if os.path.isdir(path):
            os.chmod(path, stat.S_IRWXU)
        elif os.path.isfile(path):
            os.chmod(path, stat.S_IRUSR | stat.S_IWUSR)


def check(vnt, work, seed, name, where, relative, kind, good):
    """One case: the damaged start and the second start. Answers the case's report: its line and,
    when it failed, the outputs."""
    folder_store = name.endswith("folder")
    case = f"{name} {kind}"
    root = os.path.join(work, case.replace(" ", "-"))
    folder, cache = os.path.join(root, "data"), os.path.join(root, "cache")
    if where == "cache":
        # The seed's stand-in port goes with the copy; a start that finds it taken (another case
        # at the same time) takes a free one, and the tokens are kept per host.
        shutil.copytree(seed, folder, ignore=shutil.ignore_patterns("vnt.lock"))
    path = os.path.join(folder if where == "persistent" else cache, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    damage(path, kind, good, folder_store)
    # A damaged persistent store lies in an otherwise empty folder: the start is a first start.
    done, out = run(vnt, folder, cache, f"{case}, the damaged start", unreadable=(kind == "unreadable"),
                    fresh=(where == "persistent"))
    lines = [line for line in out.splitlines() if LINE in line]
    kept = glob.glob(path + ".damaged-*")
    problems = []
    if done.rc != 0:
        problems.append(done.problem())
    if "main menu started: " not in out:
        problems.append("no main menu")
    if where == "persistent" and "route: the sign-in choice" not in out:
        problems.append("no sign-in choice")
    if kind == "empty" and where == "persistent" and not kept and not lines:
        pass  # read as a fresh store: nothing lost, nothing said
    elif kind == "intact":
        if kept or lines or not os.path.isfile(path) or open(path, "rb").read() != good:
            problems.append(f"a good entry was taken for damage: {lines}")
    else:
        if len(kept) != 1:
            problems.append(f"kept beside: {kept}")
        if len(lines) != 1 or path not in lines[0] or (kept and kept[0] not in lines[0]):
            problems.append(f"lines naming it: {lines}")
        if kind == "directory" and kept and not os.path.isdir(os.path.join(kept[0], "inside")):
            problems.append("the directory was not kept whole")
    restore_modes(kept)
    outputs = [out]
    if not done.timed_out:
        done2, out2 = run(vnt, folder, cache, f"{case}, the second start")
        if done2.rc != 0:
            problems.append(f"second start: {done2.problem()}")
            outputs.append(out2)
        if LINE in out2:
            problems.append("second start: a store was damaged again")
        if "route: the sign-in choice" in out2:
            problems.append("second start: met the sign-in choice (tokens lost)")
    report = f"{case}: {'ok' if not problems else '; '.join(problems)}"
    return case, problems, report + ("\n" + "\n".join(outputs) if problems else "")


def main():
    vnt, work = sys.argv[1], sys.argv[2]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    # Good files to damage and a signed-in folder to copy, from a first start.
    seed = os.path.join(work, "seed")
    done, out = run(vnt, seed, os.path.join(work, "seed-cache"), "the seeding start", fresh=True)
    if done.rc != 0:
        print(out)
        print(f"the seeding start failed: {done.problem()}")
        return 1
    cases = []
    for name, where, relative, kinds, make in STORES:
        good = make() if make else open(os.path.join(seed, relative), "rb").read()
        cases += [(name, where, relative, kind, good) for kind in kinds]
    # The cases are independent (a folder each): a few at once, each reported as it ends.
    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=JOBS) as pool:
        futures = [pool.submit(check, vnt, work, seed, *case) for case in cases]
        for future in concurrent.futures.as_completed(futures):
            case, problems, report = future.result()
            print(report, flush=True)
            if problems:
                failed.append(case)
    if failed:
        print("failed: " + ", ".join(sorted(failed)))
        return 1
    print(f"{len(cases)} cases: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
