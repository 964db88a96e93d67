#!/usr/bin/env python3
"""cluster-tutor-report as a teacher runs it: the argument errors and file failures, the
JSON of the worked examples, the text output's layout, and where its files go: which
--plot targets it refuses and how it replaces the others.

Usage: program_test.py PROGRAM EXAMPLES_DIR DATA_DIR

Every figure is computed here from the formulas (math.sqrt and a small potential-function
computation of this file's own), not taken from the program."""

import json
import math
import os
import shutil
import signal
import socket
import stat
import subprocess
import sys
import tempfile
import time
import unittest
import xml.etree.ElementTree as ElementTree

PROGRAM, EXAMPLES, DATA = sys.argv[1:4]
FIVE = os.path.join(EXAMPLES, "objects-5x2.txt")
FOUR = os.path.join(EXAMPLES, "threshold-4x2.txt")
USAGE = "usage: cluster-tutor-report FILE --objects N --features M"


def run(*args, stdout=subprocess.PIPE):
    return subprocess.run([PROGRAM, *args], stdout=stdout, stderr=subprocess.PIPE,
                          text=True, timeout=60)


def default_stop_signals():
    """In a child before it runs the program: a test run as a shell's background job
    ignores SIGINT, and the program would inherit that."""
    for sig in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        signal.signal(sig, signal.SIG_DFL)


def report(path, n, algorithm, *more):
    done = run(path, "--objects", str(n), "--features", "2", "--algorithm", algorithm,
               "--format", "json", *more)
    assert done.returncode == 0, done.stderr
    return json.loads(done.stdout)


def quality(points, class_of):
    """J1, J2 and both criteria by the potential function K = 1 / (1 + A d^2)."""
    n = len(points)
    pairs = [(i, j) for i in range(n) for j in range(i + 1, n)]
    d = lambda i, j: math.dist(points[i], points[j])
    a = sum(d(i, j) for i, j in pairs) / len(pairs) / 3
    k = lambda i, j: 1 / (1 + a * d(i, j) ** 2)
    j1 = 0
    for c in set(class_of):
        m = [i for i in range(n) if class_of[i] == c]
        if len(m) > 1:
            j1 += len(m) * sum(k(i, j) for i in m for j in m if i < j) * 2 / len(m) / (len(m) - 1)
    j1 /= n
    between = [(i, j) for i, j in pairs if class_of[i] != class_of[j]]
    if not between:
        return j1, None, None, None
    j2 = sum(k(i, j) for i, j in between) / len(between)
    return j1, j2, j1 - j2, (j1 - j2) / (j1 + j2)


