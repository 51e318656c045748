#!/usr/bin/env python3
"""qvt-cli.exe under Wine gives the same bytes as qvt-cli on Linux.

Runs the same commands with both programs in folders named in Chinese and compares what
each wrote: the list files byte for byte, standard output and standard error, and the exit
status. The edit ops are every example that 'qvt-cli edit --help' gives, each applied alone
to the largest demo list, so a new op is covered as soon as its help names it.

    same_bytes.py LINUX_QVT_CLI WINDOWS_QVT_CLI_EXE WORK_FOLDER
"""
import os
import re
import shutil
import subprocess
import sys

WINE = os.environ.get("WINE", "/usr/lib/wine/wine64")


def run(program, args, cwd):
    cmd = [WINE, program] if program.endswith(".exe") else [program]
    r = subprocess.run(cmd + args, cwd=cwd, capture_output=True, timeout=300)
    return r.returncode, r.stdout, r.stderr


def main():
    linux, windows, work = sys.argv[1:4]
    linux = os.path.abspath(linux)
    windows = os.path.abspath(windows)
    shutil.rmtree(work, ignore_errors=True)
    sides = {}
    for name, program in (("linux", linux), ("windows", windows)):
        folder = os.path.join(work, name, "频道 列表")
        os.makedirs(os.path.join(folder, "tables"))
        # A satellites.xml for the small list's first satellite (105.5E): one transponder
        # changed, one new; read with pugixml on both sides.
        with open(os.path.join(folder, "卫星.xml"), "w", encoding="utf-8") as f:
            f.write('<?xml version="1.0" encoding="UTF-8"?>\n<satellites>\n'
                    ' <sat name="AsiaSat 7" position="1055">\n'
                    '  <transponder frequency="3760000" symbol_rate="30000000"'
                    ' polarization="0" fec_inner="3" system="0" modulation="1"/>\n'
                    '  <transponder frequency="4100000" symbol_rate="27500000"'
                    ' polarization="1" fec_inner="3" system="0" modulation="1"/>\n'
                    ' </sat>\n</satellites>\n')
        sides[name] = (program, folder)

    help_text = run(linux, ["edit", "--help"], work)[1].decode()
    ops = re.findall(r"e\.g\. (\S+)", help_text)
    if len(ops) < 10:
        sys.exit("could not read the edit ops from qvt-cli edit --help")

    # Each case: the arguments, and the files it writes (compared byte for byte).
    cases = [(["demo", "大.bin", "--max"], ["大.bin"]),
             (["demo", "small.bin"], ["small.bin"])]
    for i, op in enumerate(ops):
        cases.append((["edit", "--no-versions", "大.bin", f"out{i}.bin", op], [f"out{i}.bin"]))
    cases += [
        (["info", "大.bin"], []),
        (["dump", "small.bin"], []),
        (["dump", "small.bin", "--format", "json"], []),
        (["dump", "small.bin", "--table", "prog", "--format", "csv"], []),
        # An empty folder of public tables on both sides: Windows has no DVB library to
        # read them with (the ops that read one are listed apart below).
        (["check", "大.bin", "--tables", "tables"], []),
        (["check", "大.bin", "--format", "json", "--tables", "tables"], []),
        (["diff", "small.bin", "大.bin"], []),
        (["export", "small.bin", "节目.csv", "--format", "csv"], ["节目.csv"]),
        (["export", "small.bin", "顺序.txt", "--format", "reference"], ["顺序.txt"]),
        (["export", "大.bin", "list.m3u", "--format", "m3u"], ["list.m3u"]),
        (["export", "大.bin", "list.xspf", "--format", "xspf", "--host", "[::1]:554"],
         ["list.xspf"]),
        (["edit", "--no-versions", "small.bin", "--dry-run", "apply-order:顺序.txt"], []),
        (["edit", "--no-versions", "大.bin", "--dry-run", "rename:all:(a+)+$:X:r"], []),
        (["edit", "--no-versions", "small.bin", "xml.bin", "tp-refresh:0:卫星.xml:cng"],
         ["xml.bin"]),
        (["tables", "--compare", "small.bin", "--dir", "tables"], []),
        (["edit", "--no-versions", "missing.bin", "x.bin"], []),
        (["info", "."], []),
    ]

    failures = []
    without_library = []
    for args, outputs in cases:
        results = {}
        for name, (program, folder) in sides.items():
            code, out, err = run(program, args, folder)
            files = {}
            for f in outputs:
                path = os.path.join(folder, f)
                files[f] = open(path, "rb").read() if os.path.exists(path) else None
            results[name] = (code, out, err, files)
        if b"has no DVB library" in results["windows"][2] and results["windows"][0] == 1:
            # A public table or a DVBv5 file: refused on Windows, with the reason.
            without_library.append(" ".join(args))
            continue
        if results["linux"] != results["windows"]:
            lin, win = results["linux"], results["windows"]
            what = [label for label, a, b in zip(("exit status", "stdout", "stderr", "files"),
                                                  lin, win) if a != b]
            failures.append(f"qvt-cli {' '.join(args)}: {', '.join(what)} differ\n"
                            f"  linux:   {lin[0]} {lin[2][:300]!r}\n"
                            f"  windows: {win[0]} {win[2][:300]!r}")
    print(f"{len(cases) - len(without_library)} commands ({len(ops)} edit ops) compared")
    for args in without_library:
        print(f"refused on Windows, which has no DVB library: qvt-cli {args}")
    if failures:
        print("\n".join(failures))
        sys.exit(1)
    print("qvt-cli.exe wrote the same bytes as qvt-cli for every command")


if __name__ == "__main__":
    main()
