#!/usr/bin/env python3
"""Checks a STAAD command file written by the `staad` command, without STAAD.

    python3 check_staad.py FILE.std [--nodes POINTS]

The file must be code page 936 (GBK) text with CR LF line ends and no byte-order mark. Lines that
end in a blank and "-" continue on the next line; "*" starts a comment. Every command and its
keywords must be among those of the STAAD command reference that the writer uses, and every
reference must resolve: the joints of member, shell and surface incidences, supports, slaves and
joint loads are defined; the members and elements of every list exist; the materials of CONSTANTS
are defined under DEFINE MATERIAL; UPTABLE numbers name a user table; LOAD numbers are unique; the
file ends with FINISH. For each primary load case the vertical total is printed, "LOAD n GY total"
(kN): joint FY, and GY member loads (and the GY part of loads along a member's own X axis): UNI
and TRAP over their spans, CON as they are.
With --nodes, POINTS holds one point a line, "x y z" in millimetres in the building's axes (z up):
each must be a joint of the file at STAAD's (y, z, x) / 1000, within 1 mm.
Prints one line per problem and exits 1 when there is one, 2 on bad usage, else 0.
"""
import re
import sys

DIRECTIONS = {"FX", "FY", "FZ", "MX", "MY", "MZ"}
LOAD_DIRECTIONS = {"X", "Y", "Z", "GX", "GY", "GZ"}
MEMBER_LOAD_TYPES = {"CON": 3, "CMOM": 3, "UNI": 4, "TRAP": 4, "UMOM": 5}
MATERIAL_KEYS = {"E", "POISSON", "DENSITY", "ALPHA", "DAMP", "G"}
TABLE_TYPES = {"TUBE": 9, "CHANNEL": 11, "PRISMATIC": 8, "ANGLE": 6, "PIPE": 4}
# A header line and the block whose lines follow it.
HEADERS = {
    "JOINT COORDINATES": "joints", "MEMBER INCIDENCES": "members", "ELEMENT INCIDENCES SHELL": "shells",
    "SURFACE INCIDENCE": "surfaces", "MEMBER CURVE": "curves", "MEMBER OFFSET": "offsets",
    "MEMBER CRACKED": "cracked", "MEMBER RELEASE": "releases", "ELEMENT PROPERTY": "thickness",
    "DEFINE MATERIAL START": "materials", "START USER TABLE": "tables", "MEMBER PROPERTY CHINESE": "properties",
    "SURFACE PROPERTY": "surface thickness", "CONSTANTS": "constants", "SURFACE CONSTANTS": "surface constants",
    "SUPPORTS": "supports", "JOINT LOAD": "joint loads", "MEMBER LOAD": "member loads",
    "SUPPORT DISPLACEMENT LOAD": "displacements",
}
SINGLE_LINES = {"STAAD SPACE", "UNIT METER KN", "PERFORM ANALYSES", "CHANGE", "PERFORM ANALYSIS PRINT ALL",
                "PDELTA KG ANALYSIS SMALLDELTA", "FINISH", "END DEFINE MATERIAL"}


class Problems(list):
    def add(self, line, text):
        self.append(f"line {line}: {text}")


def number(token):
    try:
        return float(token)
    except ValueError:
        return None


def read_lines(path, problems):
    """The file's logical lines as (line number, text): continuations joined, comments dropped."""
    with open(path, "rb") as f:
        data = f.read()
    if data.startswith(b"\xef\xbb\xbf") or data.startswith(b"\xff\xfe"):
        problems.add(1, "a byte-order mark")
    try:
        text = data.decode("gbk")
    except UnicodeDecodeError as e:
        problems.add(0, f"not code page 936 text ({e})")
        return []
    if not text.endswith("\r\n"):
        problems.add(0, "the last line does not end in CR LF")
    raw = text.split("\r\n")
    if raw and raw[-1] == "":
        raw.pop()
    lines, pending, start = [], "", 0
    for index, line in enumerate(raw, start=1):
        if "\n" in line or "\r" in line:
            problems.add(index, "a line end other than CR LF")
        if not pending:
            start = index
        stripped = line.rstrip()
        if stripped.endswith(" -") or stripped == "-":
            pending += stripped[:-1] + " "
            continue
        whole = (pending + line).strip()
        pending = ""
        if whole.startswith("*"):
            continue
        lines.append((start, whole))
    if pending:
        problems.add(start, "a continuation that never ends")
    return lines


