#!/usr/bin/env python3
"""Runs the shell examples of the README and of the manual page, so that they cannot drift.

    examples.py --gridel BIN --wordlists-tool BIN --source DIR [--update] DOC...

Each document is run from the top, in order, in a scratch folder of its own (HOME inside it, the
vocabulary the built-in one, the built programs first on PATH), with a few files a reader would
have at hand (the sample puzzle of docs/examples and the files made from it below).

What a document shows is checked:
- A ```sh block (Markdown) or an .EX block (manual page): each line is a command that must end
  with status 0. One that starts the full-screen program must get as far as asking for a
  terminal. A comment that lists entries, such as "# aret, rate, tare" or
  "# ... rate + T, tare + T ...", shows the output: the entries are consecutive lines of it,
  "..." stands for lines left out (none before the first entry or after the last without it),
  and an aside in parentheses after them is prose.
- A ``` block of "$ command" lines, each followed by what it prints (standard output and error
  together), which must be exactly that; ~ is shown as /home/me.
- A block the line `<!-- not run: REASON -->` (Markdown) or `.\\" not run: REASON` (manual page)
  comes right before is left alone.

--update writes the outputs of every "$ command" into the documents as they are now (after the
bundled vocabulary changed, for example); lists in comments are shown for mending by hand.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

SHOWN_HOME = "/home/me"
NEEDS_TERMINAL = "gridel: needs a terminal (or --replay FILE)"


class Example:
    """One command of a document: where it is, what it is, what it must print."""

    def __init__(self, doc, line, command, comment="", expected=None, span=None):
        self.doc, self.line, self.command, self.comment = doc, line, command, comment
        self.expected = expected  # lines of a "$ command" block, else None
        self.span = span  # the document's lines (0-based, end excluded) that hold them


def split_comment(line):
    """A shell line's command and its comment (a # outside quotes, after a blank)."""
    quote = None
    for i, c in enumerate(line):
        if quote:
            if c == quote:
                quote = None
        elif c in "'\"":
            quote = c
        elif c == "#" and (i == 0 or line[i - 1] in " \t"):
            return line[:i].rstrip(), line[i + 1:].strip()
    return line.rstrip(), ""


def commands_of(lines, first_line, doc):
    """The commands of a block of shell lines (continued lines joined)."""
    examples, pending, start = [], "", 0
    for k, raw in enumerate(lines):
        command, comment = split_comment(raw)
        if not pending:
            start = first_line + k
        if command.endswith("\\"):
            pending += command[:-1] + " "
            continue
        command = (pending + command).strip()
        pending = ""
        if command:
            examples.append(Example(doc, start + 1, command, comment))
    return examples


def transcript_of(lines, first_line, doc):
    """The "$ command" lines of a block, each with the lines after it."""
    examples = []
    for k, raw in enumerate(lines):
        if raw.startswith("$ "):
            examples.append(Example(doc, first_line + k + 1, raw[2:], expected=[],
                                    span=[first_line + k + 1, first_line + k + 1]))
        elif examples:
            examples[-1].expected.append(raw)
            examples[-1].span[1] = first_line + k + 1
    return examples


def markdown_examples(path, text):
    lines = text.split("\n")
    examples, skipped, i = [], [], 0
    while i < len(lines):
        fence = re.match(r"^```(\S*)\s*$", lines[i])
        if not fence:
            i += 1
            continue
        end = i + 1
        while end < len(lines) and not lines[end].startswith("```"):
            end += 1
        body = lines[i + 1:end]
        before = next((l for l in reversed(lines[:i]) if l.strip()), "")
        reason = re.match(r"^<!-- not run: (.+) -->$", before)
        if reason:
            skipped.append((i + 1, reason.group(1)))
        elif fence.group(1) == "sh":
            examples += commands_of(body, i + 1, path)
        elif fence.group(1) == "" and body and body[0].startswith("$ "):
            examples += transcript_of(body, i + 1, path)
        i = end + 1
    return examples, skipped


def man_unescape(line):
    for escape, plain in ((r"\-", "-"), (r"\(aq", "'"), (r"\(lq", '"'), (r"\(rq", '"'),
                          (r"\&", ""), (r"\e", "\\")):
        line = line.replace(escape, plain)
    return re.sub(r"\\f[BIRP]", "", line)


def man_examples(path, text):
    lines = text.split("\n")
    examples, skipped = [], []
    for i, line in enumerate(lines):
        if line.strip() != ".EX":
            continue
        end = lines.index(".EE", i)
        reason = re.match(r'^\.\\" not run: (.+)$', lines[i - 1]) if i else None
        if reason:
            skipped.append((i + 1, reason.group(1)))
            continue
        body = [man_unescape(l) for l in lines[i + 1:end]]
        examples += commands_of(body, i + 1, path)
    return examples, skipped


ITEM = re.compile(r"^(\S+( [+-] \S+)?|\S*<TAB>.*)$")


def shown_entries(comment):
    """The runs of output lines a comment shows, with whether the output starts and ends with
    them; None when the comment is prose."""
    listed = re.sub(r" \(.*\)$", "", comment)
    runs = [[item.strip() for item in part.split(", ") if item.strip()]
            for part in listed.split("...")]
    items = [item for run in runs for item in run]
    if not items or not all(ITEM.match(item) for item in items):
        return None
    if len(items) < 2 and "<TAB>" not in items[0]:
        return None
    from_start = not listed.lstrip().startswith("...")
    to_end = not listed.rstrip().endswith("...")
    return [run for run in runs if run], from_start, to_end


