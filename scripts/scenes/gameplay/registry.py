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



def registered_methods():
    """Type -> its methods callable by name, from the game's own type catalog."""
    binary = option("--familyday", os.path.join(REPO, "build/default/src/familyday"))
    if not os.path.isfile(binary):
        raise SystemExit(f"no familyday binary at {binary}: build it, or give --familyday PATH")
    run = subprocess.run([binary, "validate", "--list-methods"], capture_output=True, text=True)
    if run.returncode != 0:
        raise SystemExit(f"{binary} validate --list-methods failed:\n{run.stderr}")
    methods = {}
    for line in run.stdout.split():
        type_name, _, method = line.partition(".")
        methods.setdefault(type_name, set()).add(method)
    return methods
