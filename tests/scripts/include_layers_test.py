#!/usr/bin/env python3
# scripts/include_layers.py over small trees of its own, made in a temporary folder.
#   python3 include_layers_test.py <path of include_layers.py>
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = None


def write_tree(root, files):
    for path, includes in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'w', encoding='utf-8') as f:
            f.write(''.join(f'#include "{i}"\n' for i in includes))
            f.write('#include <QString>\n')


def run(root, known=None):
    args = [sys.executable, SCRIPT]
    if known is not None:
        args += ['--known', known]
    done = subprocess.run(args + [root], capture_output=True, text=True, timeout=60)
    return done.returncode, done.stdout, done.stderr


class IncludeLayers(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.src = os.path.join(self.dir.name, 'src')
        self.known = os.path.join(self.dir.name, 'known.txt')
        self.list_known([])

    def tearDown(self):
        self.dir.cleanup()

    def list_known(self, lines):
        with open(self.known, 'w', encoding='utf-8') as f:
            f.write('# known includes\n' + ''.join(line + '\n' for line in lines))

    def test_each_include_that_runs_up_and_is_not_listed_fails(self):
        # (includer, included): up a layer by the order, from the core into a ui/ folder or a
        # screen, from a state file into its screen.
        cases = [
            ('base/store.h', 'apiservices/client.h'),
            ('base/store.h', 'base/ui/screen.h'),
            ('utils/format.cpp', 'widget/card.h'),
            ('pages/login/login_redux.h', 'pages/login/login_screen.h'),
            ('widget/popups/redux/form.h', 'widget/popups/form_view.h'),
            ('navigation/navigator.cpp', 'pages/home.h'),
            ('socket/socketio/client.cpp', 'socket/mainsocket.h'),
            ('redux/AppState.h', 'socket/mainsocket.h'),
        ]
        for includer, included in cases:
            with self.subTest(includer=includer, included=included):
                tree = os.path.join(self.dir.name, includer.replace('/', '_'))
                write_tree(tree, {includer: [included], included: []})
                code, out, err = run(tree, self.known)
                self.assertEqual(code, 1, out + err)
                self.assertIn(f'{includer} (', err)
                self.assertIn(f'includes {included} (', err)
                self.assertIn('does not list it', err)

    def test_includes_down_or_across_pass(self):
        write_tree(self.src, {
            'main.cpp': ['app/my_app.h'],
            'app/my_app.h': ['pages/home.h', 'navigation/navigator.h', 'base/ui/screen.h'],
            'pages/home.h': ['widget/card.h', 'pages/home_redux.h', 'socket/ui/thunks.h'],
            'pages/home_redux.h': ['redux/AppState.h', 'widget/popups/redux/form.h'],
            'pages/ui/home_thunks.cpp': ['pages/home_redux.h', '../home.h'],
            'widget/card.h': ['navigation/navigator.h', 'utils/ui/toaster.h'],
            'widget/popups/redux/form.h': ['apiservices/client.h'],
            'navigation/navigator.h': ['base/ui/screen.h'],
            'socket/ui/thunks.h': ['socket/mainsocket.h'],
            'socket/mainsocket.h': ['redux/AppState.h', 'socket/socketio/client.h'],
            'redux/AppState.h': ['socket/models/peer.h', 'utils/format.h'],
            'socket/models/peer.h': ['apiservices/client.h'],
            'socket/socketio/client.h': ['base/store.h'],
            'utils/ui/toaster.h': ['platform/ui/host.h', 'utils/format.h'],
            'utils/format.h': ['data/table.h'],
            'data/table.h': ['apiservices/client.h'],
            'apiservices/client.h': ['platform/store.h'],
            'platform/ui/host.h': ['platform/store.h', 'base/ui/screen.h'],
            'platform/store.h': ['base/store.h'],
            'base/ui/screen.h': ['base/store.h'],
            'base/store.h': [],
        })
        code, out, err = run(self.src, self.known)
        self.assertEqual(code, 0, out + err)
        self.assertIn('pairs running up: 0', out)

    def test_a_listed_include_passes_and_a_listed_one_gone_fails(self):
        write_tree(self.src, {
            'data/topics.cpp': ['utils/capitalize.h'],
            'utils/capitalize.h': [],
            'base/ui/thunk.h': ['utils/ui/toaster.h'],
            'utils/ui/toaster.h': [],
        })
        self.list_known(['data/topics.cpp -> utils/capitalize.h  # a known one',
                         'base/ui/thunk.h -> utils/ui/toaster.h'])
        code, out, err = run(self.src, self.known)
        self.assertEqual(code, 0, out + err)
        self.assertIn('    data/topics.cpp -> utils/capitalize.h', out)
        self.assertIn('pairs running up: 2', out)

        write_tree(self.src, {'base/ui/thunk.h': []})
        code, out, err = run(self.src, self.known)
        self.assertEqual(code, 1, out + err)
        self.assertIn('lists "base/ui/thunk.h -> utils/ui/toaster.h", which no longer runs up', err)

    def test_a_missing_or_empty_tree_fails(self):
        os.makedirs(os.path.join(self.dir.name, 'empty'))
        os.makedirs(os.path.join(self.dir.name, 'prose', 'base'))
        with open(os.path.join(self.dir.name, 'prose', 'base', 'README.md'), 'w') as f:
            f.write('#include "pages/home.h"\n')
        cases = [
            ('missing', 'no folder'),
            ('empty', 'no .h or .cpp file'),
            ('prose', 'no .h or .cpp file'),
        ]
        for name, message in cases:
            for known in (None, self.known):
                with self.subTest(tree=name, known=known):
                    code, out, err = run(os.path.join(self.dir.name, name), known)
                    self.assertEqual(code, 2, out + err)
                    self.assertIn(message, err)
                    self.assertNotIn('pairs running up', out)

    def test_a_file_in_no_layer_or_an_unreadable_list_fails(self):
        write_tree(self.src, {'gadgets/thing.h': [], 'base/store.h': []})
        code, out, err = run(self.src, self.known)
        self.assertEqual(code, 2, out + err)
        self.assertIn('gadgets/thing.h stands in no layer', err)

        write_tree(os.path.join(self.dir.name, 'good'), {'base/store.h': []})
        self.list_known(['base/store.h'])
        code, out, err = run(os.path.join(self.dir.name, 'good'), self.known)
        self.assertEqual(code, 2, out + err)
        self.assertIn('not "from -> to"', err)
        code, out, err = run(os.path.join(self.dir.name, 'good'), self.known + '.absent')
        self.assertEqual(code, 2, out + err)
        self.assertIn('cannot read the known includes', err)


if __name__ == '__main__':
    SCRIPT = sys.argv.pop(1)
    unittest.main(verbosity=2)