def number_list(tokens, line, problems):
    """The numbers of a list such as 1 TO 3 5 7; None when it is not one."""
    numbers, k = [], 0
    while k < len(tokens):
        if not tokens[k].isdigit():
            return None
        if k + 2 < len(tokens) and tokens[k + 1] == "TO":
            if not tokens[k + 2].isdigit() or int(tokens[k + 2]) < int(tokens[k]):
                problems.add(line, f"a bad range {' '.join(tokens[k:k + 3])}")
                return None
            numbers.extend(range(int(tokens[k]), int(tokens[k + 2]) + 1))
            k += 3
        else:
            numbers.append(int(tokens[k]))
            k += 1
    return numbers


class StaadFile:
    def __init__(self):
        self.joints, self.members, self.shells, self.surfaces = {}, {}, {}, {}
        self.materials, self.tables, self.loads = set(), set(), []
        self.refs = []  # (line, kind, numbers) resolved at the end
        self.used_materials, self.used_tables = [], []
        self.balance = {}
        self.load = None

    def ref(self, line, kind, numbers):
        self.refs.append((line, kind, numbers))


def all_numbers(tokens):
    return all(number(t) is not None for t in tokens)


def parse_block(block, line, text, model, problems):
    tokens = text.replace(";", " ; ").split()
    words = [t for t in tokens if t != ";"]
    if block == "joints":
        for item in text.split(";"):
            parts = item.split()
            if not parts:
                continue
            if len(parts) != 4 or not parts[0].isdigit() or not all_numbers(parts[1:]):
                problems.add(line, f"a bad joint '{item.strip()}'")
                continue
            if int(parts[0]) in model.joints:
                problems.add(line, f"joint {parts[0]} defined twice")
            model.joints[int(parts[0])] = tuple(float(p) for p in parts[1:])
    elif block in ("members", "shells"):
        for item in text.split(";"):
            parts = item.split()
            if not parts:
                continue
            count = (3,) if block == "members" else (4, 5)
            if len(parts) not in count or not all(p.isdigit() for p in parts):
                problems.add(line, f"a bad incidence '{item.strip()}'")
                continue
            table = model.members if block == "members" else model.shells
            if int(parts[0]) in model.members or int(parts[0]) in model.shells:
                problems.add(line, f"member or element {parts[0]} defined twice")
            table[int(parts[0])] = [int(p) for p in parts[1:]]
            model.ref(line, "joint", [int(p) for p in parts[1:]])
    elif block == "surfaces":
        ok = len(words) >= 6 and all(w.isdigit() for w in words[:4]) and words[4] == "SURFACE" and words[5].isdigit()
        if ok and len(words) > 6:
            ok = words[6] == "RECO" and len(words) == 19 and all_numbers(words[7:])
        if not ok:
            problems.add(line, f"a bad surface incidence '{text}'")
            return
        model.surfaces[int(words[5])] = [int(w) for w in words[:4]]
        model.ref(line, "joint", [int(w) for w in words[:4]])
    elif block == "curves":
        if len(words) != 5 or words[1] != "RADIUS" or words[3] != "GAMMA" or not all_numbers([words[2], words[4]]):
            problems.add(line, f"a bad curve '{text}'")
        else:
            model.ref(line, "member", [int(words[0])])
    elif block == "offsets":
        if len(words) != 5 or words[1] not in ("START", "END") or not all_numbers(words[2:]):
            problems.add(line, f"a bad offset '{text}'")
        else:
            model.ref(line, "member", [int(words[0])])
    elif block == "cracked":
        if len(words) != 6 or words[1:3] != ["REDUCTION", "RIY"] or words[4] != "RIZ":
            problems.add(line, f"a bad reduction '{text}'")
        else:
            model.ref(line, "member", [int(words[0])])
    elif block == "releases":
        if len(words) < 3 or words[1] not in ("START", "END") or not set(words[2:]) <= DIRECTIONS:
            problems.add(line, f"a bad release '{text}'")
        else:
            model.ref(line, "member", [int(words[0])])
    elif block in ("thickness", "surface thickness"):
        if len(words) != 3 or words[1] != "THICKNESS" or number(words[2]) is None:
            problems.add(line, f"a bad thickness '{text}'")
        else:
            model.ref(line, "element" if block == "thickness" else "surface", [int(words[0])])
    elif block == "materials":
        if words[0] == "ISOTROPIC" and len(words) == 2:
            model.materials.add(words[1])
        elif len(words) != 2 or words[0] not in MATERIAL_KEYS or number(words[1]) is None:
            problems.add(line, f"a bad material line '{text}'")
    elif block == "properties":
        parse_property(line, words, model, problems)
    elif block == "constants":
        if words[0] == "BETA" and len(words) == 4 and words[2] == "MEMB" and number(words[1]) is not None:
            model.ref(line, "member", [int(words[3])])
        elif words[0] == "MATERIAL" and len(words) >= 4 and words[2] == "MEMB":
            model.used_materials.append((line, words[1]))
            numbers = number_list(words[3:], line, problems)
            if numbers is None:
                problems.add(line, f"a bad member list '{text}'")
            else:
                model.ref(line, "member or element", numbers)
        else:
            problems.add(line, f"a bad constant '{text}'")
    elif block == "surface constants":
        if len(words) != 4 or words[0] != "MATERIAL" or words[2] != "LIST" or not words[3].isdigit():
            problems.add(line, f"a bad surface constant '{text}'")
        else:
            model.used_materials.append((line, words[1]))
            model.ref(line, "surface", [int(words[3])])
    elif block == "supports":
        parse_support(line, words, model, problems)
    elif block == "joint loads":
        parse_joint_load(line, words, model, problems)
    elif block == "member loads":
        parse_member_load(line, words, model, problems)
    elif block == "displacements":
        if len(words) != 3 or words[1] not in DIRECTIONS or number(words[2]) is None:
            problems.add(line, f"a bad support displacement '{text}'")
        else:
            model.ref(line, "joint", [int(words[0])])
    elif block == "spectrum":
        for item in text.split(";"):
            if item.strip() and (len(item.split()) != 2 or not all_numbers(item.split())):
                problems.add(line, f"a bad spectrum point '{item.strip()}'")
    else:
        problems.add(line, f"a line outside any command: '{text}'")


