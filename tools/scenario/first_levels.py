#!/usr/bin/env python3
"""Writes a scenario script that plays numbered levels 1..N through their stored solutions, one
player's tap at a time, and prints the state after each win. The scenario test checks that every
level ends won; regenerate it when the shipped levels change:

    tools/scenario/first_levels.py build/bin/drovak-levels assets/levels 20 > tests/fixtures/first_levels.txt
"""
import json
import subprocess
import sys


def main() -> int:
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    tool, folder, count = sys.argv[1], sys.argv[2], int(sys.argv[3])
    out = [f"# Levels 1 to {count}, each from its start through its stored solution (made by "
           "tools/scenario/first_levels.py)."]
    for level in range(1, count + 1):
        text = subprocess.run([tool, "decrypt", f"{folder}/Level_{level}.txt"], check=True,
                              capture_output=True, text=True).stdout
        path = json.loads(text)["hintPath"]
        out += [f"level {level}", "wait 2 frames"]
        for i in range(0, len(path) - 1, 2):
            # The stored solution counts bottles from 1.
            out += [f"bottle {path[i] - 1}", f"bottle {path[i + 1] - 1}", "waitpours"]
        out += ["wait 2 frames", "state"]
    print("\n".join(out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
