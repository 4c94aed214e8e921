#!/usr/bin/env python3
"""Checks the module layering against the build's own graph (cmake/module-graph.cmake).

  check.py <module-graph.txt> <source root>

A module may use exactly the libraries its target links directly: its link list is the one place
it says what it stands on. Fails, one line per fault, when
  - a file includes a header of a module its target does not link at all, or links only through
    another library (the line names the module to add; headers of the target's own folder are fine),
  - a target links one of our libraries while none of its files includes a header of it (its files:
    the sources it compiles and the headers of its folder it reaches from them),
  - the graph of targets has a cycle,
  - a target links a library of a higher layer,
  - a folder holds two layers: a target compiles a source outside its own top-level folder, one
    folder's sources are compiled by targets of two layers, or a target lies in no known top-level
    folder.
Layers are the top-level folders, lowest first: engine, framework, startup, game, shell, main (the
entry point). Libraries under tools/ (the loopback stand-in server) may be linked only by tests and
by the entry point. Benchmarks (bench/) and fuzz targets (fuzz/) sit above every layer: only their
folders are checked.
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
TOP_FOLDERS = [prefix for prefix, _ in LAYERS] + ['tools'] + list(UNCHECKED)


def under(path, folder):
    return folder == '' or path == folder or path.startswith(folder + '/')


def top_of(path):
    return path.split('/', 1)[0]


def layer_of(folder):
    for rank, (prefix, name) in enumerate(LAYERS):
        if under(folder, prefix):
            return rank, name
    if under(folder, 'tools'):
        return None, 'tools'
    return None, None


def in_tests(path, folder):
    inner = path[len(folder) + 1:] if folder else path
    return inner.startswith('tests/') or '/tests/' in inner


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
        self.deps = {t: list(dict.fromkeys(d for d in self.links.get(t, []) if d in known)) for t in self.targets}
        self.owner_of_source = {}
        for t in self.targets:
            for s in self.sources.get(t, []):
                self.owner_of_source.setdefault(s, []).append(t)
        self.by_folder = {}
        for t in sorted(self.targets):
            self.by_folder.setdefault(self.folder[t], []).append(t)
        self._deepest = {}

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

    def deepest_folder(self, path):
        """The deepest target folder holding path (None when no target's folder does)."""
        d = os.path.dirname(path)
        if d not in self._deepest:
            found, probe = None, d
            while True:
                if probe in self.by_folder:
                    found = probe
                    break
                if probe == '':
                    break
                probe = os.path.dirname(probe)
            self._deepest[d] = found
        return self._deepest[d]

    def module_of(self, path, for_tests):
        """The target a file not compiled by any target belongs to: one of the deepest folder holding
        it; under that folder's tests/ (when asked for) its test executable, elsewhere its library."""
        folder = self.deepest_folder(path)
        if folder is None:
            return None
        here = self.by_folder[folder]
        if for_tests and in_tests(path, folder):
            tests = [t for t in here if self.is_test(t)]
            if tests:
                return tests[0]
        libraries = [t for t in here if self.type[t].endswith('LIBRARY')]
        return (libraries or here)[0]

    def candidates(self, path):
        """The targets of the deepest folder that may own a header there: its test executables for a
        header under tests/, its other targets elsewhere."""
        folder = self.deepest_folder(path)
        if folder is None:
            return []
        here = self.by_folder[folder]
        tests = [t for t in here if self.is_test(t)]
        if in_tests(path, folder) and tests:
            return tests
        return [t for t in here if t not in tests] or here

    def is_test_support(self, path):
        """A header under some folder's tests/: no library compiles it, so a test that includes it
        compiles it as its own file, and links what it includes."""
        folder = self.deepest_folder(path)
        return folder is not None and in_tests(path, folder)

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


def read_includes(root):
    """Every checked file with the headers of ours it includes: {path: [(header, line), ...]}."""
    files = {}
    exists = {}
    for top in ('engine', 'framework', 'startup', 'game', 'shell', 'main', 'tools'):
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, top)):
            dirnames.sort()
            for name in sorted(filenames):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                rel = os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, '/')
                with open(os.path.join(root, rel), errors='replace') as f:
                    text = f.read()
                found = []
                for match in INCLUDE.finditer(text):
                    header = match.group(1)
                    if header not in exists:
                        exists[header] = os.path.isfile(os.path.join(root, header))
                    if exists[header]:  # else not a header of ours (or resolved next to the file)
                        found.append((header, text.count('\n', 0, match.start()) + 1))
                files[rel] = found
    return files


