#!/usr/bin/env python3
"""Pour numbers of a bottle skin, measured on its rendered mask (opaque = inside the bottle).

- pivotX: the left corner of the mouth (the mask's top row) as a fraction of the width; a bottle
  tilting to the left pours over it, one tilting to the right over its mirror 1 - pivotX.
- containerPivotX: where the level liquid column stands on the bottle's floor while it tilts. The
  bottle tilts to angle1 (mouth corner at half the liquid's height above that point, the game's
  GetAngle); the best point is the one whose liquid drawn there (inside between the point's level
  and the mouth's) matches the true amount for 1 to 4 units, without inside left undrawn below it.
- emptyAngle: the tilt at which the mouth corner becomes the lowest point inside, so nothing stays.

    tools/art/skin_geometry.py MASK.png      prints the numbers
"""

import json
import math
import subprocess
import sys

UNIT_FACTOR = 0.213


def read_alpha(png):
    pgm = subprocess.run(["convert", png, "-alpha", "extract", "-depth", "8", "pgm:-"],
                         capture_output=True, check=True).stdout
    parts = pgm.split(maxsplit=4)
    width, height = int(parts[1]), int(parts[2])
    return width, height, parts[4][:width * height]


def get_angle(width, height, water, p1, p2, empty_angle):
    """The game's tilt: the angle at which the mouth corner lies `water` above the column's foot."""
    if water == 0:
        return empty_angle
    d = p2 - p1
    w = d * width / height
    h = water / height
    sigma = 1 if d < water else -1
    angle = math.degrees(math.asin((h * w + sigma * math.sqrt(w * w - h * h + 1)) / (w * w + 1)))
    return angle + 180 if sigma < 0 else angle


def measure(png):
    width, height, alpha = read_alpha(png)
    inside = [[alpha[(height - 1 - y) * width + x] > 242 for x in range(width)] for y in range(height)]
    top = next(y for y in range(height - 1, -1, -1) if any(inside[y]))
    full = math.ceil(4 * UNIT_FACTOR * height)
    if top != height - 1 or not all(inside[y][width // 2] for y in range(full)):
        raise SystemExit(f"{png}: the mask must be opaque from its floor up to four units and reach its top edge")
    mouth_left = inside[top].index(True)
    pivot_x = mouth_left / width
    # Sample pixel centres, y up from the mask's bottom edge.
    points = [(x + 0.5, y + 0.5) for y in range(0, height, 2) for x in range(0, width, 2) if inside[y][x]]
    unit = UNIT_FACTOR * height
    mouth = (pivot_x * width, float(height))

    def lifted(p, foot, angle):  # height above the foot once the bottle is tilted left by angle
        s, c = math.sin(math.radians(angle)), math.cos(math.radians(angle))
        return (p[0] - foot[0]) * s + (p[1] - foot[1]) * c

    empty_angle = 90.0
    for tenth in range(600, 1500):
        angle = tenth / 10
        m = lifted(mouth, (0, 0), angle)
        if all(lifted(p, (0, 0), angle) >= m for p in points[::3]):
            empty_angle = angle
            break

    best = None
    for step in range(0, 51):
        p1 = step / 100
        foot = (p1 * width, 0.0)
        error = 0.0
        for units in range(1, 5):
            truth = sum(1 for p in points if p[1] < unit * units)
            angle = get_angle(width, height, unit * units * 0.5, p1, pivot_x, empty_angle)
            level = lifted(mouth, foot, angle)
            drawn = sum(1 for p in points if 0 <= lifted(p, foot, angle) <= level)
            below = sum(1 for p in points if lifted(p, foot, angle) < 0)
            error += (drawn / truth - 1) ** 2 + 4 * (below / truth) ** 2
        if best is None or error < best[0] - 1e-9:
            best = (error, p1)
    return {"pivotX": round(pivot_x, 4), "containerPivotX": best[1], "emptyAngle": round(empty_angle, 1),
            "error": round(math.sqrt(best[0] / 4), 3)}


if __name__ == "__main__":
    print(json.dumps(measure(sys.argv[1])))
