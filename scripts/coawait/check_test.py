#!/usr/bin/env python3
"""The co_await capture check finds what it is for and nothing else, on planted sources."""
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_captures.py")

CASES = [
    # (name, source, flagged captures)
    ("a shared flag copied into a completion", """
Task<void> P::Claim() {
  auto failed = std::make_shared<bool>(false);
  co_await ExecuteAsync(claim, [this](const R&) {}, [failed](std::exception_ptr) { *failed = true; });
}""", ["failed"]),
    ("an init capture", """
Task<void> P::Load() {
  co_await Run([keep = Self(), this] { Go(); });
}""", ["keep"]),
    ("named before the co_await", """
Task<void> P::Claim() {
  auto failed = std::make_shared<bool>(false);
  auto refused = [failed](std::exception_ptr) { *failed = true; };
  co_await ExecuteAsync(claim, [this](const R&) {}, refused);
}""", []),
    ("this and references only", """
Task<void> P::Load() {
  co_await ExecuteAsync(task, [this, &count](const R&) { ++count; }, [&](std::exception_ptr) {});
}""", []),
    ("a lambda nested in the completion's body", """
Task<void> P::Load() {
  co_await ExecuteAsync(task, [this](const R& r) { Later([r] { Use(r); }); });
}""", []),
    ("a lambda beside the co_await in its statement", """
Task<int> P::Count() {
  const int sum = Call([name] { return 1; }) + co_await Next();
  co_return sum;
}""", ["name"]),
    ("a lambda in the statement before", """
Task<void> P::Load() {
  auto f = [name] { return 1; };
  co_await Next();
}""", []),
    ("a subscript is no lambda", """
Task<void> P::Load() {
  co_await values[index](value);
}""", []),
    ("a comment and a text", """
Task<void> P::Load() {
  co_await Say("[x] (", [this] {});  // [y](z)
}""", []),
]


def main():
    failures = []
    with tempfile.TemporaryDirectory() as root:
        for name, source, expected in CASES:
            path = os.path.join(root, "Planted.cpp")
            with open(path, "w", encoding="utf-8") as f:
                f.write(source)
            run = subprocess.run([sys.executable, CHECK, root, path], capture_output=True, text=True)
            flagged = [line.rsplit(": ", 1)[1] for line in run.stdout.splitlines() if line.startswith("Planted.cpp:")]
            if flagged != expected or (run.returncode != 0) != bool(expected):
                failures.append(f"{name}: flagged {flagged} (exit {run.returncode}), expected {expected}")
    for line in failures:
        print(line)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
