"""No page and no computation of the algorithms or the quality criterion can read a key.

A key is read only through a Console (console/console.h). The numbers of each algorithm are
a library of their own, src/passes, that links no console at all; the files of
src/algorithms and src/quality that run on the console are named below: the table's run, the driver that shows
the pages, the K-means prompts and the quality criterion's run. Every other file there and
in src/passes (the numbers and the pages of each algorithm, a new algorithm's files too) must neither name a
Console nor reach console/console.h or one of those files through its includes, so the
compiler refuses any key read in it.

Argument: the src/ folder.
"""
import pathlib
import re
import sys

ON_THE_CONSOLE = {
    "algorithms/algorithm_table.h", "algorithms/algorithm_table.cpp",
    "algorithms/page_driver.h", "algorithms/page_driver.cpp",
    "algorithms/kmeans_prompts.h", "algorithms/kmeans_prompts.cpp",
    "quality/assess_quality.h", "quality/assess_quality.cpp",
}
KEYS = "console/console.h"
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.DOTALL)
CONSOLE = re.compile(r"\bConsole\b")


def main(src):
    src = pathlib.Path(src)

    def includes(rel):
        path = src / rel
        return INCLUDE.findall(path.read_text(encoding="utf-8")) if path.exists() else []

    def road_to_keys(rel):
        """The chain of includes from rel to a file that reads keys, or None."""
        seen = set()
        stack = [(rel, [rel])]
        while stack:
            here, chain = stack.pop()
            for target in includes(here):
                if target == KEYS or target in ON_THE_CONSOLE:
                    return chain + [target]
                if target not in seen:
                    seen.add(target)
                    stack.append((target, chain + [target]))
        return None

    faults = []
    checked = 0
    for folder in ("passes", "algorithms", "quality"):
        for path in sorted((src / folder).glob("*")):
            rel = path.relative_to(src).as_posix()
            if path.suffix not in (".h", ".cpp") or rel in ON_THE_CONSOLE:
                continue
            checked += 1
            if CONSOLE.search(COMMENT.sub("", path.read_text(encoding="utf-8"))):
                faults.append(f"{rel}: names a Console")
            road = road_to_keys(rel)
            if road:
                faults.append(f"{rel}: reaches the keys through " + " -> ".join(road))
    for fault in faults:
        print(fault)
    print(f"{checked} files of numbers and pages checked, {len(faults)} faults")
    return 1 if faults or checked == 0 else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
