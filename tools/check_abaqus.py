#!/usr/bin/env python3
"""Checks an ABAQUS input deck written by the ABAQUS export, without ABAQUS.

    python3 check_abaqus.py MASTER.inp [--oldjob OLDJOB.inp]

The deck is read from its master file on, each "*Include" (INPUT= or its abbreviation inp=) read
in its place from the including file's folder; the file name must exist with exactly the case it
is written in. A deck that imports the model of an earlier job (*IMPORT) needs that job's deck,
given with --oldjob: it is checked on its own, and the import brings its nodes, node sets,
materials, orientations and behaviours, the elements of the element sets the *IMPORT lists (with
their sections), and its other element sets cut down to those elements (left out when none
remains). Keyword lines start with one "*", comment lines with "**"; keywords and parameter
names are compared without regard to case or blanks, and so are the names of sets, materials,
sections, surfaces and orientations.

Then:
- every element id is defined once over all files, every node an element lists is defined, and no
  element lists a node twice (a connector from a node to itself);
- every member of a node set is a defined node or an earlier node set, every member of an element
  set a defined element or an earlier element set;
- every section (beam, general beam, shell, solid, mass, spring, connector) names a defined
  element set, its MATERIAL a defined material, its Controls a defined *SECTION CONTROLS, a
  connector section its orientation and behaviour; every rebar layer a defined material; every
  *REBAR a defined material and, on each data line, a defined element set; every element set an
  *IMPORT names is defined in the old job;
- every element is in the element set of exactly one section;
- the sets and nodes that boundaries, couplings, surfaces, loads and output requests name exist;
- every *STEP is closed by an *END STEP before the next one and at the end.

Prints one line per problem, then one line with the counts of files, nodes, elements and steps;
exits 1 when there is a problem, 2 on bad usage, else 0.
"""
import os
import sys


class Deck:
    def __init__(self):
        self.problems = []
        self.files = 0
        self.nodes = set()
        self.elements = {}  # id -> (file, type)
        self.element_nodes = []  # (file, element id, nodes)
        self.nsets = {}
        self.elsets = {}
        self.materials = set()
        self.controls = set()
        self.orientations = set()
        self.behaviours = set()
        self.surfaces = set()
        self.sections = []  # (file, keyword, elset, material, controls)
        self.rebar_materials = []  # (file, material)
        self.connector_refs = []  # (file, orientation or None, behaviour)
        self.imports = False
        self.old = None  # the old job's deck, for *IMPORT
        self.imported = {}  # element id -> (file, type), brought by *IMPORT
        self.references = []  # (file, what, name, kind) checked at the end
        self.steps = 0
        self.open_step = None

    def problem(self, where, text):
        self.problems.append("%s: %s" % (where, text))


def parse_keyword(line):
    parts = [p.strip() for p in line[1:].split(",")]
    keyword = parts[0].upper().replace(" ", "")
    params = {}
    for part in parts[1:]:
        if not part:
            continue
        if "=" in part:
            key, value = part.split("=", 1)
            params[key.strip().upper().replace(" ", "")] = value.strip()
        else:
            params[part.strip().upper().replace(" ", "")] = ""
    return keyword, params


def fields(line):
    return [f.strip() for f in line.split(",")]


def is_int(text):
    try:
        int(text)
        return True
    except ValueError:
        return False


def read_blocks(deck, path, blocks, seen):
    where = os.path.basename(path)
    if not os.path.isfile(path) or os.path.basename(path) not in os.listdir(os.path.dirname(path) or "."):
        deck.problem(where, "included file not found with this exact name")
        return
    if path in seen:
        deck.problem(where, "included twice")
        return
    seen.add(path)
    deck.files += 1
    with open(path, "rb") as handle:
        text = handle.read().decode("gbk", errors="replace")
    current = None
    for number, raw in enumerate(text.splitlines(), 1):
        line = raw.rstrip("\r\n")
        if line.startswith("**"):
            continue
        if line.startswith("*"):
            keyword, params = parse_keyword(line)
            if keyword == "INCLUDE":
                name = params.get("INPUT", params.get("INP", ""))
                current = None
                read_blocks(deck, os.path.join(os.path.dirname(path), name), blocks, seen)
                continue
            current = ["%s:%d" % (where, number), keyword, params, []]
            blocks.append(current)
        elif current is not None:
            current[3].append(line)
        elif line.strip():
            deck.problem("%s:%d" % (where, number), "data line outside any keyword")


