#!/usr/bin/env python3
"""Checks a SAP2000 text-table file (.s2k) written by the `sap2000` command, without SAP2000.

    python3 check_s2k.py FILE [--total PATTERN=NEWTONS]...

The file must be code page 936 (GBK) text with CR LF line ends and no byte-order mark, and begin
with the PROGRAM CONTROL table. It is split into tables at their header lines (TABLE:  "NAME");
a row that ends in " _" goes on on the next line. Every table name must be one of the names
SAP2000 reads that this checker knows (its own list below). Every field of a row must be
Key=Value with one "=" and no blank around it (a value with blanks in double quotes), no key may
come twice in a row, and nothing may be left over. Then every name a table uses must be defined:
materials of sections, shapes, hinges and area sections; the sections that concrete, non-prismatic
and section-designer rows name; hinges and layered shells; and, where the file has them, joints
(never 0), frame sections, area sections, load patterns, load cases, groups, diaphragms and link
properties, and the link objects of CONNECTIVITY - LINK and LINK PROPERTY ASSIGNMENTS must be the
same.

It then sums the gravity loads of each load pattern, downward positive, in N: joint forces (-F3),
frame point forces and distributed forces in the gravity direction (GLOBAL -Z or Dir=Gravity; a
distributed piece over its share of the frame's length between its joints; along a straight
frame's own axis 1, from joint I to joint J, by that axis' downward part), and uniform area loads
(Dir=Gravity times the area of the joints' polygon; Local Dir=3 along the polygon's normal by the
order of its joints); a coordinate, length or load that is no number is a problem. Frame loads
along local axes 2 and 3 and moments are not counted. Each --total
PATTERN=NEWTONS compares a pattern's sum with the expected value (within 1e-5 of it, at least
0.01 N). Prints one line per problem, then one line per pattern with its sum, then the number of
tables and rows; exits 1 when there is a problem, 2 on bad usage, else 0.
"""
import math
import re
import sys

