#!/usr/bin/env python3
"""Checks that the linear stiffness of an OpenSees script written by the `opensees` command is not
singular, without OpenSees.

    python3 check_opensees_stiffness.py SCRIPT

The script is run by check_opensees.tcl (beside this file, with tclsh) in a folder of its own, which
writes the model the script builds: nodes, elasticBeamColumn elements with their Linear
transformations, fix, sp (an imposed displacement holds its degree of freedom), rigidDiaphragm
(perpendicular to Z: a slave's UX, UY and RZ follow its master's plane motion) and equalDOF. The
elements' stiffness is assembled in global axes, the constraints are applied by expressing every
constrained degree of freedom through the ones it follows, and the held degrees of freedom are
removed. The remaining stiffness is factorised (symmetric elimination in node order, no pivoting);
a pivot that is zero against its degree of freedom's own stiffness is a mechanism there and is
printed, "error: zero pivot at node N UX" (UX UY UZ RX RY RZ), then held, so that every further
mechanism is found as well. Ends with "stiffness: E equations, rank R" and "OK" or "FAILED".
Exit status 0 when the stiffness is not singular, 1 when it is or the model could not be read, 2 on
a usage error. Needs numpy (Debian python3-numpy).
"""
import os
import subprocess
import sys
import tempfile

import numpy

DIRECTIONS = ("UX", "UY", "UZ", "RX", "RY", "RZ")
# A pivot this small against its degree of freedom's own stiffness is a zero pivot: rounding leaves
# about 1e-16 of the terms it is the difference of, a real stiffness far more.
RELATIVE_ZERO_PIVOT = 1e-9


def read_model(path):
    """The commands check_opensees.tcl wrote, as lists of words by command."""
    model = {"node": [], "element": [], "fix": [], "sp": [], "rigidDiaphragm": [], "equalDOF": []}
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            words = line.split()
            if words:
                model[words[0]].append(words[1:])
    return model


def local_stiffness(length, a, e, g, j, iy, iz):
    """The 12 x 12 stiffness of a straight elastic 3D beam in its local axes (end I then J: ux, uy,
    uz, rx, ry, rz), Iz the bending in the local x-y plane, Iy in the x-z plane."""
    k = numpy.zeros((12, 12))
    axial, torsion = e * a / length, g * j / length
    for first, second, value in ((0, 6, axial), (3, 9, torsion)):
        k[first, first] = k[second, second] = value
        k[first, second] = k[second, first] = -value
    # Bending: (translation, rotation) of each end, and the sign that ties them in that plane.
    for inertia, (v1, r1, v2, r2), sign in ((iz, (1, 5, 7, 11), 1.0), (iy, (2, 4, 8, 10), -1.0)):
        c12, c6 = 12 * e * inertia / length**3, sign * 6 * e * inertia / length**2
        c4, c2 = 4 * e * inertia / length, 2 * e * inertia / length
        block = numpy.array([[c12, c6, -c12, c6], [c6, c4, -c6, c2], [-c12, -c6, c12, -c6], [c6, c2, -c6, c4]])
        at = (v1, r1, v2, r2)
        for row in range(4):
            for column in range(4):
                k[at[row], at[column]] = block[row, column]
    return k


def element_stiffness(xi, xj, words):
    """The global 12 x 12 stiffness of an element: A E G J Iy Iz, then its transformation's vecxz."""
    a, e, g, j, iy, iz, vx, vy, vz = (float(w) for w in words)
    axis = xj - xi
    length = numpy.linalg.norm(axis)
    x = axis / length
    y = numpy.cross(numpy.array([vx, vy, vz]), x)
    y /= numpy.linalg.norm(y)
    z = numpy.cross(x, y)
    rotation = numpy.vstack((x, y, z))
    t = numpy.kron(numpy.eye(4), rotation)
    return t.T @ local_stiffness(length, a, e, g, j, iy, iz) @ t


