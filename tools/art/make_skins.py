#!/usr/bin/env python3
"""Writes the bottle skins under assets/pipepackages/ from one hand-drawn inner outline per skin.

Every skin is the inside of its bottle (the liquid's shape, the mask) plus the glass drawn around it:
    pipepackage_N/mask.svg   the inside, opaque; its top edge is the mouth (the liquid leaves there)
    pipepackage_N/back.svg   drawn behind the liquid: the far wall of the glass and the shadow
    pipepackage_N/front.svg  drawn over the liquid: the rim, the lip and the highlights
    pipepackage_N/cover.svg  the shop's picture: the bottle filled with three colours
    pipepackage_N/cover_symbols.svg  the same with each unit's colour symbol (symbols.py)
    pipepackage_N/cap.svg    the cap dropped on a full bottle
    pipepackage_N.json       the skin's data (the pictures' locations, pivots and empty angle)
Front, back and cover are the mask's box grown by MARGIN on every side, so all of them share the
mask's centre. The pour numbers come from the rendered mask (see skin_geometry.py).

    tools/art/make_skins.py            rewrite every skin
"""

import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import skin_geometry  # noqa: E402
import symbols  # noqa: E402

MARGIN = 14
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "pipepackages")
COVER_COLORS = ("#4DB3E7", "#FDEF25", "#E9465C")  # bottom to top, from the colour table
COVER_IDS = (2, 3, 1)  # their colour ids, for the symbols

# Each skin: cavity size, its outline (SVG path in cavity pixels, y down, mouth at y 0), the mouth
# span, the glass tint, the lip style and the cap. Paths are drawn clockwise from the mouth's left.
SKINS = {
    "0": dict(
        title="classic bottle", w=110, h=380, mouth=(27, 83), glass="#eef3ff",
        path="M27 0 H83 V18 Q83 30 95 38 Q110 49 110 76 V340 Q110 380 70 380 H40 Q0 380 0 340 V76"
             " Q0 49 15 38 Q27 30 27 18 Z",
        cap="round", cap_colors=("#ffd66b", "#e0962a")),
    "0_test": dict(
        title="soft capsule (new look)", w=116, h=384, mouth=(30, 86), glass="#e6fff6",
        path="M30 0 H86 V14 C86 34 116 40 116 86 V330 Q116 384 62 384 H54 Q0 384 0 330 V86"
             " C0 40 30 34 30 14 Z",
        cap="round", cap_colors=("#7ff0c8", "#22a98a")),
    "1": dict(
        title="slim vial", w=84, h=400, mouth=(0, 84), glass="#eef6ff",
        path="M0 0 H84 V358 A42 42 0 0 1 0 358 Z", lip="flare",
        cap="cork", cap_colors=("#d9a46a", "#9c6634")),
    "2": dict(
        title="round flask", w=128, h=372, mouth=(40, 88), glass="#f0f0ff",
        path="M40 0 H88 V40 C88 52 128 72 128 212 C128 320 100 372 64 372 C28 372 0 320 0 212"
             " C0 72 40 52 40 40 Z",
        cap="knob", cap_colors=("#d7e6ff", "#8fa8e8")),
    "3": dict(
        title="square jar", w=122, h=330, mouth=(14, 108), glass="#eef3ff",
        path="M14 0 H108 V10 Q108 20 116 22 Q122 24 122 36 V312 Q122 330 104 330 H18 Q0 330 0 312"
             " V36 Q0 24 6 22 Q14 20 14 10 Z", lip="thread",
        cap="lid", cap_colors=("#f4f6fb", "#9aa3b8")),
    "4": dict(
        title="cone flask", w=126, h=380, mouth=(42, 84), glass="#eefcff",
        path="M42 0 H84 V56 L124 338 Q128 380 96 380 H30 Q-2 380 2 338 L42 56 Z",
        cap="stopper", cap_colors=("#7a86a8", "#3d4664")),
    "5": dict(
        title="waisted bottle", w=112, h=400, mouth=(32, 80), glass="#fff0fa",
        path="M32 0 H80 V22 Q80 36 96 48 Q112 62 112 104 C112 170 88 196 88 236 C88 276 112 290 112 332"
             " Q112 400 56 400 Q0 400 0 332 C0 290 24 276 24 236 C24 196 0 170 0 104 Q0 62 16 48"
             " Q32 36 32 22 Z",
        cap="crown", cap_colors=("#ff8fa8", "#c8325a")),
    "6": dict(
        title="faceted potion", w=118, h=370, mouth=(34, 84), glass="#f6efff",
        path="M34 0 H84 V26 L116 70 Q118 73 118 78 V322 Q118 327 116 330 L94 366 Q92 370 87 370 H31"
             " Q26 370 24 366 L2 330 Q0 327 0 322 V78 Q0 73 2 70 L34 26 Z",
        cap="gem", cap_colors=("#d9b8ff", "#7b4fd6")),
    "7": dict(
        title="barrel jar", w=120, h=360, mouth=(20, 100), glass="#fff8ec",
        path="M20 0 H100 V10 Q100 20 110 26 Q120 32 120 60 C124 150 124 240 118 322 Q114 360 80 360"
             " H40 Q6 360 2 322 C-4 240 -4 150 0 60 Q0 32 10 26 Q20 20 20 10 Z",
        cap="wood", cap_colors=("#c98a52", "#7d4b24")),
}


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{body}</svg>\n')


