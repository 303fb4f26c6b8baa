#!/usr/bin/env python3
"""Whole-process benchmarks: the host program run as the engineer runs it, one finished process
each, timed alike (wall clock, processor time and peak resident memory of the process, as the
kernel reports them on its end).

  whole_runs.py gendata BIN STOREYS BAYS_X BAYS_Y [--walls] [--elastic-slabs] [--rounds N]
  whole_runs.py exporters BIN STOREYS BAYS_X BAYS_Y [--rounds N] [--commands NAME,...]

BIN holds corehost and the benchmark helpers (kvq_write_building, kvq_cold_parse,
kvq_writers_floor). Each round runs on a fresh copy of the generated project.

gendata: the reference is a cold DOM parse of the model file in a process of its own. gendata on
its first run takes at most 3 times it; on a building that writes at least 10 times its input the
reference is the parse plus the writers' floor (std::to_chars of every number written and one
synced write of each file's bytes). Peak memory, on the first run and on a second run of the same
project, is at most the larger of 10 times the input and 1.5 times the bytes the run wrote.

exporters: gendata, then each export command; each takes at most twice gendata's processor time
and 1.5 times its peak memory, and on the building with twice the storeys at most 2.2 times its
own processor time.

Each figure is printed with its median, its spread over the rounds and its bound; the run fails
(exit 1) only when a median misses its bound.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

GENDATA = "gendata"
# A run that writes this many times its input is judged against the parse and the writers' floor.
MANY_TIMES_INPUT = 10.0
EXPORT_COMMANDS = ["etabs", "midas", "staad", "sap2000", "perform3d", "opensees", "abaqus"]
# The answers a command takes from a script: ABAQUS's window with linear elastic chosen (every other
# option as the window shows it), then closed, as the engineer closes it once the deck is written.
# (The window stays open after a conversion; left unanswered, the host would press OK again and
# convert a second time.)
COMMAND_SCRIPTS = {"abaqus": "dialog 1027 check:1033=1 ok\ndialog 1027 cancel\n"}


def add_design_results(project):
    """The design results the ABAQUS export reads: the design library's go-ahead for the bars and
    the mass summary of the material cards."""
    with open(os.path.join(project, "rcdesign.json"), "w", encoding="utf-8") as out:
        out.write('{"format": "kvq-rcdesign", "version": 1, "beamData": 1}')
    os.makedirs(os.path.join(project, "设计结果"), exist_ok=True)
    with open(os.path.join(project, "设计结果", "wmass.out"), "wb") as out:
        out.write(b"Total mass\r\n")


class Process:
    """One finished process: wall-clock and processor seconds, peak resident bytes, exit status."""

    def __init__(self, command, cwd=None):
        start = time.monotonic()
        child = subprocess.Popen(command, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        output = child.stdout.read()
        _, status, usage = os.wait4(child.pid, 0)
        child.returncode = os.waitstatus_to_exitcode(status)
        self.wall = time.monotonic() - start
        self.cpu = usage.ru_utime + usage.ru_stime
        self.peak = usage.ru_maxrss * 1024.0
        self.status = child.returncode
        self.output = output.decode("utf-8", "replace")


def files_state(folder):
    state = {}
    for root, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(root, name)
            info = os.stat(path)
            state[path] = (info.st_mtime_ns, info.st_size)
    return state


def changed_files(before, after):
    return sorted(path for path, state in after.items() if before.get(path) != state)


def run_host(bin_dir, project, command, scratch=None):
    """The host program's command on the project, with its script when it takes one; a failure
    stops the benchmark with its output. Exit status 1 is a run that finished with faults in its
    check report (the generated buildings have one), which is still a whole run."""
    script = []
    if command in COMMAND_SCRIPTS:
        script_file = os.path.join(scratch, command + ".script")
        with open(script_file, "w", encoding="utf-8") as out:
            out.write(COMMAND_SCRIPTS[command])
        script = ["--script", script_file]
    run = Process([os.path.join(bin_dir, "corehost")] + script + [project, command])
    if run.status not in (0, 1):
        sys.exit(f"corehost {command} failed (exit {run.status}):\n{run.output[-4000:]}")
    return run


def write_building(bin_dir, folder, storeys, bays_x, bays_y, extra):
    made = subprocess.run([os.path.join(bin_dir, "kvq_write_building"), folder, str(storeys), str(bays_x),
                           str(bays_y)] + extra, capture_output=True, text=True)
    if made.returncode != 0:
        sys.exit(made.stderr)
    return int(made.stdout.split()[0])


def fresh_project(pristine, scratch, name):
    project = os.path.join(scratch, name)
    shutil.rmtree(project, ignore_errors=True)
    shutil.copytree(pristine, project)
    return project


class Figures:
    """The rounds' values of each figure, and its bound."""

    def __init__(self):
        self.values = {}
        self.bounds = {}
        self.order = []

    def add(self, what, value, bound=None):
        if what not in self.values:
            self.values[what] = []
            self.order.append(what)
        self.values[what].append(value)
        if bound is not None:
            self.bounds[what] = bound

    def report(self):
        within = True
        for what in self.order:
            values = self.values[what]
            median = statistics.median(values)
            spread = f"spread {min(values):.2f}-{max(values):.2f} over {len(values)} rounds"
            if what not in self.bounds:
                print(f"{what}: {median:.3f} ({spread})")
                continue
            bound = self.bounds[what]
            ok = median <= bound
            within &= ok
            print(f"{what}: {median:.2f} ({spread}) (at most {bound:.2f}){'' if ok else '  FAILED'}")
        sys.stdout.flush()
        return within


