#!/usr/bin/env python3
"""Batches of a layer's files for a batched (unity) build, such that no two files of a batch define
the same private name.

    unity-groups.py BATCH_SIZE FILE...      prints "<batch> <file>" for each file
    unity-groups.py --report LAYER_TABLE SOURCE_DIR
                                            lists the private names several files of a layer define

A layer compiles its files in batches, one translation unit a batch. Two files that each define the
same name in an anonymous namespace, or as a static function or variable, cannot share a batch. The
names are read as the project's formatting writes definitions, at the start of a line (types,
enumerators, constants, variables and functions) inside an anonymous namespace, and static
definitions at file scope. Files are taken in the given order and each goes into the first batch
that has room and none of its names, so the batches are the same for the same files."""
import json
import os
import re
import sys

TYPE = re.compile(r'^(?:template\s*<.*>\s*)?(?:struct|class|union|enum(?:\s+class|\s+struct)?)\s+(\w+)\b(?!.*;\s*$)')
ENUMERATORS = re.compile(r'^enum(?:\s+class|\s+struct)?\s*\w*\s*(?::\s*[\w:]+\s*)?\{([^}]*)\}')
# A definition: declarator words, then the name, then what starts its value, size or parameters.
DEFINITION = re.compile(
    r'^(?:template\s*<.*>\s*)?(?:(?:static|inline|constexpr|constinit|const|thread_local|extern)\s+)*'
    r'[\w:]+(?:\s*<[^;=]*>)?(?:\s*(?:const|\*|&|\s))*\s[*&]*(\w+)\s*(\(|=|\{|\[)')
KEYWORDS = {'return', 'operator', 'if', 'for', 'while', 'switch', 'else', 'case', 'default', 'using', 'namespace',
            'typedef', 'friend', 'public', 'private', 'protected'}


def is_function_declaration(line, definition):
    """A declaration without a body; an object constructed from literal values is a definition."""
    if definition.group(2) != '(' or not line.endswith(';'):
        return False
    arguments = line[definition.end():]
    return not re.search(r'["\'{]|^\s*[-\d]', arguments)


def private_names(path):
    """The names the file defines privately, each with its first line number."""
    names = {}
    depth_of_anonymous = []  # brace depths at which anonymous namespaces open
    depth = 0
    with open(path, encoding='utf-8', errors='replace') as source:
        lines = source.read().split('\n')
    for number, line in enumerate(lines, 1):
        stripped = line.split('//')[0].rstrip()
        at_column_zero = line[:1] not in (' ', '\t', '') and not line.startswith('#')
        in_anonymous = bool(depth_of_anonymous) and depth == depth_of_anonymous[-1] + 1
        file_scope_static = depth == 0 and stripped.startswith('static ')
        if at_column_zero and (in_anonymous or file_scope_static) and not stripped.startswith('}'):
            found = []
            enum = ENUMERATORS.match(stripped)
            if enum:
                found += [item.split('=')[0].strip() for item in enum.group(1).split(',') if item.strip()]
            kind = TYPE.match(stripped)
            if kind:
                found.append(kind.group(1))
            elif not stripped.startswith('using ') and not stripped.startswith('enum'):
                definition = DEFINITION.match(stripped)
                if definition and not is_function_declaration(stripped, definition):
                    found.append(definition.group(1))
            for name in found:
                if name and name not in KEYWORDS and re.fullmatch(r'\w+', name):
                    names.setdefault(name, number)
        if re.match(r'^namespace\s*\{', stripped):
            depth_of_anonymous.append(depth)
        depth += stripped.count('{') - stripped.count('}')
        while depth_of_anonymous and depth <= depth_of_anonymous[-1]:
            depth_of_anonymous.pop()
    return names


def report(table, source_dir):
    with open(table, encoding='utf-8') as f:
        layers = json.load(f)['layers']
    clashes = 0
    for layer in layers:
        owners = {}
        for folder in layer.get('folders', []):
            directory = os.path.join(source_dir, folder)
            if not os.path.isdir(directory):
                continue
            for name in sorted(os.listdir(directory)):
                if name.endswith('.cpp'):
                    path = os.path.join(directory, name)
                    for private, line in private_names(path).items():
                        owners.setdefault(private, []).append(f'{os.path.join(folder, name)}:{line}')
        for private, places in sorted(owners.items()):
            if len(places) > 1:
                clashes += 1
                print(f'layer {layer["name"]}: "{private}" is private to several files: {", ".join(places)}')
    print(f'{clashes} private names are defined by more than one file of a layer')
    return 0


def batches(size, files):
    groups = []  # (files, names)
    for path in files:
        names = set(private_names(path))
        for members, taken in groups:
            if len(members) < size and not names & taken:
                members.append(path)
                taken |= names
                break
        else:
            groups.append(([path], names))
    for number, (members, _) in enumerate(groups):
        for path in members:
            print(f'{number} {path}')
    return 0


def main():
    if len(sys.argv) == 4 and sys.argv[1] == '--report':
        return report(sys.argv[2], sys.argv[3])
    if len(sys.argv) >= 2 and sys.argv[1].isdigit() and int(sys.argv[1]) > 0:
        return batches(int(sys.argv[1]), sys.argv[2:])
    sys.exit(__doc__)


if __name__ == '__main__':
    sys.exit(main())