class Arguments(unittest.TestCase):
    def test_bad_arguments_give_one_line_a_usage_line_and_2(self):
        base = [FIVE, "--objects", "5", "--features", "2"]
        km = base + ["--algorithm", "kmeans"]
        cases = [
            ([], "FILE is missing"),
            ([FIVE, "--features", "2", "--algorithm", "threshold"], "--objects is missing"),
            (base, "--algorithm is missing"),
            (base + ["--algorithm"], "--algorithm needs a value"),
            ([FIVE, "--objects", "1", "--features", "2", "--algorithm", "threshold"],
             "--objects must be a whole number from 2 to 50, not '1'"),
            ([FIVE, "--objects=51", "--features", "2", "--algorithm", "threshold"],
             "--objects must be a whole number from 2 to 50, not '51'"),
            ([FIVE, "--objects", "+5", "--features", "2", "--algorithm", "threshold"],
             "--objects must be a whole number from 2 to 50, not '+5'"),
            ([FIVE, "--objects", "5", "--features", "26", "--algorithm", "threshold"],
             "--features must be a whole number from 2 to 25, not '26'"),
            (base + ["--algorithm", "kmedoids"],
             "--algorithm must be threshold, maximin, kmeans or spectrum, not 'kmedoids'"),
            (km, "kmeans needs --prototypes: one object number for each class, e.g. 1,3"),
            (km + ["--prototypes", "3"],
             "--prototypes must name 2 to 5 objects, one for each class, not 1"),
            (km + ["--prototypes", "1,2,3,4,5,1"],
             "--prototypes must name 2 to 5 objects, one for each class, not 6"),
            (km + ["--prototypes", "1,6"], "--prototypes: object 6 is outside 1..5"),
            (km + ["--prototypes", "0,1"], "--prototypes: object 0 is outside 1..5"),
            (km + ["--prototypes", "1,99999999999999999999"],
             "--prototypes: object too large is outside 1..5"),
            (km + ["--prototypes", "1,,3"],
             "--prototypes must be whole numbers separated by commas, not '1,,3'"),
            (base + ["--algorithm", "threshold", "--prototypes", "1,3"],
             "--prototypes goes with --algorithm kmeans only"),
            (base + ["--algorithm", "spectrum", "--format", "xml"],
             "--format must be text or json, not 'xml'"),
            (base + ["--algorithm", "spectrum", "--plot", "p.svg", "--axes", "1,3"],
             "--axes: feature 3 is outside 1..2"),
            (base + ["--algorithm", "spectrum", "--plot", "p.svg", "--axes", "2"],
             "--axes must be two feature numbers, e.g. 1,2, not '2'"),
            (base + ["--algorithm", "spectrum", "--axes", "2,1"], "--axes goes with --plot"),
            (base + ["--algorithm", "spectrum", "--plot="], "--plot needs a file name"),
            (base + ["--algorithm", "spectrum", "--objects", "5"], "--objects is given twice"),
            (base + ["--algorithm", "spectrum", "--colour"], "unknown option '--colour'"),
            (base + ["--algorithm", "spectrum", "--lang", "de"], "--lang must be ru or en, not 'de'"),
            (base + ["--algorithm", "spectrum", "--lang=RU"], "--lang must be ru or en, not 'RU'"),
            (base + ["--algorithm", "spectrum", "--lang"], "--lang needs a value"),
            (base + ["--algorithm", "spectrum", "--lang", "en", "--lang", "ru"],
             "--lang is given twice"),
            # Options are named whole: no abbreviation stands for one, no letters cluster.
            ([FIVE, "--obj", "5", "--features", "2", "--algorithm", "spectrum"],
             "unknown option '--obj'"),
            (base + ["--algorithm", "spectrum", "-hx"], "unknown option '-hx'"),
            (base + ["--algorithm", "spectrum", FOUR],
             f"more than one FILE: '{FIVE}' and '{FOUR}'"),
            (["missing.txt"] + base[1:] + ["--algorithm", "spectrum"],
             "cannot open 'missing.txt': No such file or directory"),
            ([DATA] + base[1:] + ["--algorithm", "spectrum"],
             f"cannot open '{DATA}': not a regular file"),
            (base + ["--algorithm", "spectrum", "--plot", FIVE], "--plot names FILE itself"),
        ]
        for args, message in cases:
            with self.subTest(args=args):
                done = run(*args)
                self.assertEqual(done.returncode, 2, done.stderr)
                lines = done.stderr.splitlines()
                self.assertEqual(len(lines), 2, done.stderr)
                self.assertEqual(lines[0], "cluster-tutor-report: " + message)
                self.assertTrue(lines[1].startswith(USAGE), lines[1])
                self.assertEqual(done.stdout, "")

    def test_help_and_version(self):
        for flag in ["--help", "-h"]:
            done = run(flag)
            self.assertEqual(done.returncode, 0)
            self.assertTrue(done.stdout.startswith(USAGE))
            self.assertIn("--prototypes LIST", done.stdout)
        done = run("--version")
        self.assertEqual((done.returncode, done.stdout), (0, "cluster-tutor-report 0.1.0\n"))
        # An answer that cannot be written is told, as the report's own output is.
        if os.path.exists("/dev/full"):
            for flag in ["--help", "--version"]:
                with open("/dev/full", "w") as full:
                    done = run(flag, stdout=full)
                self.assertEqual((done.returncode, done.stderr),
                                 (1, "cluster-tutor-report: cannot write the standard output\n"),
                                 flag)


