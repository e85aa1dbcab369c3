#!/usr/bin/env python3
"""Writes the board's button icons under assets/icons/ (location Icons_<name>).

Glyphs are white, drawn with round strokes on a 96 x 96 grid, with a soft dark copy 3 px lower so
they stay legible on any button colour or background; an image tint recolours the white. A few
icons (coin, check, cross, ad) carry their own colours.

    tools/art/make_icons.py
"""

import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "icons")

# Stroked glyphs: bodies use currentColor so the shadow copy can be dark.
GLYPHS = {
    "undo": '<path d="M32 36 H58 A20 20 0 0 1 58 76 H36"/><path d="M44 22 L28 36 L44 50"/>',
    "restart": '<path d="M72 48 A24 24 0 1 1 62 28.6"/><path d="M50 20 L64 28 L56 42"/>',
    "addpipe": '<path d="M30 18 H50 M34 18 V30 Q26 36 26 46 V74 Q26 82 34 82 H46 Q54 82 54 74 V46 Q54 36 46 30 V18"/>'
               '<path d="M72 40 V64 M60 52 H84"/>',
    "tap": '<path d="M18 38 H52 Q66 38 66 52 V58"/><path d="M18 26 V50"/><path d="M36 38 V24 M28 22 H44"/>'
           '<path d="M66 70 Q60 78 66 82 Q72 78 66 70 Z" fill="currentColor"/>',
    "hint": '<path d="M36 62 Q36 54 30 48 A22 22 0 1 1 66 48 Q60 54 60 62 Z"/><path d="M38 72 H58 M42 82 H54"/>',
    "answer": '<path d="M10 48 Q48 10 86 48 Q48 86 10 48 Z"/><circle cx="48" cy="48" r="11" fill="currentColor"/>',
    "settings": '<circle cx="48" cy="48" r="22"/><circle cx="48" cy="48" r="7"/>' + "".join(
        f'<rect x="41" y="12" width="14" height="16" rx="4" fill="currentColor" stroke="none" transform="rotate({a} 48 48)"/>'
        for a in range(0, 360, 45)),
    "shop": '<path d="M20 34 H76 L70 80 H26 Z"/><path d="M36 40 V28 A12 12 0 0 1 60 28 V40"/>',
    "daily": '<rect x="16" y="22" width="64" height="58" rx="10"/><path d="M16 40 H80 M32 14 V28 M64 14 V28"/>'
             '<path d="M36 60 L45 68 L62 52"/>',
    "rank": '<path d="M14 80 H82"/><rect x="38" y="30" width="20" height="50" rx="3"/><rect x="16" y="48" width="20" height="32" rx="3"/>'
            '<rect x="60" y="58" width="20" height="22" rx="3"/>',
    "back": '<path d="M58 20 L30 48 L58 76"/>',
    "close": '<path d="M26 26 L70 70 M70 26 L26 70"/>',
    "plus": '<path d="M48 22 V74 M22 48 H74"/>',
    "lock": '<rect x="22" y="44" width="52" height="38" rx="9"/><path d="M34 44 V34 A14 14 0 0 1 62 34 V44"/>',
    "sound_on": '<path d="M16 38 H30 L48 22 V74 L30 58 H16 Z"/><path d="M60 36 Q68 48 60 60 M70 26 Q86 48 70 70"/>',
    "sound_off": '<path d="M16 38 H30 L48 22 V74 L30 58 H16 Z"/><path d="M62 38 L82 58 M82 38 L62 58"/>',
    "vibration": '<rect x="32" y="18" width="32" height="60" rx="7"/><path d="M20 34 V62 M12 40 V56 M76 34 V62 M84 40 V56"/>',
    "share": '<circle cx="68" cy="26" r="9"/><circle cx="28" cy="48" r="9"/><circle cx="68" cy="70" r="9"/>'
             '<path d="M36 44 L60 30 M36 52 L60 66"/>',
    "mail": '<rect x="14" y="24" width="68" height="48" rx="8"/><path d="M16 28 L48 52 L80 28"/>',
    "star": '<path d="M48 14 L57 36 L80 38 L62 53 L68 76 L48 63 L28 76 L34 53 L16 38 L39 36 Z" fill="currentColor"/>',
    "gift": '<rect x="18" y="40" width="60" height="40" rx="6"/><rect x="14" y="28" width="68" height="14" rx="5"/>'
            '<path d="M48 28 V80"/><path d="M48 28 Q34 10 28 22 Q26 30 48 28 Q62 10 68 22 Q70 30 48 28"/>',
    "trophy": '<path d="M30 16 H66 V40 A18 18 0 0 1 30 40 Z"/><path d="M30 24 H18 Q18 42 32 46 M66 24 H78 Q78 42 64 46"/>'
              '<path d="M48 58 V70 M34 80 H62"/>',
    "crown": '<path d="M16 70 L14 30 L34 46 L48 20 L62 46 L82 30 L80 70 Z"/><path d="M18 80 H78"/>',
    "calendar": '<rect x="16" y="22" width="64" height="58" rx="10"/><path d="M16 40 H80 M32 14 V28 M64 14 V28"/>'
                '<path d="M34 56 H40 M52 56 H58 M34 68 H40 M52 68 H58"/>',
    "play": '<path d="M36 24 L72 48 L36 72 Z" fill="currentColor"/>',
    "home": '<path d="M16 46 L48 18 L80 46"/><path d="M26 40 V80 H70 V40"/><path d="M42 80 V60 H54 V80"/>',
    "language": '<circle cx="48" cy="48" r="32"/><path d="M16 48 H80 M48 16 Q30 48 48 80 M48 16 Q66 48 48 80"/>',
    "symbols": '<circle cx="28" cy="28" r="12"/><path d="M68 14 L82 40 H54 Z"/><rect x="16" y="56" width="24" height="24" rx="3"/>'
               '<path d="M68 54 L82 68 L68 82 L54 68 Z"/>',
    "deadend": '<path d="M14 48 H54 M40 34 L54 48 L40 62"/><path d="M74 16 V80"/>',
}

