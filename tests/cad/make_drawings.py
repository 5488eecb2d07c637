#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the test drawings of the DXF import with ezdxf, an independent DXF writer.

Usage: make_drawings.py FOLDER
"""
import re
import sys
from pathlib import Path

import ezdxf
from ezdxf.enums import TextEntityAlignment

out = Path(sys.argv[1])
out.mkdir(parents=True, exist_ok=True)


def new(units=4):
    doc = ezdxf.new("R2010")
    doc.header["$INSUNITS"] = units
    return doc


def shapes():
    """One of each outline the import turns into a contour, and what it leaves out."""
    doc = new()
    for name in ("ROOMS", "ROUND", "WALLS", "NOTES"):
        doc.layers.add(name)
    msp = doc.modelspace()
    # A rectangle closed by its flag.
    msp.add_lwpolyline([(0, 0), (4000, 0), (4000, 3000), (0, 3000)], close=True,
                       dxfattribs={"layer": "ROOMS"})
    # A room with a half-round end: the bulge 1 on the right edge, closed by its last vertex.
    msp.add_lwpolyline([(5000, 0, 0, 0, 0), (7000, 0, 0, 0, 1), (7000, 2000, 0, 0, 0),
                        (5000, 2000, 0, 0, 0), (5000, 0, 0, 0, 0)],
                       format="xyseb", dxfattribs={"layer": "ROOMS"})
    # A figure eight: it touches itself.
    msp.add_lwpolyline([(10000, 0), (12000, 2000), (12000, 0), (10000, 2000)], close=True,
                       dxfattribs={"layer": "ROOMS"})
    # An old-style 2D polyline.
    msp.add_polyline2d([(0, 4000), (1000, 4000), (1000, 5000), (0, 5000)], close=True,
                       dxfattribs={"layer": "ROOMS"})
    msp.add_circle((2000, 8000), 1000, dxfattribs={"layer": "ROUND"})
    msp.add_ellipse((6000, 8000), major_axis=(2000, 0), ratio=0.5, dxfattribs={"layer": "ROUND"})
    # A room from lines and an arc, drawn in no particular order or direction.
    msp.add_line((14000, 0), (17000, 0), dxfattribs={"layer": "WALLS"})
    msp.add_line((14000, 3000), (14000, 0.4), dxfattribs={"layer": "WALLS"})
    msp.add_arc((17000, 1500), 1500, -90, 90, dxfattribs={"layer": "WALLS"})
    msp.add_line((14000, 3000), (17000, 3000.6), dxfattribs={"layer": "WALLS"})
    # Walls that do not close.
    msp.add_line((20000, 0), (22000, 0), dxfattribs={"layer": "WALLS"})
    msp.add_line((22000, 0), (22000, 2000), dxfattribs={"layer": "WALLS"})
    msp.add_text("Кухня", dxfattribs={"layer": "NOTES", "height": 200}).set_placement(
        (1000, 1000), align=TextEntityAlignment.LEFT)
    msp.add_mtext("Офис", dxfattribs={"layer": "NOTES"})
    hatch = msp.add_hatch(dxfattribs={"layer": "NOTES"})
    hatch.paths.add_polyline_path([(0, 0), (100, 0), (100, 100)], is_closed=True)
    msp.add_linear_dim(base=(0, -500), p1=(0, 0), p2=(4000, 0),
                       dxfattribs={"layer": "NOTES"}).render()
    doc.saveas(out / "shapes.dxf")


def blocks():
    """A column block placed moved, turned, scaled and mirrored, and a block within a block."""
    doc = new()
    doc.layers.add("COLUMNS")
    doc.layers.add("ROOMS")
    column = doc.blocks.new("COLUMN", base_point=(200, 200))
    column.add_lwpolyline([(0, 0), (400, 0), (400, 400), (0, 400)], close=True)  # layer 0
    room = doc.blocks.new("ROOM")
    room.add_lwpolyline([(0, 0), (3000, 0), (3000, 2000), (0, 2000)], close=True,
                        dxfattribs={"layer": "ROOMS"})
    room.add_blockref("COLUMN", (1500, 1000))
    msp = doc.modelspace()
    msp.add_blockref("COLUMN", (1000, 1000), dxfattribs={"layer": "COLUMNS"})
    msp.add_blockref("COLUMN", (3000, 1000), dxfattribs={"layer": "COLUMNS", "rotation": 45})
    msp.add_blockref("COLUMN", (5000, 1000), dxfattribs={"layer": "COLUMNS", "xscale": 2,
                                                         "yscale": 0.5})
    msp.add_blockref("COLUMN", (7000, 1000), dxfattribs={"layer": "COLUMNS", "xscale": -1})
    msp.add_blockref("ROOM", (0, 5000), dxfattribs={"layer": "COLUMNS"})
    doc.saveas(out / "blocks.dxf")


def units():
    """The same 3 x 2 m room in every unit."""
    for code, name, per_mm in ((0, "none", 1), (1, "in", 25.4), (2, "ft", 304.8), (4, "mm", 1),
                               (5, "cm", 10), (6, "m", 1000)):
        doc = new(code)
        w, h = 3000 / per_mm, 2000 / per_mm
        doc.modelspace().add_lwpolyline([(0, 0), (w, 0), (w, h), (0, h)], close=True)
        doc.saveas(out / f"units_{name}.dxf")


def layers():
    """Outlines on several layers, and a layer of notes only."""
    doc = new()
    msp = doc.modelspace()
    for name, rooms in (("A-ROOMS", 2), ("B-ROOMS", 1), ("NOTES", 0)):
        doc.layers.add(name)
        for i in range(rooms):
            x = 5000 * i + (0 if name == "A-ROOMS" else 2500)
            y = 0 if name == "A-ROOMS" else 4000
            msp.add_lwpolyline([(x, y), (x + 2000, y), (x + 2000, y + 2000), (x, y + 2000)],
                               close=True, dxfattribs={"layer": name})
        if not rooms:
            msp.add_text("note", dxfattribs={"layer": name})
    doc.saveas(out / "layers.dxf")


def cyrillic():
    """A Cyrillic layer name as each version stores it: UTF-8 (R2010), \\U+ escapes (R2000),
    and the bytes of code page 1251 (R2000 with $DWGCODEPAGE ANSI_1251, as written in Russia)."""
    for version, name in (("R2010", "utf8"), ("R2000", "escaped")):
        doc = ezdxf.new(version)
        doc.header["$INSUNITS"] = 4
        doc.layers.add("Стены")
        doc.modelspace().add_lwpolyline([(0, 0), (3000, 0), (3000, 2000), (0, 2000)], close=True,
                                         dxfattribs={"layer": "Стены"})
        doc.saveas(out / f"cyrillic_{name}.dxf")
    text = (out / "cyrillic_escaped.dxf").read_bytes()
    escaped = "".join("\\U+%04X" % ord(c) for c in "Стены").encode()
    assert escaped.lower() in text.lower(), "ezdxf no longer escapes the name"
    text = re.sub(re.escape(escaped), "Стены".encode("cp1251"), text, flags=re.IGNORECASE)
    text = text.replace(b"\nANSI_1252\n", b"\nANSI_1251\n")
    (out / "cyrillic_cp1251.dxf").write_bytes(text)
    # The same bytes with no code page named at all, and in a version that promises UTF-8.
    bare = re.sub(rb"\n *9\r?\n\$DWGCODEPAGE\r?\n *3\r?\n[^\n]*\n", b"\n", text)
    assert bare != text, "no $DWGCODEPAGE to take out"
    (out / "cyrillic_cp1251_bare.dxf").write_bytes(bare)
    doc = new()
    doc.layers.add("WALLS")
    doc.modelspace().add_lwpolyline([(0, 0), (3000, 0), (3000, 2000), (0, 2000)], close=True,
                                     dxfattribs={"layer": "WALLS"})
    doc.saveas(out / "cyrillic_in_utf8_version.dxf")
    text = (out / "cyrillic_in_utf8_version.dxf").read_bytes()
    (out / "cyrillic_in_utf8_version.dxf").write_bytes(
        text.replace(b"\nWALLS\n", "\nСтены\n".encode("cp1251")))


def bad():
    """Files the import refuses."""
    doc = new()
    msp = doc.modelspace()
    msp.add_lwpolyline([(0, 0), (4000, 0), (4000, 3000), (0, 3000)], close=True)
    doc.saveas(out / "good.dxf")
    text = (out / "good.dxf").read_bytes()
    (out / "truncated.dxf").write_bytes(text[: len(text) // 2])
    doc.saveas(out / "binary.dxf", fmt="bin")
    (out / "renamed_dwg.dxf").write_bytes(b"AC1032\x00\x00\x00\x00\x00\x0f\x01" + bytes(range(256)))
    (out / "empty.dxf").write_bytes(b"")
    # A vertex count no file could hold.
    (out / "huge_count.dxf").write_bytes(text.replace(b"\n 90\n4\n", b"\n 90\n2000000000\n", 1))
    (out / "garbage_code.dxf").write_bytes(text.replace(b"\n 90\n4\n", b"\nxyz\n4\n", 1))

    doc = new()
    doc.modelspace().add_line((0, 0), (1000, 0))
    doc.modelspace().add_text("no rooms here")
    doc.saveas(out / "no_outline.dxf")

    doc = new()
    doc.modelspace().add_lwpolyline([(0, 0), (40000, 0), (40000, 3000), (0, 3000)], close=True)
    doc.saveas(out / "too_large.dxf")

    doc = new()
    for i in range(300):
        doc.modelspace().add_circle((1000 * (i % 20), 1000 * (i // 20)), 300)
    doc.saveas(out / "too_many.dxf")

    doc = new()
    doc.modelspace().add_lwpolyline([(0, 0), (1e200, 0), (1e200, 1e200)], close=True)
    doc.saveas(out / "huge_coordinates.dxf")

    # Rooms drawn in kilometres without a word of units: taken as millimetres they vanish.
    doc = new(0)
    doc.modelspace().add_lwpolyline([(0, 0), (0.004, 0), (0.004, 0.003), (0, 0.003)], close=True)
    doc.saveas(out / "vanishing.dxf")


def walls(msp, points, layer="WALLS", gaps=()):
    """A closed run of walls as single lines, one per side, each side cut by the gaps
    (index of the side, distance from its start, width) of its doors."""
    for i, a in enumerate(points):
        b = points[(i + 1) % len(points)]
        length = ((b[0] - a[0]) ** 2 + (b[1] - a[1]) ** 2) ** 0.5
        cuts = sorted((s, s + w) for side, s, w in gaps if side == i)
        start = 0
        for s0, s1 in cuts + [(length, length)]:
            if s0 > start:
                p = [a[k] + (b[k] - a[k]) * start / length for k in (0, 1)]
                q = [a[k] + (b[k] - a[k]) * s0 / length for k in (0, 1)]
                msp.add_line(p, q, dxfattribs={"layer": layer})
            start = s1


def rooms():
    """Architects' floor plans: walls as lines, not closed outlines."""
    # Three rooms of single lines: a dividing wall ends in T-joints on the outer walls, another
    # in one on the dividing wall, and one line runs 50 mm past its joint.
    doc = new()
    doc.layers.add("WALLS")
    msp = doc.modelspace()
    walls(msp, [(0, 0), (8000, 0), (8000, 5000), (0, 5000)])
    msp.add_line((5000, 0), (5000, 5050), dxfattribs={"layer": "WALLS"})
    msp.add_line((5000, 2000), (8000, 2000), dxfattribs={"layer": "WALLS"})
    doc.saveas(out / "rooms_single.dxf")

    # Two rooms with walls 200 mm thick drawn as double lines, doors 900 mm wide with their
    # jambs drawn: one into the building, one between the rooms.
    doc = new()
    doc.layers.add("WALLS")
    msp = doc.modelspace()
    walls(msp, [(0, 0), (10200, 0), (10200, 6200), (0, 6200)], gaps=[(0, 2000, 900)])
    walls(msp, [(200, 200), (6000, 200), (6000, 6000), (200, 6000)],
          gaps=[(0, 1800, 900), (1, 800, 900)])
    walls(msp, [(6200, 200), (10000, 200), (10000, 6000), (6200, 6000)], gaps=[(3, 4100, 900)])
    for a, b in (((2000, 0), (2000, 200)), ((2900, 0), (2900, 200)),
                 ((6000, 1000), (6200, 1000)), ((6000, 1900), (6200, 1900))):
        msp.add_line(a, b, dxfattribs={"layer": "WALLS"})
    doc.saveas(out / "rooms_double.dxf")

    # A hall with a column of 1.2 x 1.2 m in it and, on a layer of its own, furniture: a table
    # with four round chairs, a wardrobe 300 mm from the walls and an armchair of lines and an
    # arc in the small room beside the hall.
    doc = new()
    doc.layers.add("WALLS")
    doc.layers.add("FURNITURE")
    msp = doc.modelspace()
    walls(msp, [(0, 0), (9000, 0), (9000, 6000), (0, 6000)])
    msp.add_line((6000, 0), (6000, 6000), dxfattribs={"layer": "WALLS"})
    msp.add_lwpolyline([(2400, 2400), (3600, 2400), (3600, 3600), (2400, 3600)], close=True,
                       dxfattribs={"layer": "WALLS"})
    f = {"layer": "FURNITURE"}
    msp.add_lwpolyline([(4000, 4000), (5200, 4000), (5200, 4700), (4000, 4700)], close=True,
                       dxfattribs=f)
    for c in ((4300, 3700), (4900, 3700), (4300, 5000), (4900, 5000)):
        msp.add_circle(c, 250, dxfattribs=f)
    msp.add_lwpolyline([(300, 5100), (1900, 5100), (1900, 5700), (300, 5700)], close=True,
                       dxfattribs=f)
    msp.add_line((6500, 1000), (6500, 1600), dxfattribs=f)
    msp.add_line((6500, 1600), (7100, 1600), dxfattribs=f)
    msp.add_line((7100, 1600), (7100, 1000), dxfattribs=f)
    msp.add_arc((6800, 1000), 300, 180, 360, dxfattribs=f)
    doc.saveas(out / "rooms_column.dxf")


shapes()
rooms()
blocks()
units()
layers()
cyrillic()
bad()
