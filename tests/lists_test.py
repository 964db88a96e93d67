"""The lists of the languages and the algorithms in the documents, against the two tables.

The languages are the books' (src/texts), the algorithms kAlgorithms; lists_tables prints
both. A book or an algorithm added without the documents brought along fails here, naming
each list that has gone stale:

- every book under src/texts/ is in the table of books, and both programs take its code;
- in the man pages, the package description and both programs' usage and help texts, every
  run of two or more names of one table ("ru|en", "threshold, maximin, kmeans or spectrum",
  "Russian or English"), separated by |, commas, "or" or "and", names the whole table in
  its order; a name stands as its code or report name or its English name or title, and a
  code's parenthesis, "ru (Russian, the default)", belongs to it;
- in those and in README.md, a count in words ("four algorithms", "two editions") is the
  table's, and a document that names one language or algorithm names them all;
- in README.md, whose prose may name a few of them on purpose, the lists are the lines
  beginning "Languages (--lang):" and "Algorithms (--algorithm):" (backticks and a list
  mark ignored): "ru (Russian), en (English)" and "threshold, maximin, kmeans, spectrum",
  each in the table's order; both lines must be there.

Arguments: the lists_tables program, cluster-tutor, cluster-tutor-report, the source tree.
"""
import json
import pathlib
import re
import subprocess
import sys
import unittest

TABLES = CLUSTER_TUTOR = REPORT = None
ROOT = pathlib.Path(".")

NUMBERS = {"one": 1, "two": 2, "three": 3, "four": 4, "five": 5, "six": 6, "seven": 7,
           "eight": 8, "nine": 9, "ten": 10}
COUNTED = re.compile(r"\b(" + "|".join(NUMBERS) + r"|\d+)\s+(algorithms|languages|editions)\b",
                     re.IGNORECASE)
WORD = re.compile(r"(?<!\w)[A-Za-z][A-Za-z-]*(?!\w)")  # not "de" of de_DE.UTF-8
SEPARATOR = re.compile(r"^\s*(\||,|/|or|and|, or|, and|or in|, in|and in)\s*$")
README_LINES = {"languages": "Languages (--lang):", "algorithms": "Algorithms (--algorithm):"}


def tables():
    data = json.loads(subprocess.run([TABLES], check=True, capture_output=True,
                                     text=True).stdout)
    # The names each entry goes by, lower case: a language by its code and its English name,
    # an algorithm by its report name, its English title and the title without "algorithm".
    kinds = {"languages": [], "algorithms": []}
    for language in data["languages"]:
        kinds["languages"].append({language["code"], language["name"].lower()})
    for algorithm in data["algorithms"]:
        title = algorithm["title"].lower()
        kinds["algorithms"].append({algorithm["name"], title,
                                    re.sub(r"\s+algorithm$", "", title)})
    return data, kinds


def roff_text(text):
    """A man page as the words it shows: no comments, no macro names, no quoting."""
    lines = []
    for line in text.splitlines():
        if line.startswith(".\\\"") or line.startswith("'\\\""):
            continue
        line = re.sub(r"^\.[A-Za-z]{1,2}\b\s*", "", line)
        line = line.replace("\\-", "-").replace("\\ ", " ").replace("\\(lq", "\u201c")
        line = line.replace("\\(rq", "\u201d").replace("\\(bu", "").replace('"', "")
        lines.append(re.sub(r"\\f[BIRP]", "", line))
    return " ".join(lines)


def package_description():
    cmake = (ROOT / "CMakeLists.txt").read_text()
    block = re.search(r"string\(CONCAT CPACK_PACKAGE_DESCRIPTION(.*?)\)\n", cmake, re.S)
    return "".join(re.findall(r'"((?:\\.|[^"\\])*)"', block.group(1))).replace("\\n", " ")


def program_texts(program):
    help_text = subprocess.run([program, "--help"], capture_output=True, text=True).stdout
    refusal = subprocess.run([program, "--lang", "?"], capture_output=True, text=True).stderr
    return help_text + " " + refusal