def parse_property(line, words, model, problems):
    for keyword in ("PRIS", "TAPERED", "TABLE", "UPTABLE"):
        if keyword in words:
            at = words.index(keyword)
            break
    else:
        problems.add(line, f"a property without PRIS, TAPERED, TABLE or UPTABLE: '{' '.join(words)}'")
        return
    numbers = number_list(words[:at], line, problems)
    if not numbers:
        problems.add(line, "a property without its member list")
        return
    model.ref(line, "member", numbers)
    rest = words[at + 1:]
    if keyword == "PRIS":
        keys = rest[0::2]
        if not rest or len(rest) % 2 or not set(keys) <= {"YD", "ZD", "YB", "ZB"} or not all_numbers(rest[1::2]):
            problems.add(line, f"a bad prismatic property '{' '.join(rest)}'")
    elif keyword == "TAPERED":
        if len(rest) != 7 or not all_numbers(rest):
            problems.add(line, f"a tapered property without its seven values '{' '.join(rest)}'")
    elif keyword == "TABLE":
        if len(rest) != 2 or rest[0] not in ("ST", "RA"):
            problems.add(line, f"a bad steel table property '{' '.join(rest)}'")
    elif len(rest) != 2 or not rest[0].isdigit():
        problems.add(line, f"a bad user table property '{' '.join(rest)}'")
    else:
        model.used_tables.append((line, int(rest[0]), rest[1]))


