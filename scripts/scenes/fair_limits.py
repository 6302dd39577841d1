#!/usr/bin/env python3
"""Measures the walking bot on every level and sets the levels' time limits against it.

A limit is fair when a first-time player, who needs about 2.6 times the bot's time, still has a
margin: at least 3.5 times the bot's time (the opening cut scene counts, as the timer runs
through it), rounded up to 10 s, and never below the limit the level has today.

Run from anywhere:  python3 scripts/scenes/fair_limits.py [--familyday PATH] [--write]
Prints the README's table (level, limit, bot time, share of the limit). With --write it puts the
limits it proposes into Gameplay.base.scene.json; run gen_gameplay.py afterwards.
"""
import argparse
import math
import os
import re
import subprocess
import sys

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BASE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "Gameplay.base.scene.json")
FACTOR = 3.5
LIMITS = re.compile(r'("timeToCompleteLevels":\s*)\[([0-9,\s]+)\]')


def bot_times(familyday, count):
    out = subprocess.run([familyday, "autoplay", "--levels", f"0-{count - 1}", "--walk"],
                         check=False, capture_output=True, text=True)
    times = {}
    for m in re.finditer(r"^level (\d+): completed in ([0-9.]+) game s", out.stdout, re.M):
        times[int(m.group(1))] = float(m.group(2))
    if len(times) != count:
        sys.exit("fair_limits: the walking bot did not complete every level:\n" + out.stdout +
                 out.stderr)
    return [times[i] for i in range(count)]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--familyday", default=os.path.join(REPO, "build/default/src/familyday"))
    ap.add_argument("--write", action="store_true")
    args = ap.parse_args()
    text = open(BASE, encoding="utf-8").read()
    found = LIMITS.search(text)
    if found is None:
        sys.exit("fair_limits: no timeToCompleteLevels in " + BASE)
    today = [int(v) for v in found.group(2).split(",")]
    # one limit per level: the table's length is the number of levels
    times = bot_times(args.familyday, len(today))
    fair = [max(t, int(math.ceil(FACTOR * b / 10.0)) * 10) for t, b in zip(today, times)]
    limits = fair if args.write else today
    print("| level | limit | bot time | share |")
    print("|---|---|---|---|")
    for i, (limit, bot) in enumerate(zip(limits, times)):
        print(f"| {i + 1} | {limit} s | {bot:.1f} s | {100 * bot / limit:.0f}% |")
    if args.write:
        text = text[:found.start(2)] + ", ".join(str(v) for v in fair) + text[found.end(2):]
        open(BASE, "w", encoding="utf-8").write(text)
    elif fair != today:
        print(f"fair_limits: below {FACTOR} times the bot: {fair} would be fair (--write)",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
