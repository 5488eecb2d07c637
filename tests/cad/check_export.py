#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a drawing with ezdxf, audits it and prints what it holds, for the export tests.

Usage: check_export.py FILE.dxf
Prints "audit-errors N", "audit-fixes N", "insunits N", then "LAYER TYPE COUNT" per layer and entity type,
"closed LAYER N" for the closed polylines of each layer, and for each block inserted
"insert NAME N" and "block NAME WxH", the extent of its outlines.
"""
import collections
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
print("audit-errors", len(auditor.errors))
print("audit-fixes", len(auditor.fixes))
print("insunits", doc.header.get("$INSUNITS", 0))
counts = collections.Counter()
closed = collections.Counter()
for e in doc.modelspace():
    counts[(e.dxf.layer, e.dxftype())] += 1
    if e.dxftype() == "LWPOLYLINE" and e.closed:
        closed[e.dxf.layer] += 1
for (layer, kind), n in sorted(counts.items()):
    print(layer, kind, n)
for layer, n in sorted(closed.items()):
    print("closed", layer, n)
for layer in doc.layers:
    if layer.has_dxf_attrib("true_color"):
        print("colour", layer.dxf.name, "%02x%02x%02x" % layer.rgb)
inserts = collections.Counter(e.dxf.name for e in doc.modelspace().query("INSERT"))
for name, n in sorted(inserts.items()):
    print("insert", name, n)
    xs, ys = [], []
    for e in doc.blocks.get(name).query("LWPOLYLINE"):
        for x, y in e.get_points("xy"):
            xs.append(x)
            ys.append(y)
    print("block", name, "%gx%g" % (max(xs) - min(xs), max(ys) - min(ys)))
