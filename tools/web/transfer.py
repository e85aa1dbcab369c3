#!/usr/bin/env python3
"""The first visit's transfer, as a static host serves it: every file the page and its service
worker fetch on a first visit (build.json's list), with its gzip (-9) and brotli (11) sizes, and the
asset package broken down by what is inside. Usage: tools/web/transfer.py build-web/site"""
import gzip
import json
import os
import sys
import zipfile

import brotli

# Files a host serves as they are (already compressed); the rest it compresses.
STORED = (".zip", ".png")


def sizes(data, name):
    if name.endswith(STORED):
        return len(data), len(data)
    return len(gzip.compress(data, 9)), len(brotli.compress(data, quality=11))


def main():
    site = sys.argv[1]
    build = json.load(open(os.path.join(site, "build.json")))
    files = ["build.json", "sw.js"] + build["files"]
    rows, total_gz, total_br = [], 0, 0
    for name in files:
        with open(os.path.join(site, name), "rb") as f:
            data = f.read()
        gz, br = sizes(data, name)
        rows.append((name, len(data), gz, br))
        total_gz += gz
        total_br += br
    mb = lambda v: "%.2f" % (v / 1048576)
    print("%-28s %9s %9s %9s" % ("first visit", "raw MB", "gzip MB", "brotli MB"))
    for name, raw, gz, br in sorted(rows, key=lambda r: -r[1]):
        print("%-28s %9s %9s %9s" % (name, mb(raw), mb(gz), mb(br)))
    print("%-28s %9s %9s %9s" % ("total", mb(sum(r[1] for r in rows)), mb(total_gz), mb(total_br)))
    # Inside the package, by top folder (zipped sizes).
    parts = {}
    with zipfile.ZipFile(os.path.join(site, "DefaultPackage.zip")) as z:
        for info in z.infolist():
            top = info.filename.split("/")[0] if "/" in info.filename else "(root)"
            parts[top] = parts.get(top, 0) + info.compress_size
    print("DefaultPackage.zip by folder (MB): " +
          ", ".join("%s %s" % (k, mb(v)) for k, v in sorted(parts.items(), key=lambda kv: -kv[1])))
    for name in build["onDemand"]:
        print("on demand: %s %s MB" % (name, mb(os.path.getsize(os.path.join(site, name)))))


if __name__ == "__main__":
    main()
