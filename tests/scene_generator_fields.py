#!/usr/bin/env python3
"""The scene generator refuses a field or component type the game does not register.

Each case runs the generator (--check-only: it writes nothing) against a stand-in for the program
whose `validate --list-fields` leaves out one line, as a game would that renamed or dropped the
field, and expects the run stopped with a message naming the object, the type and the field.
    scene_generator_fields.py --familyday PROGRAM
"""
import argparse
import os
import stat
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GENERATOR = os.path.join(ROOT, "scripts/scenes/gen_gameplay.py")

# (what the game lacks: the --list-fields line left out, words the generator must print)
CASES = [
    # the task machine's own wiring, written by the generator's code
    ("PlayerHandler.PlayerControl",
     "FIELD Gameplay: /PlayerRig: PlayerHandler.PlayerControl: the game registers no such field"),
    # a field of the hand-kept level frame
    ("HudLayout.TaskLinesShown",
     "FIELD Gameplay: /Canvas/HUD: HudLayout.TaskLinesShown: the game registers no such field"),
    # a field of a prefab instance's overrides (a task trigger's glow)
    ("MeshRenderer.size",
     "FIELD Gameplay: /Levels/Level 1/Level2TriggerChildDrop: MeshRenderer.size: the game "
     "registers no such field"),
    # a whole component type
    ("DuckWhileShown",
     "FIELD Gameplay: /PlayerRig/MotherCameraView: no component type \"DuckWhileShown\" is "
     "registered"),
]

STAND_IN = """#!{python}
import subprocess, sys
run = subprocess.run([{program!r}] + sys.argv[1:], capture_output=True, text=True)
out = run.stdout
if sys.argv[1:] == ["validate", "--list-fields"]:
    out = "".join(l for l in out.splitlines(True) if l.split("\\t")[0].strip() != {left_out!r})
sys.stdout.write(out)
sys.stderr.write(run.stderr)
sys.exit(run.returncode)
"""


def run_case(program, folder, left_out, expected):
    stand_in = os.path.join(folder, "familyday")
    with open(stand_in, "w") as f:
        f.write(STAND_IN.format(python=sys.executable, program=program, left_out=left_out))
    os.chmod(stand_in, os.stat(stand_in).st_mode | stat.S_IXUSR)
    run = subprocess.run([sys.executable, GENERATOR, "--check-only", "--familyday", stand_in],
                         capture_output=True, text=True)
    if run.returncode != 2 or expected not in run.stderr:
        return (f"without {left_out}: expected exit 2 and \"{expected}\", got exit "
                f"{run.returncode}:\n{run.stdout}{run.stderr}")
    return None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--familyday", required=True)
    args = ap.parse_args()
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        for left_out, expected in CASES:
            problem = run_case(os.path.abspath(args.familyday), folder, left_out, expected)
            if problem:
                failures.append(problem)
    for f in failures:
        print(f, file=sys.stderr)
    print(f"{len(CASES) - len(failures)} of {len(CASES)} unregistered fields refused")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
