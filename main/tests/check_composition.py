#!/usr/bin/env python3
"""The composition lists every part the code has, at its place.

From the sources (every layer, tests apart) it collects the classes that derive, directly or
through other classes, from the dependency-registrator and handler-registrator bases, from the
game-module base and from the application-state listener base. Then:

- every registrator the application's full order names (main/tests/RegistratorOrder.h) and the code
  has is listed in main/VNTApplication.cpp, in that order, each once; one the order does not name
  must be a module's own, called from its module entry (game/<m>/bootstrap/<M>Module.cpp), or be
  one the game replaces with its own (below, with the reason);
- every game module entry is composed with WithGameModule<...>();
- every concrete application-state listener is placed in vnt's "Session" scene (composed in
  shell/scenes/SceneComposition.cpp), the five built-in ones first and the overlays last.

Prints one line per fault and exits 1; prints "composition: ok" otherwise.
"""
import re
import sys
from pathlib import Path

ROOT = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2]
LAYERS = ["engine", "framework", "startup", "game", "shell", "main"]

DEPENDENCY_BASE = "IOrvexDependencyRegistrator"
HANDLER_BASE = "IOrvexScriptableActionHandlerRegistrator"
MODULE_BASE = "GameModule"
LISTENER_BASE = "BaseApplicationStateListener"

# Registrators the code has that the application does not list, each with why.
REPLACED = {
    # The game lists its own rewards handler registrator (the same two handlers) in its place;
    # listing both would announce every claim twice.
    "OrvexRewardsScriptableActionHandlerRegistrator",
    # Both attach nothing, and the application's order has no place for either.
    "OrvexRewardsPresentationScriptableActionHandlerRegistrator",
    "VNTAppReviewPresentationScriptableActionHandlerRegistrator",
}
# Listener bases: no listener of their own.
LISTENER_BASES = {"BaseUserApplicationStateListener", "OverlayComponentApplicationStateListener",
                  # The notification listeners' bases.
                  "BaseMobileNotificationApplicationStateListener",
                  "BaseFirebaseMobileNotificationApplicationStateListener"}
BUILT_IN = ["UtilApplicationStateListener", "DependencyContainerApplicationStateListener",
            "RestartApplicationStateListener", "DeeplinkApplicationStateListener",
            "TimestampTickerApplicationStateListener"]
OVERLAYS = ["OverlayApplicationStateListener", "ToastOverlayApplicationStateListener",
            "AlertOverlayApplicationStateListener"]

CLASS = re.compile(r"\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?:\s*([^{;()]+?)\{", re.S)


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    return re.sub(r"//[^\n]*", " ", text)


def base_names(bases):
    # Template arguments may hold commas: drop them before splitting.
    depth, flat = 0, ""
    for ch in bases:
        if ch == "<":
            depth += 1
        elif ch == ">":
            depth -= 1
        elif depth == 0:
            flat += ch
    names = []
    for part in flat.split(","):
        words = [w for w in part.split() if w not in ("public", "protected", "private", "virtual")]
        if words:
            names.append(words[-1].split("::")[-1])
    return names


def sources():
    for layer in LAYERS:
        for path in (ROOT / layer).rglob("*"):
            if path.suffix not in (".h", ".cpp") or "tests" in path.relative_to(ROOT).parts:
                continue
            yield path


def collect():
    bases, where = {}, {}
    for path in sources():
        for name, spec in CLASS.findall(strip_comments(path.read_text(errors="replace"))):
            bases.setdefault(name, set()).update(base_names(spec))
            where.setdefault(name, path.relative_to(ROOT))
    return bases, where


def deriving(bases, root):
    found, changed = set(), True
    while changed:
        changed = False
        for name, parents in bases.items():
            if name not in found and name != root and (root in parents or parents & found):
                found.add(name)
                changed = True
    return found


def listed(text, method):
    return [m.split("::")[-1] for m in re.findall(method + r"<\s*([\w:]+)\s*>\s*\(", strip_comments(text))]


