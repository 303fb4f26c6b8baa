#!/usr/bin/env python3
"""Holds the README's account of what the system does against what the module provides.

- Each line under "## What it does" names the folders of its subsystem and commands in backticks.
  A named folder must not be one whose registered commands are all stubs (module/pending.txt), the
  commands named must be registered (corehost --list-commands) and, run one after the other on a
  copy of the example project, none may say that the module does not provide it.
- Each folder of module/pending.txt is named under "## What it does not do".

Usage: readme-claims.py SOURCE_DIR COREHOST WORK_FOLDER"""
import glob
import os
import re
import shutil
import subprocess
import sys

source, corehost, work = sys.argv[1:4]
failures = []


def section(text, title):
    match = re.search(r"^## " + re.escape(title) + r"\n(.*?)(?=^## |\Z)", text, re.S | re.M)
    if not match:
        sys.exit(f"FAIL: the README has no section '{title}'")
    return match.group(1)


def bullets(text):
    return [b for b in re.split(r"^- ", text, flags=re.M)[1:]]


readme = open(os.path.join(source, "README.md"), encoding="utf-8").read()
does = bullets(section(readme, "What it does"))
does_not = section(readme, "What it does not do")

# The stubs by folder: "folder routine" lines; a layer's name stands for its first folder.
layers = dict(re.findall(r"^\| (\w+) \| `([^`]+)`", open(os.path.join(source, "docs/layers.md"), encoding="utf-8").read(),
                         re.M))
pending = {}
for line in open(os.path.join(source, "module/pending.txt"), encoding="utf-8"):
    if line.strip() and not line.startswith("#"):
        label, routine = line.split(None, 1)
        pending.setdefault(label, set()).add(routine.strip())
stubs = set().union(*pending.values())

# The commands each folder registers: KVQ_COMMAND(place, L"name", handler, flags) rows.
def registered(folder):
    rows = []
    for path in glob.glob(os.path.join(source, folder, "**", "*Command*.cpp"), recursive=True):
        rows += re.findall(r'KVQ_COMMAND\(\s*\d+,\s*L"([^"]+)",\s*([\w:]+)', open(path, encoding="utf-8").read())
    return rows

listed = subprocess.run([corehost, "--list-commands", os.path.join(source, "examples/frame-2storey")],
                        capture_output=True, text=True, check=True).stdout
commands = {m.lower(): m for m in re.findall(r"^\w+?_(\S+) 0x", listed, re.M)}

named = []
for claim in does:
    words = re.findall(r"`([^`]+)`", claim)
    folders = [w.rstrip("/") for w in words if w.endswith("/")]
    claimed = [w for w in words if w.lower() in commands]
    if not claimed:
        failures.append(f"a claim names no command of the module: {claim[:60]}...")
    for folder in folders:
        rows = registered(folder)
        if rows and all(handler in stubs for _, handler in rows):
            failures.append(f"`{folder}/` is claimed, but all its {len(rows)} commands are stubs (module/pending.txt)")
    named += claimed

for label in pending:
    folder = layers.get(label, label).split("/")[0]
    if f"`{label}" not in does_not and f"`{folder}/" not in does_not:
        failures.append(f"`{folder}/` has stubs in module/pending.txt ({label}) but is not under 'What it does not do'")

# The named commands, run in the README's order on a fresh copy of the example.
shutil.rmtree(work, ignore_errors=True)
shutil.copytree(os.path.join(source, "examples/frame-2storey"), work)
run = subprocess.run([corehost, work] + named, capture_output=True, text=True)
print(run.stdout[-2000:] + run.stderr)
for name in re.findall(r"the command \w+?_(\S+) is not provided", run.stderr):
    failures.append(f"the README claims `{name}`, which the module does not provide")
if run.returncode == 6:
    failures.append("a command the README names stopped with a failure")
print(f"{len(does)} claims, {len(named)} commands run (exit status {run.returncode}), {len(pending)} folders with stubs")
for failure in failures:
    print("FAIL: " + failure)
sys.exit(1 if failures else 0)
