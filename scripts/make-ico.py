#!/usr/bin/env python3
"""Writes res/windows/velorin.ico from the application icon's PNG sizes in res/icons.

An ICO file is a directory of images; since Windows Vista each image may be a whole PNG file,
so the sizes the Linux package installs go in unchanged. Run again after the icon changes:
    python3 scripts/make-ico.py
"""
import pathlib
import struct

root = pathlib.Path(__file__).resolve().parent.parent
sizes = [16, 24, 32, 48, 64, 128, 256]
images = [(s, (root / "res/icons" / f"velorin-{s}.png").read_bytes()) for s in sizes]

out = bytearray(struct.pack("<HHH", 0, 1, len(images)))  # reserved, type 1 = icon, count
offset = 6 + 16 * len(images)
for size, png in images:
    dim = 0 if size >= 256 else size                      # 0 stands for 256
    out += struct.pack("<BBBBHHII", dim, dim, 0, 0, 1, 32, len(png), offset)
    offset += len(png)
for _, png in images:
    out += png
(root / "res/windows/velorin.ico").write_bytes(out)
