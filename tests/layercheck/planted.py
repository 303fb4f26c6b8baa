#!/usr/bin/env python3
"""Runs the include check on the planted tree and checks that it fails naming exactly the planted
faults, each on its line.

    planted.py CHECK_SCRIPT FIXTURE_DIR"""
import subprocess
import sys

EXPECTED = [
    'stray: a source folder that no layer owns',
    'export/Exporter.cpp:4: #include "building/Building.h": layer export does not use layer building',
    'export/Exporter.cpp:5: #include <building/Building.h>: layer export does not use layer building',
    'export/Exporter.cpp:6: #include "model/archive/Archive.h": only model/*.h of layer model may be included',
    'export/Exporter.cpp:8: #include KVQ_HEADER: an include must name its header as text',
    'export/Exporter.cpp:9: GenFullRun is gone',
    'export/Exporter.cpp:10: GetAnalysisData is the frame\'s',
]


def main(check, fixture):
    run = subprocess.run([sys.executable, check, f'{fixture}/layers.json', fixture], capture_output=True, text=True)
    lines = [line.removeprefix('layer check: ') for line in run.stderr.splitlines()]
    failures = []
    if run.returncode != 1:
        failures.append(f'the check exited {run.returncode}, not 1')
    for expected in EXPECTED:
        if not any(line.startswith(expected) for line in lines):
            failures.append(f'not named: {expected}')
    for line in lines:
        if not any(line.startswith(expected) for expected in EXPECTED):
            failures.append(f'named but not planted: {line}')
    for failure in failures:
        print(failure)
    print('planted faults: %d named, %d failures' % (len(EXPECTED), len(failures)))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1], sys.argv[2]))
