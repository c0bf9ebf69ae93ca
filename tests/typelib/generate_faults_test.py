#!/usr/bin/env python3
"""The generator refuses descriptions whose tables could not be right."""

import os
import subprocess
import sys
import tempfile

GENERATOR = sys.argv[1]
HEAD = "library T {00000000-0000-0000-0000-000000000001} version 1.0 lcid 9\n"
IFACE = "interface kxT {00000000-0000-0000-0000-000000000002} : IDispatch\n"
# A members block B whose one member takes its dispatch id from each use, then kxT opened.
GIVEN = "members B\n  method given A()\nend\n" + IFACE

CASES = [
    ("a dispatch id given to two names", IFACE + "  method 1 A()\n  method 1 B()\nend\n", "already belongs"),
    ("two ids for one name", IFACE + "  propget 1 A([out, retval] long* v)\n  propput 2 A([in] long v)\nend\n",
     "two dispatch ids"),
    ("retval not last", IFACE + "  method 1 A([out, retval] long* v, [in] long w)\nend\n", "must come last"),
    ("retval not out", IFACE + "  method 1 A([retval] long* v)\nend\n", "must also be out"),
    ("unknown type", IFACE + "  method 1 A([in] char v)\nend\n", "unknown type"),
    ("unknown base", "interface kxT {00000000-0000-0000-0000-000000000002} : kxNone\nend\n", "unknown base"),
    ("bad GUID", "interface kxT {0000-0000} : IDispatch\nend\n", "not a GUID"),
    ("optional long without default", IFACE + "  method 1 A([in, optional] long v)\nend\n", "needs a defaultvalue"),
    ("get without retval", IFACE + "  propget 1 A([in] long v)\nend\n", "needs a [retval]"),
    ("put without value", IFACE + "  propput 1 A()\nend\n", "needs the value"),
    ("block left open", IFACE + "  method 1 A()\n", "not closed"),
    ("unknown members block", IFACE + "  use Nothing\nend\n", "unknown members block"),
    ("an id given at each use outside a block", IFACE + "  method given A()\nend\n", "belongs in a members block"),
    ("a use that gives no id", GIVEN + "  use B\nend\n", "gives no dispatch id for A"),
    ("a use that gives the id of a fixed member", "members B\n  method 1 A()\nend\n" + IFACE + "  use B A=2\nend\n",
     "no member of B whose dispatch id"),
    ("a use that gives an id for no member", GIVEN + "  use B A=2 C=3\nend\n", "C: no member of B"),
    ("a use that gives one id twice", GIVEN + "  use B A=2 A=3\nend\n", "given twice"),
    ("a use that gives no number", GIVEN + "  use B A=x\nend\n", "not a number"),
    ("a given id that another member has", GIVEN + "  method 1 C()\n  use B A=1\nend\n", "already belongs"),
    ("no library", None, "no library statement"),
    ("enumeration of an unknown width", "enum E : byte\n  A = 0\nend\n", "width must be short or long"),
    ("16-bit enumeration value too large", "enum E : short\n  A = 32768\nend\n", "does not fit E"),
    ("16-bit enumeration value too small", "enum E : short\n  A = -32769\nend\n", "does not fit E"),
    ("32-bit enumeration value too large", "enum E\n  A = 2147483648\nend\n", "does not fit E"),
    ("vtable-only interface on IDispatch", "interface kxV : IDispatch\nend\n", "needs a described base"),
    ("vtable-only interface as a parameter",
     IFACE + "end\ninterface kxV : kxT\nend\ninterface kxU {00000000-0000-0000-0000-000000000003} : IDispatch\n"
     "  method 1 A([in] kxV* v)\nend\n", "cannot cross as a parameter"),
]


def main():
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        for what, body, expected in CASES:
            path = os.path.join(folder, "t.odl")
            with open(path, "w", encoding="utf-8") as f:
                f.write(IFACE + "end\n" if body is None else HEAD + body)
            run = subprocess.run([sys.executable, GENERATOR, "--out", folder, path], capture_output=True, text=True)
            if run.returncode == 0 or expected not in run.stderr:
                failures += 1
                print(f"FAIL {what}: exit {run.returncode}, {run.stderr.strip()!r}")
        with open(os.path.join(folder, "ok.odl"), "w", encoding="utf-8") as f:
            f.write(HEAD + IFACE + "  method 1 A()\nend\n")
        run = subprocess.run([sys.executable, GENERATOR, "--out", folder, os.path.join(folder, "ok.odl")],
                             capture_output=True, text=True)
        if run.returncode != 0:
            failures += 1
            print(f"FAIL a sound description: {run.stderr.strip()!r}")
    print(f"{len(CASES) + 1 - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
