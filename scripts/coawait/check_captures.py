#!/usr/bin/env python3
"""No lambda made in a full expression that holds a co_await copies a capture with a destructor.

gcc 12 (the optimised build's compiler) destroys the by-copy captures of a lambda made within a
full expression holding a co_await twice (in its operand or beside it): a copied shared or weak pointer, string or function is released once too
often and freed while the coroutine still uses it (a crash or a corrupted heap, now and then). Name
the lambda before the co_await instead. A capture of `this`, by reference, or of a name this file
lists as a plain value (numbers, enumerations, raw pointers: destroying them twice does nothing) is
allowed.

usage: check_captures.py ROOT [FILE...]   (FILEs: check only those, e.g. a planted fault)
Prints each offending capture as "path:line: name" and exits 1 when there is one.
"""
import os
import re
import sys

# Plain values captured by copy in a co_await's operand, per file (relative to the root).
PLAIN = {
    "engine/core/tests/FrameLoopTests.cpp": {"onWorker"},
    "game/players/screens/consumable/PlayerConsumableApplyScreen.cpp": {"playerId"},
    "game/leagues/screens/presentation/FranchiseNameChangePresenter.cpp": {"currencyId"},
    "game/profile/presentation/UserNameChangePresenter.cpp": {"currencyId"},
    "game/friends/presentation/FriendRequestButton.cpp": {"userId"},
    "game/friends/screens/presentation/FriendDuelTile.cpp": {"franchiseId"},
    "game/friends/screens/presentation/FriendSuggestedList.cpp": {"friendUserId"},
    "game/friends/screens/presentation/FriendDuelMatchList.cpp": {"franchiseId"},
    "game/friends/screens/presentation/FriendRequestList.cpp": {"requestId"},
    "game/settings/presentation/SettingPresenter.cpp": {"platform"},
    "shell/session/SessionApprovePresenter.cpp": {"platform"},
    "shell/session/SessionCreatePresenter.cpp": {"styleId"},
}
SKIP = {"build", ".git"}


def blank(match):
    return " " * len(match.group(0))


def code_of(text):
    """The text with comments and string contents blanked, offsets kept."""
    text = re.sub(r"//[^\n]*", blank, text)
    text = re.sub(r"/\*.*?\*/", lambda m: re.sub(r"[^\n]", " ", m.group(0)), text, flags=re.DOTALL)
    return re.sub(r'"(?:\\.|[^"\\\n])*"', lambda m: '"' + " " * (len(m.group(0)) - 2) + '"', text)


def statement_around(code, at):
    """The bounds of the full expression holding offset `at`: back to the last `;`, `{` or `}` outside
    brackets, on to the next `;` outside them (or the bracket that closes around it)."""
    depth, begin = 0, at
    while begin > 0:
        c = code[begin - 1]
        if c in ")]}" and not (c == "}" and depth == 0):
            depth += 1
        elif c in "([{":
            if depth == 0:
                break
            depth -= 1
        elif c in ";}" and depth == 0:
            break
        begin -= 1
    depth, end = 0, at
    while end < len(code):
        c = code[end]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                break
            depth -= 1
        elif c == ";" and depth == 0:
            break
        end += 1
    return begin, end


def copied_captures(text):
    """(offset, name) of each by-copy capture of a lambda made in a full expression that holds a
    co_await (not one nested in another lambda's body)."""
    code = code_of(text)
    seen = set()
    for await_ in re.finditer(r"\bco_await\b", code):
        begin, end = statement_around(code, await_.start())
        braces = 0
        for at in range(begin, end):
            c = code[at]
            if c == "[" and braces == 0 and at not in seen:
                close = code.find("]", at)
                before = code[begin:at].rstrip()
                after = code[close + 1:].lstrip()
                if before and before[-1] in "(,=" and re.match(r"(\(|\{|mutable\b)", after):
                    seen.add(at)
                    for capture in code[at + 1:close].split(","):
                        name = capture.strip()
                        if name and name not in ("this", "*this", "&") and not name.startswith("&"):
                            yield at, re.split(r"[\s=]", name)[0]
            elif c == "{":
                braces += 1
            elif c == "}":
                braces -= 1


def problems(root, files):
    found = []
    for path in files:
        relative = os.path.relpath(path, root)
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        for offset, name in copied_captures(text):
            if name not in PLAIN.get(relative, set()):
                found.append(f"{relative}:{text.count(chr(10), 0, offset) + 1}: {name}")
    return found


def sources(root):
    for folder, dirs, names in os.walk(root):
        dirs[:] = [d for d in dirs if d not in SKIP and not d.startswith("build")]
        for name in names:
            if name.endswith((".cpp", ".h")):
                yield os.path.join(folder, name)


def main():
    root = sys.argv[1]
    files = sys.argv[2:] or sorted(sources(root))
    found = problems(root, files)
    for line in found:
        print(line)
    if found:
        print("a lambda made in a co_await copies a capture with a destructor: name it before the co_await")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
