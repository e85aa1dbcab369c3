#!/usr/bin/env python3
"""Writes the colour symbols under assets/board/ (location Board_symbol_<k>): one bold shape per colour
of the colour table, drawn in white on a 64 x 64 grid so the game tints it with a tone that contrasts
with its liquid. Colour id k + 1 shows shape k. The shop's covers draw the same shapes (make_skins.py).

    tools/art/symbols.py
"""

import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "board")


def star(points, outer, inner, cx=32, cy=33):
    pts = []
    for i in range(2 * points):
        r = outer if i % 2 == 0 else inner
        a = math.pi * i / points - math.pi / 2
        pts.append(f"{cx + r * math.cos(a):.1f} {cy + r * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


# In colour-table order: red, blue, yellow, green, purple, orange, pink, teal, pale green, dark blue,
# brown, pale pink. Silhouettes differ in outline, not only in detail, so they part at a few pixels
# (a hexagon was tried and read as the circle at the smallest size).
SHAPES = [
    ("circle", '<circle cx="32" cy="32" r="25"/>'),
    ("triangle", '<path d="M32 5 L60 56 H4 Z"/>'),
    ("square", '<rect x="9" y="9" width="46" height="46" rx="4"/>'),
    ("diamond", '<path d="M32 2 L62 32 L32 62 L2 32 Z"/>'),
    ("star", f'<path d="{star(5, 31, 13)}"/>'),
    ("heart", '<path d="M32 58 C20 48 4 38 4 22 C4 11 12 5 20 5 C26 5 30 9 32 13 C34 9 38 5 44 5 C52 5 60 11 60 22 C60 38 44 48 32 58 Z"/>'),
    ("cross", '<path d="M23 4 H41 V23 H60 V41 H41 V60 H23 V41 H4 V23 H23 Z"/>'),
    ("ring", '<path fill-rule="evenodd" d="M32 5 A27 27 0 1 1 31.9 5 Z M32 18 A14 14 0 1 0 32.1 18 Z"/>'),
    ("hourglass", '<path d="M8 5 H56 L35 32 L56 59 H8 L29 32 Z"/>'),
    ("crescent", '<path d="M31.7 6.1 A27 27 0 1 0 53.5 44.3 A22 22 0 0 1 31.7 6.1 Z"/>'),
    ("drop", '<path d="M32 2 C40 14 54 28 54 41 A22 22 0 0 1 10 41 C10 28 24 14 32 2 Z"/>'),
    ("bolt", '<path d="M42 1 L8 38 H28 L20 63 L57 23 H36 Z"/>'),
]


def symbol_svg(body, fill="#ffffff"):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">\n'
            f'  <g fill="{fill}" stroke="{fill}" stroke-width="2" stroke-linejoin="round">{body}</g>\n</svg>\n')


def parse(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def tone(hex_color):
    """The symbol's colour on a liquid: a near-black shade of the hue on light liquids, a near-white
    tint on dark ones (whichever contrasts more). The game applies the same rule (ColorSymbols)."""
    rgb = parse(hex_color)
    lin = [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in rgb]
    luminance = 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2]
    if luminance > 0.179:
        out = [c * 0.18 for c in rgb]
    else:
        out = [c + (1 - c) * 0.85 for c in rgb]
    return "#%02x%02x%02x" % tuple(round(255 * c) for c in out)


def main():
    os.makedirs(OUT, exist_ok=True)
    for k, (_, body) in enumerate(SHAPES):
        with open(os.path.join(OUT, f"symbol_{k}.svg"), "w", encoding="utf-8") as f:
            f.write(symbol_svg(body))
    print(f"{len(SHAPES)} symbols in {os.path.relpath(OUT)}")


if __name__ == "__main__":
    main()