def set_members(deck, where, lines, defined, sets, kind):
    members = set()
    for line in lines:
        for item in fields(line):
            if not item:
                continue
            if is_int(item):
                if not any(int(item) in ids for ids in defined):
                    deck.problem(where, "%s set member %s is not defined" % (kind, item))
                members.add(int(item))
            elif item.upper() in sets:
                members |= sets[item.upper()]
            else:
                deck.problem(where, "%s set member %s is not an earlier set" % (kind, item))
    return members


def node_or_set(deck, where, item):
    if is_int(item):
        if int(item) not in deck.nodes:
            deck.problem(where, "node %s is not defined" % item)
    elif item.upper() not in deck.nsets:
        deck.problem(where, "node set %s is not defined" % item)


SECTIONS = {"BEAMSECTION", "BEAMGENERALSECTION", "SHELLSECTION", "SOLIDSECTION", "MASS", "SPRING",
            "CONNECTORSECTION"}


def check_block(deck, block):
    where, keyword, params, lines = block
    if keyword == "NODE":
        for line in lines:
            f = fields(line)
            if f and is_int(f[0]):
                deck.nodes.add(int(f[0]))
        if "NSET" in params:
            deck.nsets.setdefault(params["NSET"].upper(), set()).update(
                int(fields(l)[0]) for l in lines if fields(l) and is_int(fields(l)[0]))
    elif keyword == "ELEMENT":
        ids = set()
        for line in lines:
            f = [x for x in fields(line) if x]
            if not f:
                continue
            if not all(is_int(x) for x in f):
                deck.problem(where, "element line %r is not a list of numbers" % line)
                continue
            element = int(f[0])
            first = deck.elements.get(element, deck.imported.get(element))
            if first is not None:
                deck.problem(where, "element %d defined twice (first in %s)" % (element, first[0]))
            deck.elements[element] = (where, params.get("TYPE", ""))
            nodes = [int(x) for x in f[1:]]
            if len(set(nodes)) != len(nodes):
                deck.problem(where, "element %d lists a node twice" % element)
            deck.element_nodes.append((where, element, nodes))
            ids.add(element)
        if "ELSET" in params:
            deck.elsets.setdefault(params["ELSET"].upper(), set()).update(ids)
    elif keyword == "NSET":
        members = set_members(deck, where, lines, (deck.nodes,), deck.nsets, "node")
        deck.nsets.setdefault(params.get("NSET", "").upper(), set()).update(members)
    elif keyword == "ELSET":
        members = set_members(deck, where, lines, (deck.elements, deck.imported), deck.elsets, "element")
        deck.elsets.setdefault(params.get("ELSET", "").upper(), set()).update(members)
    elif keyword == "MATERIAL":
        deck.materials.add(params.get("NAME", "").upper())
    elif keyword == "SECTIONCONTROLS":
        deck.controls.add(params.get("NAME", "").upper())
    elif keyword == "ORIENTATION":
        deck.orientations.add(params.get("NAME", "").upper())
    elif keyword == "CONNECTORBEHAVIOR":
        deck.behaviours.add(params.get("NAME", "").upper())
    elif keyword == "SURFACE":
        deck.surfaces.add(params.get("NAME", "").upper())
        for line in lines:
            f = fields(line)
            if f and f[0]:
                node_or_set(deck, where, f[0])
    elif keyword in SECTIONS:
        deck.sections.append((where, keyword, params.get("ELSET"), params.get("MATERIAL"), params.get("CONTROLS")))
        if keyword == "CONNECTORSECTION":
            orientation = lines[1].strip() if len(lines) > 1 and lines[1].strip() else None
            deck.connector_refs.append((where, orientation, params.get("BEHAVIOR")))
    elif keyword == "REBARLAYER":
        for line in lines:
            f = fields(line)
            if len(f) >= 5:
                deck.rebar_materials.append((where, f[4]))
    elif keyword == "REBAR":
        deck.rebar_materials.append((where, params.get("MATERIAL", "")))
        for line in lines:
            f = fields(line)
            if f and f[0]:
                deck.references.append((where, "rebar element set", f[0], deck.elsets))
    elif keyword == "IMPORT":
        deck.imports = True
        if deck.old is not None:
            import_model(deck, where, lines)
    elif keyword == "BOUNDARY":
        for line in lines:
            f = fields(line)
            if f and f[0]:
                node_or_set(deck, where, f[0])
    elif keyword == "CLOAD":
        for line in lines:
            f = fields(line)
            if f and f[0]:
                node_or_set(deck, where, f[0])
    elif keyword == "DLOAD":
        for line in lines:
            f = fields(line)
            element = int(f[0]) if f and is_int(f[0]) else None
            if f and f[0] and f[0].upper() not in deck.elsets and element not in deck.elements \
                    and element not in deck.imported:
                deck.problem(where, "element set %s is not defined" % f[0])
    elif keyword == "COUPLING":
        node_or_set(deck, where, params.get("REFNODE", ""))
        deck.references.append((where, "surface", params.get("SURFACE", ""), deck.surfaces))
    elif keyword in ("NODEOUTPUT", "NODEPRINT"):
        if "NSET" in params:
            node_or_set(deck, where, params["NSET"])
    elif keyword == "ELEMENTOUTPUT":
        if "ELSET" in params:
            deck.references.append((where, "element set", params["ELSET"], deck.elsets))
    elif keyword == "STEP":
        if deck.open_step is not None:
            deck.problem(where, "*STEP inside the step opened at %s" % deck.open_step)
        deck.open_step = where
        deck.steps += 1
    elif keyword == "ENDSTEP":
        if deck.open_step is None:
            deck.problem(where, "*END STEP without *STEP")
        deck.open_step = None