def highlights(s):
    """Soft gloss over the liquid: a long streak on the left, a thin one on the right, a shoulder glint."""
    w, h = s["w"], s["h"]
    left = f'<rect x="{w * 0.14:.0f}" y="{h * 0.2:.0f}" width="{max(8, w * 0.12):.0f}" height="{h * 0.62:.0f}" rx="{max(4, w * 0.06):.0f}" fill="url(#hl)"/>'
    right = f'<rect x="{w * 0.8:.0f}" y="{h * 0.3:.0f}" width="5" height="{h * 0.42:.0f}" rx="2.5" fill="#fff" fill-opacity="0.22"/>'
    dot = f'<ellipse cx="{w * 0.24:.0f}" cy="{h * 0.88:.0f}" rx="{w * 0.07:.0f}" ry="{h * 0.02:.0f}" fill="#fff" fill-opacity="0.25"/>'
    return left + right + dot


def lip(s):
    m0, m1 = s["mouth"]
    kind = s.get("lip", "ring")
    g = s["glass"]
    if kind == "flare":
        return (f'<path d="M{m0 - 8} -6 H{m1 + 8} Q{m1 + 10} 2 {m1 + 2} 8 H{m0 - 2} Q{m0 - 10} 2 {m0 - 8} -6 Z" '
                f'fill="{g}" fill-opacity="0.95"/>')
    if kind == "thread":
        lines = "".join(f'<rect x="{m0 - 4}" y="{y}" width="{m1 - m0 + 8}" height="4" rx="2" fill="{g}" fill-opacity="0.7"/>'
                        for y in (0, 7))
        return f'<rect x="{m0 - 6}" y="-8" width="{m1 - m0 + 12}" height="10" rx="5" fill="{g}" fill-opacity="0.95"/>' + lines
    return f'<rect x="{m0 - 7}" y="-8" width="{m1 - m0 + 14}" height="17" rx="8" fill="{g}" fill-opacity="0.95"/>'


def back(s):
    w, h = s["w"], s["h"]
    return (f'<defs><linearGradient id="wall" x1="0" y1="0" x2="1" y2="0">'
            f'<stop offset="0" stop-color="#fff" stop-opacity="0.16"/><stop offset="0.5" stop-color="#fff" stop-opacity="0.05"/>'
            f'<stop offset="1" stop-color="#1a1440" stop-opacity="0.22"/></linearGradient></defs>\n'
            f'<ellipse cx="{w / 2 + MARGIN}" cy="{h + MARGIN + 4}" rx="{w * 0.46:.0f}" ry="7" fill="#0b0820" fill-opacity="0.28"/>\n'
            f'<path transform="translate({MARGIN} {MARGIN})" d="{s["path"]}" fill="url(#wall)"/>\n')


def front(s):
    g = s["glass"]
    return (f'<defs><clipPath id="in"><path d="{s["path"]}"/></clipPath>'
            f'<linearGradient id="hl" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff" stop-opacity="0.55"/>'
            f'<stop offset="1" stop-color="#fff" stop-opacity="0.08"/></linearGradient></defs>\n'
            f'<g transform="translate({MARGIN} {MARGIN})">\n'
            f'<g clip-path="url(#in)">{highlights(s)}</g>\n'
            f'<path d="{s["path"]}" fill="none" stroke="{g}" stroke-opacity="0.92" stroke-width="8" stroke-linejoin="round"/>\n'
            f'<path d="{s["path"]}" fill="none" stroke="#fff" stroke-opacity="0.5" stroke-width="2" stroke-linejoin="round"/>\n'
            f'{lip(s)}\n</g>\n')