class FileFailures(unittest.TestCase):
    def test_value_failures_stop_with_the_loader_codes_and_the_position(self):
        cases = [
            ("decimal-comma.txt", 2, 106,
             "неверный числовой формат в файле «{}», объект 2, признак 1: «1,5»"),
            ("beyond-real-range.txt", 2, 106,
             "число вне допустимого диапазона в файле «{}», объект 2, признак 2: «-1.8E38»"),
            ("surplus-then-garbage.txt", 3, 106,
             "неверный числовой формат в файле «{}», объект 3, признак 2: «x,y»"),
            ("byte-order-mark.txt", 3, 106,
             "неверный числовой формат в файле «{}», объект 1, признак 1: «<U+FEFF>1»"),
            ("zero-width-space.txt", 3, 106,
             "неверный числовой формат в файле «{}», объект 2, признак 1: «3<U+200B>»"),
        ]
        for name, n, code, message in cases:
            with self.subTest(name=name):
                path = os.path.join(DATA, name)
                done = run(path, "--objects", str(n), "--features", "2", "--algorithm", "spectrum")
                self.assertEqual(done.returncode, code)
                self.assertEqual(done.stderr, "cluster-tutor-report: " + message.format(path) + "\n")
                self.assertEqual(done.stdout, "")

    @unittest.skipUnless(os.path.exists("/proc/self/mem"), "needs /proc")
    def test_a_failed_read_stops_with_100(self):
        # Reading /proc/self/mem from offset 0 fails: that page is never mapped.
        done = run("/proc/self/mem", "--objects", "2", "--features", "2", "--algorithm", "spectrum")
        self.assertEqual(done.returncode, 100)
        self.assertTrue(done.stderr.startswith(
            "cluster-tutor-report: ошибка чтения файла «/proc/self/mem», объект 1, признак 1: "),
            done.stderr)

    def test_a_read_that_would_not_end_stops_at_once_on_a_stop_signal(self):
        # Blanks for ever before the first value: a sparse file of 8 GiB, and the page map of
        # the program's own memory, a regular file of terabytes of zero bytes.
        with tempfile.TemporaryDirectory() as tmp:
            sparse = os.path.join(tmp, "sparse-8G")
            with open(sparse, "wb") as f:
                f.truncate(8 << 30)
            files = [sparse]
            if os.access("/proc/self/pagemap", os.R_OK):
                files.append("/proc/self/pagemap")
            for path in files:
                for sig in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
                    with self.subTest(path=path, signal=sig.name):
                        child = subprocess.Popen(
                            [PROGRAM, path, "--objects", "2", "--features", "2",
                             "--algorithm", "threshold"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            preexec_fn=default_stop_signals)
                        try:
                            time.sleep(0.3)
                            self.assertIsNone(child.poll(), "the read ended by itself")
                            sent = time.monotonic()
                            child.send_signal(sig)
                            code = child.wait(timeout=10)
                            took = time.monotonic() - sent
                        finally:
                            child.kill()
                            child.wait()
                        self.assertEqual(code, -sig, "ended by the signal")
                        self.assertLess(took, 0.2)

    def test_short_texts_read_as_zeros(self):
        cases = [
            ("too-few-numbers.txt", [[1, 2], [3, 0], [0, 0]]),
            ("ctrl-z-then-garbage.txt", [[1, 2], [0, 0], [0, 0]]),
            ("empty.txt", [[0, 0], [0, 0], [0, 0]]),
            ("signs-exponents-and-separators.txt", [[-1.5, 0.0025], [400, 7], [-2.5, 12]]),
        ]
        for name, values in cases:
            with self.subTest(name=name):
                out = report(os.path.join(DATA, name), 3, "spectrum")
                self.assertEqual(out["task"], {"N": 3, "M": 2, "values": values})


class WorkedExamplesAsJson(unittest.TestCase):
    def assertClose(self, a, b, what=""):
        if isinstance(b, (list, tuple)):
            self.assertEqual(len(a), len(b), what)
            for x, y in zip(a, b):
                self.assertClose(x, y, what)
        else:
            self.assertAlmostEqual(a, b, places=12, msg=what)

    def assertQuality(self, out, points):
        j1, j2, difference, ratio = quality(points, out["partition"]["ClassOf"])
        q = out["quality"]
        self.assertClose(q["J1"], j1, "J1")
        for key, value in [("J2", j2), ("J1_minus_J2", difference), ("ratio", ratio)]:
            if value is None:
                self.assertIsNone(q[key], key)
            else:
                self.assertClose(q[key], value, key)

    def test_threshold(self):
        out = report(FOUR, 4, "threshold")
        self.assertEqual(out["algorithm"], "threshold")
        (p,) = out["passes"]
        self.assertEqual(p["threshold"], 5)
        self.assertEqual(p["prototypes"], [[0, 0], [10, 0]])
        self.assertEqual([(o["distances"], o["class"], o["founded"]) for o in p["objects"]],
                         [([0], 1, False), ([1], 1, False), ([10], 2, True), ([6, 4], 2, False)])
        self.assertEqual(out["partition"], {"ClassOf": [1, 1, 2, 2], "ClassCount": 2})
        self.assertQuality(out, [(0, 0), (1, 0), (10, 0), (6, 0)])

    def test_maximin(self):
        out = report(FIVE, 5, "maximin")
        first, second = out["passes"]
        self.assertClose(first["threshold"], math.sqrt(82) / 2)
        self.assertEqual(first["prototypes"], [[0, 0], [9, 1]])
        self.assertEqual([o["class"] for o in first["objects"]], [1, 1, 2, 2, 2])
        self.assertClose(first["objects"][3]["distances"], [math.sqrt(52), math.sqrt(50)])
        self.assertEqual([(c["members"], c["farthest"], c["beyond"]) for c in first["classes"]],
                         [([1, 2], 2, False), ([3, 4, 5], 4, True)])
        self.assertClose([c["distance"] for c in first["classes"]], [1, math.sqrt(50)])
        self.assertEqual((first["final"], first["verdict"]),
                         (False, ["Есть превышение порогового расстояния",
                                  "Требуется новая классификация"]))
        self.assertClose(second["threshold"],
                         (math.sqrt(82) + math.sqrt(52) + math.sqrt(50)) / 3 / 2)
        self.assertEqual(second["prototypes"], [[0, 0], [9, 1], [4, 6]])
        self.assertEqual([o["class"] for o in second["objects"]], [1, 1, 2, 3, 2])
        self.assertEqual([(c["members"], c["farthest"]) for c in second["classes"]],
                         [([1, 2], 2), ([3, 5], 3), ([4], 4)])
        self.assertClose([c["distance"] for c in second["classes"]], [1, math.sqrt(2), 0])
        self.assertEqual((second["final"], second["verdict"]),
                         (True, ["Классификация окончательная"]))
        self.assertEqual(out["partition"], {"ClassOf": [1, 1, 2, 3, 2], "ClassCount": 3})
        self.assertQuality(out, [(0, 0), (0, 1), (8, 0), (4, 6), (9, 1)])

    def test_kmeans(self):
        out = report(FIVE, 5, "kmeans", "--prototypes", "1,3")
        self.assertEqual(out["answers"], {"ClassCount": 2, "prototypes": [1, 3]})
        first, second = out["passes"]
        self.assertEqual(first["prototypes"], [[0, 0], [8, 0]])
        # Object 4 lies at sqrt(52) from both and goes to the lower class.
        self.assertClose(first["objects"][3]["distances"], [math.sqrt(52)] * 2)
        self.assertEqual([o["class"] for o in first["objects"]], [1, 1, 2, 1, 2])
        self.assertEqual(first["dropped"], [])
        self.assertEqual([c["members"] for c in first["classes"]], [[1, 2, 4], [3, 5]])
        centroids = [[4 / 3, 7 / 3], [8.5, 0.5]]
        self.assertClose([c["prototype"] for c in first["classes"]], centroids)
        self.assertEqual((first["final"], first["verdict"]),
                         (False, ["Получены новые прототипы", "Требуется новая классификация"]))
        self.assertClose(second["prototypes"], centroids)
        self.assertClose(second["objects"][3]["distances"],
                         [math.dist((4, 6), centroids[0]), math.dist((4, 6), centroids[1])])
        self.assertEqual((second["final"], second["verdict"]),
                         (True, ["Классификация окончательная"]))
        self.assertEqual(out["partition"], {"ClassOf": [1, 1, 2, 1, 2], "ClassCount": 2})
        self.assertQuality(out, [(0, 0), (0, 1), (8, 0), (4, 6), (9, 1)])

    def test_kmeans_drops_a_class_without_members(self):
        out = report(FIVE, 5, "kmeans", "--prototypes", "1,1,3")
        self.assertEqual([o["class"] for o in out["passes"][0]["objects"]], [1, 1, 3, 1, 3])
        self.assertEqual(out["passes"][0]["dropped"], [2])
        self.assertEqual(out["partition"], {"ClassOf": [1, 1, 2, 1, 2], "ClassCount": 2})

    def test_spectrum(self):
        points = [(0, 0), (0, 1), (8, 0), (4, 6), (9, 1)]
        n = len(points)
        d = lambda i, j: math.dist(points[i], points[j])
        mean = sum(d(i, j) for i in range(n) for j in range(i + 1, n)) / (n * (n - 1) / 2)
        k = lambda i, j: 1 / (1 + mean / 3 * d(i, j) ** 2)
        sequence, values = [0], [1.0]
        while len(sequence) < n:
            left = [j for j in range(n) if j not in sequence]
            means = [sum(k(j, s) for s in sequence) / len(sequence) for j in left]
            best = means.index(max(means))
            sequence.append(left[best])
            values.append(means[best])
        out = report(FIVE, 5, "spectrum")
        (p,) = out["passes"]
        self.assertClose([p["mean_distance"], p["A"]], [mean, mean / 3])
        self.assertEqual(p["sequence"], [s + 1 for s in sequence])
        self.assertEqual(p["sequence"], [1, 2, 4, 3, 5])
        self.assertClose(p["values"], values)
        self.assertClose(p["drops"], [(values[i] - values[i + 1]) / values[i] for i in range(1, n - 1)])
        self.assertEqual(out["partition"], {"ClassOf": [1, 1, 2, 2, 2], "ClassCount": 2})
        self.assertQuality(out, points)

    def test_one_class_leaves_the_criteria_null(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "same.txt")
            with open(path, "w") as f:
                f.write("1 1 1 1 1 1\n")
            out = report(path, 3, "spectrum")
        self.assertEqual(out["partition"], {"ClassOf": [1, 1, 1], "ClassCount": 1})
        self.assertEqual(out["quality"]["J1"], 1)
        for key in ["J2", "J1_minus_J2", "ratio"]:
            self.assertIsNone(out["quality"][key], key)


class Outputs(unittest.TestCase):
    def test_text_is_the_screens_between_rules(self):
        done = run(FIVE, "--objects", "5", "--features", "2", "--algorithm", "kmeans",
                   "--prototypes", "1,3")
        self.assertEqual(done.returncode, 0, done.stderr)
        screens = done.stdout.split("─" * 80 + "\n")
        # The prompts with the first prototypes, two passes of two screens, the quality.
        self.assertEqual(len(screens), 6)
        self.assertTrue(screens[0].startswith("Введите количество классов (2 -5): 2\n"))
        self.assertTrue(screens[5].startswith("Ср.расстояние :  6.44\nA= 2.15 P=   2\n"))
        self.assertNotIn("Для продолжения", done.stdout)

    def test_write_failures_give_1(self):
        done = run(FIVE, "--objects", "5", "--features", "2", "--algorithm", "spectrum",
                   "--plot", "/nonexistent-folder/plot.svg")
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stderr, "cluster-tutor-report: cannot write "
                         "'/nonexistent-folder/plot.svg': No such file or directory\n")
        if os.path.exists("/dev/full"):
            with open("/dev/full", "w") as full:
                done = run(FIVE, "--objects", "5", "--features", "2", "--algorithm", "spectrum",
                           stdout=full)
            self.assertEqual(done.returncode, 1)
            self.assertEqual(done.stderr,
                             "cluster-tutor-report: cannot write the standard output\n")


