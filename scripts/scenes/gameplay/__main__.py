"""`python3 -m gameplay` from scripts/scenes: the same as gen_gameplay.py."""
import sys

from .main import main

sys.exit(main())
