#!/usr/bin/env python3
"""Renders a level as the game draws it, beside the same frame under three colour-vision deficiencies.

The game runs headless on a fresh data folder and takes a screenshot of the level; each deficiency is
simulated on the screenshot with the matrices of Machado, Oliveira and Fernandes (2009, "A
physiologically-based model for simulation of color vision deficiency", severity 1.0: protanopia,
deuteranopia, tritanopia), applied in linear RGB as palette_check.py does. The four views are put
side by side with their names under them.

    tools/art/vision_sheet.py OUT.png [--level 1000] [--lang en] [--symbols] [--game build/bin/drovak]
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from palette_check import MACHADO  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
FONT = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"
VIEWS = (("normal vision", None), ("protanopia", "protanopia"), ("deuteranopia", "deuteranopia"),
         ("tritanopia", "tritanopia"))


def screenshot(game, level, lang, symbols, out, temp):
    # The player is on the level already, as after playing up to it (no first level's tutorial).
    data = os.path.join(temp, "data")
    os.makedirs(data, exist_ok=True)
    with open(os.path.join(data, "UserData.json"), "w", encoding="utf-8") as f:
        json.dump({"UserData": {"level": level}}, f)
    with open(os.path.join(data, "SettingsData.json"), "w", encoding="utf-8") as f:
        json.dump({"SettingsData": {"colorSymbols": symbols}}, f)
    script = os.path.join(temp, "shot.txt")
    with open(script, "w", encoding="utf-8") as f:
        f.write(f"wait 90 frames\nscreenshot {out}\n")
    subprocess.run([game, "--headless", "--data-dir", data, "--lang", lang, "--script", script], check=True,
                   stdout=subprocess.DEVNULL)


def simulate(source, view, out):
    # -colorspace RGB turns the picture into linear light, where the matrices apply.
    matrix = " ".join(f"{v:.6f}" for row in MACHADO[view] for v in row)
    subprocess.run(["convert", source, "-colorspace", "RGB", "-color-matrix", matrix, "-colorspace", "sRGB", out],
                   check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out")
    parser.add_argument("--level", type=int, default=1000, help="numbered level (1000: 14 bottles)")
    parser.add_argument("--lang", default="en", help="interface language code")
    parser.add_argument("--symbols", action="store_true", help="turn the colour symbols on first")
    parser.add_argument("--game", default=os.path.join(ROOT, "build", "bin", "drovak"))
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as temp:
        normal = os.path.join(temp, "normal.png")
        screenshot(args.game, args.level, args.lang, args.symbols, normal, temp)
        panels = []
        for label, view in VIEWS:
            path = normal if view is None else os.path.join(temp, view + ".png")
            if view is not None:
                simulate(normal, view, path)
            panels += ["-label", label, path]
        subprocess.run(["montage", "-font", FONT, "-pointsize", "22", "-fill", "white", "-background", "#111",
                        "-geometry", "+8+8", "-tile", "4x", *panels, args.out], check=True)
    print(args.out)


if __name__ == "__main__":
    main()
