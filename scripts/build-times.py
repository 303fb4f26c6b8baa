#!/usr/bin/env python3
"""Where a build's time went, from ninja's log: the compile time of the platform, the module and the
tests, the links, the slowest files, and the build time per thousand lines of code.

    build-times.py BUILD_DIR [SOURCE_DIR]

Times are the sums of the build steps' own durations (on n cores the wall time is about that over
n). Only the steps of the last build are counted."""
import os
import sys


def last_build(log_path):
    steps = []
    with open(log_path, encoding='utf-8') as log:
        next(log)  # the format line
        for line in log:
            start, end, _, output, _ = line.rstrip('\n').split('\t')
            steps.append((int(start), int(end), output))
    # A new build starts again from 0: keep the steps after the last restart.
    first = 0
    for k in range(1, len(steps)):
        if steps[k][0] < steps[k - 1][0] and steps[k][0] == 0:
            first = k
    return steps[first:]


def group(output):
    if output.endswith('.o') or output.endswith('.gch'):
        if '/tests/' in output or output.startswith('tests/'):
            return 'compile: tests'
        if output.startswith('platform/') or '/platform/' in output:
            return 'compile: platform'
        return 'compile: module and host'
    if '/bin/' in output or output.startswith('bin/'):
        return 'link'
    return 'other'


def code_lines(source_dir):
    total = 0
    for top in ('plugin', 'resources', 'model', 'specdef', 'coefficients', 'tower', 'wind', 'generation', 'output',
                'export', 'diagrams', 'platform', 'corehost', 'tests'):
        for folder, _, files in os.walk(os.path.join(source_dir, top)):
            for name in files:
                if name.endswith(('.h', '.cpp')):
                    with open(os.path.join(folder, name), encoding='utf-8', errors='replace') as f:
                        total += sum(1 for _ in f)
    return total


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    build_dir = argv[1]
    source_dir = argv[2] if len(argv) > 2 else os.path.join(os.path.dirname(__file__), '..')
    steps = last_build(os.path.join(build_dir, '.ninja_log'))
    sums = {}
    for start, end, output in steps:
        sums[group(output)] = sums.get(group(output), 0) + (end - start) / 1000.0
    total = sum(sums.values())
    lines = code_lines(source_dir)
    print(f'build steps: {len(steps)}, {total:.0f} s of step time')
    for name in sorted(sums):
        print(f'  {name:26} {sums[name]:8.0f} s')
    print(f'  per 1000 lines of code   {total / (lines / 1000.0):8.2f} s ({lines} lines)')
    print('slowest steps:')
    for start, end, output in sorted(steps, key=lambda s: s[0] - s[1])[:8]:
        print(f'  {(end - start) / 1000.0:6.1f} s  {output}')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
