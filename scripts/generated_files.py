#!/usr/bin/python3
"""Checks the generated files against their scripts: python3 scripts/generated_files.py [--root DIR]

Reads scripts/generated-files.txt (each script of scripts/art/ and scripts/audio/ with the files
it makes), copies the scripts, data/, docs/ and packaging/ into a scratch folder, deletes the listed files
there and runs every script. It fails, naming the file and the command that remakes it, on

- a shipped file whose bytes differ from what its script makes now (a damaged or hand-edited
  file, or a script changed without being run);
- a listed file its script does not make, or that is not in the repository;
- a file a script writes that the list does not name, and a script that is not in the list.

--root checks another tree laid out like the repository (the test of this check uses one).
"""

import argparse
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
LIST = Path("scripts/generated-files.txt")
SCRIPT_FOLDERS = (Path("scripts/art"), Path("scripts/audio"))
COPIED = (Path("data"), Path("docs"), Path("packaging"))
# Debian's Python, which has the packages the scripts use (python3-pil).
PYTHON = "/usr/bin/python3"


def read_list(root):
    """{script: [file, ...]} from the list: a script at the line's start, its files indented."""
    made_by = {}
    script = None
    for number, line in enumerate((root / LIST).read_text().splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        if line[0].isspace():
            if script is None:
                sys.exit(f"{LIST}:{number}: a file before any script")
            made_by[script].append(Path(line.strip()))
        else:
            script = Path(line.strip())
            made_by[script] = []
    return made_by


def remake_command(script):
    return f"{PYTHON} {script}"


def file_times(folder):
    return {path: path.stat().st_mtime_ns for path in folder.rglob("*") if path.is_file()}


def copy_tree(root, scratch):
    for folder in SCRIPT_FOLDERS + COPIED:
        if (root / folder).exists():
            shutil.copytree(root / folder, scratch / folder)


def check(root):
    """The problems found, one line each."""
    made_by = read_list(root)
    problems = []
    for folder in SCRIPT_FOLDERS:
        for script in sorted((root / folder).glob("*.py")):
            if script.relative_to(root) not in made_by:
                problems.append(f"{script.relative_to(root)}: not in {LIST}; list it with the files it makes")

    with tempfile.TemporaryDirectory(prefix="platformer-generated-") as scratch_name:
        scratch = Path(scratch_name)
        copy_tree(root, scratch)
        for files in made_by.values():
            for file in files:
                (scratch / file).unlink(missing_ok=True)
                (scratch / file).parent.mkdir(parents=True, exist_ok=True)
        for script, files in made_by.items():
            before = file_times(scratch)
            run = subprocess.run([PYTHON, str(script)], cwd=scratch, capture_output=True, text=True)
            if run.returncode != 0:
                problems.append(f"{script}: failed ({remake_command(script)}):\n{run.stderr.strip()}")
                continue
            written = {path.relative_to(scratch) for path, time in file_times(scratch).items() if before.get(path) != time}
            for file in sorted(written - set(files)):
                problems.append(f"{file}: {script} writes it, but {LIST} does not list it; add it under {script}")
            for file in files:
                problems += compare(root, scratch, script, file, file in written)
    return problems


def compare(root, scratch, script, file, made):
    shipped = root / file
    if not made:
        return [f"{file}: listed under {script}, which does not make it; correct {LIST}"]
    if not shipped.exists():
        return [f"{file}: {script} makes it, but the repository lacks it; run {remake_command(script)} and add it"]
    ours, theirs = shipped.read_bytes(), (scratch / file).read_bytes()
    if ours == theirs:
        return []
    at = next((i for i, (a, b) in enumerate(zip(ours, theirs)) if a != b), min(len(ours), len(theirs)))
    return [f"{file}: differs from what {script} makes ({len(ours)} bytes shipped, {len(theirs)} made, first "
            f"difference at byte {at}); remake it with {remake_command(script)} (a generated file is never "
            f"edited or merged by hand)"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=Path, default=ROOT)
    root = parser.parse_args().root.resolve()
    problems = check(root)
    for problem in problems:
        print(problem)
    listed = sum(len(files) for files in read_list(root).values())
    print(f"generated files: {len(problems)} problems in {listed} files made by scripts")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