def mentions(text, kinds):
    """Each name of the tables in the text, in order: (kind, entry, start, end)."""
    found = []
    for word in WORD.finditer(text):
        for kind, entries in kinds.items():
            for number, names in enumerate(entries):
                if word.group(0).lower() in names:
                    end = word.end()
                    # "ru (Russian, the default)": the parenthesis belongs to the name.
                    after = re.match(r"\s*\([^()]*\)", text[end:])
                    if after:
                        end += after.end()
                    found.append((kind, number, word.start(), end))
    # A name inside another's parenthesis is that one's.
    kept = []
    for mention in found:
        if kept and mention[2] < kept[-1][3]:
            continue
        kept.append(mention)
    return kept


def stale_runs(text, kinds):
    """The runs of two or more names of one kind that are not the whole table in order."""
    faults = []
    run = []

    def close():
        if len(run) >= 2:
            numbers = [m[1] for m in run]
            if numbers != list(range(len(kinds[run[0][0]]))):
                faults.append(f"{run[0][0]} listed as {text[run[0][2]:run[-1][3]]!r}")
        run.clear()

    for mention in mentions(text, kinds):
        if run and (mention[0] != run[-1][0] or not SEPARATOR.match(text[run[-1][3]:mention[2]])):
            close()
        run.append(mention)
    close()
    return faults


def wrong_counts(text, kinds):
    faults = []
    for match in COUNTED.finditer(text):
        word, what = match.group(1).lower(), match.group(2).lower()
        said = int(word) if word.isdigit() else NUMBERS[word]
        kind = "algorithms" if what == "algorithms" else "languages"
        if said != len(kinds[kind]):
            faults.append(f"{match.group(0)!r}, but there are {len(kinds[kind])} {kind}")
    return faults


def partly_named(text, kinds):
    faults = []
    named = {(kind, number) for kind, number, _, _ in mentions(text, kinds)}
    for kind, entries in kinds.items():
        missing = [sorted(entries[n])[0] for n in range(len(entries)) if (kind, n) not in named]
        if missing and len(missing) < len(entries):
            faults.append(f"names some {kind} but not {', '.join(missing)}")
    return faults


def readme_lists(text, data):
    expected = {
        "languages": ", ".join(f"{l['code']} ({l['name']})" for l in data["languages"]),
        "algorithms": ", ".join(a["name"] for a in data["algorithms"]),
    }
    faults = []
    found = set()
    for line in text.splitlines():
        plain = re.sub(r"^\s*[-*]\s+", "", line.replace("`", "")).strip()
        for kind, prefix in README_LINES.items():
            if plain.startswith(prefix):
                found.add(kind)
                listed = plain[len(prefix):].strip().rstrip(".")
                listed = ", ".join(item.strip() for item in listed.split(","))
                if listed != expected[kind]:
                    faults.append(f"{line.strip()!r}: the {kind} are {expected[kind]!r}")
    for kind, prefix in README_LINES.items():
        if kind not in found:
            faults.append(f"no line beginning {prefix!r} lists the {kind}")
    return faults