TABLES = """
PROGRAM CONTROL
COORDINATE SYSTEMS
GRID LINES
MATERIAL PROPERTIES 01 - GENERAL
MATERIAL PROPERTIES 02 - BASIC MECHANICAL PROPERTIES
MATERIAL PROPERTIES 03A - STEEL DATA
MATERIAL PROPERTIES 03B - CONCRETE DATA
MATERIAL PROPERTIES 03E - REBAR DATA
MATERIAL PROPERTIES 03G - OTHER DATA
MATERIAL PROPERTIES 06 - DAMPING PARAMETERS
FRAME SECTION PROPERTIES 01 - GENERAL
FRAME SECTION PROPERTIES 02 - CONCRETE COLUMN
FRAME SECTION PROPERTIES 03 - CONCRETE BEAM
FRAME SECTION PROPERTIES 05 - NONPRISMATIC
SECTION DESIGNER PROPERTIES 01 - GENERAL
SECTION DESIGNER PROPERTIES 04 - SHAPE I/WIDE FLANGE
SECTION DESIGNER PROPERTIES 07 - SHAPE ANGLE
SECTION DESIGNER PROPERTIES 09 - SHAPE BOX/TUBE
SECTION DESIGNER PROPERTIES 10 - SHAPE PIPE
SECTION DESIGNER PROPERTIES 12 - SHAPE SOLID RECTANGLE
SECTION DESIGNER PROPERTIES 13 - SHAPE SOLID CIRCLE
HINGES DEF 01 - OVERVIEW
HINGES DEF 13 - FIBER - GENERAL
HINGES DEF 14 - FIBER - FIBER DATA
AREA SECTION PROPERTIES
AREA SECTION PROPERTY LAYERS
LINK PROPERTY DEFINITIONS 01 - GENERAL
LINK PROPERTY DEFINITIONS 02 - LINEAR
LINK PROPERTY DEFINITIONS 04 - DAMPER
LINK PROPERTY DEFINITIONS 07 - RUBBER ISOLATOR
LINK PROPERTY DEFINITIONS 10 - PLASTIC (WEN)
LOAD PATTERN DEFINITIONS
AUTO SEISMIC - CHINESE 2010
AUTO WIND - CHINESE 2010
AUTO WIND - EUROCODE1 2005
FUNCTION - RESPONSE SPECTRUM - CHINESE 2010
FUNCTION - RESPONSE SPECTRUM - EUROCODE8 2004
FUNCTION - TIME HISTORY - USER
LOAD CASE DEFINITIONS
CASE - STATIC 1 - LOAD ASSIGNMENTS
CASE - STATIC 2 - NONLINEAR LOAD APPLICATION
CASE - STATIC 4 - NONLINEAR PARAMETERS
CASE - STATIC 5 - NONLINEAR STAGE DEFINITIONS
CASE - STATIC 6 - NONLINEAR STAGE DATA
CASE - MODAL 1 - GENERAL
CASE - MODAL 3 - LOAD ASSIGNMENTS - RITZ
CASE - RESPONSE SPECTRUM 1 - GENERAL
CASE - RESPONSE SPECTRUM 2 - LOAD ASSIGNMENTS
MASSES 1 - MASS SOURCE
JOINT COORDINATES
CONNECTIVITY - FRAME
CONNECTIVITY - LINK
CONNECTIVITY - AREA
JOINT CONSTRAINT ASSIGNMENTS
JOINT RESTRAINT ASSIGNMENTS
JOINT LOCAL AXES ASSIGNMENTS 1 - TYPICAL
JOINT LOCAL AXES ASSIGNMENTS 2 - ADVANCED
JOINT ADDED MASS ASSIGNMENTS
CONSTRAINT DEFINITIONS - DIAPHRAGM
GROUPS 1 - DEFINITIONS
GROUPS 2 - ASSIGNMENTS
SECTION CUTS 1 - GENERAL
JOINT SPRING ASSIGNMENTS 1 - UNCOUPLED
JOINT LOADS - GROUND DISPLACEMENT
JOINT LOADS - FORCE
FRAME PROPERTY MODIFIERS
FRAME SECTION ASSIGNMENTS
FRAME LOCAL AXES ASSIGNMENTS 1 - TYPICAL
FRAME RELEASE ASSIGNMENTS 1 - GENERAL
FRAME OFFSET ALONG LENGTH ASSIGNMENTS
FRAME INSERTION POINT ASSIGNMENTS
FRAME HINGE ASSIGNS 01 - OVERVIEW
FRAME HINGE ASSIGNS 02 - USER DEFINED PROPERTIES
FRAME LOADS - POINT
FRAME LOADS - DISTRIBUTED
FRAME LOADS - TEMPERATURE
LINK PROPERTY ASSIGNMENTS
AREA SECTION ASSIGNMENTS
AREA STIFFNESS MODIFIERS
AREA EDGE CONSTRAINT ASSIGNMENTS
AREA AUTO MESH ASSIGNMENTS
AREA LOADS - UNIFORM TO FRAME
AREA LOADS - UNIFORM
AREA LOADS - TEMPERATURE
OPTIONS - COLORS - DISPLAY
PREFERENCES - DIMENSIONAL
OVERWRITES - CONCRETE DESIGN - EUROCODE 2-2004
PREFERENCES - CONCRETE DESIGN - EUROCODE 2-2004
""".strip().split("\n")

HEADER = re.compile(r'^TABLE:  "(.+)"$')
FIELD = re.compile(r'([A-Za-z][A-Za-z0-9_]*)=("[^"]*"|[^\s"=]*)(?=\s|$)')
JOINT_KEY = re.compile(r"^(Joint[IJ]?|Joint\d+)$")


def read_text(path, problems):
    with open(path, "rb") as f:
        data = f.read()
    if data.startswith(b"\xef\xbb\xbf") or data.startswith(b"\xff\xfe") or data.startswith(b"\xfe\xff"):
        problems.append("a byte-order mark")
    try:
        text = data.decode("gbk")
    except UnicodeDecodeError as e:
        problems.append(f"not code page 936 text ({e})")
        return None
    if re.search(r"(?<!\r)\n", text) or re.search(r"\r(?!\n)", text):
        problems.append("a line end other than CR LF")
    return text.replace("\r\n", "\n")


def parse_fields(row, where, problems):
    """The fields of a row as a dict; problems for what is not Key=Value."""
    fields = {}
    at = 0
    while at < len(row):
        if row[at] in " \t":
            at += 1
            continue
        m = FIELD.match(row, at)
        if not m:
            rest = row[at:]
            if re.match(r"[A-Za-z0-9_]+\s+=|[A-Za-z0-9_]+=\s", rest):
                problems.append(f"{where}: a blank around '=' at '{rest[:30]}'")
            elif re.match(r"[A-Za-z0-9_]+==", rest):
                problems.append(f"{where}: '==' at '{rest[:30]}'")
            else:
                problems.append(f"{where}: text left over: '{rest[:30]}'")
            return fields
        key, value = m.group(1), m.group(2)
        if key in fields:
            problems.append(f"{where}: key {key} twice")
        fields[key] = value.strip('"')
        at = m.end()
    return fields