def header_owners(graph, files):
    """The targets each file not compiled by any target belongs to: those of its folder (see
    Graph.candidates) that reach it from their sources through headers of their own, its library
    when that is one of them (an executable beside a library includes the library's headers), and
    for a test support header every test that reaches it; a header none of them reaches goes to the
    folder's default module."""
    reached = {}
    for t in graph.targets:
        stack = [s for s in graph.sources.get(t, []) if s in files]
        seen = set(stack)
        while stack:
            for header, _ in files.get(stack.pop(), []):
                if header in seen or header in graph.owner_of_source or header not in files:
                    continue
                if t in graph.candidates(header) or graph.is_test_support(header):
                    seen.add(header)
                    stack.append(header)
                    reached.setdefault(header, []).append(t)
    owners = {}
    for rel in files:
        if rel in graph.owner_of_source:
            owners[rel] = graph.owner_of_source[rel]
        elif rel in reached:
            libraries = [t for t in reached[rel] if graph.type[t].endswith('LIBRARY')]
            owners[rel] = sorted(libraries or reached[rel])
        else:
            owners[rel] = [o for o in [graph.module_of(rel, for_tests=True)] if o]
    return owners


def check_folders(graph):
    """One layer per top-level folder: each target compiles only sources of its own top-level
    folder, which is a known one; bench and fuzz targets count too."""
    faults, layers_of_dir = [], {}
    for t in sorted(graph.folder):
        top = top_of(graph.folder[t])
        if top not in TOP_FOLDERS:
            faults.append(f'layering: {t} lies in {graph.folder[t] or "the root folder"}, in no known top-level '
                          f'folder ({", ".join(TOP_FOLDERS)})')
            continue
        for s in graph.sources.get(t, []):
            if top_of(s) != top:
                faults.append(f'layering: {t} ({top}) compiles {s}, which lies in another layer\'s folder; '
                              f'link the library that compiles it instead')
            layers_of_dir.setdefault(os.path.dirname(s), {}).setdefault(top, set()).add(t)
    for d in sorted(layers_of_dir):
        layers = layers_of_dir[d]
        if len(layers) > 1:
            parts = [f'{top} ({", ".join(sorted(layers[top]))})' for top in sorted(layers)]
            faults.append(f'layering: {d or "the root folder"} holds sources of two layers: ' + ' and '.join(parts))
    return faults


def check(graph_file, root):
    with open(graph_file) as f:
        graph = Graph(f.readlines())
    faults = check_folders(graph)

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

    files = read_includes(root)
    owners = header_owners(graph, files)
    closures = {t: graph.closure(t) for t in graph.targets}
    used = {t: set() for t in graph.targets}
    for rel in sorted(files):
        if not owners[rel]:
            faults.append(f'layering: {rel} belongs to no module of the build')
            continue
        for header, line in files[rel]:
            module = graph.module_of(header, for_tests=False)
            if module is None:
                continue
            for owner in owners[rel]:
                if module == owner or owner in owners.get(header, ()):
                    continue  # a file of its own
                used[owner].add(module)
                if module in graph.deps[owner] or graph.folder[module] == graph.folder[owner]:
                    continue
                if module in closures[owner]:
                    via = next(d for d in graph.deps[owner] if module in closures[d])
                    faults.append(f'layering: {rel}:{line}: {owner} includes {header} of {module}, which {owner} '
                                  f'links only through {via}; add {module} to the links of {owner}')
                else:
                    faults.append(f'layering: {rel}:{line}: {owner} includes {header} of {module}, '
                                  f'which {owner} does not link')

    for t in sorted(graph.targets):
        for d in graph.deps[t]:
            if d not in used[t]:
                faults.append(f'layering: {t} links {d}, but none of its files includes a header of {d}; '
                              f'drop {d} from the links of {t}')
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
