#!/usr/bin/env python3
"""Checks a PERFORM-3D folder written by the `perform3d` command, without PERFORM-3D.

    python3 check_perform3d.py FOLDER

FOLDER is the "PERFORM-3D文件" folder. Every file must be code page 936 (GBK) text with CR LF line
ends and no byte-order mark, begin with "PF3D.200 - " and its title (the file's name without
".txt"), and hold rows of comma-separated whole numbers: 3 in Nodes Only/Node.txt, 12 in a wall
group (Element/WALL-*.txt), 6 in every other element group, 9 in Masses/JdMass.txt and in the
nodal-load files. A position (every field of Node.txt and of the element groups, the first three
of a mass or load row) is in millimetres and may carry one decimal, its tenth of a millimetre. Every element end, mass point and load point must be a Node.txt point within
1 mm in each axis. The load files' sums (FX, FY, FZ, MX, MY, MZ) and the mass file's sums are
printed. Prints one line per problem and exits 1 when there is one, 2 on bad usage, else 0.
"""
import os
import sys

FIELDS = {"Node": 3, "JdMass": 9, "JdDeadLoad": 9, "JdLiveLoad": 9}
EXPECTED = [("Nodes Only", "Node.txt", True), ("Masses", "JdMass.txt", True),
            ("Nodal Loads", "JdDeadLoad.txt", False), ("Nodal Loads", "JdLiveLoad.txt", False)]


def parse_field(text, position):
    """A field as an int, or as a float when it is a position with one decimal; None otherwise."""
    try:
        return int(text)
    except ValueError:
        pass
    whole, dot, tenth = text.partition(".")
    if not position or not dot or len(tenth) != 1 or not tenth.isdigit():
        return None
    try:
        int(whole)
    except ValueError:
        return None
    return float(text)


def read_rows(path, title, fields, problems, positions):
    """The rows of a file as lists of numbers (the first `positions` fields may be tenths of a
    millimetre); problems are added to the list."""
    name = os.path.relpath(path)
    with open(path, "rb") as f:
        data = f.read()
    if data.startswith(b"\xef\xbb\xbf") or data.startswith(b"\xff\xfe"):
        problems.append(f"{name}: a byte-order mark")
    try:
        text = data.decode("gbk")
    except UnicodeDecodeError as e:
        problems.append(f"{name}: not code page 936 text ({e})")
        return []
    if not text.endswith("\r\n"):
        problems.append(f"{name}: the last line does not end in CR LF")
    lines = text.split("\r\n")
    if lines and lines[-1] == "":
        lines.pop()
    if any("\n" in line or "\r" in line for line in lines):
        problems.append(f"{name}: a line end other than CR LF")
    if not lines or lines[0] != f"PF3D.200 - {title}":
        problems.append(f"{name}: the title line is not 'PF3D.200 - {title}'")
    rows = []
    for number, line in enumerate(lines[1:], start=2):
        parts = line.split(",")
        if len(parts) != fields:
            problems.append(f"{name}:{number}: {len(parts)} fields, not {fields}")
            continue
        row = [parse_field(p, k < positions) for k, p in enumerate(parts)]
        if None in row:
            problems.append(f"{name}:{number}: a field that is not a whole number: {line}")
            continue
        rows.append(row)
    return rows


class Nodes:
    """The Node.txt points, filed by their nearest whole-millimetre cube."""

    def __init__(self, rows):
        self.cubes = {}
        for x, y, z in rows:
            self.cubes.setdefault((round(x), round(y), round(z)), True)

    def has(self, x, y, z):
        x, y, z = round(x), round(y), round(z)
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                for dz in (-1, 0, 1):
                    if (x + dx, y + dy, z + dz) in self.cubes:
                        return True
        return False


def check(folder):
    problems = []
    present = {}
    for sub, file, required in EXPECTED:
        path = os.path.join(folder, sub, file)
        if os.path.isfile(path):
            stem = file[:-4]
            present[stem] = read_rows(path, stem, FIELDS[stem], problems, 3)
        elif required:
            problems.append(f"{sub}/{file}: missing")
    nodes = Nodes(present.get("Node", []))
    seen = set()
    for row in present.get("Node", []):
        key = tuple(row)
        if key in seen:
            problems.append(f"Node.txt: the point {key} twice")
        seen.add(key)

    def need_node(where, x, y, z):
        if not nodes.has(x, y, z):
            problems.append(f"{where}: the point ({x}, {y}, {z}) is not a node of Node.txt")

    elements = os.path.join(folder, "Element")
    groups = sorted(os.listdir(elements)) if os.path.isdir(elements) else []
    for file in groups:
        if not file.endswith(".txt"):
            problems.append(f"Element/{file}: not a group file")
            continue
        group = file[:-4]
        fields = 12 if group.startswith("WALL-") else 6
        rows = read_rows(os.path.join(elements, file), group, fields, problems, fields)
        if not rows:
            problems.append(f"Element/{file}: a group without elements")
        for number, row in enumerate(rows, start=2):
            for k in range(0, fields, 3):
                need_node(f"Element/{file}:{number}", *row[k:k + 3])
    print(f"groups {len(groups)}, nodes {len(present.get('Node', []))}")

    masses = present.get("JdMass", [])
    for number, row in enumerate(masses, start=2):
        need_node(f"JdMass.txt:{number}", *row[:3])
        if row[6] != 0 or row[7] != 0:
            problems.append(f"JdMass.txt:{number}: fields 7 and 8 are not 0")
    sums = [sum(row[k] for row in masses) for k in (3, 4, 5, 8)]
    print("JdMass " + " ".join(str(v) for v in sums))
    for stem in ("JdDeadLoad", "JdLiveLoad"):
        if stem not in present:
            continue
        rows = present[stem]
        if not rows:
            problems.append(f"{stem}.txt: written without a load")
        for number, row in enumerate(rows, start=2):
            need_node(f"{stem}.txt:{number}", *row[:3])
        print(stem + " " + " ".join(str(sum(row[k] for row in rows)) for k in range(3, 9)))
    return problems


def main(argv):
    if len(argv) != 2 or not os.path.isdir(argv[1]):
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    problems = check(argv[1])
    for problem in problems:
        print(problem)
    if problems:
        return 1
    print("OK")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