def gendata_rounds(args, scratch):
    extra = (["--walls"] if args.walls else []) + (["--elastic-slabs"] if args.elastic_slabs else [])
    pristine = os.path.join(scratch, "pristine")
    members = write_building(args.bin, pristine, args.storeys, args.bays_x, args.bays_y, extra)
    model = os.path.join(pristine, "bench.building.json")
    input_bytes = os.path.getsize(model)
    print(f"building: {args.storeys} storeys, {args.bays_x} x {args.bays_y} bays{' ' + ' '.join(extra) if extra else ''},"
          f" {members} members, model file {input_bytes / 1e6:.1f} MB")
    figures = Figures()
    for round_number in range(args.rounds):
        project = fresh_project(pristine, scratch, "run")
        parse = Process([os.path.join(args.bin, "kvq_cold_parse"), os.path.join(project, "bench.building.json")])
        if parse.status != 0:
            sys.exit(parse.output)
        before = files_state(project)
        first = run_host(args.bin, project, GENDATA)
        written = changed_files(before, files_state(project))
        floor_run = Process([os.path.join(args.bin, "kvq_writers_floor")] + written)
        if floor_run.status != 0:
            sys.exit(floor_run.output)
        floor_seconds, written_bytes, numbers = floor_run.output.split()[:3]
        floor_seconds, written_bytes = float(floor_seconds), int(written_bytes)
        second = run_host(args.bin, project, GENDATA)
        writes = written_bytes / input_bytes
        many = writes >= MANY_TIMES_INPUT
        reference = parse.wall + (floor_seconds if many else 0.0)
        print(f"round {round_number + 1}: cold parse {parse.wall:.3f} s (processor {parse.cpu:.3f} s); "
              f"gendata {first.wall:.3f} s (processor {first.cpu:.3f} s), peak {first.peak / 2**20:.0f} MiB; "
              f"wrote {len(written)} files, {written_bytes / 1e6:.1f} MB, {numbers} numbers, writers' floor "
              f"{floor_seconds:.3f} s; second run {second.wall:.3f} s, peak {second.peak / 2**20:.0f} MiB")
        sys.stdout.flush()
        peak_bound = max(10.0, 1.5 * writes)
        figures.add("bytes written / model file", writes)
        if many:
            figures.add("gendata / (cold parse + writers' floor)", first.wall / reference, 3.0)
        else:
            figures.add("gendata / cold parse", first.wall / reference, 3.0)
        figures.add("gendata processor time / cold parse processor time", first.cpu / parse.cpu)
        figures.add("gendata peak memory, first run / model file", first.peak / input_bytes, peak_bound)
        figures.add("gendata peak memory, second run / model file", second.peak / input_bytes, peak_bound)
        figures.add("gendata second run / first run", second.wall / first.wall)
    return figures.report()


def export_figures(args, scratch, storeys, commands):
    """Per round: gendata's processor time and peak, and each command's."""
    pristine = os.path.join(scratch, f"pristine-{storeys}")
    members = write_building(args.bin, pristine, storeys, args.bays_x, args.bays_y, [])
    add_design_results(pristine)
    print(f"building: {storeys} storeys, {args.bays_x} x {args.bays_y} bays, {members} members, model file "
          f"{os.path.getsize(os.path.join(pristine, 'bench.building.json')) / 1e6:.1f} MB")
    rounds = []
    for round_number in range(args.rounds):
        project = fresh_project(pristine, scratch, "run")
        runs = {GENDATA: run_host(args.bin, project, GENDATA)}
        for command in commands:
            runs[command] = run_host(args.bin, project, command, scratch)
        print(f"round {round_number + 1}: " + "; ".join(
            f"{name} {run.wall:.2f} s (processor {run.cpu:.2f} s), peak {run.peak / 2**20:.0f} MiB"
            for name, run in runs.items()))
        sys.stdout.flush()
        rounds.append(runs)
    shutil.rmtree(pristine, ignore_errors=True)
    return rounds


def exporter_rounds(args, scratch):
    commands = args.commands.split(",") if args.commands else EXPORT_COMMANDS
    once = export_figures(args, scratch, args.storeys, commands)
    twice = export_figures(args, scratch, 2 * args.storeys, commands)
    figures = Figures()
    for command in commands:
        for runs in once:
            figures.add(f"{command} processor time / gendata's, {args.storeys} storeys",
                        runs[command].cpu / runs[GENDATA].cpu, 2.0)
            figures.add(f"{command} peak memory / gendata's, {args.storeys} storeys",
                        runs[command].peak / runs[GENDATA].peak, 1.5)
        for small, large in zip(once, twice):
            figures.add(f"{command} processor time, {2 * args.storeys} / {args.storeys} storeys",
                        large[command].cpu / small[command].cpu, 2.2)
    return figures.report()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("kind", choices=["gendata", "exporters"])
    parser.add_argument("bin")
    parser.add_argument("storeys", type=int)
    parser.add_argument("bays_x", type=int)
    parser.add_argument("bays_y", type=int)
    parser.add_argument("--walls", action="store_true")
    parser.add_argument("--elastic-slabs", action="store_true")
    parser.add_argument("--rounds", type=int, default=int(os.environ.get("KVQ_BENCH_ROUNDS", "3")))
    parser.add_argument("--commands", default="")
    args = parser.parse_args()
    if args.rounds < 1 or min(args.storeys, args.bays_x, args.bays_y) < 1:
        parser.error("storeys, bays and rounds are whole numbers from 1 up")
    with tempfile.TemporaryDirectory(prefix="kvq-whole-run-") as scratch:
        within = gendata_rounds(args, scratch) if args.kind == "gendata" else exporter_rounds(args, scratch)
    return 0 if within else 1


if __name__ == "__main__":
    sys.exit(main())