def import_model(deck, where, lines):
    old = deck.old
    deck.nodes |= old.nodes
    deck.nsets.update({name: set(ids) for name, ids in old.nsets.items()})
    for kept, given in ((deck.materials, old.materials), (deck.controls, old.controls),
                        (deck.orientations, old.orientations), (deck.behaviours, old.behaviours)):
        kept |= given
    for line in lines:
        for name in fields(line):
            if not name:
                continue
            if name.upper() not in old.elsets:
                deck.problem(where, "imported element set %s is not defined in the old job" % name)
                continue
            ids = old.elsets[name.upper()]
            deck.elsets.setdefault(name.upper(), set()).update(ids)
            for element in ids:
                deck.imported[element] = old.elements[element]
    for name, ids in old.elsets.items():
        kept = ids & deck.imported.keys()
        if kept:
            deck.elsets.setdefault(name, set()).update(kept)


def check_sections(deck):
    covered = {}
    for where, keyword, elset, material, controls in deck.sections:
        if elset is None or elset.upper() not in deck.elsets:
            deck.problem(where, "section of element set %s that is not defined" % elset)
        else:
            for element in deck.elsets[elset.upper()]:
                covered[element] = covered.get(element, 0) + 1
        if material is not None and material.upper() not in deck.materials:
            deck.problem(where, "material %s is not defined" % material)
        if controls is not None and controls.upper() not in deck.controls:
            deck.problem(where, "section controls %s are not defined" % controls)
    for element, (where, element_type) in sorted(deck.elements.items()):
        count = covered.get(element, 0)
        if count != 1:
            deck.problem(where, "element %d (%s) is in %d sections" % (element, element_type, count))
    for where, material in deck.rebar_materials:
        if material.upper() not in deck.materials:
            deck.problem(where, "rebar material %s is not defined" % material)
    for where, orientation, behaviour in deck.connector_refs:
        if orientation is not None and orientation.upper() not in deck.orientations:
            deck.problem(where, "orientation %s is not defined" % orientation)
        if behaviour is None or behaviour.upper() not in deck.behaviours:
            deck.problem(where, "connector behaviour %s is not defined" % behaviour)


def check(master, oldjob=None):
    deck = Deck()
    blocks = []
    if oldjob is not None:
        deck.old = check(oldjob)
        deck.problems += ["old job: " + line for line in deck.old.problems]
    read_blocks(deck, master, blocks, set())
    for block in blocks:
        check_block(deck, block)
    if deck.imports and oldjob is None:
        deck.problem(os.path.basename(master), "*IMPORT without the old job's deck (--oldjob)")
    if deck.open_step is not None:
        deck.problem(deck.open_step, "*STEP without *END STEP")
    for where, element, nodes in deck.element_nodes:
        for node in nodes:
            if node not in deck.nodes:
                deck.problem(where, "element %d: node %d is not defined" % (element, node))
    check_sections(deck)
    for where, what, name, defined in deck.references:
        if name.upper() not in defined:
            deck.problem(where, "%s %s is not defined" % (what, name))
    return deck


def main(argv):
    if len(argv) not in (2, 4) or (len(argv) == 4 and argv[2] != "--oldjob"):
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    deck = check(argv[1], argv[3] if len(argv) == 4 else None)
    for line in deck.problems:
        print(line)
    print("files %d, nodes %d, elements %d, steps %d" % (deck.files, len(deck.nodes), len(deck.elements), deck.steps))
    return 1 if deck.problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