def read_tables(text, problems):
    """[(name, [fields])] in file order."""
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if not lines or lines[0] != 'TABLE:  "PROGRAM CONTROL"':
        problems.append("the file does not begin with the PROGRAM CONTROL table")
    tables = []
    pending = None
    for number, line in enumerate(lines, 1):
        header = HEADER.match(line)
        if header:
            if pending is not None:
                problems.append(f"line {number}: a header inside a continued row")
                pending = None
            name = header.group(1)
            if name not in TABLES:
                problems.append(f"line {number}: unknown table {name}")
            tables.append((name, []))
            continue
        if line == "" and pending is None:
            continue
        if not tables:
            problems.append(f"line {number}: a row before the first table")
            continue
        text = line if pending is None else pending + " " + line
        if text.endswith(" _"):
            pending = text[:-2]
            continue
        pending = None
        tables[-1][1].append(parse_fields(text, f"line {number} ({tables[-1][0]})", problems))
    if pending is not None:
        problems.append("the last row goes on past the end of the file")
    return tables


def rows_of(tables, name):
    return [row for table, rows in tables if table == name for row in rows]


def values(tables, name, key):
    return {row[key] for row in rows_of(tables, name) if key in row}


def require(tables, table, key, defined, what, problems):
    for row in rows_of(tables, table):
        value = row.get(key)
        if value is not None and value not in defined:
            problems.append(f"{table}: {key}={value} names no {what}")


def check_references(tables, problems):
    materials = values(tables, "MATERIAL PROPERTIES 01 - GENERAL", "Material")
    sections = values(tables, "FRAME SECTION PROPERTIES 01 - GENERAL", "SectionName")
    for row in rows_of(tables, "FRAME SECTION PROPERTIES 01 - GENERAL"):
        if row.get("Shape") not in ("Nonprismatic", "SD Section") and row.get("Material") not in materials:
            problems.append(f"FRAME SECTION PROPERTIES 01 - GENERAL: section {row.get('SectionName')} of no material")
    for table in ("FRAME SECTION PROPERTIES 02 - CONCRETE COLUMN", "FRAME SECTION PROPERTIES 03 - CONCRETE BEAM"):
        require(tables, table, "SectionName", sections, "frame section", problems)
        require(tables, table, "RebarMatL", materials, "material", problems)
        require(tables, table, "RebarMatC", materials, "material", problems)
    for key in ("SectionName", "StartSect", "EndSect"):
        require(tables, "FRAME SECTION PROPERTIES 05 - NONPRISMATIC", key, sections, "frame section", problems)
    designer = values(tables, "SECTION DESIGNER PROPERTIES 01 - GENERAL", "SectionName")
    require(tables, "SECTION DESIGNER PROPERTIES 01 - GENERAL", "SectionName", sections, "frame section", problems)
    require(tables, "SECTION DESIGNER PROPERTIES 01 - GENERAL", "BaseMat", materials, "material", problems)
    for table in TABLES:
        if table.startswith("SECTION DESIGNER PROPERTIES") and "SHAPE" in table:
            require(tables, table, "SectionName", designer, "designer section", problems)
            require(tables, table, "ShapeMat", materials, "material", problems)
    hinges = values(tables, "HINGES DEF 01 - OVERVIEW", "HingeName")
    for table in ("HINGES DEF 13 - FIBER - GENERAL", "HINGES DEF 14 - FIBER - FIBER DATA"):
        require(tables, table, "HingeName", hinges, "hinge", problems)
    require(tables, "HINGES DEF 14 - FIBER - FIBER DATA", "Material", materials, "material", problems)
    areas = values(tables, "AREA SECTION PROPERTIES", "Section")
    require(tables, "AREA SECTION PROPERTIES", "Material", materials, "material", problems)
    require(tables, "AREA SECTION PROPERTY LAYERS", "Section", areas, "area section", problems)
    require(tables, "AREA SECTION PROPERTY LAYERS", "Material", materials, "material", problems)
    # Objects, assignments and loads, where the file has them.
    joints = values(tables, "JOINT COORDINATES", "Joint")
    if "0" in joints:
        problems.append("JOINT COORDINATES: joint 0")
    for table, rows in tables:
        if table == "JOINT COORDINATES" or not rows_of(tables, "JOINT COORDINATES"):
            continue
        for row in rows:
            for key, value in row.items():
                if JOINT_KEY.match(key) and value not in joints:
                    problems.append(f"{table}: {key}={value} names no joint")
    references = [
        ("FRAME SECTION ASSIGNMENTS", "AnalSect", sections, "frame section"),
        ("AREA SECTION ASSIGNMENTS", "Section", areas, "area section"),
        ("GROUPS 2 - ASSIGNMENTS", "GroupName", values(tables, "GROUPS 1 - DEFINITIONS", "GroupName"), "group"),
        ("LINK PROPERTY ASSIGNMENTS", "LinkProp",
         values(tables, "LINK PROPERTY DEFINITIONS 01 - GENERAL", "Link"), "link property"),
    ]
    for table, key, defined, what in references:
        if rows_of(tables, table):
            require(tables, table, key, defined, what, problems)
    patterns = values(tables, "LOAD PATTERN DEFINITIONS", "LoadPat")
    cases = values(tables, "LOAD CASE DEFINITIONS", "Case")
    for table, rows in tables:
        if table == "LOAD PATTERN DEFINITIONS":
            continue
        if patterns:
            require(tables, table, "LoadPat", patterns, "load pattern", problems)
        if cases and table != "LOAD CASE DEFINITIONS":
            require(tables, table, "Case", cases, "load case", problems)


