#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the seed corpus: small plan and parameters files, sound and damaged, and the
# reproducers of past faults. Run from anywhere; the files land in corpus/ beside this script.
# Inputs the fuzzer found (named found-*) are kept in corpus/ as they were found.
import os
import struct

here = os.path.dirname(os.path.abspath(__file__))


def words(*values):
    return b"".join(struct.pack("<i", v) for v in values)


def plan(contours, xoff=0, yoff=0, blocks=255):
    """contours: {number: [(x, y), ...]}"""
    out = words(xoff, yoff)
    for n in range(1, blocks + 1):
        pts = contours.get(n, [])
        out += words(len(pts))
        for x, y in pts:
            out += words(x, y)
    return out


def rect(l, t, r, b):
    return [(l, t), (r, t), (r, b), (l, b), (l, t)]


def polygon(*pts):
    return list(pts) + [pts[0]]


def ellipse(cx, cy, rx, ry, n):
    import math
    pts = [(round(cx + rx * math.cos(2 * math.pi * i / n)),
            round(cy + ry * math.sin(2 * math.pi * i / n))) for i in range(n)]
    return pts + [pts[0]]


plans = {
    "empty-file": b"",
    "offsets-only": words(305, 0),
    "empty-plan": plan({}),
    "square-room": plan({1: rect(0, 0, 2440, 2440)}),
    "rectangle-as-contour-3": plan({3: rect(1000, 500, 7100, 4200)}),
    "room-with-column": plan({1: rect(0, 0, 6000, 4000), 2: rect(2000, 1500, 2600, 2100)}),
    "l-shaped-room": plan({1: polygon((0, 0), (8000, 0), (8000, 3000), (3000, 3000),
                                      (3000, 6000), (0, 6000))}),
    "triangle": plan({1: polygon((500, 500), (9000, 1200), (3000, 8000))}),
    "ellipse": plan({1: ellipse(5000, 4000, 4000, 2500, 48)}),
    "two-overlapping-rooms": plan({1: rect(0, 0, 4000, 4000), 5: rect(2000, 2000, 6000, 6000)}),
    "offsets-beyond-the-tile": plan({1: rect(0, 0, 3000, 3000)}, xoff=-7000, yoff=123456),
    "left-of-and-above-origin": plan({1: rect(-3000, -2000, 2500, 1800)}),
    "side-on-runner-line": plan({1: rect(0, 1220, 4880, 3660), 2: rect(0, 0, 4880, 1220)}),
    "zero-length-and-duplicate-points": plan({1: [(0, 0), (0, 0), (3000, 0), (3000, 0),
                                                  (3000, 3000), (0, 3000), (0, 0)]}),
    "open-contour-and-lone-points": plan({1: [(100, 100), (5000, 200), (4000, 4000)],
                                          2: [(7000, 7000)], 3: [(1, 1), (9, 9)]}),
    "points-on-one-line": plan({1: [(0, 500), (3000, 500), (9000, 500), (0, 500)]}),
    "negative-count": plan({1: rect(0, 0, 1000, 1000)})[:8 + 6 * 4] + words(-1) +
                      plan({8: rect(0, 0, 2000, 2000)})[8 + 7 * 4:],
    "huge-count-truncated": words(0, 0, 2147483647, 1, 1, 2, 2),
    "truncated-in-points": words(0, 0, 3, 1, 1, 2, 2, 3),
    "trailing-bytes": plan({1: rect(0, 0, 1220, 1220)}) + b"junk",
    "extreme-offsets": plan({1: rect(0, 0, 610, 610)}, xoff=-2147483648, yoff=2147483647),
    "extreme-coordinates": plan({1: rect(-2147483648, -2147483648, 2147483647, 2147483647)}),
    # Reproducers: a 100 km and a 10 km square (the layout asked for memory by the area), and
    # steep and flat edges far from runner lines (their line crossings overflowed 32 bits).
    "square-100-km": plan({1: rect(0, 0, 100000000, 100000000)}),
    "square-10-km": plan({1: rect(0, 0, 10000000, 10000000)}),
    # A sliver with the steep or flat edge, and a small room that stretches the grid to 46 m.
    "steep-edge": plan({1: rect(0, 0, 610, 610),
                        2: polygon((47990, 0), (48000, 0), (48001, 46000))}),
    "flat-edge": plan({1: rect(0, 0, 610, 610),
                       2: polygon((0, 48001), (46000, 48000), (46000, 47990))}),
    "coordinate-range-edge": plan({1: rect(-1000000, 999000, -998000, 1000000)}),
}

# The parameters file: 16-byte pen and brush records, node blocks, grid values, prices.
def pen(colour, width=1, style=0):
    return words(0, colour, width) + bytes([style, 0, 0, 0])


def brush(colour, style=0):
    return words(0, colour, 0) + bytes([style, 0, 0, 0])


def node(size=3, shape=0, colour=0xFF0000):
    return brush(0xFFFFFF) + pen(colour) + bytes([shape]) + words(size)


def contour_style(size=3):
    return pen(0) + pen(0xFF0000) + node(size) + node(size, 1, 0x0000FF) + node(size)


def slab(colour, style=0):
    return pen(0xFFFFFF, 0) + brush(colour, style)


def bind(colour, size=2, shape=0):
    return pen(colour) + pen(0x800080) + brush(0x800080) + bytes([shape]) + words(size)


def params(node_size=3, grid=250, bools=(0, 0, 0), prices=(5400, 1000, 1000, 3070),
           style=0):
    out = contour_style(node_size) + contour_style(node_size)
    out += slab(0x0000FF, 7) + slab(0x00FF00, style) + slab(0xFF8080) + slab(0xFFFFFF, 1)
    out += slab(0x0000FF, 7)
    for c in (0xFF8000, 0x0000FF, 0x408000) * 2:
        out += bind(c)
    out += words(grid) + bytes(bools) + words(0xC0C0C0) + words(*prices)
    assert len(out) == 791, len(out)
    return out


paramsets = {
    "empty-file": b"",
    "default": params(),
    "short-by-one": params()[:790],
    "longer": params() + b"\x00" * 16,
    "node-size-0": params(node_size=0),
    "node-size-9": params(node_size=9),
    "grid-5": params(grid=5),
    "grid-5000": params(grid=5000, bools=(1, 1, 1)),
    "odd-booleans": params(bools=(2, 255, 7)),
    "odd-style-bytes": params(style=200),
    "extreme-prices": params(prices=(2147483647, -2147483648, 2147483647, 2147483647)),
    # Reproducer: a runner norm of -2^31 gives an overrun beyond 32 bits.
    "runner-norm-min": params(prices=(5400, 1000, 1000, -2147483648)),
    "half-file": params()[:400],
}

for folder, files in (("plan", plans), ("params", paramsets)):
    os.makedirs(os.path.join(here, "corpus", folder), exist_ok=True)
    ext = "kdf" if folder == "plan" else "kpm"
    for name, data in files.items():
        with open(os.path.join(here, "corpus", folder, f"{name}.{ext}"), "wb") as f:
            f.write(data)
