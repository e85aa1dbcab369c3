#!/usr/bin/env python3
"""Writes the browser build's site folder: the page (web/), the program (drovak.js, .wasm,
.worker.js), the asset package as zips, font subsets, the trimmed ICU data, the manifest's icons and
the service worker's list of files.

The package is the desktop's, baked by its tools, repacked for the web:
  - DefaultPackage.zip: everything but the CJK fonts (art, templates, texts, sounds, all the levels:
    1,366 small files, 0.6 MB zipped, so fetching them one by one would not pay);
  - fonts/CJK.zip: the Chinese, Japanese and Korean faces, fetched at the start for a CJK language
    or country and otherwise when a name or text first needs them (then kept by the service worker).
Fonts are cut down to every character the package's texts use (language tables, ladder names, the
interface) with fonttools' subsetter; ICU's data keeps only line breaking and the Thai dictionary.
"""
import argparse
import hashlib
import io
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def sha(data):
    return hashlib.sha256(data).hexdigest()


def package_files(package):
    for folder, _, names in os.walk(package):
        for name in sorted(names):
            full = os.path.join(folder, name)
            yield os.path.relpath(full, package).replace(os.sep, "/"), full


def characters(package):
    """Every character of the package's texts, plus printable ASCII and the few the code writes."""
    chars = set(chr(c) for c in range(0x20, 0x7F))
    chars.update("\u00a0\u2026\u00d7\u2013\u2014\u2019\u201c\u201d\u00b7\u2022\ufffd\u200f\u200e")
    for rel, full in package_files(package):
        if rel.startswith("Levels/") or not rel.endswith((".json", ".txt")):
            continue
        with open(full, encoding="utf-8-sig", errors="replace") as f:
            chars.update(f.read())
    return sorted(c for c in chars if ord(c) >= 0x20)


def subset_font(source, target, text, cache):
    """Subset one .ttf/.otf/.ttc to the given characters, keeping every face and layout feature."""
    from fontTools import subset
    from fontTools.ttLib import TTCollection, TTFont

    with open(source, "rb") as f:
        original = f.read()
    key = sha(original + text.encode("utf-8") + b"v2")
    cached = os.path.join(cache, key + os.path.splitext(source)[1])
    if not os.path.exists(cached):
        options = subset.Options()
        options.layout_features = ["*"]
        options.name_IDs = ["*"]
        options.name_languages = ["*"]
        options.notdef_outline = True
        options.hinting = False
        options.glyph_names = False
        options.drop_tables += ["DSIG"]
        unicodes = [ord(c) for c in text]

        def cut(font):
            subsetter = subset.Subsetter(options)
            subsetter.populate(unicodes=unicodes)
            subsetter.subset(font)

        if source.endswith(".ttc"):
            collection = TTCollection(io.BytesIO(original))
            for font in collection.fonts:
                cut(font)
            out = io.BytesIO()
            collection.save(out)
        else:
            font = TTFont(io.BytesIO(original))
            cut(font)
            out = io.BytesIO()
            font.save(out)
        os.makedirs(cache, exist_ok=True)
        with open(cached + ".tmp", "wb") as f:
            f.write(out.getvalue())
        os.replace(cached + ".tmp", cached)
    shutil.copyfile(cached, target)


def trim_icu(icu_dir, target, cache):
    """The ICU data archive with line breaking and the Thai dictionary only."""
    source = next(os.path.join(icu_dir, n) for n in os.listdir(icu_dir) if re.match(r"icudt\d+l\.dat$", n))
    listing = subprocess.run(["icupkg", "-l", source], check=True, capture_output=True, text=True).stdout
    # The line breaker opens the root locale's rules; Thai needs its dictionary. The root bundles
    # still name the other rules and dictionaries, which are never opened.
    wanted = {"brkitr/line.brk", "brkitr/thaidict.dict", "brkitr/root.res", "brkitr/res_index.res",
              "root.res", "res_index.res", "pool.res"}
    keep = [item for item in listing.split() if item in wanted]
    with tempfile.TemporaryDirectory() as tmp:
        drop = os.path.join(tmp, "drop.txt")
        with open(drop, "w") as f:
            f.write("\n".join(i for i in listing.split() if i not in keep))
        out = os.path.join(tmp, os.path.basename(source))
        subprocess.run(["icupkg", "--ignore-deps", "-r", drop, source, out], check=True, capture_output=True)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copyfile(out, target)
    return keep, os.path.basename(source)


