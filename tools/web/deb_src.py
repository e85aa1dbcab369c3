#!/usr/bin/env python3
"""Prints deb-src stanzas for the Debian archives the machine's apt already uses (same URIs, suites,
components and keys), so `apt-get source` reaches the sources of the very packages installed."""
import glob
import re


def deb822_stanzas(text):
    for block in re.split(r"\n\s*\n", text.strip()):
        fields = {}
        for line in block.splitlines():
            if line.startswith("#") or ":" not in line:
                continue
            key, _, value = line.partition(":")
            fields[key.strip()] = value.strip()
        if fields:
            yield fields


def one_line_entries(text):
    for line in text.splitlines():
        parts = line.split("#", 1)[0].split()
        if len(parts) < 4 or parts[0] != "deb":
            continue
        options, rest = "", parts[1:]
        if rest[0].startswith("["):
            options = []
            while rest and not rest[0].endswith("]"):
                options.append(rest.pop(0))
            options.append(rest.pop(0))
            options = " ".join(options)
        yield options, rest[0], rest[1], rest[2:]


def main():
    stanzas = []
    for path in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
        for fields in deb822_stanzas(open(path, encoding="utf-8").read()):
            if "deb" not in fields.get("Types", "").split() or fields.get("Enabled", "yes") == "no":
                continue
            if "debian" not in fields.get("URIs", ""):
                continue
            keep = ["URIs", "Suites", "Components", "Signed-By"]
            stanzas.append("Types: deb-src\n" + "".join(f"{k}: {fields[k]}\n" for k in keep if k in fields))
    for path in ["/etc/apt/sources.list"] + sorted(glob.glob("/etc/apt/sources.list.d/*.list")):
        try:
            text = open(path, encoding="utf-8").read()
        except OSError:
            continue
        for options, uri, suite, components in one_line_entries(text):
            if "debian" not in uri:
                continue
            signed = re.search(r"signed-by=(\S+?)\]?(\s|$)", options)
            stanza = f"Types: deb-src\nURIs: {uri}\nSuites: {suite}\nComponents: {' '.join(components)}\n"
            if signed:
                stanza += f"Signed-By: {signed.group(1)}\n"
            stanzas.append(stanza)
    print("\n".join(stanzas), end="")


if __name__ == "__main__":
    main()