def parse_support(line, words, model, problems):
    at = next((k for k, w in enumerate(words) if not w.isdigit() and w != "TO"), len(words))
    joints = number_list(words[:at], line, problems)
    rest = words[at:]
    if not joints:
        problems.add(line, f"a support without joints '{' '.join(words)}'")
        return
    model.ref(line, "joint", joints)
    if rest in (["FIXED"], ["ENFORCED"]):
        return
    k = 0
    if rest[:2] == ["FIXED", "BUT"]:
        k = 2
        while k < len(rest) and rest[k] in DIRECTIONS:
            k += 1
        if k == 2:
            problems.add(line, "FIXED BUT without a direction")
    springs = rest[k:]
    if springs and (len(joints) != 1 or len(springs) % 2 or
                    not all(s in {"K" + d for d in DIRECTIONS} for s in springs[0::2]) or not all_numbers(springs[1::2])):
        problems.add(line, f"a bad support '{' '.join(words)}'")
    if not rest:
        problems.add(line, f"a support without its kind '{' '.join(words)}'")


def parse_joint_load(line, words, model, problems):
    if len(words) < 3 or len(words) % 2 == 0 or not words[0].isdigit():
        problems.add(line, f"a bad joint load '{' '.join(words)}'")
        return
    keys, values = words[1::2], words[2::2]
    if not set(keys) <= DIRECTIONS or not all_numbers(values):
        problems.add(line, f"a bad joint load '{' '.join(words)}'")
        return
    model.ref(line, "joint", [int(words[0])])
    if model.load is not None and "FY" in keys:
        model.balance[model.load] += float(values[keys.index("FY")])


def parse_member_load(line, words, model, problems):
    if len(words) < 4 or not words[0].isdigit() or words[1] not in MEMBER_LOAD_TYPES or words[2] not in LOAD_DIRECTIONS:
        problems.add(line, f"a bad member load '{' '.join(words)}'")
        return
    values = words[3:]
    if not all_numbers(values) or not 1 <= len(values) <= MEMBER_LOAD_TYPES[words[1]]:
        problems.add(line, f"a bad member load '{' '.join(words)}'")
        return
    model.ref(line, "member", [int(words[0])])
    share = vertical_share(model, int(words[0]), words[2])
    if model.load is None or share == 0.0:
        return
    v = [float(x) for x in values]
    kind = words[1]
    if kind == "CON":
        model.balance[model.load] += share * v[0]
    elif kind == "UNI" and len(v) >= 3:
        model.balance[model.load] += share * v[0] * (v[2] - v[1])
    elif kind == "TRAP" and len(v) == 4:
        model.balance[model.load] += share * (v[0] + v[1]) / 2 * (v[3] - v[2])


def vertical_share(model, member, direction):
    """The part of a member load that acts along GY: all of a GY load; of a load along the member's
    own X axis (from its first joint to its second), the axis' Y component, so that a column's axial
    load counts; none of the others. A local X load on a member whose joints are not defined yet
    counts none (the unresolved reference is reported)."""
    if direction == "GY":
        return 1.0
    if direction != "X" or member not in model.members:
        return 0.0
    ends = [model.joints.get(j) for j in model.members[member][:2]]
    if None in ends:
        return 0.0
    axis = [b - a for a, b in zip(ends[0], ends[1])]
    length = sum(c * c for c in axis) ** 0.5
    return axis[1] / length if length > 0.0 else 0.0


