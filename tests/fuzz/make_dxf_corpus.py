#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the DXF seeds into corpus/dxf: the import tests' ezdxf drawings cut down to what the
# reader looks at (a few header variables, the layer table, blocks and entities), so they fit the
# fuzzer's input length, damaged copies of them and a few minimal drawings written by hand.
# Inputs the fuzzer found (named found-*) are kept as they were found.
import os
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
out = os.path.join(here, "corpus", "dxf")
HEADER_KEEP = {"$ACADVER", "$DWGCODEPAGE", "$INSUNITS"}
MAX_LEN = 8192


def pairs(text):
    lines = text.split("\n")
    return [(lines[i].strip(), lines[i + 1]) for i in range(0, len(lines) - 1, 2)]


def cut(text):
    """The drawing without what the reader passes over."""
    kept, section, table, var, block = [], None, None, None, []
    out_pairs = []
    p = pairs(text)
    i = 0
    while i < len(p):
        code, value = p[i]
        if code == "0" and value == "SECTION":
            section = p[i + 1][1].strip()
            if section in ("HEADER", "TABLES", "BLOCKS", "ENTITIES"):
                out_pairs += [p[i], p[i + 1]]
            i += 2
            continue
        if code == "0" and value == "ENDSEC":
            if section in ("HEADER", "TABLES", "BLOCKS", "ENTITIES"):
                out_pairs.append(p[i])
            section = None
            i += 1
            continue
        if section == "HEADER":
            if code == "9":
                var = value.strip()
            if var in HEADER_KEEP:
                out_pairs.append(p[i])
        elif section == "TABLES":
            if code == "0" and value == "TABLE":
                table = p[i + 1][1].strip()
            if table == "LAYER":
                out_pairs.append(p[i])
            if code == "0" and value == "ENDTAB":
                table = None
        elif section in ("BLOCKS", "ENTITIES"):
            out_pairs.append(p[i])
        i += 1
    out_pairs.append(("0", "EOF"))
    return "".join(f"{c}\n{v.rstrip(chr(13))}\n" for c, v in out_pairs).encode("latin-1")


def write(name, data):
    if len(data) <= MAX_LEN:
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)
    else:
        print(f"left out {name}: {len(data)} bytes", file=sys.stderr)


def minimal(entities, units=4):
    return (f"0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n{units}\n0\nENDSEC\n"
            f"0\nSECTION\n2\nENTITIES\n{entities}0\nENDSEC\n0\nEOF\n").encode()


def lwpolyline(points, layer="0", closed=1, bulges=None):
    s = f"0\nLWPOLYLINE\n8\n{layer}\n90\n{len(points)}\n70\n{closed}\n"
    for k, (x, y) in enumerate(points):
        s += f"10\n{x}\n20\n{y}\n"
        if bulges and bulges[k]:
            s += f"42\n{bulges[k]}\n"
    return s


def main():
    os.makedirs(out, exist_ok=True)
    for name in os.listdir(out):
        if not name.startswith("found-"):
            os.remove(os.path.join(out, name))
    with tempfile.TemporaryDirectory() as tmp:
        subprocess.run([sys.executable, os.path.join(here, "..", "cad", "make_drawings.py"), tmp],
                       check=True)
        for name in sorted(os.listdir(tmp)):
            with open(os.path.join(tmp, name), "rb") as f:
                data = f.read()
            if len(data) <= MAX_LEN:
                write(name, data)
            elif data.startswith(b"AutoCAD Binary DXF"):
                write(name, data[:MAX_LEN])  # the sentinel and the start of the header
            else:
                small = cut(data.decode("latin-1"))
                write(name, small)
                if name == "good.dxf":
                    write("good_truncated.dxf", small[: len(small) // 2])
                    write("good_no_eof.dxf", small[: small.rfind(b"0\nEOF")])
    square = [(0, 0), (1000, 0), (1000, 1000), (0, 1000)]
    write("min_square.dxf", minimal(lwpolyline(square)))
    write("min_square_units_none.dxf", minimal(lwpolyline(square), units=0))
    write("min_bulge.dxf", minimal(lwpolyline(square, bulges=[0, 1, 0, -0.5])))
    write("min_open.dxf", minimal(lwpolyline(square, closed=0)))
    write("min_two_points.dxf", minimal(lwpolyline(square[:2])))
    write("min_circle.dxf", minimal("0\nCIRCLE\n8\nA\n10\n500\n20\n500\n40\n300\n"))
    write("min_arc_lines.dxf", minimal(
        "0\nLINE\n8\nW\n10\n0\n20\n0\n11\n2000\n21\n0\n"
        "0\nARC\n8\nW\n10\n2000\n20\n500\n40\n500\n50\n-90\n51\n90\n"
        "0\nLINE\n8\nW\n10\n2000\n20\n1000\n11\n0\n21\n1000\n"
        "0\nLINE\n8\nW\n10\n0\n20\n1000\n11\n0\n21\n0\n"))
    write("min_ellipse.dxf", minimal(
        "0\nELLIPSE\n8\nE\n10\n0\n20\n0\n11\n2000\n21\n0\n40\n0.5\n41\n0\n42\n6.283185307\n"))
    write("min_polyline2d.dxf", minimal(
        "0\nPOLYLINE\n8\nP\n66\n1\n70\n1\n" +
        "".join(f"0\nVERTEX\n8\nP\n10\n{x}\n20\n{y}\n" for x, y in square) + "0\nSEQEND\n"))
    write("min_insert.dxf", (
        "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nROOM\n70\n0\n10\n0\n20\n0\n" + lwpolyline(square) +
        "0\nENDBLK\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
        "0\nINSERT\n8\nI\n2\nROOM\n10\n100\n20\n100\n41\n2\n42\n1\n50\n30\n"
        "0\nENDSEC\n0\nEOF\n").encode())
    write("min_too_large.dxf", minimal(lwpolyline([(0, 0), (40000, 0), (40000, 10), (0, 10)])))
    write("min_huge_coordinate.dxf", minimal(lwpolyline([(0, 0), (1e300, 0), (0, 1e300)])))
    write("min_nan.dxf", minimal(lwpolyline([(0, 0), ("nan", 0), (0, "inf")])))
    write("min_crlf.dxf", minimal(lwpolyline(square)).replace(b"\n", b"\r\n"))
    write("min_empty_entities.dxf", minimal(""))
    write("min_eof_only.dxf", b"0\nEOF\n")


main()