def check_objects(tables, problems):
    """Diaphragms named by their joints, and the same link objects in both link tables."""
    joints = values(tables, "JOINT COORDINATES", "Joint")
    for name in values(tables, "CONSTRAINT DEFINITIONS - DIAPHRAGM", "Name"):
        if name not in joints:
            problems.append(f"CONSTRAINT DEFINITIONS - DIAPHRAGM: Name={name} is no joint")
    diaphragms = values(tables, "CONSTRAINT DEFINITIONS - DIAPHRAGM", "Name")
    require(tables, "JOINT CONSTRAINT ASSIGNMENTS", "Constraint", diaphragms, "diaphragm", problems)
    patterns = values(tables, "LOAD PATTERN DEFINITIONS", "LoadPat")
    for table in ("CASE - STATIC 1 - LOAD ASSIGNMENTS", "CASE - STATIC 6 - NONLINEAR STAGE DATA"):
        require(tables, table, "LoadName", patterns, "load pattern", problems)
    groups = values(tables, "GROUPS 1 - DEFINITIONS", "GroupName")
    require(tables, "SECTION CUTS 1 - GENERAL", "Group", groups, "group", problems)
    require(tables, "CASE - STATIC 6 - NONLINEAR STAGE DATA", "ObjName", groups, "group", problems)
    connected = [row.get("Link") for row in rows_of(tables, "CONNECTIVITY - LINK")]
    assigned = [row.get("Link") for row in rows_of(tables, "LINK PROPERTY ASSIGNMENTS")]
    if connected != assigned:
        problems.append("CONNECTIVITY - LINK and LINK PROPERTY ASSIGNMENTS list different links")


def number(row, key, problems):
    """The field as a number; an absent field is 0, an unreadable one is reported and counts 0."""
    text = row.get(key, "0")
    try:
        return float(text)
    except ValueError:
        problems.append(f"{key}={text} is not a number")
        return 0.0


def joint_points(tables, problems):
    return {row["Joint"]: (number(row, "XorR", problems), number(row, "Y", problems), number(row, "Z", problems))
            for row in rows_of(tables, "JOINT COORDINATES") if "Joint" in row}


def area_normals(tables, points):
    """Per area the vector normal to its polygon by its joint order, as long as its area."""
    corners = {}
    for row in rows_of(tables, "CONNECTIVITY - AREA"):
        area = row.get("Area")
        for key in sorted((k for k in row if re.match(r"^Joint\d+$", k)), key=lambda k: int(k[5:])):
            corners.setdefault(area, []).append(points.get(row[key], (0.0, 0.0, 0.0)))
    normals = {}
    for area, polygon in corners.items():
        n = [0.0, 0.0, 0.0]
        for (x1, y1, z1), (x2, y2, z2) in zip(polygon, polygon[1:] + polygon[:1]):
            n[0] += (y1 - y2) * (z1 + z2)
            n[1] += (z1 - z2) * (x1 + x2)
            n[2] += (x1 - x2) * (y1 + y2)
        normals[area] = tuple(c / 2 for c in n)
    return normals


