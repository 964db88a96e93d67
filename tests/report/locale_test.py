#!/usr/bin/env python3
"""cluster-tutor-report under locales whose numbers have a decimal comma (ru_RU.UTF-8 as a
Russian classroom has it, de_DE.UTF-8 as LC_NUMERIC or LC_ALL): every algorithm's text,
JSON and plot are byte for byte those of the C.UTF-8 run, and a task file with fractional
values is read the same.

Usage: locale_test.py PROGRAM EXAMPLES_DIR LOCALE_DIR"""

import json
import os
import subprocess
import sys
import tempfile
import unittest

PROGRAM, EXAMPLES, LOCALES = sys.argv[1:4]

BASE = {k: v for k, v in os.environ.items() if not k.startswith("LC_")
        and k not in ("LANG", "LANGUAGE", "LOCPATH")}
C_UTF8 = dict(BASE, LANG="C.UTF-8")
COMMA = {
    "ru_RU": dict(BASE, LANG="ru_RU.UTF-8", LOCPATH=LOCALES),
    "ru_RU with German numbers": dict(BASE, LANG="ru_RU.UTF-8", LC_NUMERIC="de_DE.UTF-8",
                                      LOCPATH=LOCALES),
    "LC_ALL de_DE": dict(BASE, LC_ALL="de_DE.UTF-8", LOCPATH=LOCALES),
}

# Fractional values, so that reading them depends on the decimal mark as much as writing.
FRACTIONAL = "0 0\n0 1.5\n8 0\n4 6\n9 1.5\n"
RUNS = [
    ["--algorithm", "threshold"],
    ["--algorithm", "maximin"],
    ["--algorithm", "kmeans", "--prototypes", "1,3"],
    ["--algorithm", "spectrum"],
]


def report(env, path, *args):
    """The standard output and the plot of one run."""
    with tempfile.TemporaryDirectory() as folder:
        plot = os.path.join(folder, "plot.svg")
        done = subprocess.run([PROGRAM, path, "--objects", "5", "--features", "2", *args,
                               "--plot", plot], env=env, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, timeout=60)
        assert done.returncode == 0, done.stderr.decode()
        with open(plot, "rb") as f:
            return done.stdout, f.read()


class CommaLocales(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.fractional = tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False)
        cls.fractional.write(FRACTIONAL)
        cls.fractional.close()
        cls.files = [os.path.join(EXAMPLES, "objects-5x2.txt"), cls.fractional.name]

    @classmethod
    def tearDownClass(cls):
        os.unlink(cls.fractional.name)

    def test_the_environments_have_a_decimal_comma(self):
        for name, env in COMMA.items():
            point = subprocess.run(["locale", "decimal_point"], env=env, text=True,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE)
            self.assertEqual(point.stdout.strip(), ",", f"{name}: {point.stderr}")

    def test_text_json_and_plot_are_those_of_c_utf8(self):
        for path in self.files:
            for run in RUNS:
                for form in ("text", "json"):
                    args = [*run, "--format", form]
                    want = report(C_UTF8, path, *args)
                    for name, env in COMMA.items():
                        with self.subTest(file=os.path.basename(path), run=" ".join(args),
                                          locale=name):
                            got = report(env, path, *args)
                            self.assertEqual(got[0].decode(), want[0].decode())
                            self.assertEqual(got[1].decode(), want[1].decode())

    def test_fractional_values_are_read_and_written_with_a_point(self):
        for name, env in COMMA.items():
            with self.subTest(locale=name):
                out, plot = report(env, self.fractional.name, "--algorithm", "kmeans",
                                   "--prototypes", "1,3", "--format", "json")
                run = json.loads(out)
                self.assertEqual(run["task"]["values"],
                                 [[0, 0], [0, 1.5], [8, 0], [4, 6], [9, 1.5]])
                self.assertEqual(run["passes"][0]["classes"][1]["prototype"], [8.5, 0.75])
                text, _ = report(env, self.fractional.name, "--algorithm", "kmeans",
                                 "--prototypes", "1,3")
                self.assertIn("(1.33,2.50)", text.decode())
                self.assertIn("(8.50,0.75)", text.decode())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
