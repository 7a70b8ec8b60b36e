#!/usr/bin/python3
"""Compiles every source of src/ on its own: python3 scripts/check-sources-alone.py [BUILD] [-j N]

The build compiles each library's sources eight at a time (one unity file per batch), so a
source that forgets an include still builds while a file before it in its batch brings the
header. This check reads BUILD/compile_commands.json (default build/), takes each source out of
its batch and runs its own compile command on it alone with -fsyntax-only. It prints every
source that does not compile with its first errors, and exits 1 when there is one.
"""

import argparse
import json
import os
import re
import shlex
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
SOURCES = ROOT / "src"
UNITY_INCLUDE = re.compile(r'^#include "(.+)"$', re.MULTILINE)
CONTEXT_LINES_SHOWN = 8


def batched_sources(unity_file):
    """The sources a unity file includes."""
    return [Path(path) for path in UNITY_INCLUDE.findall(Path(unity_file).read_text())]


def alone_command(entry, source):
    """The entry's compile command for `source` alone, checking only (no object file)."""
    arguments = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    command = [arguments[0]]
    skip_next = False
    for argument in arguments[1:]:
        if skip_next:
            skip_next = False
        elif argument in ("-o", "-c", "-MF", "-MT", "-MQ"):
            skip_next = True
        elif argument in ("-MD", "-MMD") or argument == entry["file"]:
            continue
        else:
            command.append(argument)
    return command + ["-fsyntax-only", str(source)]


def compile_jobs(database):
    """(source, command, folder) for every source under src/, each once."""
    jobs = {}
    for entry in json.loads(Path(database).read_text()):
        file = Path(entry["file"])
        sources = batched_sources(file) if "/Unity/unity_" in str(file) else [file]
        for source in sources:
            if SOURCES in source.parents and source not in jobs:
                jobs[source] = (alone_command(entry, source), entry["directory"])
    return [(source, command, folder) for source, (command, folder) in sorted(jobs.items())]


def first_error(errors):
    """The compiler's first error with the lines before it that say where it was met."""
    lines = errors.splitlines()
    at = next((i for i, line in enumerate(lines) if ": error:" in line or ": fatal error:" in line), 0)
    return "\n".join(lines[max(0, at - CONTEXT_LINES_SHOWN):at + 3])


def check(job):
    source, command, folder = job
    result = subprocess.run(command, cwd=folder, capture_output=True, text=True)
    return source, result.returncode, result.stderr


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", nargs="?", default=str(ROOT / "build"))
    parser.add_argument("-j", "--jobs", type=int, default=len(os.sched_getaffinity(0)))
    options = parser.parse_args()
    database = Path(options.build) / "compile_commands.json"
    if not database.exists():
        sys.exit(f"sources alone: {database} is missing; configure the build first (bash scripts/build.sh)")

    jobs = compile_jobs(database)
    started = time.monotonic()
    failures = []
    with ThreadPoolExecutor(max_workers=options.jobs) as pool:
        for source, returncode, errors in pool.map(check, jobs):
            if returncode != 0:
                failures.append((source, errors))
    for source, errors in failures:
        relative = source.relative_to(ROOT)
        print(f"{relative}: does not compile on its own; it builds only inside its unity batch, where a file "
              f"before it brings what it uses. Include what {relative.name} uses in the file itself:")
        print(first_error(errors))
    seconds = time.monotonic() - started
    print(f"sources alone: {len(jobs) - len(failures)} of {len(jobs)} sources of src/ compile on their own "
          f"({seconds:.0f} s, {options.jobs} at a time)")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