ROOT = os.geteuid() == 0
NOBODY = 65534  # the user that root's rows "as a user" run as


def make_file(path, mode=0o644, text="keep me\n"):
    with open(path, "w") as f:
        f.write(text)
    os.chmod(path, mode)


def fifo(tmp):
    os.mkfifo(os.path.join(tmp, "fifo"))
    return "fifo"


def unix_socket(tmp):
    with socket.socket(socket.AF_UNIX) as s:
        s.bind(os.path.join(tmp, "socket"))
    return "socket"


def device(kind):
    def make(tmp):
        # The numbers of /dev/null and of the first loop device: never opened, only there.
        os.mknod(os.path.join(tmp, "node"), kind | 0o666,
                 os.makedev(1, 3) if kind == stat.S_IFCHR else os.makedev(7, 0))
        return "node"
    return make


def folder(tmp):
    os.mkdir(os.path.join(tmp, "dir"))
    return "dir"


def link_to(make, name="link"):
    def make_link(tmp):
        os.symlink(make(tmp), os.path.join(tmp, name))
        return name
    return make_link


def snapshot(tmp):
    """Every name below tmp with what it is: kind, inode, device numbers, mode, owner,
    group, and a link's text or a regular file's contents."""
    entries = {}
    for top, dirs, files in os.walk(tmp):
        for name in dirs + files:
            path = os.path.join(top, name)
            st = os.lstat(path)
            what = None
            if stat.S_ISLNK(st.st_mode):
                what = os.readlink(path)
            elif stat.S_ISREG(st.st_mode):
                with open(path, "rb") as f:
                    what = f.read()
            entries[os.path.relpath(path, tmp)] = (stat.S_IFMT(st.st_mode), st.st_ino, st.st_rdev,
                                                   stat.S_IMODE(st.st_mode), st.st_uid, st.st_gid,
                                                   what)
    return entries


