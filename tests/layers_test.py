"""The include graph of src/ against the layer graph that the build links (src/CMakeLists.txt).

The link checks of the build catch a call that points out of the graph; this catches what
no linker sees: an include of a header with no code of its own (the task state, the key
codes), an include that is never called, curses outside the terminal backend and emscripten
outside the web backend (each built only by its own build).

Arguments: the layers file the configure step writes (one line per layer: its name, the
layers it links, its sources) and the src/ folder.
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)
CURSES = re.compile(r"^(n?cursesw?/|n?curses\.h$|term\.h$|curses\.h$)")
EMSCRIPTEN = re.compile(r"^emscripten(/|\.h$)")


def main(layers_file, src):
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

    for fault in faults:
        print(fault)
    checked = len(owner)
    print(f"{checked} files of {len(links)} layers checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
