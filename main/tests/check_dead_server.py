#!/usr/bin/env python3
"""A dead game server ends the start with its clear error, non-zero, at the request's time-out.

Loopback servers that accept connections and read the request: one never answers ("silent"), one
answers one byte a second and never finishes ("trickle"), and the control, which closes the
connection at once without an answer ("closing"). vnt starts against each (a copy of the content
folder whose active profile names the server), once on a fresh folder and once on a folder with
stored tokens (made by a start against the stand-in).

Each dead start must end with one "Start-up failed" line naming the request's time-out at the
step that start makes first (the sign-in; the session check on stored tokens), and a non-zero
exit. What is judged is what the client did, not how long the machine took (the process's start
and stop on a loaded machine with a sanitizer build is no part of the promise):
- the client gave up on each request at its own limit: the whole-answer time-out it prints
  ("request time-outs: ..."), against its own monotonic time of the request ("server POST
  /api/token 0, N ms": from the request's start to its end, both on the client's clock), at least
  the limit and at most the limit plus the margin;
- the server saw the client drop that connection at the limit: from the request's arrival to the
  drop, within the margin of the limit either way;
- the failure line came as soon after the drop as the control's came after its server closed,
  within the margin.
The margin is taken from the control start of the same kind in the same run (this machine, now):
the client's own time of a request that the server ended at once, and the time from the server's
close to the failure line; twice the larger of the two, and never less than a second (noise on a
loaded machine, well inside what sets the limit apart from the client's other limits).

Every start has vntrun.py's time-out (far above a start's normal time), which names where it stood.

usage: check_dead_server.py VNT CONTENT FOLDER
"""
import json
import os
import re
import select
import shutil
import socket
import sys
import threading
import time

import vntrun

EXPECTED_STEP = {"fresh": "the sign-in failed", "stored": "the session check ended without a way on"}
CALL = re.compile(r"server (\w+) (\S+) (\d+)(?: \(cached\))?, (\d+) ms")
LIMITS = re.compile(r"request time-outs: connecting (\d+) ms, the whole answer (\d+) ms")
# The least margin: noise on a loaded machine (threads woken late), well inside what sets the limit
# apart from the client's other limits (the connect time-out of 5 s, the loading screen's watch of 30 s).
LEAST_MARGIN = 1.0


class Server:
    """A loopback server of one kind that records each connection: its request line, when the
    request arrived, and when the client dropped the connection (or, for "closing", when the server
    closed it)."""

    def __init__(self, kind):
        self.kind = kind
        self.listener = socket.socket()
        self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.listener.bind(("127.0.0.1", 0))
        self.listener.listen(64)
        self.port = self.listener.getsockname()[1]
        self.lock = threading.Lock()
        self.connections = []
        self.held = []
        threading.Thread(target=self.accept, daemon=True).start()

    def clear(self):
        with self.lock:
            self.connections = []

    def records(self):
        with self.lock:
            return [dict(record) for record in self.connections]

    def accept(self):
        while True:
            try:
                connection, _ = self.listener.accept()
            except OSError:
                return
            record = {"accepted": time.monotonic(), "request": None, "arrived": None, "ended": None}
            with self.lock:
                self.connections.append(record)
            self.held.append(connection)
            threading.Thread(target=self.talk, args=(connection, record), daemon=True).start()

    def talk(self, connection, record):
        try:
            data = connection.recv(65536)
            if not data:
                record["ended"] = time.monotonic()
                return
            record["arrived"] = time.monotonic()
            record["request"] = data.split(b"\r\n", 1)[0].decode("latin-1")
            if self.kind == "closing":
                record["ended"] = time.monotonic()
                connection.close()
                return
            answer = b"HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + b"x" * 100000 if self.kind == "trickle" else b""
            sent = 0
            while True:
                # A byte a second (trickle) or nothing (silent); any moment the client drops the
                # connection shows as the end of its stream.
                readable, _, _ = select.select([connection], [], [], 1.0 if answer else None)
                if readable:
                    if not connection.recv(65536):
                        record["ended"] = time.monotonic()
                        return
                elif sent < len(answer):
                    connection.sendall(answer[sent:sent + 1])
                    sent += 1
        except OSError:
            record["ended"] = time.monotonic()

    def close(self):
        self.listener.close()
        for connection in self.held:
            try:
                connection.close()
            except OSError:
                pass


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


def observe(vnt, work, content, server, start, stored):
    """One start against the server: its run, the requests that failed without an answer (the
    client's own times) and the server's records."""
    folder = os.path.join(work, "content-" + server.kind)
    if not os.path.isdir(folder):
        content_for(content, folder, server.port)
    persistent = os.path.join(work, f"{server.kind}-{start}")
    shutil.rmtree(persistent, ignore_errors=True)
    if start == "stored":
        shutil.copytree(stored, persistent, ignore=shutil.ignore_patterns("vnt.lock"))
    server.clear()
    # A fresh folder's first request is the sign-in the first start taps.
    first = vntrun.FIRST_START if start == "fresh" else []
    run = vntrun.run([vnt, "--persistent-path", persistent, "--content-path", folder, *first],
                     where=f"{server.kind} server, {start} start")
    failed = []  # (method, path, ms) of each request that ended with no status
    for _, line in run.lines:
        match = CALL.search(line)
        if match and match.group(3) == "0":
            failed.append((match.group(1), match.group(2), int(match.group(4))))
    failure_at = run.at("Start-up failed")
    failure = next((line for _, line in run.lines if "Start-up failed" in line), "no failure line")
    limits = next((LIMITS.search(line) for _, line in run.lines if LIMITS.search(line)), None)
    return {"run": run, "failed": failed, "failure": failure, "failure_at": failure_at, "records": server.records(),
            "limit": int(limits.group(2)) / 1000 if limits else None}


