#!/usr/bin/env python3
"""Prints the coverage figures of src/ from the counters of a coverage build.

    coverage_figures.py <build folder> <file for the handlers never run>

Reads gcov's own JSON (gcov --json-format --stdout) for every object of the
build, merges the counts of each source file over the objects that compiled
it (a header's inline functions are compiled into many), and prints, per
folder of src/ (src/<subsystem>/ and src/<subsystem>/ui/ together), the share
of functions and of lines run, then the share of the forms' event handlers
run. A handler is a function defined in src/<subsystem>/ui/ whose name is
<control>_<event> for one of the events the controls and forms raise
(Click, KeyDown, ... below): every handler of the program is named so and is
wired to a control's or form's on<event>, directly or through a table. A
lambda inside a handler is not another handler.
"""
import json
import os
import re
import subprocess
import sys
from collections import defaultdict

EVENTS = ("Click DblClick GotFocus LostFocus Change KeyDown KeyUp KeyPress "
          "MouseDown MouseUp MouseMove Load Unload QueryUnload Resize Activate")
HANDLER = re.compile(r"^(?:\w+::)*\w+_(?:%s)\(" % "|".join(EVENTS.split()))
SRC = os.path.realpath("src") + os.sep


def gcov_documents(notes):
    """Yields gcov's JSON document of each object (its .gcno file)."""
    for i in range(0, len(notes), 50):
        out = subprocess.run(["gcov", "--json-format", "--stdout", *notes[i:i + 50]],
                             capture_output=True, text=True, check=True).stdout
        for line in out.splitlines():
            if line.strip():
                yield json.loads(line)


def src_files(doc):
    """The files of src/ in one gcov document, by their path under src/."""
    for f in doc["files"]:
        path = os.path.realpath(os.path.join(doc.get("current_working_directory", ""), f["file"]))
        # The link checks' empty main is no part of the program.
        if path.startswith(SRC) and not path.endswith("core_link_check.cpp"):
            yield path[len(SRC):], f


def merged_counts(build):
    """{source file under src/: (functions {name: [line, count]}, lines {number: count})}

    The functions and lines are those compiled into the program's objects
    (build/src), run or not, so that the roads and the tests are measured
    against the same code; the objects of the tests and the roads that ran
    add their runs of them (a header's inline function may run in their
    copy of it)."""
    notes = [os.path.join(d, f) for d, _, fs in os.walk(build) for f in fs if f.endswith(".gcno")]
    program = [n for n in notes if n.startswith(os.path.join(build, "src", ""))]
    others = [n for n in notes if n not in program and os.path.exists(n[:-5] + ".gcda")]
    files = defaultdict(lambda: (defaultdict(lambda: [0, 0]), defaultdict(int)))
    for own, group in ((True, program), (False, others)):
        for doc in gcov_documents(group):
            for path, f in src_files(doc):
                if not own and path not in files:
                    continue
                functions, lines = files[path]
                for fn in f["functions"]:
                    if own or fn["demangled_name"] in functions:
                        entry = functions[fn["demangled_name"]]
                        entry[0] = fn["start_line"]
                        entry[1] += fn["execution_count"]
                for ln in f["lines"]:
                    if own or ln["line_number"] in lines:
                        lines[ln["line_number"]] += ln["count"]
    return files


def share(run, total):
    return f"{run:6d} / {total:<6d} {100.0 * run / total if total else 0:5.1f}%"


def main(build, unreached_file):
    files = merged_counts(build)
    rows = defaultdict(lambda: [0, 0, 0, 0])   # folder: functions run, functions, lines run, lines
    handlers = []                               # (file, line, name, count)
    for path, (functions, lines) in files.items():
        row = rows[path.split(os.sep)[0]]
        row[0] += sum(1 for _, c in functions.values() if c)
        row[1] += len(functions)
        row[2] += sum(1 for c in lines.values() if c)
        row[3] += len(lines)
        if os.sep + "ui" + os.sep in path and not path.startswith("platform"):
            handlers += [(path, line, name.split("(")[0], count) for name, (line, count) in functions.items()
                         if HANDLER.match(name) and "{lambda" not in name]
    print(f"{'folder of src/':22} {'functions run':>22} {'lines run':>24}")
    totals = [0, 0, 0, 0]
    for folder in sorted(f for f in rows if rows[f][3]):
        r = rows[folder]
        totals = [a + b for a, b in zip(totals, r)]
        print(f"{folder:22} {share(r[0], r[1])}  {share(r[2], r[3])}")
    print(f"{'total':22} {share(totals[0], totals[1])}  {share(totals[2], totals[3])}")
    p = rows.get("platform", [0, 0, 0, 0])
    print(f"{'total, platform aside':22} {share(totals[0] - p[0], totals[1] - p[1])}  "
          f"{share(totals[2] - p[2], totals[3] - p[3])}")
    unreached = sorted(h for h in handlers if not h[3])
    print(f"\nhandlers of src/*/ui/ run: {share(len(handlers) - len(unreached), len(handlers))}")
    with open(unreached_file, "w") as out:
        out.writelines(f"src/{path}:{line} {name}\n" for path, line, name, _ in unreached)
    print(f"{len(unreached)} handlers never run, listed in {unreached_file}")


if __name__ == "__main__":
    main(*sys.argv[1:3])
