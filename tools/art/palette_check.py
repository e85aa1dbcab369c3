#!/usr/bin/env python3
"""Checks the liquid colours for distinctness, also as seen with red-green colour blindness.

Each colour is shown as seen with normal vision, deuteranopia and protanopia (Machado, Oliveira and
Fernandes 2009, full severity, applied in linear RGB), and the smallest CIEDE2000 difference between
any two colours is reported per view, with the closest pairs. The hidden-run grey is checked too,
because a hidden run must never be mistaken for a real colour.

    tools/art/palette_check.py [assets/colors/ColorList.json] [--min 20] [--pairs 3]

Exits 1 when a view falls below --min (default: report only).
"""

import argparse
import itertools
import json
import math
import os
import sys

MACHADO = {
    "deuteranopia": ((0.367322, 0.860646, -0.227968),
                     (0.280085, 0.672501, 0.047413),
                     (-0.011820, 0.042940, 0.968881)),
    "protanopia": ((0.152286, 1.052583, -0.204868),
                   (0.114503, 0.786281, 0.099216),
                   (-0.003882, -0.048116, 1.051998)),
    "tritanopia": ((1.255528, -0.076749, -0.178779),
                   (-0.078411, 0.930809, 0.147602),
                   (0.004733, 0.691367, 0.303900)),
}
HIDDEN_GREY = (0.25, 0.25, 0.25)


def parse(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def to_linear(c):
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def simulate(rgb, view):
    lin = [to_linear(c) for c in rgb]
    if view == "normal":
        return lin
    m = MACHADO[view]
    return [min(1.0, max(0.0, sum(m[r][k] * lin[k] for k in range(3)))) for r in range(3)]


def lab(lin):
    r, g, b = lin
    x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047
    y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b
    z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883
    f = lambda t: t ** (1 / 3) if t > 216 / 24389 else (24389 / 27 * t + 16) / 116
    fx, fy, fz = f(x), f(y), f(z)
    return 116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)


def delta_e_2000(p, q):
    l1, a1, b1 = p
    l2, a2, b2 = q
    c_bar = (math.hypot(a1, b1) + math.hypot(a2, b2)) / 2
    g = 0.5 * (1 - math.sqrt(c_bar ** 7 / (c_bar ** 7 + 25 ** 7)))
    a1p, a2p = a1 * (1 + g), a2 * (1 + g)
    c1p, c2p = math.hypot(a1p, b1), math.hypot(a2p, b2)
    h1p = math.degrees(math.atan2(b1, a1p)) % 360
    h2p = math.degrees(math.atan2(b2, a2p)) % 360
    dl, dc = l2 - l1, c2p - c1p
    if c1p * c2p == 0:
        dh = 0
    elif abs(h2p - h1p) <= 180:
        dh = h2p - h1p
    else:
        dh = h2p - h1p - 360 if h2p > h1p else h2p - h1p + 360
    dH = 2 * math.sqrt(c1p * c2p) * math.sin(math.radians(dh / 2))
    l_bar, cp_bar = (l1 + l2) / 2, (c1p + c2p) / 2
    if c1p * c2p == 0:
        h_bar = h1p + h2p
    elif abs(h1p - h2p) <= 180:
        h_bar = (h1p + h2p) / 2
    else:
        h_bar = (h1p + h2p + 360) / 2 if h1p + h2p < 360 else (h1p + h2p - 360) / 2
    t = (1 - 0.17 * math.cos(math.radians(h_bar - 30)) + 0.24 * math.cos(math.radians(2 * h_bar))
         + 0.32 * math.cos(math.radians(3 * h_bar + 6)) - 0.20 * math.cos(math.radians(4 * h_bar - 63)))
    d_theta = 30 * math.exp(-(((h_bar - 275) / 25) ** 2))
    rc = 2 * math.sqrt(cp_bar ** 7 / (cp_bar ** 7 + 25 ** 7))
    sl = 1 + 0.015 * (l_bar - 50) ** 2 / math.sqrt(20 + (l_bar - 50) ** 2)
    sc = 1 + 0.045 * cp_bar
    sh = 1 + 0.015 * cp_bar * t
    rt = -math.sin(math.radians(2 * d_theta)) * rc
    return math.sqrt((dl / sl) ** 2 + (dc / sc) ** 2 + (dH / sh) ** 2 + rt * (dc / sc) * (dH / sh))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.join(here, "..", "..", "assets", "colors", "ColorList.json")
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("palette", nargs="?", default=default)
    parser.add_argument("--min", type=float, default=None, help="fail below this delta E 2000")
    parser.add_argument("--pairs", type=int, default=3, help="closest pairs to list per view")
    parser.add_argument("--svg", help="also write swatches of every view to this SVG file")
    args = parser.parse_args()
    with open(args.palette, encoding="utf-8") as f:
        data = json.load(f)
    hexes = data["colors"] if isinstance(data, dict) else data
    colors = [parse(h) for h in hexes]
    print(f"{len(colors)} colours from {os.path.relpath(args.palette)}")
    failed = False
    for view in ("normal", "deuteranopia", "protanopia", "tritanopia"):
        labs = [lab(simulate(c, view)) for c in colors]
        grey = lab(simulate(HIDDEN_GREY, view))
        pairs = sorted((delta_e_2000(labs[i], labs[j]), i + 1, j + 1)
                       for i, j in itertools.combinations(range(len(labs)), 2))
        to_grey = min((delta_e_2000(l, grey), i + 1) for i, l in enumerate(labs))
        closest = ", ".join(f"{i}/{j} {d:.1f}" for d, i, j in pairs[:args.pairs])
        print(f"  {view:13s} min dE2000 {pairs[0][0]:5.1f}  closest ids {closest};"
              f" nearest to hidden grey: id {to_grey[1]} {to_grey[0]:.1f}")
        if args.min is not None and view != "tritanopia" and pairs[0][0] < args.min:
            failed = True
    if args.svg:
        write_swatches(args.svg, colors)
    return 1 if failed else 0


def write_swatches(path, colors):
    views = ("normal", "deuteranopia", "protanopia", "tritanopia")
    size, gap = 48, 6
    width = len(colors) * (size + gap) + gap
    rows = []
    for row, view in enumerate(views):
        y = gap + row * (size + gap)
        for i, c in enumerate(colors):
            lin = simulate(c, view)
            srgb = [12.92 * v if v <= 0.0031308 else 1.055 * v ** (1 / 2.4) - 0.055 for v in lin]
            fill = "#%02x%02x%02x" % tuple(round(255 * min(1, max(0, v))) for v in srgb)
            rows.append(f'<rect x="{gap + i * (size + gap)}" y="{y}" width="{size}" height="{size}" rx="8" fill="{fill}"/>')
    height = len(views) * (size + gap) + gap
    with open(path, "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">'
                f'<rect width="{width}" height="{height}" fill="#2a2350"/>{"".join(rows)}</svg>\n')


if __name__ == "__main__":
    sys.exit(main())
