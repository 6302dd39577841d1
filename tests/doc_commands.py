#!/usr/bin/env python3
"""Checks the commands the README and docs/ quote against the program and the Makefile.

Each `familyday ...` command (a line of a code block, or inline code) must name a subcommand the
program has and only options that `familyday --help` (or the subcommand's --help) lists; each
`make TARGET` must be a target of the Makefile.
    doc_commands.py --familyday PROGRAM README.md docs/
"""
import argparse
import pathlib
import re
import subprocess
import sys

OPTION = re.compile(r"--[a-z][a-z0-9-]*")


def help_of(program, *words):
    out = subprocess.run([program, *words, "--help"], capture_output=True, text=True, check=True)
    return out.stdout


def options_of(help_text):
    """Options the help lists, and whether each takes a value (a TYPE follows its name)."""
    found = {}
    for line in help_text.splitlines():
        for match in re.finditer(r"(--[a-z][a-z0-9-]*)(?:,\s*-\w)?(\s+[A-Z]+(?::[^ ]+)?)?", line):
            if line.lstrip().startswith(match.group(0).split()[0]) or line.lstrip().startswith("-"):
                found.setdefault(match.group(1), bool(match.group(2)))
    return found


def subcommands_of(help_text):
    names, inside = [], False
    for line in help_text.splitlines():
        if line.strip() == "Subcommands:":
            inside = True
            continue
        if inside:
            m = re.match(r"\s+([a-z]+)\s", line)
            if m:
                names.append(m.group(1))
            elif line.strip():
                inside = False
    return names


def quoted_commands(text):
    """(line number, command) for each familyday or make command the text quotes."""
    lines = text.splitlines()
    in_block = False
    for number, line in enumerate(lines, 1):
        if line.startswith("```"):
            in_block = not in_block
            continue
        if in_block:
            # A command, then its description after a run of blanks or a "#".
            command = re.split(r"\s{2,}|\s#\s", line.strip())[0]
            if re.match(r"(familyday|make) ", command + " "):
                yield number, command
            continue
        for span in re.findall(r"`([^`]+)`", line):
            if re.match(r"(familyday|make) ", span + " "):
                yield number, span


def tokens_of(command):
    words = command.replace("[", " ").replace("]", " ").replace("|", " ").split()
    return [w for w in words if w not in ("...",)]


def check_familyday(command, main, subcommands, sub_options):
    words = tokens_of(command)[1:]
    problems = []
    sub = None
    i = 0
    while i < len(words):
        word = words[i]
        name = word.split("=")[0]
        if OPTION.fullmatch(name):
            known = dict(main)
            if sub:
                known.update(sub_options[sub])
            if name not in known:
                where = f"`familyday {sub} --help`" if sub else "`familyday --help`"
                problems.append(f"{name} is not an option ({where} does not list it)")
            elif known[name] and "=" not in word:
                i += 1  # its value
        elif sub is None and re.fullmatch(r"[a-z]+", word):
            if word not in subcommands:
                problems.append(f"\"{word}\" is not a command (the commands are "
                                f"{', '.join(subcommands)})")
            sub = word
        elif sub is None and not word.startswith("-"):
            pass  # a placeholder like SCENARIO, OUT.png, or a value
        i += 1
    return problems


def make_targets(makefile):
    targets = set()
    for line in makefile.read_text().splitlines():
        m = re.match(r"^([a-z][a-z0-9-]*)\s*:(?!=)", line)
        if m:
            targets.add(m.group(1))
    return targets


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--familyday", required=True)
    parser.add_argument("paths", nargs="+")
    args = parser.parse_args()
    main_help = help_of(args.familyday)
    main_options = options_of(main_help)
    subcommands = subcommands_of(main_help)
    sub_options = {s: options_of(help_of(args.familyday, s)) for s in subcommands}
    files = []
    for p in map(pathlib.Path, args.paths):
        files.extend(sorted(p.rglob("*.md")) if p.is_dir() else [p])
    targets = make_targets(pathlib.Path(args.paths[0]).resolve().parent / "Makefile")
    faults = checked = 0
    for f in files:
        for number, command in quoted_commands(f.read_text()):
            checked += 1
            if command.startswith("make"):
                words = tokens_of(command)[1:]
                problems = [f"\"{w}\" is not a target of the Makefile" for w in words
                            if "=" not in w and not w.startswith("-") and w not in targets]
            else:
                problems = check_familyday(command, main_options, subcommands, sub_options)
            for problem in problems:
                faults += 1
                print(f"{f}:{number}: `{command}`: {problem}")
    if checked == 0:
        print("no commands found in the docs")
        return 1
    print(f"doc commands: {checked} quoted commands checked, {faults} fault(s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
