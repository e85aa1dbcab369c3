#!/usr/bin/env python3
"""Bakes assets/ into the asset package "DefaultPackage" (a folder, optionally also a zip).

SVG art is rendered to PNG with rsvg-convert at the package's resolution, everything else is copied,
the Noto fonts listed in fonts.txt come from the system, the sound effects come from the synthesiser,
and manifest.json maps every location name ("Levels_Level_12", "UI_GameUIForm") to its file and kind.
Only what changed is redone: a state file remembers the signature of every output.
"""

import argparse
import concurrent.futures
import filecmp
import json
import os
import shutil
import subprocess
import sys
import tempfile
import zipfile

MANIFEST_VERSION = 1
KIND_BY_EXTENSION = {
    ".svg": "sprite",
    ".png": "sprite",
    ".txt": "text",
    ".json": "json",
    ".wav": "audio",
    ".ogg": "audio",
    ".ttf": "font",
    ".otf": "font",
    ".ttc": "font",
}
SKIPPED_NAMES = {"README.md", "bake.json"}


def warn(message):
    print(f"bake: warning: {message}", file=sys.stderr)


def fail(message):
    print(f"bake: error: {message}", file=sys.stderr)
    sys.exit(1)


def source_signature(path, extra=""):
    st = os.stat(path)
    return f"{st.st_mtime_ns}:{st.st_size}:{extra}"


