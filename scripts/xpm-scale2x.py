#!/usr/bin/env python3
"""Writes NAME@2x.xpm beside each NAME.xpm given: the picture at twice its size by Scale2x, the
edge-directed scaler for pixel art. Where an edge runs diagonally it is drawn at the finer
resolution instead of as 2 x 2 blocks; flat areas and straight edges stay exactly as they were.
The colours are the picture's own, so a mask colour stays a mask colour.

    scripts/xpm-scale2x.py res/pictures/*/*.xpm   (a @2x file given is skipped)
"""
import re
import sys


def read_xpm(path):
    text = open(path, encoding="ascii").read()
    name = re.search(r"\*\s*(\w+)\s*\[\]", text).group(1)
    strings = re.findall(r'"([^"]*)"', text)
    width, height, ncolours, cpp = (int(v) for v in strings[0].split()[:4])
    if cpp != 1:
        raise SystemExit(f"{path}: only one character per pixel is supported")
    colours = strings[1 : 1 + ncolours]
    rows = strings[1 + ncolours : 1 + ncolours + height]
    if len(rows) != height or any(len(r) != width for r in rows):
        raise SystemExit(f"{path}: malformed pixel rows")
    return name, colours, rows


def scale2x(rows):
    h, w = len(rows), len(rows[0])
    at = lambda x, y: rows[min(max(y, 0), h - 1)][min(max(x, 0), w - 1)]
    out = [[""] * (2 * w) for _ in range(2 * h)]
    for y in range(h):
        for x in range(w):
            p, a, b, c, d = at(x, y), at(x, y - 1), at(x + 1, y), at(x - 1, y), at(x, y + 1)
            out[2 * y][2 * x] = a if c == a and c != d and a != b else p
            out[2 * y][2 * x + 1] = b if a == b and a != c and b != d else p
            out[2 * y + 1][2 * x] = c if d == c and d != b and c != a else p
            out[2 * y + 1][2 * x + 1] = d if b == d and b != a and d != c else p
    return ["".join(r) for r in out]


def write_xpm(path, name, colours, rows):
    lines = [f'"{len(rows[0])} {len(rows)} {len(colours)} 1"'] + [f'"{c}"' for c in colours]
    lines += [f'"{r}"' for r in rows]
    with open(path, "w", encoding="ascii") as f:
        f.write(f"/* XPM */\nstatic const char *{name}[] = {{\n" + ",\n".join(lines) + "\n};\n")


for source in sys.argv[1:]:
    if source.endswith("@2x.xpm"):
        continue
    name, colours, rows = read_xpm(source)
    write_xpm(source[: -len(".xpm")] + "@2x.xpm", name + "_2x", colours, scale2x(rows))
