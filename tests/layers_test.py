"""The include graph of src/ against the layer graph that the build links (src/CMakeLists.txt).

The link checks of the build catch a call that points out of the graph; this catches what
no linker sees: an include of a header with no code of its own (the task state, the key
codes), an include that is never called, curses outside the terminal backend and emscripten
outside the web backend (each built only by its own build).

It also holds the README's table of the libraries (the rows of its section "The code": a
library's name and the libraries it links) to the same graph, so that the front door never
describes another house than the one the build makes.

Arguments: the layers file the configure step writes (one line per layer: its name, the
layers it links, its sources), the src/ folder and the README.
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)
CURSES = re.compile(r"^(n?cursesw?/|n?curses\.h$|term\.h$|curses\.h$)")
EMSCRIPTEN = re.compile(r"^emscripten(/|\.h$)")


TABLE_ROW = re.compile(r"^\|\s*`([a-z_]+)`\s*\|[^|]*\|([^|]*)\|\s*$")


def readme_faults(readme, links):
    """The README's table of libraries against the layers the build makes."""
    text = pathlib.Path(readme).read_text(encoding="utf-8")
    section = text.split("\n## The code\n", 1)
    if len(section) < 2:
        return [f"{readme}: no section \"The code\" with the table of the libraries"]
    body = section[1].split("\n## ", 1)[0]
    described = {}
    for line in body.splitlines():
        row = TABLE_ROW.match(line)
        if row:
            deps = row.group(2).strip()
            described[row.group(1)] = set() if deps == "-" else {
                d.strip() for d in deps.split(",")}
    faults = []
    for name in sorted(set(links) | set(described)):
        if name not in described:
            faults.append(f"README: the library {name} is missing from the table")
        elif name not in links:
            faults.append(f"README: the table names a library {name} that the build lacks")
        elif described[name] != set(links[name]):
            faults.append(f"README: {name} links {', '.join(sorted(links[name])) or '-'}, "
                          f"the table says {', '.join(sorted(described[name])) or '-'}")
    return faults


def main(layers_file, src, readme):
    src = pathlib.Path(src)
    links = {}
    sources = {}
    for line in pathlib.Path(layers_file).read_text().splitlines():
        if not line.strip():
            continue
        name, deps, files = line.split(" ")
        links[name] = [d for d in deps.split(",") if d]
        sources[name] = [f for f in files.split(",") if f]

    # What a layer may include: itself and everything below it.
    def reach(name, seen):
        for dep in links[name]:
            if dep not in seen:
                seen.add(dep)
                reach(dep, seen)
        return seen

    allowed = {name: reach(name, {name}) for name in links}

    # A file belongs to the layer that lists it; a header to the layer of its source file,
    # or, with no source of its own, to the layer named by its folder.
    owner = {}
    faults = []
    for name, files in sources.items():
        for f in files:
            # One folder per library and one library per folder: a file sits in the folder
            # of the layer that builds it.
            if pathlib.PurePosixPath(f).parts[0] != name:
                faults.append(f"{f}: built by layer {name}, whose folder is {name}/")
            owner[f] = name
            owner[str(pathlib.PurePosixPath(f).with_suffix(".h"))] = name
    for path in sorted(src.glob("*/*")):
        rel = path.relative_to(src).as_posix()
        if path.suffix not in (".cpp", ".h"):
            continue
        if rel not in owner:
            if path.suffix == ".cpp":
                faults.append(f"{rel}: listed in no layer of src/CMakeLists.txt")
                continue
            folder = rel.split("/")[0]
            if folder not in links:
                faults.append(f"{rel}: in a folder that is no layer")
                continue
            owner[rel] = folder

    for rel, layer in sorted(owner.items()):
        path = src / rel
        if not path.exists():
            continue
        for kind, target in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if kind == "<":
                if CURSES.match(target) and layer != "terminal":
                    faults.append(f"{rel} ({layer}): includes <{target}>, which only the "
                                  "terminal backend may")
                if EMSCRIPTEN.match(target) and layer != "web":
                    faults.append(f"{rel} ({layer}): includes <{target}>, which only the "
                                  "web backend may")
                continue
            target_layer = owner.get(target)
            if target_layer is None:
                faults.append(f"{rel} ({layer}): includes \"{target}\", which no layer holds")
            elif target_layer not in allowed[layer]:
                faults.append(f"{rel} ({layer}): includes \"{target}\" of {target_layer}, "
                              f"which {layer} does not link")

    faults += readme_faults(readme, links)
    for fault in faults:
        print(fault)
    checked = len(owner)
    print(f"{checked} files of {len(links)} layers checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
