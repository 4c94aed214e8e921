#!/usr/bin/env python3
"""Checks the module layering against the build's own graph (cmake/module-graph.cmake).

  check.py <module-graph.txt> <source root>

A module's allowed dependencies are the libraries its target links (directly or through them).
Fails, one line per fault, when
  - a file includes a header of a module its target does not link,
  - the graph of targets has a cycle,
  - a target links a library of a higher layer.
Layers, lowest first: engine, framework, startup, game/<module>, shell, the entry point
(main). Libraries under tools/ (the loopback stand-in server) may be linked only by tests and by
the entry point. Benchmarks and fuzz targets sit above every layer and are not checked.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp', '.cc', '.inc')
UNCHECKED = ('bench', 'fuzz')
LAYERS = [('engine', 'engine'), ('framework', 'framework'), ('startup', 'startup'), ('game', 'game'),
          ('shell', 'shell'), ('main', 'entry point')]
ENTRY_RANK = len(LAYERS) - 1


def under(path, folder):
    return folder == '' or path == folder or path.startswith(folder + '/')


def layer_of(folder):
    for rank, (prefix, name) in enumerate(LAYERS):
        if under(folder, prefix):
            return rank, name
    if under(folder, 'tools'):
        return None, 'tools'
    return None, None


class Graph:
    def __init__(self, lines):
        self.folder, self.type, self.links, self.sources = {}, {}, {}, {}
        for line in lines:
            parts = line.rstrip('\n').split('\t')
            if parts[0] == 'target' and len(parts) == 4:
                self.folder[parts[1]], self.type[parts[1]] = parts[3], parts[2]
                self.links.setdefault(parts[1], [])
                self.sources.setdefault(parts[1], [])
            elif parts[0] == 'link' and len(parts) == 3:
                self.links.setdefault(parts[1], []).append(parts[2])
            elif parts[0] == 'source' and len(parts) == 3:
                self.sources.setdefault(parts[1], []).append(parts[2])
        self.targets = [t for t in self.folder if not any(under(self.folder[t], u) for u in UNCHECKED)]
        known = set(self.targets)
        self.deps = {t: [d for d in self.links.get(t, []) if d in known] for t in self.targets}
        self.owner_of_source = {}
        for t in self.targets:
            for s in self.sources.get(t, []):
                self.owner_of_source.setdefault(s, []).append(t)

    def is_test(self, target):
        sources = self.sources.get(target, [])
        return self.type[target] == 'EXECUTABLE' and bool(sources) and all('/tests/' in s for s in sources)

    def closure(self, target):
        seen, stack = set(), [target]
        while stack:
            for d in self.deps.get(stack.pop(), []):
                if d not in seen:
                    seen.add(d)
                    stack.append(d)
        return seen

    def module_of(self, path, for_tests):
        """The target a file not compiled by any target belongs to: one of the deepest folder holding
        it; under that folder's tests/ (when asked for) its test executable, elsewhere its library."""
        folders = [self.folder[t] for t in self.targets if under(path, self.folder[t])]
        if not folders:
            return None
        folder = max(folders, key=len)
        here = sorted(t for t in self.targets if self.folder[t] == folder)
        inner = path[len(folder) + 1:] if folder else path
        in_tests = inner.startswith('tests/') or '/tests/' in inner
        if in_tests and for_tests:
            tests = [t for t in here if self.is_test(t)]
            if tests:
                return tests[0]
        libraries = [t for t in here if self.type[t].endswith('LIBRARY')]
        return (libraries or here)[0]

    def cycles(self):
        faults, state, path = [], {}, []

        def visit(t):
            state[t] = 1
            path.append(t)
            for d in self.deps[t]:
                if state.get(d) == 1:
                    faults.append(path[path.index(d):] + [d])
                elif d not in state:
                    visit(d)
            path.pop()
            state[t] = 2

        for t in sorted(self.targets):
            if t not in state:
                visit(t)
        return faults


def check(graph_file, root):
    with open(graph_file) as f:
        graph = Graph(f.readlines())
    faults = []

    for cycle in graph.cycles():
        faults.append('layering: cycle of libraries: ' + ' -> '.join(cycle) +
                      f' ({graph.folder[cycle[0]]} and {graph.folder[cycle[1]]} link each other)')

    for t in sorted(graph.targets):
        rank, name = layer_of(graph.folder[t])
        for d in graph.deps[t]:
            drank, dname = layer_of(graph.folder[d])
            if dname == 'tools':
                if not (graph.is_test(t) or rank == ENTRY_RANK or name == 'tools'):
                    faults.append(f'layering: {t} ({graph.folder[t]}) links {d} of tools/, which only tests '
                                  'and the entry point may link')
            elif rank is not None and drank is not None and drank > rank:
                faults.append(f'layering: {t} ({name}) links {d} ({dname}), a higher layer')
            elif name == 'tools' and drank is not None and drank > 1:
                faults.append(f'layering: {t} (tools) links {d} ({dname}); tools stand on engine and framework only')

    closures = {t: graph.closure(t) | {t} for t in graph.targets}
    for top in ('engine', 'framework', 'startup', 'game', 'shell', 'main', 'tools'):
        base = os.path.join(root, top)
        for dirpath, dirnames, filenames in os.walk(base):
            dirnames.sort()
            for name in sorted(filenames):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                rel = os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, '/')
                owners = graph.owner_of_source.get(rel) or \
                    [o for o in [graph.module_of(rel, for_tests=True)] if o]
                if not owners:
                    faults.append(f'layering: {rel} belongs to no module of the build')
                    continue
                with open(os.path.join(root, rel), errors='replace') as f:
                    text = f.read()
                for match in INCLUDE.finditer(text):
                    header = match.group(1)
                    if not os.path.isfile(os.path.join(root, header)):
                        continue  # not a header of ours (or resolved next to the file)
                    module = graph.module_of(header, for_tests=False)
                    if module is None:
                        continue
                    line = text.count('\n', 0, match.start()) + 1
                    for owner in owners:
                        if module in closures[owner] or graph.folder[module] == graph.folder[owner]:
                            continue
                        faults.append(f'layering: {rel}:{line}: {owner} includes {header} of {module}, '
                                      f'which {owner} does not link')
    return faults


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    faults = check(argv[1], argv[2])
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        return 1
    print('layering: ok')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
