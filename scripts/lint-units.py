#!/usr/bin/env python3
"""The files clang-tidy is run on so that it sees each of the program's own sources once.

    scripts/lint-units.py BUILD_DIR

Prints one file a line: a source of src/ or tools/ that the build compiles alone, or the unity file
of a unity build that compiles it with its batch (clang-tidy then parses the headers once for the
batch, not once for each file). Fails, naming it, when a source has no compile command at all.
"""
import json
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def main(build):
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = json.load(f)
    sources = set()
    for folder in ("src", "tools"):
        for parent, _, names in os.walk(os.path.join(root, folder)):
            sources.update(os.path.join(parent, n) for n in names if n.endswith(".cpp"))

    units = {}
    for entry in entries:
        path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        if path in sources:
            units[path] = [path]
        elif "/Unity/unity_" in path and os.path.exists(path):
            with open(path) as f:
                covered = [os.path.normpath(p) for p in INCLUDE.findall(f.read())]
            covered = [p for p in covered if p in sources]
            if covered:
                units[path] = covered
    seen = {source for covered in units.values() for source in covered}
    missing = sorted(sources - seen)
    if missing:
        for source in missing:
            print("lint: no compile command in %s for %s" % (build, os.path.relpath(source, root)),
                  file=sys.stderr)
        return 1
    for unit in sorted(units):
        print(unit)
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1]))
