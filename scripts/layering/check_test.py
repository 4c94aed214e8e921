#!/usr/bin/env python3
"""The layering check against small planted trees: each planted fault fails with its line, and the
sound tree passes."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'check.py')

# engine_b stands on engine_a; framework_c on engine_b; each compiles one source and has one header.
# Each uses every library it links, and only those: framework_c through its header, its test the
# stand-in through a test support header of engine/a.
BASE_GRAPH = [
    'target\tengine_a\tSTATIC_LIBRARY\tengine/a',
    'link\tengine_a\tThreads::Threads',
    'source\tengine_a\tengine/a/A.cpp',
    'target\tengine_b\tSTATIC_LIBRARY\tengine/b',
    'link\tengine_b\tengine_a',
    'source\tengine_b\tengine/b/B.cpp',
    'target\tframework_c\tSTATIC_LIBRARY\tframework/c',
    'link\tframework_c\tengine_b',
    'source\tframework_c\tframework/c/C.cpp',
    'target\tframework_c_tests\tEXECUTABLE\tframework/c',
    'link\tframework_c_tests\tframework_c',
    'link\tframework_c_tests\tstandin',
    'source\tframework_c_tests\tframework/c/tests/CTests.cpp',
    'target\tstandin\tSTATIC_LIBRARY\ttools/standin',
    'link\tstandin\tengine_a',
    'source\tstandin\ttools/standin/S.cpp',
]
BASE_FILES = {
    'engine/a/A.h': '#pragma once\n',
    'engine/a/A.cpp': '#include "engine/a/A.h"\n',
    'engine/b/B.h': '#pragma once\n#include "engine/a/A.h"\n',
    'engine/b/B.cpp': '#include "engine/b/B.h"\n#include <vector>\n',
    'framework/c/C.h': '#pragma once\n#include "engine/b/B.h"\n',
    'framework/c/C.cpp': '#include "framework/c/C.h"\n',
    'framework/c/tests/CTests.cpp': '#include "framework/c/C.h"\n#include "engine/a/tests/ASupport.h"\n',
    'engine/a/tests/ASupport.h': '#pragma once\n#include "tools/standin/S.h"\n',
    'tools/standin/S.h': '#pragma once\n',
    'tools/standin/S.cpp': '#include "tools/standin/S.h"\n#include "engine/a/A.h"\n',
}


# The application's layers above the framework: start-up, a game module over it, the shell over both,
# and the entry point: a library and the executable beside it, which reads the library's header.
SHELL_GRAPH = [
    'target\tstartup_s\tSTATIC_LIBRARY\tstartup',
    'link\tstartup_s\tframework_c',
    'source\tstartup_s\tstartup/S.cpp',
    'target\tgame_x\tSTATIC_LIBRARY\tgame/x',
    'link\tgame_x\tstartup_s',
    'source\tgame_x\tgame/x/X.cpp',
    'target\tshell_y\tSTATIC_LIBRARY\tshell',
    'link\tshell_y\tgame_x',
    'link\tshell_y\tstartup_s',
    'source\tshell_y\tshell/Y.cpp',
    'target\tmain_m\tSTATIC_LIBRARY\tmain',
    'link\tmain_m\tshell_y',
    'source\tmain_m\tmain/M.cpp',
    'target\tvnt\tEXECUTABLE\tmain',
    'link\tvnt\tmain_m',
    'source\tvnt\tmain/main.cpp',
]
SHELL_FILES = {
    'startup/S.h': '#pragma once\n',
    'startup/S.cpp': '#include "startup/S.h"\n#include "framework/c/C.h"\n',
    'game/x/X.h': '#pragma once\n#include "startup/S.h"\n',
    'game/x/X.cpp': '#include "game/x/X.h"\n',
    'shell/Y.cpp': '#include "game/x/X.h"\n#include "startup/S.h"\n',
    'main/M.h': '#pragma once\n',
    'main/M.cpp': '#include "main/M.h"\n#include "shell/Y.h"\n',
    'main/main.cpp': '#include "main/M.h"\n',
    'shell/Y.h': '#pragma once\n',
}


def run(extra_graph=(), files=None):
    with tempfile.TemporaryDirectory() as root:
        tree = dict(BASE_FILES)
        tree.update(files or {})
        for path, text in tree.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), 'w') as f:
                f.write(text)
        graph = os.path.join(root, 'module-graph.txt')
        with open(graph, 'w') as f:
            f.write('\n'.join(BASE_GRAPH + list(extra_graph)) + '\n')
        done = subprocess.run([sys.executable, CHECK, graph, root], capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr


class LayeringCheckTest(unittest.TestCase):
    def test_sound_tree_passes(self):
        code, out = run()
        self.assertEqual(code, 0, out)
        self.assertIn('layering: ok', out)

    def test_sound_application_layers_pass(self):
        code, out = run(SHELL_GRAPH, SHELL_FILES)
        self.assertEqual(code, 0, out)

    def test_planted_faults_fail_with_their_line(self):
        cases = [
            ('include of a module not linked (source)', [],
             {'engine/a/A.cpp': '#include "engine/a/A.h"\n#include "engine/b/B.h"\n'},
             'layering: engine/a/A.cpp:2: engine_a includes engine/b/B.h of engine_b, which engine_a does not link'),
            ('include of a module not linked (header)', [],
             {'engine/a/A.h': '#pragma once\n#include "framework/c/C.h"\n'},
             'layering: engine/a/A.h:2: engine_a includes framework/c/C.h of framework_c, which engine_a does not link'),
            ('cycle of libraries', ['link\tengine_a\tengine_b'], {},
             'layering: cycle of libraries: engine_a -> engine_b -> engine_a (engine/a and engine/b link each other)'),
            ('link up the layers', ['link\tengine_a\tframework_c'], {},
             'layering: engine_a (engine) links framework_c (framework), a higher layer'),
            ('library linking the stand-in', ['link\tframework_c\tstandin'], {},
             'layering: framework_c (framework/c) links standin of tools/, which only tests and the entry point may link'),
            ('game linking the shell', SHELL_GRAPH + ['link\tgame_x\tshell_y'], SHELL_FILES,
             'layering: game_x (game) links shell_y (shell), a higher layer'),
            ('start-up including a game header', SHELL_GRAPH,
             dict(SHELL_FILES, **{'startup/S.cpp': '#include "game/x/X.h"\n'}),
             'layering: startup/S.cpp:1: startup_s includes game/x/X.h of game_x, which startup_s does not link'),
            ('file outside every module', [], {'engine/stray/X.cpp': '\n'},
             'layering: engine/stray/X.cpp belongs to no module of the build'),
            # Direct links only: a module reached through another library must be linked itself.
            ('include of a module linked only through another (source)', [],
             {'framework/c/C.cpp': '#include "framework/c/C.h"\n#include "engine/a/A.h"\n'},
             'layering: framework/c/C.cpp:2: framework_c includes engine/a/A.h of engine_a, which framework_c '
             'links only through engine_b; add engine_a to the links of framework_c'),
            ('include of a module linked only through another (header of the folder)', [],
             {'framework/c/C.h': '#pragma once\n#include "engine/b/B.h"\n#include "engine/a/A.h"\n'},
             'layering: framework/c/C.h:3: framework_c includes engine/a/A.h of engine_a, which framework_c '
             'links only through engine_b; add engine_a to the links of framework_c'),
            ('test support header under tests/ belongs to the test executable', [],
             {'framework/c/tests/Support.h': '#pragma once\n#include "engine/b/B.h"\n',
              'framework/c/tests/CTests.cpp': '#include "framework/c/C.h"\n#include "framework/c/tests/Support.h"\n'
                                              '#include "tools/standin/S.h"\n'},
             'layering: framework/c/tests/Support.h:2: framework_c_tests includes engine/b/B.h of engine_b, which '
             'framework_c_tests links only through framework_c; add engine_b to the links of framework_c_tests'),
            ('test support header of another folder belongs to the test including it', [],
             {'engine/a/tests/ASupport.h': '#pragma once\n#include "tools/standin/S.h"\n#include "engine/b/B.h"\n'},
             'layering: engine/a/tests/ASupport.h:3: framework_c_tests includes engine/b/B.h of engine_b, which '
             'framework_c_tests links only through framework_c; add engine_b to the links of framework_c_tests'),
            # A declared link none of the target's files uses.
            ('library linking a library it never includes', ['link\tframework_c\tengine_a'], {},
             'layering: framework_c links engine_a, but none of its files includes a header of engine_a; '
             'drop engine_a from the links of framework_c'),
            ('test linking the stand-in it never includes', [],
             {'framework/c/tests/CTests.cpp': '#include "framework/c/C.h"\n'},
             'layering: framework_c_tests links standin, but none of its files includes a header of standin; '
             'drop standin from the links of framework_c_tests'),
            ('executable linking the library beside it without reading it', SHELL_GRAPH,
             dict(SHELL_FILES, **{'main/main.cpp': '\n'}),
             'layering: vnt links main_m, but none of its files includes a header of main_m; '
             'drop main_m from the links of vnt'),
            # One layer per top-level folder.
            ('target compiling a source of another layer', ['source\tframework_c\tengine/a/A2.cpp'],
             {'engine/a/A2.cpp': '#include "engine/a/A.h"\n'},
             "layering: framework_c (framework) compiles engine/a/A2.cpp, which lies in another layer's folder; "
             'link the library that compiles it instead'),
            ('folder compiled by two layers', ['source\tframework_c\tengine/a/A2.cpp'],
             {'engine/a/A2.cpp': '#include "engine/a/A.h"\n'},
             'layering: engine/a holds sources of two layers: engine (engine_a) and framework (framework_c)'),
            ('benchmark compiling a library source', ['target\tbench_c\tEXECUTABLE\tbench',
                                                      'source\tbench_c\tframework/c/C.cpp'], {},
             "layering: bench_c (bench) compiles framework/c/C.cpp, which lies in another layer's folder; "
             'link the library that compiles it instead'),
            ('target in no known top-level folder', ['target\tlib_z\tSTATIC_LIBRARY\tlib/z'], {},
             'layering: lib_z lies in lib/z, in no known top-level folder '
             '(engine, framework, startup, game, shell, main, tools, bench, fuzz)'),
        ]
        for name, graph, files, line in cases:
            with self.subTest(name):
                code, out = run(graph, files)
                self.assertEqual(code, 1, out)
                self.assertIn(line, out.splitlines())
                self.assertNotIn('layering: ok', out)


if __name__ == '__main__':
    unittest.main()
