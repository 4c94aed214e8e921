#!/usr/bin/env python3
"""A dead game server ends the start with its clear error, non-zero, within 20 s of the first request.

Two loopback servers that accept connections: one never answers, one answers one byte a second and
never finishes. vnt starts against each (a copy of the content folder whose active profile names the
server), once on a fresh folder and once on a folder with stored tokens (made by a start against the
stand-in): each start must end with one "Start-up failed" line naming the request's time-out at the
step that start makes first (the sign-in; the session check on stored tokens), and a non-zero exit,
within 20 s of its first connection to the dead server. The bound is counted from that connection,
not from the process start: the time a sanitizer build on a busy machine takes to get there is not
what the time-outs promise.

usage: check_dead_server.py VNT CONTENT FOLDER
"""
import json
import os
import shutil
import socket
import subprocess
import sys
import threading
import time

BOUND = 20.0
EXPECTED_STEP = {"fresh": "the sign-in failed", "stored": "the session check ended without a way on"}


def serve(kind):
    listener = socket.socket()
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(64)
    held = []
    contacts = []

    def talk(connection):
        try:
            connection.recv(65536)
            if kind == "trickle":
                for byte in b"HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + b"x" * 100000:
                    connection.sendall(bytes([byte]))
                    time.sleep(1)
            else:
                time.sleep(3600)
        except OSError:
            pass

    def accept():
        while True:
            try:
                connection, _ = listener.accept()
            except OSError:
                return
            contacts.append(time.monotonic())
            held.append(connection)
            threading.Thread(target=talk, args=(connection,), daemon=True).start()

    threading.Thread(target=accept, daemon=True).start()
    return listener, contacts


def content_for(content, folder, port):
    shutil.copytree(content, folder)
    path = os.path.join(folder, "Environments.json")
    data = json.load(open(path))
    for item in data["fields"]["items"]:
        item["active"] = False
    first = data["fields"]["items"][0]
    first["active"] = True
    first["endPoint"] = f"http://127.0.0.1:{port}/"
    json.dump(data, open(path, "w"))


def main():
    vnt, content, work = sys.argv[1:4]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    stored = os.path.join(work, "stored")
    seed = subprocess.run([vnt, "--persistent-path", stored], capture_output=True, text=True, timeout=240)
    if seed.returncode != 0:
        print(seed.stdout + seed.stderr)
        print("the start that stores the tokens failed")
        return 1
    failed = []
    for kind in ["silent", "trickle"]:
        listener, contacts = serve(kind)
        folder = os.path.join(work, "content-" + kind)
        content_for(content, folder, listener.getsockname()[1])
        for start in ["fresh", "stored"]:
            persistent = os.path.join(work, f"{kind}-{start}")
            shutil.rmtree(persistent, ignore_errors=True)
            if start == "stored":
                shutil.copytree(stored, persistent)
            contacts.clear()
            began = time.monotonic()
            try:
                done = subprocess.run([vnt, "--persistent-path", persistent, "--content-path", folder],
                                      capture_output=True, text=True, timeout=120)
                rc, out = done.returncode, done.stdout + done.stderr
            except subprocess.TimeoutExpired as expired:
                rc, out = None, str(expired.stdout or "") + str(expired.stderr or "")
            # Without any connection the start ended before asking: counted from the process start.
            seconds = time.monotonic() - (contacts[0] if contacts else began)
            problems = []
            if rc is None or rc == 0:
                problems.append(f"exit {rc}")
            if out.count("Start-up failed") != 1:
                problems.append("not one failure line")
            if seconds > BOUND:
                problems.append(f"took {seconds:.1f} s")
            failure = next((line for line in out.splitlines() if "Start-up failed" in line), "no failure line")
            # The clear error: the request's time-out, at the step that start makes first (the sign-in
            # on a fresh folder, the session check's token refresh on stored tokens).
            if "Timed Out" not in failure:
                problems.append("the failure is no time-out")
            if EXPECTED_STEP[start] not in failure:
                problems.append(f"not ended by {EXPECTED_STEP[start]!r}")
            print(f"{kind} server, {start}: {'ok' if not problems else '; '.join(problems)} ({seconds:.1f} s): {failure}")
            if problems:
                print(out)
                failed.append(f"{kind} {start}")
        listener.close()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