def write_zip(path, entries):
    """entries: (name in zip, bytes). Deflated, fixed times, so the same input gives the same file."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    buf = io.BytesIO()
    with zipfile.ZipFile(buf, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
        for name, data in sorted(entries):
            info = zipfile.ZipInfo(name, date_time=(2020, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            z.writestr(info, data)
    data = buf.getvalue()
    with open(path, "wb") as f:
        f.write(data)
    return data


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--game", required=True, help="folder with drovak.js, drovak.wasm, drovak.worker.js")
    ap.add_argument("--package", required=True, help="the baked DefaultPackage folder")
    ap.add_argument("--icu", required=True, help="folder with ICU's full data archive")
    ap.add_argument("--cache", required=True)
    ap.add_argument("--out", required=True)
    args = ap.parse_args()

    out = args.out
    if os.path.isdir(out):
        shutil.rmtree(out)
    os.makedirs(out)

    text = "".join(characters(args.package))
    core, cjk = [], []
    for rel, full in package_files(args.package):
        if rel.startswith("Gallery/"):
            continue  # the engine's showcase is a desktop developer's tool
        if rel.startswith("Fonts/") and rel.endswith((".ttf", ".otf", ".ttc")):
            with tempfile.NamedTemporaryFile(suffix=os.path.splitext(rel)[1]) as tmp:
                subset_font(full, tmp.name, text, os.path.join(args.cache, "fonts"))
                with open(tmp.name, "rb") as f:
                    data = f.read()
            (cjk if "CJK" in rel else core).append((rel, data))
            continue
        with open(full, "rb") as f:
            core.append((rel, f.read()))

    write_zip(os.path.join(out, "DefaultPackage.zip"), core)
    write_zip(os.path.join(out, "fonts/CJK.zip"), cjk)
    icu_items, icu_name = trim_icu(args.icu, os.path.join(out, "icu/icudt.dat"), args.cache)

    for name in ("drovak.js", "drovak.wasm", "drovak.worker.js"):
        shutil.copyfile(os.path.join(args.game, name), os.path.join(out, name))
    with open(os.path.join(out, "drovak.json"), "wb") as f:
        with open(os.path.join(ROOT, "config", "drovak.json"), "rb") as src:
            f.write(src.read())
    web = os.path.join(ROOT, "web")
    for folder, _, names in os.walk(web):
        for name in names:
            if name.endswith(".md"):
                continue
            full = os.path.join(folder, name)
            rel = os.path.relpath(full, web)
            os.makedirs(os.path.dirname(os.path.join(out, rel)), exist_ok=True)
            shutil.copyfile(full, os.path.join(out, rel))
    make_icons(out)

    # The service worker's list: what the first visit caches whole, and the build's name, which
    # changes with any file, so a new build is taken up whole or not at all.
    files = {}
    for folder, _, names in os.walk(out):
        for name in names:
            rel = os.path.relpath(os.path.join(folder, name), out).replace(os.sep, "/")
            with open(os.path.join(folder, name), "rb") as f:
                files[rel] = f.read()
    on_demand = ["fonts/CJK.zip"]
    first = sorted(r for r in files if r not in on_demand and r not in ("sw.js", "build.json"))
    build = sha(b"".join(r.encode() + sha(files[r]).encode() for r in sorted(files)))[:16]
    # The worker names its build, so the browser sees a new worker whenever anything changed.
    sw = files["sw.js"].decode("utf-8").replace("__BUILD__", build).encode("utf-8")
    with open(os.path.join(out, "sw.js"), "wb") as f:
        f.write(sw)
    files["sw.js"] = sw
    with open(os.path.join(out, "build.json"), "w") as f:
        json.dump({"build": build, "files": first, "onDemand": on_demand,
                   "icuName": icu_name, "icu": icu_items,
                   "sizes": {r: len(files[r]) for r in sorted(files)}}, f, indent=1)
    print("site: %d files, build %s, %d characters in the font subsets" % (len(files) + 1, build, len(text)))


def make_icons(out):
    """The home-screen icons, rendered from the page's icon art (web/icons/icon.svg)."""
    svg = os.path.join(ROOT, "web", "icons", "icon.svg")
    if not os.path.exists(svg):
        return
    rsvg = shutil.which("rsvg-convert")
    for size, name, source in ((192, "icon-192.png", svg), (512, "icon-512.png", svg),
                               (512, "icon-maskable-512.png", svg.replace("icon.svg", "maskable.svg"))):
        if not os.path.exists(source):
            source = svg
        subprocess.run([rsvg, "-w", str(size), "-h", str(size), source, "-o",
                        os.path.join(out, "icons", name)], check=True)


if __name__ == "__main__":
    sys.exit(main())
