#!/usr/bin/env python3
"""A contact sheet of the board art: every skin, filled with liquid, on every background.

Each background gets a 1080 x 1920 board of all nine skins (two rows, as the board lays out nine
bottles) with random runs of the colour table, a capped full bottle among them; the boards are then
put side by side with ImageMagick's montage.

    tools/art/contact_sheet.py OUT.png [--seed N]
"""

import argparse
import base64
import json
import os
import random
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_skins import MARGIN, SKINS  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
ASSETS = os.path.join(ROOT, "assets")
BACKGROUNDS = ["bg_0", "bg_0_test", "bg_1", "bg_2", "bg_3", "bg_4", "bg_5", "bg_6"]


def png_uri(svg_path, temp):
    out = os.path.join(temp, os.path.basename(os.path.dirname(svg_path)) + "_" + os.path.basename(svg_path) + ".png")
    subprocess.run(["rsvg-convert", "-o", out, svg_path], check=True)
    with open(out, "rb") as f:
        return "data:image/png;base64," + base64.b64encode(f.read()).decode()


def board(background, colors, rng, temp, cache):
    parts = [f'<image href="{cache.setdefault(background, png_uri(os.path.join(ASSETS, "textures", background + ".svg"), temp))}" '
             f'width="1080" height="1920" preserveAspectRatio="none"/>']
    skins = list(SKINS.items())
    rows = [skins[:5], skins[5:]]
    full = rng.randrange(len(skins))
    index = 0
    for row, members in enumerate(rows):
        for k, (sid, s) in enumerate(members):
            w, h = s["w"], s["h"]
            cx = 540 + (k - (len(members) - 1) / 2) * 212
            cy = 960 + (-280 if row == 0 else 280)
            x, y = cx - w / 2, cy - h / 2
            folder = os.path.join(ASSETS, "pipepackages", f"pipepackage_{sid}")
            uri = lambda name: cache.setdefault(f"{sid}/{name}", png_uri(os.path.join(folder, name + ".svg"), temp))
            unit = 0.213 * h
            if index == full:
                runs = [(4, rng.choice(colors))]
            else:
                runs, room = [], rng.randint(0, 4)
                while room > 0:
                    count = rng.randint(1, room)
                    runs.append((count, rng.choice(colors)))
                    room -= count
            bands, level = [], 0
            for count, color in runs:
                bands.append(f'<rect x="-10" y="{h - unit * (level + count):.1f}" width="{w + 20}" height="{unit * count + 0.5:.1f}" fill="{color}"/>')
                level += count
            bands.append(f'<rect x="-10" y="{h - unit * level:.1f}" width="{w + 20}" height="7" fill="#fff" fill-opacity="0.3"/>')
            parts.append(f'<image href="{uri("back")}" x="{x - MARGIN}" y="{y - MARGIN}" width="{w + 2 * MARGIN}" height="{h + 2 * MARGIN}"/>')
            parts.append(f'<g transform="translate({x} {y})"><clipPath id="c{index}"><path d="{s["path"]}"/></clipPath>'
                         f'<g clip-path="url(#c{index})">{"".join(bands)}</g></g>')
            parts.append(f'<image href="{uri("front")}" x="{x - MARGIN}" y="{y - MARGIN}" width="{w + 2 * MARGIN}" height="{h + 2 * MARGIN}"/>')
            if index == full:
                with open(os.path.join(ASSETS, "pipepackages", f"pipepackage_{sid}.json")) as f:
                    pivot = json.load(f)["capPivot"]
                cap_svg = os.path.join(folder, "cap.svg")
                out = subprocess.run(["rsvg-convert", cap_svg], capture_output=True, check=True).stdout
                cw, ch = int.from_bytes(out[16:20], "big"), int.from_bytes(out[20:24], "big")
                # The bottle puts the cap's pivot (y up) on the front picture's centre.
                parts.append(f'<image href="{uri("cap")}" x="{cx - pivot[0] * cw}" y="{cy - (1 - pivot[1]) * ch}" width="{cw}" height="{ch}"/>')
            index += 1
    return '<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1920">' + "".join(parts) + "</svg>"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out")
    parser.add_argument("--seed", type=int, default=3)
    args = parser.parse_args()
    with open(os.path.join(ASSETS, "colors", "ColorList.json")) as f:
        colors = json.load(f)["colors"]
    rng = random.Random(args.seed)
    with tempfile.TemporaryDirectory() as temp:
        cache, boards = {}, []
        for background in BACKGROUNDS:
            path = os.path.join(temp, background + "_board.svg")
            with open(path, "w") as f:
                f.write(board(background, colors, rng, temp, cache))
            png = path[:-4] + ".png"
            subprocess.run(["rsvg-convert", "-w", "540", "-o", png, path], check=True)
            boards.append(png)
        subprocess.run(["montage", "-background", "#111", "-geometry", "+6+6", "-tile", "4x", *boards, args.out],
                       check=True)
    print(args.out)


if __name__ == "__main__":
    main()