def check(path):
    problems = Problems()
    model = StaadFile()
    lines = read_lines(path, problems)
    block = None
    in_table = False
    for line, text in lines:
        if not text:
            continue
        if in_table:
            words = text.split()
            if text == "End":
                in_table = False
            elif words[0] == "TABLE" and len(words) == 2 and words[1].isdigit():
                model.tables.add(int(words[1]))
            elif text != "UNIT METER KN" and text not in TABLE_TYPES and not re.fullmatch(r"[A-Z]+-\d+", text) \
                    and not all_numbers(words):
                problems.add(line, f"a bad user table line '{text}'")
            continue
        if text in HEADERS:
            block = HEADERS[text]
            if block == "tables":
                in_table = True
            continue
        if text in SINGLE_LINES:
            block = None
            if text == "END DEFINE MATERIAL" and not model.materials:
                problems.add(line, "no material defined")
            continue
        words = text.split()
        if words[0] == "SLAVE":
            if "MASTER" not in words or "JOINT" not in words or not set(words[1:words.index("MASTER")]) <= DIRECTIONS:
                problems.add(line, f"a bad SLAVE line '{text}'")
                continue
            master = words[words.index("MASTER") + 1]
            slaves = number_list(words[words.index("JOINT") + 1:], line, problems)
            if not master.isdigit() or not slaves:
                problems.add(line, f"a bad SLAVE line '{text}'")
                continue
            model.ref(line, "joint", [int(master)] + slaves)
            block = None
            continue
        if words[:4] == ["CUT", "OFF", "MODE", "SHAPE"] and len(words) == 5 and words[4].isdigit():
            block = None
            continue
        if words[0] == "LOAD" and len(words) >= 2 and words[1].isdigit():
            n = int(words[1])
            if n in model.loads:
                problems.add(line, f"LOAD {n} defined twice")
            model.loads.append(n)
            model.load = n if "LOADTYPE" in words or "SINKING" in words else None
            if model.load is not None:
                model.balance[n] = 0.0
            block = None
            continue
        if words[0] == "SELFWEIGHT":
            if len(words) != 3 or words[1] not in ("X", "Y", "Z") or number(words[2]) is None:
                problems.add(line, f"a bad SELFWEIGHT line '{text}'")
            continue
        if words[0] == "SPECTRUM":
            if len(words) != 9 or words[1] != "CQC" or words[2] not in ("X", "Y", "Z") or words[4:6] != ["ACC", "SCALE"] \
                    or words[7] != "DAMP":
                problems.add(line, f"a bad SPECTRUM line '{text}'")
            block = "spectrum"
            continue
        parse_block(block, line, text, model, problems)

    if not lines or lines[-1][1] != "FINISH":
        problems.add(lines[-1][0] if lines else 0, "the file does not end with FINISH")
    tables = {"joint": model.joints, "member": model.members, "element": model.shells, "surface": model.surfaces}
    for line, kind, numbers in model.refs:
        for n in numbers:
            if kind == "member or element":
                known = n in model.members or n in model.shells
            else:
                known = n in tables[kind]
            if not known:
                problems.add(line, f"{kind} {n} is not defined")
    for line, name in model.used_materials:
        if name not in model.materials:
            problems.add(line, f"material {name} is not defined")
    for line, table, name in model.used_tables:
        if table not in model.tables:
            problems.add(line, f"user table {table} ({name}) is not defined")
    return problems, model


def check_points(path, model, problems):
    """Every building point of the file at path is a joint at (y, z, x) / 1000."""
    cubes = set()
    for x, y, z in model.joints.values():
        cubes.add((round(x * 1000), round(y * 1000), round(z * 1000)))
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, start=1):
            values = line.split()
            if not values:
                continue
            if len(values) != 3 or not all_numbers(values):
                problems.add(0, f"{path}:{number}: not a point '{line.strip()}'")
                continue
            x, y, z = (float(v) for v in values)
            key = (round(y), round(z), round(x))
            near = any((key[0] + a, key[1] + b, key[2] + c) in cubes
                       for a in (-1, 0, 1) for b in (-1, 0, 1) for c in (-1, 0, 1))
            if not near:
                problems.add(0, f"no joint at the point {x:g} {y:g} {z:g} (STAAD {y / 1000:.3f} {z / 1000:.3f} {x / 1000:.3f})")


def main(argv):
    if len(argv) not in (2, 4) or (len(argv) == 4 and argv[2] != "--nodes"):
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    problems, model = check(argv[1])
    if len(argv) == 4:
        check_points(argv[3], model, problems)
    for n, total in model.balance.items():
        print(f"LOAD {n} GY {total:.6f}")
    print(f"{len(model.joints)} joints, {len(model.members)} members, {len(model.shells)} elements, "
          f"{len(model.surfaces)} surfaces")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