CYRILLIC = set(chr(c) for c in range(0x400, 0x530))


def figure_cells(text):
    """The digits of the figures in a text, each with its line and column: a figure is a run
    of digits and points not joined to a letter before it, so the 1 of J1 is no figure."""
    cells = set()
    for row, line in enumerate(text.split("\n")):
        col = 0
        while col < len(line):
            end = col
            while end < len(line) and (line[end].isdigit() or line[end] == "."):
                end += 1
            if end == col:
                col += 1
                continue
            if col == 0 or not line[col - 1].isalpha():
                cells.update((row, k, line[k]) for k in range(col, end) if line[k].isdigit())
            col = end
    return cells


class Languages(unittest.TestCase):
    RUNS = [(FIVE, "5", "threshold", []), (FIVE, "5", "maximin", []),
            (FIVE, "5", "kmeans", ["--prototypes", "1,3"]), (FIVE, "5", "spectrum", []),
            (FOUR, "4", "threshold", []), (FOUR, "4", "kmeans", ["--prototypes", "1,2,3"])]

    def test_english_text_has_the_russian_figures_and_json_and_no_cyrillic(self):
        for path, n, algorithm, more in self.RUNS:
            with self.subTest(path=path, algorithm=algorithm):
                base = [path, "--objects", n, "--features", "2", "--algorithm", algorithm, *more]
                ru, en, default = run(*base, "--lang", "ru"), run(*base, "--lang=en"), run(*base)
                for done in (ru, en, default):
                    self.assertEqual(done.returncode, 0, done.stderr)
                self.assertEqual(default.stdout, ru.stdout)
                self.assertTrue(CYRILLIC & set(ru.stdout))
                self.assertFalse(CYRILLIC & set(en.stdout), en.stdout)
                self.assertEqual(figure_cells(en.stdout), figure_cells(ru.stdout))
                self.assertEqual(len(en.stdout.split("\n")), len(ru.stdout.split("\n")))
                json_ru = subprocess.run([PROGRAM, *base, "--format", "json"], capture_output=True)
                json_en = subprocess.run([PROGRAM, *base, "--format", "json", "--lang", "en"],
                                         capture_output=True)
                self.assertEqual(json_en.stdout, json_ru.stdout)

    def test_english_plot_labels_and_error_lines(self):
        with tempfile.TemporaryDirectory() as folder:
            plots = {}
            for lang in ("ru", "en"):
                plots[lang] = os.path.join(folder, lang + ".svg")
                done = run(FIVE, "--objects", "5", "--features", "2", "--algorithm", "kmeans",
                           "--prototypes", "1,3", "--plot", plots[lang], "--lang", lang)
                self.assertEqual(done.returncode, 0, done.stderr)
            with open(plots["ru"], encoding="utf-8") as ru, open(plots["en"], encoding="utf-8") as en:
                ru_svg, en_svg = ru.read(), en.read()
        self.assertTrue(CYRILLIC & set(ru_svg))
        self.assertFalse(CYRILLIC & set(en_svg))
        self.assertIn("Feature 1", en_svg)
        self.assertIn("K-means algorithm: N=5, M=2, features 1 and 2", en_svg)
        self.assertIn("class centroid", en_svg)
        path = os.path.join(DATA, "decimal-comma.txt")
        done = run(path, "--objects", "2", "--features", "2", "--algorithm", "spectrum", "--lang", "en")
        self.assertEqual(done.returncode, 106)
        self.assertEqual(done.stderr, "cluster-tutor-report: bad number format in file “" + path +
                         "”, object 2, feature 1: “1,5”\n")