def cover(s, unit, with_symbols=False):
    w, h = s["w"], s["h"]
    bands = "".join(f'<rect x="-4" y="{h - unit * (i + 1):.1f}" width="{w + 8}" height="{unit + 0.5:.1f}" fill="{c}"/>'
                    for i, c in enumerate(COVER_COLORS))
    if with_symbols:
        # As the bottle draws them: centred in each unit's band, 0.6 of a unit across.
        size = 0.6 * unit
        for i, (c, cid) in enumerate(zip(COVER_COLORS, COVER_IDS)):
            tone = symbols.tone(c)
            body = symbols.SHAPES[cid - 1][1]
            y = h - unit * (i + 0.5) - size / 2
            bands += (f'<g transform="translate({w / 2 - size / 2:.1f} {y:.1f}) scale({size / 64:.4f})" fill="{tone}" '
                      f'stroke="{tone}" stroke-width="2" stroke-linejoin="round">{body}</g>')
    surface = f'<rect x="-4" y="{h - unit * 3:.1f}" width="{w + 8}" height="7" fill="#fff" fill-opacity="0.3"/>'
    liquid = (f'<g transform="translate({MARGIN} {MARGIN})"><clipPath id="liq"><path d="{s["path"]}"/></clipPath>'
              f'<g clip-path="url(#liq)">{bands}{surface}</g></g>\n')
    return back(s) + liquid + front(s)


def cap(s):
    """The cap and its height in pixels; its bottom edge sits on the bottle's lip."""
    m0, m1 = s["mouth"]
    top, bottom = s["cap_colors"]
    kind = s["cap"]
    width = m1 - m0 + 24
    grad = (f'<defs><linearGradient id="c" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient></defs>\n')
    if kind == "round":
        height = 46
        body = (f'<rect x="2" y="8" width="{width - 4}" height="{height - 10}" rx="14" fill="#000" fill-opacity="0.2"/>'
                f'<rect x="2" y="2" width="{width - 4}" height="{height - 10}" rx="14" fill="url(#c)"/>'
                f'<rect x="12" y="8" width="{width - 24}" height="8" rx="4" fill="#fff" fill-opacity="0.5"/>')
    elif kind == "cork":
        width, height = m1 - m0 + 6, 54
        body = (f'<path d="M2 4 Q2 0 8 0 H{width - 8} Q{width - 2} 0 {width - 2} 4 L{width - 8} {height - 2} H8 Z" fill="url(#c)"/>'
                + "".join(f'<circle cx="{x}" cy="{y}" r="2.2" fill="#7a4a22" fill-opacity="0.5"/>'
                          for x, y in ((20, 14), (46, 26), (70, 12), (34, 40), (62, 42)))
                + f'<rect x="8" y="4" width="{width - 16}" height="5" rx="2.5" fill="#fff" fill-opacity="0.35"/>')
    elif kind == "knob":
        width, height = 72, 64
        body = (f'<rect x="{width / 2 - 16}" y="30" width="32" height="32" rx="6" fill="url(#c)" fill-opacity="0.9"/>'
                f'<circle cx="{width / 2}" cy="26" r="24" fill="url(#c)"/>'
                f'<ellipse cx="{width / 2 - 8}" cy="16" rx="9" ry="6" fill="#fff" fill-opacity="0.7"/>')
    elif kind == "lid":
        width, height = m1 - m0 + 28, 44
        ridges = "".join(f'<rect x="{x}" y="14" width="3" height="22" rx="1.5" fill="#6b7385" fill-opacity="0.35"/>'
                         for x in range(14, width - 12, 10))
        body = (f'<rect x="2" y="6" width="{width - 4}" height="{height - 8}" rx="8" fill="#000" fill-opacity="0.2"/>'
                f'<rect x="2" y="2" width="{width - 4}" height="{height - 8}" rx="8" fill="url(#c)"/>{ridges}'
                f'<rect x="10" y="6" width="{width - 20}" height="5" rx="2.5" fill="#fff" fill-opacity="0.7"/>')
    elif kind == "stopper":
        width, height = m1 - m0 + 20, 52
        body = (f'<path d="M0 8 Q0 0 8 0 H{width - 8} Q{width} 0 {width} 8 V18 H{width - 8} L{width - 14} {height} H14 L8 18 H0 Z" fill="url(#c)"/>'
                f'<rect x="8" y="4" width="{width - 16}" height="5" rx="2.5" fill="#fff" fill-opacity="0.4"/>')
    elif kind == "crown":
        height = 40
        teeth = " ".join(f"L{x + 5} {height} L{x + 10} {height - 6}" for x in range(0, width - 10, 10))
        body = (f'<path d="M0 {height - 6} {teeth} L{width} {height - 6} V12 Q{width} 2 {width - 10} 2 H10 Q0 2 0 12 Z" fill="url(#c)"/>'
                f'<rect x="10" y="8" width="{width - 20}" height="7" rx="3.5" fill="#fff" fill-opacity="0.5"/>')
    elif kind == "gem":
        width, height = 76, 70
        c = width / 2
        body = (f'<rect x="{c - 14}" y="44" width="28" height="24" rx="5" fill="url(#c)" fill-opacity="0.85"/>'
                f'<path d="M{c} 0 L{c + 26} 18 L{c + 16} 48 H{c - 16} L{c - 26} 18 Z" fill="url(#c)"/>'
                f'<path d="M{c} 0 L{c + 8} 18 L{c} 48 L{c - 8} 18 Z" fill="#fff" fill-opacity="0.35"/>'
                f'<path d="M{c - 26} 18 H{c + 26}" stroke="#fff" stroke-opacity="0.5" stroke-width="2"/>')
    else:  # wood
        width, height = m1 - m0 + 26, 42
        body = (f'<rect x="2" y="6" width="{width - 4}" height="{height - 8}" rx="10" fill="#000" fill-opacity="0.2"/>'
                f'<rect x="2" y="2" width="{width - 4}" height="{height - 8}" rx="10" fill="url(#c)"/>'
                f'<path d="M12 14 H{width - 20} M20 24 H{width - 12}" stroke="#5c3416" stroke-opacity="0.35" stroke-width="3" stroke-linecap="round"/>'
                f'<rect x="12" y="6" width="{width - 24}" height="5" rx="2.5" fill="#fff" fill-opacity="0.35"/>')
    return svg(width, height, grad + body + "\n"), height