def frame_lengths(tables, points, problems):
    lengths = {}
    for row in rows_of(tables, "CONNECTIVITY - FRAME"):
        if row.get("IsCurved") == "Yes":
            lengths[row["Frame"]] = number(row, "Length", problems)
            continue
        a = points.get(row.get("JointI"), (0.0, 0.0, 0.0))
        b = points.get(row.get("JointJ"), (0.0, 0.0, 0.0))
        lengths[row["Frame"]] = math.dist(a, b)
    return lengths


def frame_axes(tables, points):
    """Per straight frame its local axis 1, the unit vector from joint I to joint J."""
    axes = {}
    for row in rows_of(tables, "CONNECTIVITY - FRAME"):
        a, b = points.get(row.get("JointI")), points.get(row.get("JointJ"))
        if row.get("IsCurved") == "Yes" or a is None or b is None:
            continue
        length = math.dist(a, b)
        if length > 0.0:
            axes[row["Frame"]] = tuple((q - p) / length for p, q in zip(a, b))
    return axes


def downward(row, axes):
    """The share of a frame load's value that points down: gravity +1, global Z -1, along the frame's
    own axis 1 (a column's axial load) minus that axis' Z component, else 0."""
    if row.get("Type") != "Force":
        return 0.0
    if row.get("Dir") == "Gravity":
        return 1.0
    if row.get("CoordSys") == "GLOBAL" and row.get("Dir") == "Z":
        return -1.0
    if row.get("CoordSys") == "Local" and row.get("Dir") == "1" and row.get("Frame") in axes:
        return -axes[row["Frame"]][2]
    return 0.0


def gravity_totals(tables, problems):
    """Per load pattern the sum of its downward loads in N."""
    points = joint_points(tables, problems)
    normals = area_normals(tables, points)
    lengths = frame_lengths(tables, points, problems)
    axes = frame_axes(tables, points)
    totals = {}

    def add(pattern, value):
        totals[pattern] = totals.get(pattern, 0.0) + value

    for row in rows_of(tables, "JOINT LOADS - FORCE"):
        add(row.get("LoadPat"), -number(row, "F3", problems))
    for row in rows_of(tables, "FRAME LOADS - POINT"):
        add(row.get("LoadPat"), downward(row, axes) * number(row, "Force", problems))
    for row in rows_of(tables, "FRAME LOADS - DISTRIBUTED"):
        span = (number(row, "RelDistB", problems) - number(row, "RelDistA", problems)) * lengths.get(row.get("Frame"), 0.0)
        mean = (number(row, "FOverLA", problems) + number(row, "FOverLB", problems)) / 2
        add(row.get("LoadPat"), downward(row, axes) * mean * span)
    for table in ("AREA LOADS - UNIFORM TO FRAME", "AREA LOADS - UNIFORM"):
        for row in rows_of(tables, table):
            normal = normals.get(row.get("Area"), (0.0, 0.0, 0.0))
            if row.get("Dir") == "Gravity":
                add(row.get("LoadPat"), number(row, "UnifLoad", problems) * math.hypot(*normal))
            elif row.get("CoordSys") == "Local" and row.get("Dir") == "3":
                add(row.get("LoadPat"), -number(row, "UnifLoad", problems) * normal[2])
    return totals


def check_totals(totals, expected, problems):
    for pattern, value in expected.items():
        found = totals.get(pattern, 0.0)
        if abs(found - value) > max(1e-5 * abs(value), 0.01):
            problems.append(f"load pattern {pattern}: gravity total {found:.3f} N, expected {value:.3f} N")


def parse_arguments(argv):
    """(file, {pattern: expected total}) or None on bad usage."""
    files, expected = [], {}
    args = iter(argv[1:])
    for arg in args:
        if arg == "--total":
            pair = next(args, "")
            pattern, _, value = pair.partition("=")
            try:
                expected[pattern] = float(value)
            except ValueError:
                return None
        else:
            files.append(arg)
    return (files[0], expected) if len(files) == 1 else None


def main(argv):
    parsed = parse_arguments(argv)
    if parsed is None:
        print(__doc__.strip().split("\n\n")[1].strip(), file=sys.stderr)
        return 2
    path, expected = parsed
    problems = []
    text = read_text(path, problems)
    tables = read_tables(text, problems) if text is not None else []
    check_references(tables, problems)
    check_objects(tables, problems)
    totals = gravity_totals(tables, problems)
    check_totals(totals, expected, problems)
    for problem in problems:
        print(problem)
    for pattern in sorted(p for p in totals if p is not None):
        print(f"total {pattern} {totals[pattern]:.3f} N")
    print(f"tables {len(tables)} rows {sum(len(rows) for _, rows in tables)}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
