#!/usr/bin/env python3
# Prints each pair of top folders of src/ whose includes run up a layer, with the count of such
# includes, and the number of pairs. Layers, lowest first: the core (base, redux, apiservices,
# platform, data and every *_redux file or redux/ folder), utils/, socket/, navigation/, widget/,
# pages/, app/ with main.cpp.
#   python3 scripts/include_layers.py [src folder]
import collections
import os
import re
import sys

root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', 'src')
def layer(path):
    p = path.split('/')
    top = p[0]
    if top == 'main.cpp' or top == 'app': return 5, 'app'
    if top == 'pages': return (4, 'pages') if not re.search(r'_redux\.(h|cpp)$|/redux/', path) else (0, 'core')
    if top == 'navigation': return 2.5, 'navigation'
    if top == 'widget': return (3, 'widget') if not re.search(r'_redux\.(h|cpp)$|/redux/', path) else (0,'core')
    if top == 'socket': return 2, 'socket'
    if top == 'utils': return 1, 'utils'
    return 0, top
inc = re.compile(r'#include\s+"([^"]+)"')
files = []
for d, _, fs in os.walk(root):
    for f in fs:
        if f.endswith(('.h', '.cpp')):
            files.append(os.path.relpath(os.path.join(d, f), root))
fileset = set(files)
pairs = collections.Counter()
for f in files:
    lf, nf = layer(f)
    for m in inc.finditer(open(os.path.join(root, f), errors='ignore').read()):
        t = m.group(1)
        if t not in fileset:
            cand = os.path.normpath(os.path.join(os.path.dirname(f), t))
            if cand in fileset: t = cand
            else: continue
        lt, nt = layer(t)
        if lt > lf:
            pairs[(f.split('/')[0] if nf=='core' else nf, t.split('/')[0] if nt=='core' else nt, f.split('/')[0], t.split('/')[0])] += 1
folder_pairs = collections.Counter()
for (a, b, fa, fb), n in pairs.items():
    folder_pairs[(fa, fb)] += n
for (a, b), n in sorted(folder_pairs.items()):
    print(f'{a} -> {b}: {n}')
print('pairs running up:', len(folder_pairs))