def record_of(seen, method, path):
    """The server's record of the connection that carried that request (the first one)."""
    return next((r for r in seen["records"] if r["request"] and r["request"].split(" ")[:2] == [method, path]), None)


def judge_control(seen):
    """The control: its failing request and how the client took a server that ended it at once."""
    problems = []
    run = seen["run"]
    if run.timed_out:
        return None, [run.problem()]
    if run.rc == 0:
        problems.append("exit 0")
    if not seen["failed"]:
        problems.append("no request that failed")
    if seen["failure_at"] is None:
        problems.append("no failure line")
    if problems:
        return None, problems
    method, path, ms = seen["failed"][-1]
    record = record_of(seen, method, path)
    if not record or record["ended"] is None:
        return None, [f"the server has no record of {method} {path}"]
    reaction = seen["failure_at"] - record["ended"]
    margin = max(2 * max(ms / 1000, reaction), LEAST_MARGIN)
    return {"ms": ms, "reaction": reaction, "margin": margin, "to_exit": run.ended - record["ended"]}, []


def judge_dead(seen, start, control):
    problems = []
    run = seen["run"]
    if run.timed_out:
        return [run.problem()]
    if run.rc is None or run.rc == 0:
        problems.append(f"exit {run.rc}")
    if run.out.count("Start-up failed") != 1:
        problems.append("not one failure line")
    failure = seen["failure"]
    # The clear error: the request's time-out, at the step that start makes first (the sign-in on a
    # fresh folder, the session check's token refresh on stored tokens).
    if "Timed Out" not in failure:
        problems.append("the failure is no time-out")
    if EXPECTED_STEP[start] not in failure:
        problems.append(f"not ended by {EXPECTED_STEP[start]!r}")
    limit = seen["limit"]
    if limit is None:
        problems.append("no line of the client's request time-outs")
        return problems
    if not seen["failed"]:
        problems.append("no request that ended without an answer")
        return problems
    margin = control["margin"]
    for method, path, ms in seen["failed"]:
        # The client's own clock: it waited its whole limit, and gave up then.
        if not limit <= ms / 1000 <= limit + margin:
            problems.append(f"{method} {path} ended after {ms} ms by the client's clock, not at its limit "
                            f"{limit * 1000:.0f} ms (margin {margin * 1000:.0f} ms)")
        record = record_of(seen, method, path)
        if not record or record["arrived"] is None:
            problems.append(f"the server has no record of {method} {path}")
            continue
        if record["ended"] is None:
            problems.append(f"the client never dropped the connection of {method} {path}")
            continue
        held = record["ended"] - record["arrived"]
        if abs(held - limit) > margin:
            problems.append(f"{method} {path}: the connection was dropped {held:.2f} s after the request arrived, "
                            f"not at the limit {limit:.0f} s (margin {margin:.2f} s)")
    # The failure came as soon after the drop as the control's after its close.
    method, path, _ = seen["failed"][-1]
    record = record_of(seen, method, path)
    if record and record["ended"] is not None and seen["failure_at"] is not None:
        late = seen["failure_at"] - record["ended"]
        if late > margin:
            problems.append(f"the failure line came {late:.2f} s after the drop (margin {margin:.2f} s)")
    return problems


def describe(seen):
    parts = []
    for method, path, ms in seen["failed"]:
        text = f"{method} {path} {ms} ms by the client's clock"
        record = record_of(seen, method, path)
        if record and record["arrived"] is not None and record["ended"] is not None:
            text += f", {record['ended'] - record['arrived']:.2f} s held at the server"
            if seen["failure_at"] is not None:
                text += f", the failure line {seen['failure_at'] - record['ended']:.2f} s after its end"
            text += f", the exit {seen['run'].ended - record['ended']:.2f} s after"
        parts.append(text)
    return "requests ended without an answer: " + ("; ".join(parts) or "none")


def main():
    vnt, content, work = sys.argv[1:4]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    stored = os.path.join(work, "stored")
    seed = vntrun.run([vnt, "--persistent-path", stored, *vntrun.FIRST_START], where="the start that stores the tokens")
    if seed.rc != 0:
        print(seed.out)
        print(f"the start that stores the tokens failed: {seed.problem()}")
        return 1
    servers = {kind: Server(kind) for kind in ["closing", "silent", "trickle"]}
    failed = []
    for start in ["fresh", "stored"]:
        control_seen = observe(vnt, work, content, servers["closing"], start, stored)
        control, problems = judge_control(control_seen)
        if problems:
            print(control_seen["run"].out)
            print(f"closing server (the control), {start}: {'; '.join(problems)}")
            failed.append(f"control {start}")
            continue
        print(f"closing server (the control), {start}: {describe(control_seen)}; margin {control['margin']:.2f} s: "
              f"{control_seen['failure']}")
        for kind in ["silent", "trickle"]:
            seen = observe(vnt, work, content, servers[kind], start, stored)
            problems = judge_dead(seen, start, control)
            print(f"{kind} server, {start}: {'ok' if not problems else '; '.join(problems)} ({describe(seen)}): "
                  f"{seen['failure']}")
            if problems:
                print(seen["run"].out)
                failed.append(f"{kind} {start}")
    for server in servers.values():
        server.close()
    if failed:
        print("failed: " + ", ".join(failed))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
