#!/usr/bin/env python3
"""Lists the includes of src/ that run up a layer, and with --known fails on any not listed.

A file is core or UI by the build's own rule (src/CMakeLists.txt): a file in a ui/ folder,
wherever it stands, is UI; so is every file of app/, navigation/, pages/ and widget/ but their
state files (*_redux.h/.cpp and redux/ folders), which are core. The layers, lowest first (the
ui/ folder of base, platform, utils and socket stands just above its core):
  base, base/ui, platform, platform/ui, apiservices, data, utils, utils/ui, socket/socketio and
  socket/models (the protocol client and the event models), state (redux/, the _redux files and
  redux/ folders), socket (the live class), socket/ui, navigation, widget, pages, app (main.cpp)
An include runs up when it names a file of a higher layer than its own, or a core file names a
UI file (the core builds without widgets).

  python3 scripts/include_layers.py [--known FILE] [src folder]

--known FILE lists the includes that may run up, one a line as the report prints them
("pages/a.h -> pages/b.h"; "#" starts a comment). Then an include that runs up and is not
listed fails the run, and so does a listed one that is no longer there (take its line out).
Exit status: 0 as expected, 1 for an include not listed or a listed one gone, 2 when the tree
or the list cannot be read (a missing folder, no source in it, a file in no layer).
"""
import argparse
import collections
import os
import re
import sys

PROTOCOL = 'socket/socketio, socket/models'
LAYERS = ['base', 'base/ui', 'platform', 'platform/ui', 'apiservices', 'data', 'utils', 'utils/ui',
          PROTOCOL, 'state', 'socket', 'socket/ui', 'navigation', 'widget', 'pages', 'app']
RANK = {name: i for i, name in enumerate(LAYERS)}
UI = {'base/ui', 'platform/ui', 'utils/ui', 'socket/ui', 'navigation', 'widget', 'pages', 'app'}
STATE = re.compile(r'_redux\.(h|cpp)$|/redux/')
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


class Unplaced(Exception):
    pass


def layer(path):
    """The layer of a file, by its path below src/."""
    parts = path.split('/')
    top = parts[0]
    if len(parts) == 1:
        if path == 'main.cpp':
            return 'app'
        raise Unplaced(path)
    slashed = '/' + path
    if '/ui/' in slashed:
        if top in ('base', 'platform', 'utils', 'socket'):
            return top + '/ui'
        if top in ('navigation', 'widget', 'pages', 'app'):
            return top
        raise Unplaced(path)
    if top in ('navigation', 'widget', 'pages', 'app'):
        return 'state' if STATE.search(slashed) else top
    if STATE.search(slashed):
        return 'state'
    if top == 'socket':
        return PROTOCOL if parts[1] in ('socketio', 'models') else 'socket'
    if top in ('base', 'platform', 'apiservices', 'data', 'utils'):
        return top
    raise Unplaced(path)


def runs_up(source, target):
    a, b = layer(source), layer(target)
    return RANK[b] > RANK[a] or (b in UI and a not in UI)


def sources(root):
    found = []
    for folder, _, names in os.walk(root):
        for name in names:
            if name.endswith(('.h', '.cpp')):
                found.append(os.path.relpath(os.path.join(folder, name), root).replace(os.sep, '/'))
    return sorted(found)


def up_arrows(root, files):
    """Each include of a file of src/ that names a file of a higher layer, as (from, to)."""
    fileset = set(files)
    for f in files:
        layer(f)  # every file stands in a layer, whether or not it includes anything
    arrows = []
    for f in files:
        with open(os.path.join(root, f), encoding='utf-8', errors='replace') as source:
            text = source.read()
        for m in INCLUDE.finditer(text):
            target = m.group(1)
            if target not in fileset:
                near = os.path.normpath(os.path.join(os.path.dirname(f), target)).replace(os.sep, '/')
                if near not in fileset:
                    continue  # outside src/ (Qt, generated headers)
                target = near
            if runs_up(f, target):
                arrows.append((f, target))
    return arrows


def read_known(path):
    known = set()
    with open(path, encoding='utf-8') as listing:
        for number, line in enumerate(listing, 1):
            line = line.split('#', 1)[0].strip()
            if not line:
                continue
            pair = [p.strip() for p in line.split('->')]
            if len(pair) != 2 or not all(pair):
                raise ValueError(f'{path}:{number}: not "from -> to": {line}')
            known.add(tuple(pair))
    return known


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--known', help='the includes that may run up, one a line')
    parser.add_argument('root', nargs='?',
                        default=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..',
                                             'src'))
    args = parser.parse_args(argv)

    if not os.path.isdir(args.root):
        print(f'include_layers: no folder {args.root}', file=sys.stderr)
        return 2
    files = sources(args.root)
    if not files:
        print(f'include_layers: no .h or .cpp file in {args.root}', file=sys.stderr)
        return 2
    try:
        arrows = up_arrows(args.root, files)
    except Unplaced as e:
        print(f'include_layers: {e} stands in no layer; place its folder in the layers of '
              f'scripts/include_layers.py', file=sys.stderr)
        return 2
    known = None
    if args.known:
        try:
            known = read_known(args.known)
        except (OSError, ValueError) as e:
            print(f'include_layers: cannot read the known includes: {e}', file=sys.stderr)
            return 2

    by_pair = collections.defaultdict(list)
    for f, t in arrows:
        by_pair[(layer(f), layer(t))].append((f, t))
    for (a, b), items in sorted(by_pair.items(), key=lambda kv: (RANK[kv[0][0]], RANK[kv[0][1]])):
        print(f'{a} -> {b}: {len(items)}')
        for f, t in items:
            print(f'    {f} -> {t}')
    print(f'pairs running up: {len(by_pair)} ({len(arrows)} includes in {len(files)} files)')
    if known is None:
        return 0

    new = [a for a in arrows if a not in known]
    gone = sorted(known - set(arrows))
    for f, t in new:
        print(f'include_layers: {f} ({layer(f)}) includes {t} ({layer(t)}), a layer above it, '
              f'and {args.known} does not list it', file=sys.stderr)
    for f, t in gone:
        print(f'include_layers: {args.known} lists "{f} -> {t}", which no longer runs up: take '
              f'the line out', file=sys.stderr)
    return 1 if new or gone else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
