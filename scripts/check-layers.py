#!/usr/bin/env python3
"""The include check: every #include "..." of a layer's source files names a header of the same
layer, of a layer it uses (directly or through the layers those use), or a header of the standard
library or an outside package; a header of a layer that lists its interface headers may be included
from elsewhere only when it is one of them. Every folder of the tree that holds code belongs to a
layer.

    check-layers.py LAYERS_JSON SOURCE_DIR

LAYERS_JSON is the table the build writes (layers.json in the build folder). Exits 1 and names each
offending include or folder when the check fails."""
import json
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def load(table_path):
    with open(table_path, encoding='utf-8') as f:
        table = json.load(f)
    layers = {layer['name']: layer for layer in table['layers']}
    return table, layers


def closure(layers, name):
    seen, stack = set(), [name]
    while stack:
        current = stack.pop()
        if current in seen:
            continue
        seen.add(current)
        stack.extend(layers[current]['uses'])
    return seen


def code_folders(source_dir, unchecked):
    """Folders (relative, '/'-separated) that hold .h or .cpp files, outside unchecked tops and build trees."""
    found = set()
    for top in sorted(os.listdir(source_dir)):
        path = os.path.join(source_dir, top)
        if not os.path.isdir(path) or top in unchecked or top.startswith('.'):
            continue
        if any(os.path.exists(os.path.join(path, marker)) for marker in ('CMakeCache.txt', 'CMakeFiles')):
            continue
        for folder, _, files in os.walk(path):
            if any(f.endswith(('.h', '.cpp')) for f in files):
                found.add(os.path.relpath(folder, source_dir).replace(os.sep, '/'))
    return found


def check(table_path, source_dir):
    table, layers = load(table_path)
    problems = []
    owner = {}
    for layer in table['layers']:
        for folder in layer['folders']:
            owner[folder] = layer['name']
    for folder in sorted(code_folders(source_dir, set(table['unchecked'])) - set(owner)):
        problems.append(f'{folder}: a source folder that no layer owns')

    for layer in table['layers']:
        allowed = closure(layers, layer['name'])
        for folder in layer['folders']:
            path = os.path.join(source_dir, folder)
            if not os.path.isdir(path):
                continue
            for name in sorted(os.listdir(path)):
                if not name.endswith(('.h', '.cpp')):
                    continue
                file_path = os.path.join(path, name)
                with open(file_path, encoding='utf-8') as f:
                    text = f.read()
                for line_no, include in includes(text):
                    problem = judge(include, folder, layer, layers, owner, allowed, source_dir)
                    if problem:
                        problems.append(f'{folder}/{name}:{line_no}: #include "{include}": {problem}')
    return problems


def includes(text):
    for match in INCLUDE.finditer(text):
        yield text.count('\n', 0, match.start()) + 1, match.group(1)


def judge(include, folder, layer, layers, owner, allowed, source_dir):
    # Where the compiler would find it: beside the file, then under each layer's root.
    candidates = [os.path.normpath(os.path.join(folder, include)).replace(os.sep, '/')]
    for root in sorted({l['root'] for l in layers.values()}):
        candidates.append(os.path.normpath(os.path.join(root, include)).replace(os.sep, '/'))
    for candidate in candidates:
        if not os.path.isfile(os.path.join(source_dir, candidate)):
            continue
        target_folder = os.path.dirname(candidate)
        target = owner.get(target_folder)
        if target is None:
            return f'{candidate} is in a folder that no layer owns'
        if target not in allowed:
            return f'layer {layer["name"]} does not use layer {target}'
        interface = layers[target]['interface']
        if target != layer['name'] and interface and candidate not in interface:
            return f'only {", ".join(interface)} of layer {target} may be included from other layers'
        return None
    return 'no such header in the project'


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    problems = check(argv[1], argv[2])
    for problem in problems:
        print(f'layer check: {problem}', file=sys.stderr)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