class Lists(unittest.TestCase):
    def setUp(self):
        self.data, self.kinds = tables()

    def test_every_book_is_in_the_table_and_taken_by_both_programs(self):
        codes = [l["code"] for l in self.data["languages"]]
        books = sorted((ROOT / "src/texts").glob("texts_*.cpp"))
        self.assertGreaterEqual(len(books), 2)
        for book in books:
            declared = re.findall(r'\bTextBook\s+\w+\s*[({]\s*"([^"]*)"', book.read_text())
            self.assertEqual(len(declared), 1, f"{book}: one TextBook with its code")
            self.assertIn(declared[0], codes, f"{book}: its book is not in the table of books")
        example = str(ROOT / "examples/objects-5x2.txt")
        for code in codes:
            with self.subTest(code=code):
                run = subprocess.run([CLUSTER_TUTOR, "--lang", code, "--help"],
                                     capture_output=True, text=True)
                self.assertEqual((run.returncode, run.stderr), (0, ""))
                run = subprocess.run([REPORT, example, "--objects", "5", "--features", "2",
                                      "--algorithm", self.data["algorithms"][0]["name"],
                                      "--lang=" + code], capture_output=True, text=True)
                self.assertEqual((run.returncode, run.stderr), (0, ""))
                self.assertTrue(run.stdout)

    def test_the_lists_of_the_man_pages_package_and_help_texts_are_the_tables(self):
        # Each document and the kinds it must list somewhere, so that none passes by listing
        # nothing.
        documents = {
            "man/cluster-tutor.1": (roff_text((ROOT / "man/cluster-tutor.1").read_text()),
                                    {"languages", "algorithms"}),
            "man/cluster-tutor-report.1": (
                roff_text((ROOT / "man/cluster-tutor-report.1").read_text()),
                {"languages", "algorithms"}),
            "the package description": (package_description(), {"languages", "algorithms"}),
            "cluster-tutor --help": (program_texts(CLUSTER_TUTOR), {"languages"}),
            "cluster-tutor-report --help": (program_texts(REPORT), {"languages", "algorithms"}),
        }
        for name, (text, kinds) in documents.items():
            with self.subTest(document=name):
                listed = {kind for kind in kinds
                          if any(m[0] == kind for m in mentions(text, self.kinds))}
                self.assertEqual(listed, kinds, "lists none of some table")
                faults = (stale_runs(text, self.kinds) + wrong_counts(text, self.kinds) +
                          partly_named(text, self.kinds))
                self.assertEqual(faults, [])

    def test_the_readme_lists_are_the_tables(self):
        text = (ROOT / "README.md").read_text()
        faults = (readme_lists(text, self.data) + wrong_counts(text, self.kinds) +
                  partly_named(text, self.kinds))
        self.assertEqual(faults, [])

    def test_the_checks_find_a_stale_list(self):
        # The checks themselves, on a table of three languages and five algorithms.
        kinds = {"languages": [{"ru", "russian"}, {"en", "english"}, {"de", "german"}],
                 "algorithms": [{"a"}, {"b"}]}
        self.assertEqual(stale_runs("--lang ru|en|de; ru (Russian) or en or de", kinds), [])
        self.assertEqual(len(stale_runs("[--lang ru|en] in Russian or in English", kinds)), 2)
        self.assertEqual(len(stale_runs("ru (Russian, the default) or en (English)", kinds)), 1)
        self.assertEqual(stale_runs("en. A: ru", kinds), [])  # not a list
        self.assertEqual(len(wrong_counts("two editions, one of two algorithms", kinds)), 1)
        self.assertEqual(len(partly_named("All screen texts are Russian.", kinds)), 1)
        # A locale's name names no language: de_DE.UTF-8 is not German.
        self.assertEqual(len(partly_named("Russian, English; LC_ALL=de_DE.UTF-8", kinds)), 1)
        data = {"languages": [{"code": "ru", "name": "Russian"}, {"code": "en", "name": "English"}],
                "algorithms": [{"name": "a"}, {"name": "b"}]}
        good = "- Languages (`--lang`): `ru` (Russian), `en` (English)\nAlgorithms (--algorithm): a, b."
        self.assertEqual(readme_lists(good, data), [])
        self.assertEqual(len(readme_lists("Languages (--lang): ru (Russian)\n"
                                          "Algorithms (--algorithm): b, a", data)), 2)
        self.assertEqual(len(readme_lists("Languages (--lang): ru (Russian), en (English)",
                                          data)), 1)


if __name__ == "__main__":
    TABLES, CLUSTER_TUTOR, REPORT, root = sys.argv[1:5]
    ROOT = pathlib.Path(root)
    unittest.main(argv=sys.argv[:1], verbosity=2)