# Colour icons: whole SVG bodies.
COLOURED = {
    "coin": '<defs><linearGradient id="c" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#ffe27a"/>'
            '<stop offset="1" stop-color="#f0a020"/></linearGradient></defs>'
            '<circle cx="48" cy="51" r="40" fill="#b86e10"/><circle cx="48" cy="47" r="40" fill="url(#c)"/>'
            '<circle cx="48" cy="47" r="29" fill="none" stroke="#fff3c4" stroke-width="5" stroke-opacity="0.8"/>'
            '<path d="M48 29 L53 41 L66 42 L56 50 L60 63 L48 56 L36 63 L40 50 L30 42 L43 41 Z" fill="#fff3c4"/>'
            '<ellipse cx="34" cy="26" rx="10" ry="5" fill="#fff" fill-opacity="0.5" transform="rotate(-30 34 26)"/>',
    "check": '<circle cx="48" cy="50" r="40" fill="#0b3d22" fill-opacity="0.35"/><circle cx="48" cy="46" r="40" fill="#2fbf6b"/>'
             '<circle cx="48" cy="46" r="40" fill="none" stroke="#fff" stroke-width="6"/>'
             '<path d="M28 47 L42 61 L68 33" fill="none" stroke="#fff" stroke-width="11" stroke-linecap="round" stroke-linejoin="round"/>',
    "cross": '<circle cx="48" cy="50" r="40" fill="#4a0b14" fill-opacity="0.35"/><circle cx="48" cy="46" r="40" fill="#e5484d"/>'
             '<circle cx="48" cy="46" r="40" fill="none" stroke="#fff" stroke-width="6"/>'
             '<path d="M32 30 L64 62 M64 30 L32 62" fill="none" stroke="#fff" stroke-width="11" stroke-linecap="round"/>',
    "ad": '<rect x="6" y="22" width="84" height="56" rx="14" fill="#000" fill-opacity="0.25"/>'
          '<rect x="6" y="18" width="84" height="56" rx="14" fill="#ff9f1c"/>'
          '<rect x="14" y="22" width="68" height="12" rx="6" fill="#fff" fill-opacity="0.35"/>'
          '<path d="M38 32 L62 46 L38 60 Z" fill="#fff"/>',
}


def glyph_svg(body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">\n'
            f'  <defs><g id="g" fill="none" stroke="currentColor" stroke-width="9" stroke-linecap="round" '
            f'stroke-linejoin="round">{body}</g></defs>\n'
            '  <use href="#g" y="3" color="#140c38" opacity="0.3"/>\n'
            '  <use href="#g" color="#ffffff"/>\n'
            '</svg>\n')


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, body in GLYPHS.items():
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(glyph_svg(body))
    for name, body in COLOURED.items():
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">\n  {body}\n</svg>\n')
    print(f"{len(GLYPHS) + len(COLOURED)} icons in {os.path.relpath(OUT)}")


if __name__ == "__main__":
    main()