def order_table(text, name):
    block = re.search(name + r"\s*=\s*\{(.*?)\};", text, re.S)
    return re.findall(r'"(\w+)"', block.group(1)) if block else []


def check_registrators(kind, existing, listed_names, order, module_entries, faults):
    for name in listed_names:
        if name not in existing:
            faults.append(f"{kind} {name} is listed but no such class exists")
        if name not in order:
            faults.append(f"{kind} {name} is listed but has no place in the full order")
    seen = set()
    for name in listed_names:
        if name in seen:
            faults.append(f"{kind} {name} is listed twice")
        seen.add(name)
    places = [order.index(n) for n in listed_names if n in order]
    for before, after, name in zip(places, places[1:], [n for n in listed_names if n in order][1:]):
        if after < before:
            faults.append(f"{kind} {name} is listed out of order (place {after + 1} after place {before + 1})")
    for name in sorted(existing):
        if name in order and name not in listed_names:
            faults.append(f"{kind} {name} exists but is not listed (its place: {order.index(name) + 1})")
        elif name not in order and name not in REPLACED and not re.search(r"\b" + name + r"\b", module_entries):
            faults.append(f"{kind} {name} exists but has no place in the full order and no module entry calls it")


def main():
    bases, where = collect()
    application = (ROOT / "main/VNTApplication.cpp").read_text()
    orders = (ROOT / "main/tests/RegistratorOrder.h").read_text()
    scenes = (ROOT / "shell/scenes/SceneComposition.cpp").read_text()
    module_entries = "".join(p.read_text() for p in (ROOT / "game").glob("*/bootstrap/*Module.cpp"))
    faults = []

    check_registrators("dependency registrator", deriving(bases, DEPENDENCY_BASE),
                       listed(application, "WithDependencyRegistrator"),
                       order_table(orders, "kDependencyRegistratorOrder"), module_entries, faults)
    check_registrators("handler registrator", deriving(bases, HANDLER_BASE),
                       listed(application, "WithScriptableActionBuilder"),
                       order_table(orders, "kHandlerRegistratorOrder"), module_entries, faults)

    composed = listed(application, "WithGameModule")
    for name in sorted(deriving(bases, MODULE_BASE)):
        if str(where[name]).startswith("game/") and name not in composed:
            faults.append(f"game module {name} ({where[name]}) is not composed with WithGameModule")

    placed = re.findall(r"static_cast<\s*([\w:]+)\s*\*\s*>\s*\(\s*nullptr\s*\)", strip_comments(scenes))
    placed = [p.split("::")[-1] for p in placed]
    listeners = deriving(bases, LISTENER_BASE) - LISTENER_BASES
    for name in sorted(listeners):
        if name not in placed:
            faults.append(f"application-state listener {name} ({where[name]}) is not in vnt's \"Session\" scene")
    # The manager's list in its order; a name in it may be a variable holding an added listener.
    variables = dict(re.findall(r"auto\s+(\w+)\s*=[^;]*?static_cast<\s*([\w:]+)\s*\*\s*>", strip_comments(scenes)))
    block = re.search(r"_listeners\s*=\s*\{(.*?)\};", strip_comments(scenes), re.S)
    top = []
    for token in re.findall(r"static_cast<\s*([\w:]+)\s*\*\s*>|\b(\w+)\s*(?=[,}]|$)", block.group(1) if block else ""):
        name = token[0] or variables.get(token[1], "")
        if name:
            top.append(name.split("::")[-1])
    if top[:len(BUILT_IN)] != BUILT_IN:
        faults.append("vnt's listener list does not begin with the five built-in listeners: " + ", ".join(top))
    if not top or top[-1] != OVERLAYS[0]:
        faults.append("vnt's listener list does not end with the overlays' parent: " + ", ".join(top))

    for fault in faults:
        print(fault)
    if faults:
        return 1
    print("composition: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