class PlotTarget(unittest.TestCase):
    """--plot in a scratch folder. What is not a regular file, or a link to one, is refused
    with one line and 1 and stays as it was; a regular file is replaced whole, through the
    links that lead to it, keeping its mode, owner and group, with nothing left beside it.
    Rows that need root are skipped without it; as root, the rows "as a user" run as nobody.

    A checkout of root's may stand where nobody cannot even look (under /root, of mode
    0700): as root the program under test is taken from such a folder, and nobody's rows run
    a copy of it in a scratch folder open to all, as they must wherever the checkout is."""

    @classmethod
    def setUpClass(cls):
        cls.program = cls.program_for_nobody = PROGRAM
        cls.folders = []
        if ROOT:
            private, shared = tempfile.mkdtemp(), tempfile.mkdtemp()  # both of mode 0700
            os.chmod(shared, 0o755)
            cls.folders = [private, shared]
            cls.program = shutil.copy2(PROGRAM, private)
            cls.program_for_nobody = shutil.copy2(cls.program, shared)
            os.chmod(cls.program_for_nobody, 0o755)

    @classmethod
    def tearDownClass(cls):
        for folder in cls.folders:
            shutil.rmtree(folder)

    def plot(self, tmp, target, as_user):
        shutil.copy(FIVE, os.path.join(tmp, "task.txt"))
        user = {}
        program = self.program
        if as_user and ROOT:
            os.chmod(tmp, 0o777)
            user = {"user": NOBODY, "group": NOBODY, "extra_groups": []}
            program = self.program_for_nobody
        return subprocess.run([program, "task.txt", "--objects", "5", "--features", "2",
                               "--algorithm", "spectrum", "--plot", target], cwd=tmp, umask=0o022,
                              capture_output=True, text=True, timeout=60, **user)

    def each_row(self, rows, check):
        """Each row (what, make, ..., root only, as a user) in a subtest and a new scratch
        folder: make(tmp) gives the target; check gets the folder, the target, the
        snapshots before and after the run, the run and the middle of the row."""
        for what, make, *middle, root_only, as_user in rows:
            with self.subTest(what):
                if root_only and not ROOT:
                    continue
                with tempfile.TemporaryDirectory() as tmp:
                    target = make(tmp)
                    before = snapshot(tmp)
                    done = self.plot(tmp, target, as_user)
                    after = snapshot(tmp)
                    del after["task.txt"]
                    check(tmp, target, before, after, done, *middle, as_user)

    def test_what_is_not_a_regular_file_is_refused_and_kept(self):
        def read_only(tmp):
            make_file(os.path.join(tmp, "read-only.svg"), 0o444)
            if ROOT:
                os.chown(os.path.join(tmp, "read-only.svg"), NOBODY, NOBODY)
            return "read-only.svg"

        fifo_link = link_to(fifo)
        rows = [
            # what, the target, why, root only, as a user
            ("a FIFO", fifo, "it is a FIFO, not a regular file", False, False),
            ("a socket", unix_socket, "it is a socket, not a regular file", False, False),
            ("a character device", device(stat.S_IFCHR),
             "it is a character device, not a regular file", True, False),
            ("a block device", device(stat.S_IFBLK), "it is a block device, not a regular file",
             True, False),
            ("a link to a FIFO", fifo_link, "it is a link to a FIFO, not a regular file", False,
             False),
            ("a link to a link to a FIFO", link_to(fifo_link, "link2"),
             "it is a link to a FIFO, not a regular file", False, False),
            ("a link to a socket", link_to(unix_socket),
             "it is a link to a socket, not a regular file", False, False),
            ("a link to a character device", link_to(device(stat.S_IFCHR)),
             "it is a link to a character device, not a regular file", True, False),
            ("a folder", folder, "it is a folder", False, False),
            ("a folder written DIR/", lambda tmp: folder(tmp) + "/", "it is a folder", False,
             False),
            ("the current folder", lambda tmp: ".", "it is a folder", False, False),
            ("a link to a folder", link_to(folder), "it is a link to a folder", False, False),
            ("a read-only file", read_only, "Permission denied", False, True),
        ]

        def check(tmp, target, before, after, done, why, as_user):
            self.assertEqual((done.returncode, done.stderr, done.stdout),
                             (1, f"cluster-tutor-report: cannot write '{target}': {why}\n", ""))
            self.assertEqual(after, before)

        self.each_row(rows, check)

    def test_a_regular_file_is_replaced_through_its_links_keeping_mode_owner_and_group(self):
        def existing(name, mode, owner=None):
            def make(tmp):
                make_file(os.path.join(tmp, name), mode)
                if owner:
                    # A change of owner clears the set-ID bits: the mode goes after it.
                    os.chown(os.path.join(tmp, name), *owner)
                    os.chmod(os.path.join(tmp, name), mode)
                return name
            return make

        def chain(tmp):
            # Each relative link is read from the folder it stands in.
            os.mkdir(os.path.join(tmp, "sub"))
            make_file(os.path.join(tmp, "sub", "real.svg"), 0o600)
            os.symlink("real.svg", os.path.join(tmp, "sub", "link.svg"))
            os.symlink("sub/link.svg", os.path.join(tmp, "plot.svg"))
            return "plot.svg"

        def absolute(tmp):
            make_file(os.path.join(tmp, "real.svg"), 0o640)
            os.symlink(os.path.join(tmp, "real.svg"), os.path.join(tmp, "plot.svg"))
            return "plot.svg"

        def dangling(tmp):
            os.mkdir(os.path.join(tmp, "sub"))
            os.symlink("sub/new.svg", os.path.join(tmp, "plot.svg"))
            return "plot.svg"

        wide = "\u00e9" * 127 + "a"  # 255 bytes in UTF-8, most of them two to a character
        rows = [
            # what, the target, the file written, its mode, owner and group ("writer": the
            # user who ran the program), root only, as a user
            ("a new name", lambda tmp: "plot.svg", "plot.svg", 0o644, "writer", "writer", False,
             False),
            ("a 0600 file", existing("plot.svg", 0o600), "plot.svg", 0o600, "kept", "kept", False,
             False),
            ("another owner's file with set-user-ID", existing("plot.svg", 0o4750, (12345, 12346)),
             "plot.svg", 0o4750, "kept", "kept", True, False),
            ("root's file in a user's folder, with the user's group",
             existing("plot.svg", 0o664, (0, NOBODY)), "plot.svg", 0o664, "writer", "kept", True,
             True),
            ("a link to a file", link_to(existing("notes.txt", 0o640), "plot.svg"), "notes.txt",
             0o640, "kept", "kept", False, False),
            ("relative links across folders", chain, "sub/real.svg", 0o600, "kept", "kept", False,
             False),
            ("an absolute link", absolute, "real.svg", 0o640, "kept", "kept", False, False),
            ("a link to a name not yet there", dangling, "sub/new.svg", 0o644, "writer", "writer",
             False, False),
            ("a new name of 249 bytes", lambda tmp: "p" * 245 + ".svg", "p" * 245 + ".svg", 0o644,
             "writer", "writer", False, False),
            ("a new name of 255 bytes", lambda tmp: "p" * 251 + ".svg", "p" * 251 + ".svg", 0o644,
             "writer", "writer", False, False),
            ("a file of 255 bytes in two-byte characters", existing(wide, 0o600), wide, 0o600,
             "kept", "kept", False, False),
        ]

        def check(tmp, target, before, after, done, written, mode, owner, group, as_user):
            self.assertEqual((done.returncode, done.stderr), (0, ""))
            path = os.path.join(tmp, written)
            self.assertEqual(ElementTree.parse(path).getroot().tag,
                             "{http://www.w3.org/2000/svg}svg")
            st = os.lstat(path)
            self.assertTrue(stat.S_ISREG(st.st_mode))
            self.assertEqual(oct(stat.S_IMODE(st.st_mode)), oct(mode))
            writer = (NOBODY, NOBODY) if as_user and ROOT else (os.geteuid(), os.getegid())
            old = before.get(written)
            self.assertEqual(st.st_uid, old[4] if owner == "kept" else writer[0])
            self.assertEqual(st.st_gid, old[5] if group == "kept" else writer[1])
            # Everything else, the links on the way included, is as it was, and no temporary
            # file is left anywhere.
            del after[written]
            before.pop(written, None)
            self.assertEqual(after, before)

        self.each_row(rows, check)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