def shows(output, runs, from_start, to_end):
    """Whether the runs are consecutive lines of output, in order, anchored as asked."""
    pos = 0
    for n, run in enumerate(runs):
        anchored = n == 0 and from_start
        found = None
        for at in range(pos, len(output) - len(run) + 1):
            if output[at:at + len(run)] == run:
                found = at
                break
            if anchored:
                break
        if found is None:
            return False
        pos = found + len(run)
    return not to_end or pos == len(output)


def set_up(scratch, source, env):
    """What a reader has at hand: the sample puzzle and files made from it."""
    work, home = os.path.join(scratch, "work"), env["HOME"]
    os.makedirs(os.path.join(home, "crosswords"))
    os.makedirs(os.path.join(home, "words"))
    os.makedirs(work)
    for name in ("SAMPLE.GRD", "SAMPLE.PUZ"):
        shutil.copy(os.path.join(source, "docs", "examples", name), work)
        shutil.copy(os.path.join(source, "docs", "examples", name),
                    os.path.join(work, name.replace("SAMPLE", "MYFRAME")))
    grid = "#....\n.....\n.....\n.....\n....#\n"
    for name in ("mini.txt", "grid.txt"):
        with open(os.path.join(work, name), "w") as f:
            f.write(grid)
    script = """
        gridel export SAMPLE --to puz -o sunday.puz
        gridel export SAMPLE --to puz -o daily.puz
        gridel export SAMPLE --to ipuz -o prize.ipuz
        # A frame with an open cell, and a puzzle whose clue list lost a line.
        sed '2s/^\\(..\\)./\\1 /' SAMPLE.GRD > DRAFT.GRD && cp SAMPLE.PUZ DRAFT.PUZ
        cp SAMPLE.GRD XW.GRD && sed '14d' SAMPLE.PUZ > XW.PUZ
    """
    subprocess.run(["bash", "-euc", script], cwd=work, env=env, check=True)
    return work


def run(command, work, env):
    done = subprocess.run(["bash", "-c", command], cwd=work, env=env, stdin=subprocess.DEVNULL,
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=600)
    text = done.stdout.decode("utf-8", "replace").replace(env["HOME"], SHOWN_HOME)
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    return done.returncode, lines


def check(example, status, output):
    """What is wrong with an example's run, or None."""
    if example.expected is not None:
        if output == example.expected:
            return None
        return "printed:\n" + "\n".join(output) + "\ninstead of:\n" + "\n".join(example.expected)
    if status != 0 and output != [NEEDS_TERMINAL]:
        return "status %d:\n%s" % (status, "\n".join(output[:20]))
    shown = shown_entries(example.comment)
    if shown and not shows([l.replace("\t", "<TAB>") for l in output], *shown):
        return "the comment \"%s\" does not show its output, which begins:\n%s" % (
            example.comment, "\n".join(output[:12]))
    return None


def run_document(path, source, tools, update):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    parse = man_examples if path.endswith(".1") else markdown_examples
    examples, skipped = parse(os.path.relpath(path, source), text)
    failures, updates = 0, {}
    with tempfile.TemporaryDirectory(prefix="gridel-examples-") as scratch:
        env = {"HOME": os.path.join(scratch, "home"), "PATH": tools + ":/usr/bin:/bin",
               "XDG_CACHE_HOME": os.path.join(scratch, "cache"), "LANG": "C.UTF-8",
               "TERM": os.environ.get("TERM", "dumb")}
        for name in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"):
            if name in os.environ:
                env[name] = os.environ[name]
        work = set_up(scratch, source, env)
        for ex in examples:
            status, output = run(ex.command, work, env)
            wrong = check(ex, status, output)
            if wrong and update and ex.expected is not None:
                updates[tuple(ex.span)] = output
                print("%s:%d: %s: output written" % (ex.doc, ex.line, ex.command))
            elif wrong:
                failures += 1
                print("%s:%d: %s: %s\n" % (ex.doc, ex.line, ex.command, wrong))
    if updates:
        lines = text.split("\n")
        for (begin, end), output in sorted(updates.items(), reverse=True):
            lines[begin:end] = output
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(lines))
    for line, reason in skipped:
        print("%s:%d: not run (%s)" % (os.path.relpath(path, source), line, reason))
    print("%s: %d examples run, %d wrong" % (os.path.relpath(path, source), len(examples),
                                             failures))
    return failures


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("--gridel", required=True)
    p.add_argument("--wordlists-tool", required=True)
    p.add_argument("--source", required=True)
    p.add_argument("--update", action="store_true")
    p.add_argument("docs", nargs="+")
    a = p.parse_args()
    with tempfile.TemporaryDirectory(prefix="gridel-bin-") as tools:
        os.symlink(os.path.abspath(a.gridel), os.path.join(tools, "gridel"))
        os.symlink(os.path.abspath(a.wordlists_tool), os.path.join(tools, "gridel-wordlists"))
        failures = sum(run_document(os.path.join(a.source, d), a.source, tools, a.update)
                       for d in a.docs)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