class Baker:
    def __init__(self, args):
        self.args = args
        self.source = os.path.abspath(args.source)
        self.out = os.path.abspath(args.out)
        self.state_path = os.path.abspath(args.state)
        self.state = {}
        if os.path.exists(self.state_path):
            try:
                with open(self.state_path, encoding="utf-8") as f:
                    self.state = json.load(f)
            except (OSError, ValueError):
                self.state = {}
        self.new_state = {}
        self.assets = {}        # location -> manifest entry
        self.outputs = {}       # package-relative file -> producing job description
        self.renders = []       # (svg, png, width, height)
        self.copies = []        # (src, dst)
        self.changed = 0
        config_path = os.path.join(self.source, "bake.json")
        try:
            with open(config_path, encoding="utf-8") as f:
                self.config = json.load(f)
        except FileNotFoundError:
            self.config = {}
        except ValueError as e:
            fail(f"{config_path}: {e}")
        self.scale = float(self.config.get("scale", 1.0))

    # ---- planning -------------------------------------------------------------------------------

    def add_asset(self, location, entry, origin):
        if location in self.assets:
            fail(f"location '{location}' is made twice (second from {origin})")
        self.assets[location] = entry

    def claim_output(self, rel, origin):
        if rel in self.outputs:
            fail(f"package file '{rel}' is made twice ({self.outputs[rel]} and {origin})")
        self.outputs[rel] = origin

    def read_meta(self, path):
        meta_path = path + ".meta"
        if not os.path.exists(meta_path):
            return {}, ""
        try:
            with open(meta_path, encoding="utf-8") as f:
                meta = json.load(f)
        except ValueError as e:
            fail(f"{meta_path}: {e}")
        if not isinstance(meta, dict):
            fail(f"{meta_path}: must be a JSON object")
        return meta, json.dumps(meta, sort_keys=True)

    def plan_groups(self):
        for group in self.config.get("groups", []):
            folder = os.path.join(self.source, group["dir"])
            prefix = group.get("prefix", "")
            if not os.path.isdir(folder):
                continue
            members = []
            for root, dirs, files in os.walk(folder):
                dirs[:] = sorted(d for d in dirs if not d.startswith("."))
                for name in sorted(files):
                    if name.startswith(".") or name in SKIPPED_NAMES or name.endswith(".meta"):
                        continue
                    stem, ext = os.path.splitext(name)
                    ext = ext.lower()
                    if ext not in KIND_BY_EXTENSION:
                        warn(f"{os.path.join(root, name)}: unknown file kind; not packaged")
                        continue
                    # Files in subfolders keep the folder in their name: pipepackage_0/front.svg
                    # becomes PipePackages_pipepackage_0_front.
                    rel_dir = os.path.relpath(root, folder)
                    inner = stem if rel_dir == "." else rel_dir.replace(os.sep, "_") + "_" + stem
                    # Most names join with "_" ("Levels_Level_12"); a few use a path ("UIPanels/Name").
                    separator = group.get("separator", "_")
                    location = f"{prefix}{separator}{inner}" if prefix else inner
                    self.plan_file(os.path.join(root, name), location, stem, ext, group)
                    members.append(location)
            if "list" in group:
                listing = group["list"]
                self.add_asset(listing["location"], {"type": listing["type"], "items": members},
                               f"list of {group['dir']}")

    def plan_file(self, path, location, stem, ext, group):
        kind = KIND_BY_EXTENSION[ext]
        if ext in (".json", ".txt") and "type" in group:
            kind = group["type"]
        folder = group.get("prefix") or group["dir"]
        rel_dir = os.path.relpath(os.path.dirname(path), os.path.join(self.source, group["dir"]))
        rel_base = folder if rel_dir == "." else f"{folder}/{rel_dir.replace(os.sep, '/')}"
        entry = {"type": kind, "name": stem}
        if kind == "sprite":
            meta, meta_text = self.read_meta(path)
            options = dict(group.get("sprite", {}))
            options.update(meta)
            entry["pivot"] = options.get("pivot", [0.5, 0.5])
            entry["pixelsPerUnit"] = options.get("pixelsPerUnit", 100.0 * self.scale)
            if "border" in options:
                entry["border"] = options["border"]
            if ext == ".svg":
                rel = f"{rel_base}/{stem}.png"
                width = options.get("width")
                height = options.get("height")
                self.renders.append((path, rel, width, height, meta_text))
            else:
                rel = f"{rel_base}/{stem}{ext}"
                self.copies.append((path, rel))
        else:
            rel = f"{rel_base}/{stem}{ext}"
            self.copies.append((path, rel))
            if kind in ("json", "template", "colorlist", "pipepackage"):
                try:
                    with open(path, encoding="utf-8-sig") as f:
                        json.load(f)
                except ValueError as e:
                    warn(f"{path}: not valid JSON ({e}); the game will treat it as missing")
        entry["file"] = rel
        self.add_asset(location, entry, path)
        self.claim_output(rel, path)

    def plan_fonts(self):
        if not self.args.fonts:
            return
        with open(self.args.fonts, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                line = line.split("#", 1)[0].strip()
                if not line:
                    continue
                parts = line.split()
                path = parts[0]
                stem = os.path.splitext(os.path.basename(path))[0]
                location = parts[1] if len(parts) > 1 else f"Fonts_{stem}"
                if not os.path.exists(path):
                    warn(f"{self.args.fonts}:{number}: font {path} is not installed; skipped")
                    continue
                rel = f"Fonts/{os.path.basename(path)}"
                self.claim_output(rel, path)
                self.copies.append((path, rel))
                self.add_asset(location, {"type": "font", "file": rel, "name": stem}, path)

    def plan_sfx(self):
        tool = self.args.sfx_tool
        if not tool:
            return
        if not os.path.exists(tool):
            warn(f"sound synthesiser {tool} not built; no generated sound effects")
            return
        work = os.path.join(os.path.dirname(self.state_path), "sfx")
        os.makedirs(work, exist_ok=True)
        result = subprocess.run([tool, work], capture_output=True, text=True)
        if result.returncode != 0:
            warn(f"sound synthesiser failed ({result.stderr.strip()}); no generated sound effects")
            return
        for name in sorted(os.listdir(work)):
            stem, ext = os.path.splitext(name)
            if ext.lower() != ".wav":
                continue
            location = f"AudioClips_{stem}"
            if location in self.assets:
                continue  # a recorded effect under assets/ wins over the synthesised one
            rel = f"AudioClips/{name}"
            self.claim_output(rel, "synthesiser")
            self.copies.append((os.path.join(work, name), rel))
            self.add_asset(location, {"type": "audio", "file": rel, "name": stem}, "synthesiser")

    # ---- doing ----------------------------------------------------------------------------------

    def up_to_date(self, rel, signature):
        self.new_state[rel] = signature
        return self.state.get(rel) == signature and os.path.exists(os.path.join(self.out, rel))

    def do_copies(self):
        for src, rel in self.copies:
            signature = source_signature(src)
            if self.up_to_date(rel, signature):
                continue
            dst = os.path.join(self.out, rel)
            # Generated inputs (the synthesised effects) are rewritten on every bake with equal bytes.
            if os.path.exists(dst) and filecmp.cmp(src, dst, shallow=False):
                continue
            os.makedirs(os.path.dirname(dst), exist_ok=True)
            shutil.copyfile(src, dst)
            self.changed += 1

    def render(self, job):
        svg, rel, width, height, _ = job
        dst = os.path.join(self.out, rel)
        os.makedirs(os.path.dirname(dst), exist_ok=True)
        # Both sizes given: exactly that box; one given: rsvg-convert keeps the art's aspect.
        command = [self.args.rsvg, "--format=png"]
        if width is not None:
            command += ["-w", str(max(1, round(float(width) * self.scale)))]
        if height is not None:
            command += ["-h", str(max(1, round(float(height) * self.scale)))]
        if width is None and height is None and self.scale != 1.0:
            command += ["-z", str(self.scale)]
        temp = dst + ".tmp"
        command += ["-o", temp, svg]
        result = subprocess.run(command, capture_output=True, text=True)
        if result.returncode != 0:
            return f"{svg}: rsvg-convert failed: {result.stderr.strip()}"
        os.replace(temp, dst)
        return None

    def do_renders(self):
        jobs = []
        for job in self.renders:
            svg, rel, width, height, meta_text = job
            signature = source_signature(svg, f"{width}x{height}@{self.scale}:{meta_text}")
            if not self.up_to_date(rel, signature):
                jobs.append(job)
        if not jobs:
            return
        with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
            errors = [e for e in pool.map(self.render, jobs) if e]
        for rel in [job[1] for job in jobs]:
            if not os.path.exists(os.path.join(self.out, rel)):
                self.new_state.pop(rel, None)
        if errors:
            for e in errors:
                print(f"bake: error: {e}", file=sys.stderr)
            self.save_state()
            sys.exit(1)
        self.changed += len(jobs)

    def remove_stale(self):
        keep = set(self.outputs) | {"manifest.json"}
        for root, dirs, files in os.walk(self.out, topdown=False):
            for name in files:
                rel = os.path.relpath(os.path.join(root, name), self.out).replace(os.sep, "/")
                if rel not in keep:
                    os.remove(os.path.join(root, name))
                    self.changed += 1
            if root != self.out and not os.listdir(root):
                os.rmdir(root)

    def write_manifest(self):
        manifest = {"version": MANIFEST_VERSION, "package": "DefaultPackage", "scale": self.scale,
                    "assets": dict(sorted(self.assets.items()))}
        text = json.dumps(manifest, indent=1, ensure_ascii=False) + "\n"
        path = os.path.join(self.out, "manifest.json")
        try:
            with open(path, encoding="utf-8") as f:
                if f.read() == text:
                    return
        except OSError:
            pass
        with open(path + ".tmp", "w", encoding="utf-8") as f:
            f.write(text)
        os.replace(path + ".tmp", path)
        self.changed += 1

    def write_zip(self):
        target = os.path.abspath(self.args.zip)
        if self.changed == 0 and os.path.exists(target):
            return
        fd, temp = tempfile.mkstemp(dir=os.path.dirname(target), suffix=".zip")
        os.close(fd)
        with zipfile.ZipFile(temp, "w", zipfile.ZIP_DEFLATED) as z:
            for rel in sorted(set(self.outputs) | {"manifest.json"}):
                z.write(os.path.join(self.out, rel), rel)
        os.chmod(temp, 0o644)  # mkstemp makes it private; the package is not
        os.replace(temp, target)

    def save_state(self):
        os.makedirs(os.path.dirname(self.state_path), exist_ok=True)
        with open(self.state_path + ".tmp", "w", encoding="utf-8") as f:
            json.dump(self.new_state, f, indent=0, sort_keys=True)
        os.replace(self.state_path + ".tmp", self.state_path)

    def run(self):
        os.makedirs(self.out, exist_ok=True)
        self.plan_groups()
        self.plan_fonts()
        self.plan_sfx()
        self.do_copies()
        self.do_renders()
        self.remove_stale()
        self.write_manifest()
        if self.args.zip:
            self.write_zip()
        self.save_state()
        print(f"bake: DefaultPackage: {len(self.assets)} assets, {self.changed} files updated")
        if self.args.stamp:
            with open(self.args.stamp, "w", encoding="utf-8") as f:
                f.write(f"{len(self.assets)}\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True, help="the assets/ folder")
    parser.add_argument("--out", required=True, help="the package folder to write")
    parser.add_argument("--state", required=True, help="where to remember what was baked")
    parser.add_argument("--fonts", help="list of system fonts to copy in")
    parser.add_argument("--sfx-tool", help="the sound synthesiser (drovak-sfx OUTDIR)")
    parser.add_argument("--rsvg", default="rsvg-convert")
    parser.add_argument("--zip", help="also write the package as this zip")
    parser.add_argument("--stamp", help="file touched when the bake succeeded")
    Baker(parser.parse_args()).run()


if __name__ == "__main__":
    main()
