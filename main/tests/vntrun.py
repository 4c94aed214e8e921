#!/usr/bin/env python3
"""Runs vnt (or any command) for the end-to-end cases: judged by what it printed, never by a fixed sleep.

The output is read as it comes, each line with the monotonic time it arrived, so a case can wait
for the line an event prints and measure between two of its lines. Every run has a time-out far
above a start's normal time (a few seconds; a sanitizer build on a machine loaded to twice its
cores takes several times that); when it fires the run is ended and the report names where it
stood: the case's stage, the last lines it printed and, where gdb is at hand, its threads'
stacks.

As a module:
    import vntrun
    run = vntrun.run([vnt, "--persistent-path", folder], where="damaged token store, first start")
    run.rc          # the exit code; None when the time-out fired (run.problem() says where it stood)
    run.out         # everything it printed (stdout and stderr), with the time-out's report last
    run.at("main menu started: ")   # the monotonic time of the first line holding that text

As a command (the CTest entries written in bash): passes the output through as it comes and
exits with the command's code, or 124 after the time-out's report.
    vntrun.py [--limit SECONDS] [--where TEXT] -- COMMAND ARGS...

"""
import os
import shutil
import signal
import subprocess
import sys
import threading
import time

# A start takes a few seconds (a sanitizer build 5 to 15, a few times that on a loaded machine).
LIMIT = 240.0
# How many lines the time-out's report shows, and how many frames of each thread but the main one.
TAIL = 15
OTHER_FRAMES = 8

# The options a case's fresh start adds to vnt's: the ready player's first start played by taps
# (journeys/first-start.vnt: the sign-in choice's Play Games, last week's league replay, the main
# menu).
FIRST_START = ["--script", os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "journeys", "first-start.vnt")]

sys.stdout.reconfigure(line_buffering=True)


def stacks(pid):
    """Its threads' stacks by gdb (the main thread's whole, the others' top frames, so a deadlock
    shows both sides), or None without gdb (or when it could not attach)."""
    gdb = shutil.which("gdb")
    if not gdb:
        return None
    try:
        done = subprocess.run([gdb, "-p", str(pid), "-batch", "-nx", "-ex", "thread apply all bt 40"],
                              capture_output=True, text=True, timeout=120)
    except (subprocess.TimeoutExpired, OSError):
        return None
    threads, current = [], None
    for line in done.stdout.splitlines():
        if line.startswith("Thread "):
            current = [line]
            threads.append(current)
        elif current is not None and line.startswith("#"):
            current.append(line)
    if not threads:
        return None
    # gdb lists the threads newest first: the main thread (the process's own id) comes last.
    threads.reverse()
    shown = [threads[0]] + [thread[:1 + OTHER_FRAMES] for thread in threads[1:]]
    return "\n".join("\n".join(thread) for thread in shown)


def stop(process):
    """Ends the process and everything it started (its own process group)."""
    for sig, wait in ((signal.SIGTERM, 10), (signal.SIGKILL, 30)):
        try:
            os.killpg(process.pid, sig)
        except ProcessLookupError:
            return
        try:
            process.wait(timeout=wait)
            return
        except subprocess.TimeoutExpired:
            pass


# The runs under way: in a process group of their own (so that a time-out ends all they started),
# they would not hear an interruption of this one, which ends them first.
_running = set()


def _interrupted(number, frame):
    for process in list(_running):
        stop(process)
    signal.signal(number, signal.SIG_DFL)
    os.kill(os.getpid(), number)


def _on_interruption():
    if threading.current_thread() is not threading.main_thread():
        return
    for number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        if signal.getsignal(number) in (signal.SIG_DFL, signal.default_int_handler):
            signal.signal(number, _interrupted)


_on_interruption()


class Run:
    def __init__(self, command, where, limit):
        self.command = command
        self.where = where
        self.limit = limit
        self.lines = []  # (monotonic time, text)
        self.rc = None
        self.timed_out = False
        self.began = time.monotonic()
        self.ended = None
        self.report = ""

    @property
    def out(self):
        text = "".join(line + "\n" for _, line in self.lines)
        return text + self.report

    @property
    def seconds(self):
        return (self.ended or time.monotonic()) - self.began

    def at(self, text, after=None):
        """The arrival time of the first line holding text (after the given time), or None."""
        return next((t for t, line in self.lines if text in line and (after is None or t >= after)), None)

    def stood_at(self):
        return self.lines[-1][1] if self.lines else "(nothing printed)"

    def problem(self):
        """What went wrong with the run itself: the time-out with where it stood, or the exit code."""
        if self.timed_out:
            return f"{self.where}: no end after {self.limit:.0f} s, stood at: {self.stood_at()}"
        return f"exit {self.rc}"


def run(command, *, where, limit=LIMIT, env=None, echo=False, on_line=None):
    """Runs command to its end or to the time-out (limit seconds).

    echo: pass each line to this process's stdout as it comes. on_line(run, time, text) is called
    for each line as it arrives (on the reading thread)."""
    result = Run(command, where, limit)
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                               env=env, start_new_session=True)
    _running.add(process)

    def read():
        for raw in iter(process.stdout.readline, b""):
            text = raw.decode("utf-8", "replace").rstrip("\n")
            now = time.monotonic()
            result.lines.append((now, text))
            if echo:
                print(text, flush=True)
            if on_line:
                on_line(result, now, text)

    reader = threading.Thread(target=read, daemon=True)
    reader.start()
    try:
        result.rc = process.wait(timeout=limit)
    except subprocess.TimeoutExpired:
        result.timed_out = True
        stack = stacks(process.pid)
        stop(process)
        result.rc = None
        tail = "\n".join("  " + line for _, line in result.lines[-TAIL:]) or "  (nothing printed)"
        result.report = (f"vntrun: {where}: no end after {limit:.0f} s; ended. "
                         f"It stood at: {result.stood_at()}\nvntrun: its last lines:\n{tail}\n")
        if stack:
            result.report += f"vntrun: its threads then (the main thread first):\n{stack}\n"
    result.ended = time.monotonic()
    _running.discard(process)
    reader.join(timeout=30)
    if result.report and echo:
        print(result.report, end="", flush=True)
    return result


def main(argv):
    limit, where = LIMIT, None
    args = list(argv)
    while args and args[0] != "--":
        option = args.pop(0)
        if option == "--limit":
            limit = float(args.pop(0))
        elif option == "--where":
            where = args.pop(0)
        else:
            print(f"vntrun: unknown option {option}", file=sys.stderr)
            return 2
    if not args or len(args) < 2:
        print("usage: vntrun.py [--limit SECONDS] [--where TEXT] -- COMMAND ARGS...", file=sys.stderr)
        return 2
    command = args[1:]
    done = run(command, where=where or " ".join(command), limit=limit, echo=True)
    if done.timed_out:
        return 124
    return done.rc if done.rc >= 0 else 128 - done.rc


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