def constraint_map(model, position):
    """For each constrained degree of freedom (node, index 0-5), the (node, index, factor) terms it
    follows; a held degree of freedom follows nothing."""
    follows = {}
    for words in model["rigidDiaphragm"]:
        master, slaves = int(words[0]), [int(w) for w in words[1:]]
        xm, ym = position[master][0], position[master][1]
        for slave in slaves:
            dx, dy = position[slave][0] - xm, position[slave][1] - ym
            follows[(slave, 0)] = [(master, 0, 1.0), (master, 5, -dy)]
            follows[(slave, 1)] = [(master, 1, 1.0), (master, 5, dx)]
            follows[(slave, 5)] = [(master, 5, 1.0)]
    for words in model["equalDOF"]:
        retained, constrained = int(words[0]), int(words[1])
        for dof in words[2:]:
            follows[(constrained, int(dof) - 1)] = [(retained, int(dof) - 1, 1.0)]
    for words in model["fix"] + model["sp"]:
        follows[(int(words[0]), int(words[1]) - 1)] = []
    return follows


def expand(follows, dof, depth=0):
    """A degree of freedom as a combination of free ones, through chains of constraints."""
    if dof not in follows:
        return {dof: 1.0}
    if depth > 16:
        raise ValueError(f"constraints of node {dof[0]} {DIRECTIONS[dof[1]]} form a loop")
    terms = {}
    for node, index, factor in follows[dof]:
        for free, value in expand(follows, (node, index), depth + 1).items():
            terms[free] = terms.get(free, 0.0) + factor * value
    return terms


def reduced_stiffness(model):
    """The stiffness over the free degrees of freedom, and those degrees of freedom in node order."""
    position = {int(w[0]): numpy.array([float(v) for v in w[1:4]]) for w in model["node"]}
    follows = constraint_map(model, position)
    free = [(node, index) for node in sorted(position) for index in range(6) if (node, index) not in follows]
    number = {dof: n for n, dof in enumerate(free)}
    stiffness = numpy.zeros((len(free), len(free)))
    for words in model["element"]:
        i, j = int(words[1]), int(words[2])
        k = element_stiffness(position[i], position[j], words[3:])
        # Each element degree of freedom as a row of factors over the free ones.
        c = numpy.zeros((12, len(free)))
        for local, dof in enumerate([(i, n) for n in range(6)] + [(j, n) for n in range(6)]):
            for free_dof, factor in expand(follows, dof).items():
                c[local, number[free_dof]] += factor
        used = numpy.nonzero(c.any(axis=0))[0]
        part = c[:, used]
        stiffness[numpy.ix_(used, used)] += part.T @ k @ part
    return stiffness, free


def zero_pivots(stiffness):
    """The equations whose pivot is zero, in elimination order; each is held once found."""
    a = stiffness.copy()
    own = numpy.diag(stiffness).copy()
    zeros = []
    for k in range(a.shape[0]):
        pivot = a[k, k]
        if own[k] <= 0 or pivot <= RELATIVE_ZERO_PIVOT * own[k]:
            zeros.append(k)
            a[k, k:] = 0
            a[k:, k] = 0
            continue
        column = a[k + 1 :, k] / pivot
        a[k + 1 :, k + 1 :] -= numpy.outer(column, a[k, k + 1 :])
    return zeros


def run_checker(script, model_file):
    """check_opensees.tcl on the script in a folder of its own; its output."""
    checker = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_opensees.tcl")
    with tempfile.TemporaryDirectory() as folder:
        run = subprocess.run(["tclsh", checker, "-model", model_file, os.path.abspath(script)], cwd=folder,
                             capture_output=True, text=True, check=False)
    return run.stdout + run.stderr


def main(argv):
    if len(argv) != 2:
        print("usage: python3 check_opensees_stiffness.py SCRIPT", file=sys.stderr)
        return 2
    with tempfile.TemporaryDirectory() as folder:
        model_file = os.path.join(folder, "model.txt")
        output = run_checker(argv[1], model_file)
        if not os.path.exists(model_file):
            print(output, end="")
            print("error: the checker wrote no model")
            print("FAILED")
            return 1
        model = read_model(model_file)
    try:
        stiffness, free = reduced_stiffness(model)
    except (ValueError, KeyError) as problem:
        print(f"error: {problem}")
        print("FAILED")
        return 1
    zeros = zero_pivots(stiffness)
    for k in zeros:
        node, index = free[k]
        print(f"error: zero pivot at node {node} {DIRECTIONS[index]}")
    print(f"stiffness: {len(free)} equations, rank {len(free) - len(zeros)}")
    print("FAILED" if zeros else "OK")
    return 1 if zeros else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
