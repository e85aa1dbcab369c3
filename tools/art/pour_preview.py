#!/usr/bin/env python3
"""Frames of a pour for every skin, drawn the way the bottle draws them, to judge the pour numbers.

Per skin: upright with 4 units; tilted to angle1 of a 4-unit bottle (liquid at the mouth corner);
tilted to angle1 of a 2-unit bottle; and at emptyAngle. The liquid is a level column standing on
the foot (containerPivotX on the floor), half its height while tilted, clipped by the inside.

    tools/art/pour_preview.py OUT.png
"""

import json
import math
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_skins import SKINS  # noqa: E402
from skin_geometry import UNIT_FACTOR, get_angle  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
COLORS = ("#4DB3E7", "#FDEF25", "#E9465C", "#A164E8")


def rotate(point, center, degrees):
    """Anticlockwise on screen (y down) by degrees about center."""
    a = math.radians(degrees)
    x, y = point[0] - center[0], point[1] - center[1]
    return (center[0] + x * math.cos(a) + y * math.sin(a), center[1] - x * math.sin(a) + y * math.cos(a))


def frame(s, data, units, angle, scale, ox, oy, index):
    w, h = s["w"], s["h"]
    unit = UNIT_FACTOR * h
    pivot = (ox + data["pivotX"] * w, oy)                      # the mouth corner
    foot = rotate((ox + data["containerPivotX"] * w, oy + h), pivot, angle)
    transform = f'rotate({-angle:.2f} {pivot[0]:.2f} {pivot[1]:.2f}) translate({ox} {oy})'
    bands = []
    for k in range(units):
        top = foot[1] - unit * scale * (k + 1)
        bands.append(f'<rect x="{foot[0] - 600:.1f}" y="{top:.1f}" width="1200" height="{unit * scale + 0.5:.1f}" fill="{COLORS[k]}"/>')
    return (f'<clipPath id="k{index}"><path transform="{transform}" d="{s["path"]}"/></clipPath>'
            f'<g clip-path="url(#k{index})">{"".join(bands)}</g>'
            f'<path transform="{transform}" d="{s["path"]}" fill="none" stroke="#eef3ff" stroke-width="6" stroke-linejoin="round"/>'
            f'<circle cx="{pivot[0]:.1f}" cy="{pivot[1]:.1f}" r="5" fill="#ff9f1c"/>'
            f'<circle cx="{foot[0]:.1f}" cy="{foot[1]:.1f}" r="5" fill="#2fbf6b"/>')


def main():
    out = sys.argv[1]
    cell_w, cell_h = 560, 560
    parts, index = [], 0
    for row, (sid, s) in enumerate(SKINS.items()):
        with open(os.path.join(ASSETS, "pipepackages", f"pipepackage_{sid}.json")) as f:
            data = json.load(f)
        w, h = s["w"], s["h"]
        unit = UNIT_FACTOR * h
        angle = lambda units: get_angle(w, h, unit * units * 0.5, data["containerPivotX"], data["pivotX"], data["emptyAngle"])
        shots = [(4, 0.0, 1.0), (4, angle(4), 0.5), (2, angle(2), 0.5), (0, data["emptyAngle"], 0.5)]
        for col, (units, tilt, scale) in enumerate(shots):
            # A tilted bottle lies to the right of its mouth corner.
            ox = col * cell_w + (220 if col == 0 else 50 - data["pivotX"] * w)
            oy = row * cell_h + (90 if col == 0 else 200)
            parts.append(frame(s, data, units, tilt, scale, ox, oy, index))
            parts.append(f'<text x="{col * cell_w + 20}" y="{row * cell_h + 40}" font-size="28" fill="#fff" '
                         f'font-family="sans-serif">{sid}: {units} units, {tilt:.1f} deg</text>')
            index += 1
    width, height = cell_w * 4, cell_h * len(SKINS)
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">'
           f'<rect width="{width}" height="{height}" fill="#2a2350"/>{"".join(parts)}</svg>')
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write(svg)
    subprocess.run(["rsvg-convert", "-z", "0.5", "-o", out, f.name], check=True)
    os.remove(f.name)
    print(out)


if __name__ == "__main__":
    main()
