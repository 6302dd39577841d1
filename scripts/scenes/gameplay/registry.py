"""What the game itself registers, asked of the built program."""

import os
import subprocess
import sys

from .output import REPO


def option(name, default=None):
    """The value after `name` on the command line."""
    if name in sys.argv:
        k = sys.argv.index(name)
        if k + 1 < len(sys.argv):
            return sys.argv[k + 1]
        raise SystemExit(f"{name} needs a value")
    return default


def ask_the_game(listing):
    """The lines of `familyday validate --list-LISTING`."""
    binary = option("--familyday", os.path.join(REPO, "build/default/src/familyday"))
    if not os.path.isfile(binary):
        raise SystemExit(f"no familyday binary at {binary}: build it, or give --familyday PATH")
    run = subprocess.run([binary, "validate", "--list-" + listing], capture_output=True, text=True)
    if run.returncode != 0:
        raise SystemExit(f"{binary} validate --list-{listing} failed (build it again?):\n"
                         f"{run.stderr}")
    return run.stdout.splitlines()


def registered_methods():
    """Type -> its methods callable by name, from the game's own type catalog."""
    methods = {}
    for line in ask_the_game("methods"):
        type_name, _, method = line.strip().partition(".")
        methods.setdefault(type_name, set()).add(method)
    return methods


def registered_fields():
    """Type -> {field: value type} in the catalog's order; None for a process-wide field, which
    scene data never sets."""
    fields = {}
    for line in ask_the_game("fields"):
        if "\t" not in line:
            fields.setdefault(line.strip(), {})  # a type's own line
            continue
        name, kind, *flags = line.split("\t")
        type_name, _, field = name.partition(".")
        fields.setdefault(type_name, {})[field] = None if "process-wide" in flags else kind
    return fields
