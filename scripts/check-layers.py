#!/usr/bin/env python3
"""The include check. Every #include of a layer's code files, in quotes or angle brackets, that names
a header of the project names a header of the same layer or of a layer it declares it uses (directly:
the layers are a graph of needs, not a ladder); a header of a layer that lists its interface headers
may be included from elsewhere only when it is one of them. An include must name its header as text:
an #include of a macro is refused. Every folder of the tree that holds code of any C or C++ ending
belongs to a layer. The run's mode is a parameter of the run: the names of the old mode globals are
refused everywhere, and the module's current model (GetAnalysisData) is read by the frame alone.

    check-layers.py LAYERS_JSON SOURCE_DIR

LAYERS_JSON is the table the build writes (layers.json in the build folder). Exits 1 and names each
offending include, name or folder when the check fails."""
import fnmatch
import json
import os
import re
import sys

CODE_ENDINGS = ('.cpp', '.h', '.cc', '.cxx', '.c++', '.c', '.hpp', '.hh', '.hxx', '.h++', '.inl', '.ipp', '.tcc')
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*(.*?)[ \t]*(?://.*|/\*.*)?$', re.M)
QUOTED = re.compile(r'^"([^"]+)"$')
ANGLED = re.compile(r'^<([^>]+)>$')

# Names that no code reads any more: the run's options travel with the run.
RETIRED_NAMES = re.compile(r'\b(GenFullRun|GenQt3dRun|GenEsbRun|ExportTransferFlag|MemberDivision)\b')
# Names only some folders may use: name → folders (prefixes) where it may stand.
RESTRICTED_NAMES = {
    'GetAnalysisData': ('plugin/', 'model/DataStore.'),
}


def load(table_path):
    with open(table_path, encoding='utf-8') as f:
        table = json.load(f)
    layers = {layer['name']: layer for layer in table['layers']}
    return table, layers


def code_folders(source_dir, unchecked):
    """Folders (relative, '/'-separated) that hold code files, outside unchecked tops and build trees."""
    found = set()
    for top in sorted(os.listdir(source_dir)):
        path = os.path.join(source_dir, top)
        if not os.path.isdir(path) or top in unchecked or top.startswith('.'):
            continue
        if any(os.path.exists(os.path.join(path, marker)) for marker in ('CMakeCache.txt', 'CMakeFiles')):
            continue
        for folder, _, files in os.walk(path):
            if any(f.endswith(CODE_ENDINGS) for f in files):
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
        allowed = {layer['name'], *layer['uses']}
        for folder in layer['folders']:
            path = os.path.join(source_dir, folder)
            if not os.path.isdir(path):
                continue
            for name in sorted(os.listdir(path)):
                if not name.endswith(CODE_ENDINGS):
                    continue
                relative = f'{folder}/{name}'
                with open(os.path.join(path, name), encoding='utf-8') as f:
                    text = f.read()
                for line_no, spelled in includes(text):
                    problem = judge(spelled, folder, layer, layers, owner, allowed, source_dir)
                    if problem:
                        problems.append(f'{relative}:{line_no}: #include {spelled}: {problem}')
                problems.extend(f'{relative}:{line_no}: {problem}' for line_no, problem in names(text, relative))
    return problems


def includes(text):
    for match in INCLUDE.finditer(text):
        yield text.count('\n', 0, match.start()) + 1, match.group(1)


def names(text, relative):
    for number, line in enumerate(text.split('\n'), start=1):
        code = line.split('//', 1)[0]
        for match in RETIRED_NAMES.finditer(code):
            yield number, f'{match.group(1)} is gone: read the run\'s options (kvq::gen::RunOptions) instead'
        for name, places in RESTRICTED_NAMES.items():
            if re.search(rf'\b{name}\b', code) and not relative.startswith(places):
                yield number, f'{name} is the frame\'s: take the run\'s product by parameter'


def judge(spelled, folder, layer, layers, owner, allowed, source_dir):
    quoted, angled = QUOTED.match(spelled), ANGLED.match(spelled)
    if not quoted and not angled:
        return 'an include must name its header as text, not through a macro'
    include = (quoted or angled).group(1)
    # Where the compiler would find it: beside the file (quoted only), then under each layer's root.
    candidates = [os.path.normpath(os.path.join(folder, include)).replace(os.sep, '/')] if quoted else []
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
        if target != layer['name'] and interface and not in_interface(candidate, interface):
            return f'only {", ".join(interface)} of layer {target} may be included from other layers'
        return None
    # A header of the standard library or an outside package.
    return None if angled else 'no such header in the project'


def in_interface(candidate, interface):
    for pattern in interface:
        if os.path.dirname(pattern) == os.path.dirname(candidate) and fnmatch.fnmatchcase(candidate, pattern):
            return True
    return False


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
