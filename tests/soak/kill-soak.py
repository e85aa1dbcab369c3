#!/usr/bin/env python3
"""Crash-safety soak: the game plays itself (headless --autoplay) and is killed at random moments,
with SIGKILL (no chance to save) or SIGTERM (the focus loss of a phone app closed), then started again
on the same data folder. After every kill the records are read as the next start reads them (a journal
a kill left behind completed first) and checked:

  - every record is a JSON object under its own key, and none was set aside as damaged;
  - no won level is lost: the level number never goes back;
  - no coin and no ladder win is lost or counted twice: autoplay earns only wins, so the coins are 25
    and the ladder score 1 for every level won (level - 1 of them from a fresh folder).

Usage: kill-soak.py [--bin DIR] [--kills N] [--seed N] [--data DIR] [--max-delay SECONDS]
Exit status 0 when every check held; the summary line says how many kills, wins and losses.
"""
import argparse
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

COINS_PER_WIN = 25
RECORDS = ("UserData", "SettingsData", "ShopData", "DailyChallengeData", "RankData", "DateData",
           "NormalSave", "DailyChallengeSave", "Preferences", "Exp10200")


def read_records(folder):
    """The records as the next start sees them, or raises ValueError naming what does not read."""
    records = {}
    for name in os.listdir(folder):
        path = os.path.join(folder, name)
        if ".json.damaged-" in name:
            raise ValueError(f"{name} was set aside as damaged")
        if not name.endswith(".json") or not os.path.isfile(path):
            continue
        record = name[:-len(".json")]
        with open(path, encoding="utf-8") as f:
            try:
                root = json.load(f)
            except json.JSONDecodeError as error:
                raise ValueError(f"{name} does not read: {error}")
        if not isinstance(root, dict) or record not in root:
            raise ValueError(f"{name} holds no {record}")
        records[record] = root[record]
    # A kill between a win's journal and its records: the next start writes the journal's set first.
    journal = records.pop("Journal", None)
    if journal is not None:
        for entry in journal:
            records[entry["name"]] = entry["value"]
    return records


def check(records, previous):
    """Problems with records after a kill (previous: the last state that checked out)."""
    problems = []
    user = records.get("UserData", {"level": 1, "coins": 0})
    rank = records.get("RankData", {})
    level = user.get("level", 1)
    coins = user.get("coins", 0)
    score = rank.get("player", {}).get("score", 0)
    counted = rank.get("lastLevelCounted", 0)
    wins = level - 1
    if previous and level < previous["level"]:
        problems.append(f"level went back from {previous['level']} to {level}")
    if coins != COINS_PER_WIN * wins:
        problems.append(f"{coins} coins for {wins} won levels (expected {COINS_PER_WIN * wins})")
    if score != wins:
        problems.append(f"ladder score {score} for {wins} won levels")
    if wins > 0 and counted != wins:
        problems.append(f"ladder counted up to level {counted}, won up to {wins}")
    return problems, {"level": level, "coins": coins, "score": score}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bin", default=os.path.join(here, "..", "..", "build", "bin"),
                        help="folder of the built drovak (default build/bin)")
    parser.add_argument("--kills", type=int, default=60)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--data", help="data folder to use (default: a fresh temporary one, removed)")
    parser.add_argument("--max-delay", type=float, default=1.5,
                        help="longest run before the kill, in seconds (the shortest is 0.05)")
    args = parser.parse_args()

    program = os.path.join(args.bin, "drovak")
    if not os.access(program, os.X_OK):
        print(f"kill-soak: no program at {program}", file=sys.stderr)
        return 2
    random.seed(args.seed)
    own_folder = args.data is None
    data = args.data or tempfile.mkdtemp(prefix="drovak-kill-soak-")
    os.makedirs(data, exist_ok=True)
    log_path = os.path.join(data, "..", os.path.basename(data) + "-runs.log") if not own_folder else None

    previous = None
    failures = []
    kinds = {"SIGKILL": 0, "SIGTERM": 0}
    started = time.monotonic()
    try:
        for kill in range(1, args.kills + 1):
            command = [program, "--headless", "--seed", str(random.randrange(1 << 30)),
                       "--now", "2026-03-14T09:30", "--data-dir", data, "--autoplay", "1000000"]
            with open(log_path or os.devnull, "ab") as log:
                process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=log)
                time.sleep(random.uniform(0.05, args.max_delay))
                sig = random.choice((signal.SIGKILL, signal.SIGTERM))
                kinds[sig.name] += 1
                process.send_signal(sig)
                try:
                    process.wait(timeout=30)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
                    failures.append(f"kill {kill}: the game did not end within 30 s of {sig.name}")
            try:
                records = read_records(data)
            except ValueError as error:
                failures.append(f"kill {kill} ({sig.name}): {error}")
                break
            problems, state = check(records, previous)
            for problem in problems:
                failures.append(f"kill {kill} ({sig.name}): {problem}")
            if problems:
                break
            previous = state
            temporaries = [n for n in os.listdir(data) if ".json.tmp-" in n]
            if len(temporaries) > 2:
                failures.append(f"kill {kill}: {len(temporaries)} temporary files pile up: {temporaries}")
                break
    finally:
        if own_folder:
            shutil.rmtree(data, ignore_errors=True)

    seconds = time.monotonic() - started
    level = previous["level"] if previous else 1
    print(f"kill-soak: {kill} kills ({kinds['SIGKILL']} SIGKILL, {kinds['SIGTERM']} SIGTERM) in "
          f"{seconds:.0f} s, reached level {level} ({level - 1} wins), {len(failures)} losses")
    for failure in failures:
        print("  " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