def write(path, text):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    os.makedirs(OUT, exist_ok=True)
    report = []
    with tempfile.TemporaryDirectory() as temp:
        for sid, s in SKINS.items():
            name = f"pipepackage_{sid}"
            folder = os.path.join(OUT, name)
            os.makedirs(folder, exist_ok=True)
            w, h = s["w"], s["h"]
            fw, fh = w + 2 * MARGIN, h + 2 * MARGIN
            write(os.path.join(folder, "mask.svg"), svg(w, h, f'<path d="{s["path"]}" fill="#fff"/>\n'))
            write(os.path.join(folder, "back.svg"), svg(fw, fh, back(s)))
            write(os.path.join(folder, "front.svg"), svg(fw, fh, front(s)))
            write(os.path.join(folder, "cover.svg"), svg(fw, fh, cover(s, 0.213 * h)))
            write(os.path.join(folder, "cover_symbols.svg"), svg(fw, fh, cover(s, 0.213 * h, True)))
            cap_svg, cap_h = cap(s)
            write(os.path.join(folder, "cap.svg"), cap_svg)
            png = os.path.join(temp, name + ".png")
            subprocess.run(["rsvg-convert", "-o", png, os.path.join(folder, "mask.svg")], check=True)
            geometry = skin_geometry.measure(png)
            prefix = f"PipePackages_{name}_"
            # The cap's bottom edge rests 6 px below the top of the mouth; the front's centre is the
            # mask's centre, where the bottle puts the cap.
            data = {
                "pipeFront": prefix + "front",
                "pipeBack": prefix + "back",
                "mask": prefix + "mask",
                "cover": prefix + "cover",
                "coverSymbols": prefix + "cover_symbols",
                "cap": prefix + "cap",
                "pivotX": geometry["pivotX"],
                "containerPivotX": geometry["containerPivotX"],
                "capPivot": [0.5, round(-(h / 2 - 6) / cap_h, 4)],
                "emptyAngle": geometry["emptyAngle"],
            }
            write(os.path.join(OUT, name + ".json"), json.dumps(data, indent=2) + "\n")
            report.append(f"{name:16s} {s['title']:24s} mask {w}x{h}  front {fw}x{fh}  "
                          f"pivotX {data['pivotX']}  containerPivotX {data['containerPivotX']}  "
                          f"emptyAngle {data['emptyAngle']}  fill error {geometry['error']}")
    print("\n".join(report))


if __name__ == "__main__":
    main()
