#!/usr/bin/env python3
"""The SVG plot, parsed as XML and rendered headless by rsvg-convert: the PNG has the
picture's size, each object's point has the colour of its class, the final centroids are
marked in their class's colour, and empty plot area stays white. Over values whose spans
are zero, too fine for a Real or as wide as the reader allows, no output of any format
holds a number that is not finite, and every tick of the plot has a label of its own.

Usage: plot_render_test.py PROGRAM RSVG_CONVERT EXAMPLES_DIR

Where a point must be is worked out here from the data and the plot's layout: the plot
area spans pixels 80..580 across and 70..530 down, and each axis runs from the smallest
to the largest value shown with a twentieth of that range added on either side."""

import json
import math
import os
import re
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import png_pixels  # noqa: E402  (tests/png_pixels.py, shared with the browser test)

PROGRAM, RSVG, EXAMPLES = sys.argv[1:4]
LEFT, TOP, WIDTH, HEIGHT = 80, 70, 500, 460
CLASS_1, CLASS_2 = (0x00, 0x72, 0xB2), (0xE6, 0x9F, 0x00)
WHITE = (255, 255, 255)


def read_png(path):
    """(width, height, rows of RGB tuples) of an 8-bit RGB or RGBA PNG without interlace."""
    with open(path, "rb") as f:
        return png_pixels.decode(f.read())


def axis(values):
    low, high = min(values), max(values)
    pad = (high - low) / 20
    return low - pad, high + pad


def pixel(value_x, value_y, xs, ys):
    return (int(LEFT + (value_x - xs[0]) / (xs[1] - xs[0]) * WIDTH),
            int(TOP + HEIGHT - (value_y - ys[0]) / (ys[1] - ys[0]) * HEIGHT))


def render(data_text, n, m, args):
    with tempfile.TemporaryDirectory() as tmp:
        data = os.path.join(tmp, "task.txt")
        with open(data, "w") as f:
            f.write(data_text)
        svg, png = os.path.join(tmp, "plot.svg"), os.path.join(tmp, "plot.png")
        done = subprocess.run([PROGRAM, data, "--objects", str(n), "--features", str(m), *args,
                               "--plot", svg], capture_output=True, text=True, timeout=60)
        assert done.returncode == 0, done.stderr
        # What a browser needs first: well-formed XML whose root is an SVG element.
        assert ElementTree.parse(svg).getroot().tag == "{http://www.w3.org/2000/svg}svg"
        subprocess.run([RSVG, "--background-color=white", "-o", png, svg], check=True, timeout=60)
        return read_png(png)


class RenderedPlot(unittest.TestCase):
    def assertColour(self, rows, at, colour, what):
        got = rows[at[1]][at[0]]
        self.assertTrue(all(abs(g - w) <= 2 for g, w in zip(got, colour)),
                        f"{what} at {at}: {got}, not {colour}")

    def test_kmeans_on_the_5_x_2_example(self):
        with open(os.path.join(EXAMPLES, "objects-5x2.txt")) as f:
            text = f.read()
        points = [(0, 0), (0, 1), (8, 0), (4, 6), (9, 1)]
        width, height, rows = render(text, 5, 2, ["--algorithm", "kmeans", "--prototypes", "1,3"])
        self.assertEqual((width, height), (800, 600))
        # The centroids (4/3, 7/3) and (8.5, 0.5) lie inside the objects' range.
        xs, ys = axis([p[0] for p in points]), axis([p[1] for p in points])
        for i, (p, colour) in enumerate(zip(points, [CLASS_1, CLASS_1, CLASS_2, CLASS_1, CLASS_2])):
            self.assertColour(rows, pixel(*p, xs, ys), colour, f"object {i + 1}")
        self.assertColour(rows, pixel(4 / 3, 7 / 3, xs, ys), CLASS_1, "centroid 1")
        self.assertColour(rows, pixel(8.5, 0.5, xs, ys), CLASS_2, "centroid 2")
        # Between the grid lines of ticks 4 and 6 across, 4 and 5 up, nothing is drawn.
        self.assertColour(rows, pixel(5, 4.5, xs, ys), WHITE, "empty plot area")
        self.assertColour(rows, (790, 590), WHITE, "the picture's corner")

    def test_a_50_x_25_task_on_features_3_and_7(self):
        # Two groups of 25 objects, 100 apart in every feature; within each, features 3 and
        # 7 lay the objects on a 5 x 5 grid 4 apart, and the other features vary a little.
        # K-means from objects 1 and 50 separates the groups: 1..25 and 26..50.
        values = []
        for i in range(1, 51):
            base, j = (0 if i <= 25 else 100), (i - 1) % 25
            row = [base + (i * k % 7) * 0.5 for k in range(1, 26)]
            row[2], row[6] = base + (j % 5) * 4, base + (j // 5) * 4
            values.append(row)
        text = "\n".join(" ".join(repr(v) for v in row) for row in values) + "\n"
        width, height, rows = render(text, 50, 25, ["--algorithm", "kmeans", "--prototypes", "1,50",
                                                    "--axes", "3,7"])
        self.assertEqual((width, height), (800, 600))
        xs, ys = axis([r[2] for r in values]), axis([r[6] for r in values])
        for i, row in enumerate(values, start=1):
            self.assertColour(rows, pixel(row[2], row[6], xs, ys), CLASS_1 if i <= 25 else CLASS_2,
                              f"object {i}")
        # Between the groups and the grid lines of ticks 40 and 60, nothing is drawn.
        self.assertColour(rows, pixel(50, 50, xs, ys), WHITE, "between the groups")


# Attributes that hold one number, and the numbers inside points= and transform=.
NUMBER_ATTRIBUTES = ("x", "y", "x1", "y1", "x2", "y2", "cx", "cy", "r", "width", "height",
                     "stroke-width", "font-size")
NUMBER = re.compile(r"[^\s,()a-z]+")
SVG = "{http://www.w3.org/2000/svg}"


def finite(text):
    value = float(text)
    if not math.isfinite(value):
        raise ValueError(f"not finite: {text}")
    return value


def refuse_constant(name):
    raise ValueError(f"not a JSON number: {name}")


class Spans(unittest.TestCase):
    # Three objects of two features each, by object.
    CASES = [
        ("all equal", "5 5 5 5 5 5"),
        ("all zero", "0 0 0 0 0 0"),
        ("a span of the least Real", "0 0 0 5e-324 0 0"),
        ("spans of the least Real either side of 0", "5e-324 -5e-324 0 5e-324 -5e-324 0"),
        ("spans below the smallest normal Real", "1e-310 2e-310 3e-310 1e-310 2e-310 2e-310"),
        ("1, the next Real, and 2", "1 1 1.0000000000000002 1.0000000000000002 2 2"),
        ("1 and the next Real", "1 1 1.0000000000000002 1.0000000000000002 1 1"),
        ("large values close together", "1e20 1e7 100000000200000000000 10000001 1e20 1e7"),
        ("the largest values, all equal", "1.7e38 1.7e38 1.7e38 1.7e38 1.7e38 1.7e38"),
        ("the widest spans", "-1.7e38 1.7e38 1.7e38 -1.7e38 0 0"),
        ("mixed signs", "-3 117 4 -2 0.5 -0.25"),
    ]
    ALGORITHMS = [["threshold"], ["maximin"], ["kmeans", "--prototypes", "1,3"], ["spectrum"]]

    def run_report(self, data, fmt, *more):
        done = subprocess.run([PROGRAM, data, "--objects", "3", "--features", "2", "--format", fmt,
                               *more], capture_output=True, text=True, timeout=60)
        self.assertEqual(done.returncode, 0, done.stderr)
        return done.stdout

    def assertPlotFinite(self, svg):
        with open(svg) as f:
            self.assertIsNone(re.search(r"nan|inf", f.read(), re.IGNORECASE))
        root = ElementTree.parse(svg).getroot()
        for element in root.iter():
            for name in NUMBER_ATTRIBUTES:
                if name in element.attrib:
                    finite(element.attrib[name].removesuffix("%"))
            for name in ("points", "transform"):
                for number in NUMBER.findall(element.attrib.get(name, "")):
                    finite(number)
        texts = list(root.iter(SVG + "text"))
        # Each object's point (the shape that names it) stands inside the plot area.
        points = [e for e in root.iter() if "data-object" in e.attrib]
        self.assertEqual(len(points), 3)
        for point in points:
            if point.tag == SVG + "circle":
                corners = [(finite(point.attrib["cx"]), finite(point.attrib["cy"]))]
            elif point.tag == SVG + "rect":
                corners = [(finite(point.attrib["x"]), finite(point.attrib["y"]))]
            else:
                corners = [tuple(map(finite, p.split(","))) for p in point.attrib["points"].split()]
            for x, y in corners:
                self.assertTrue(LEFT - 10 <= x <= LEFT + WIDTH + 10, point.attrib)
                self.assertTrue(TOP - 10 <= y <= TOP + HEIGHT + 10, point.attrib)
        for anchor, across in [("middle", True), ("end", False)]:
            ticks = [t for t in texts
                     if t.attrib.get("font-size") == "11" and t.attrib.get("text-anchor") == anchor]
            labels = [t.text for t in ticks]
            self.assertGreaterEqual(len(labels), 2, labels)
            self.assertEqual(len(set(labels)), len(labels), labels)
            for tick in ticks:
                finite(tick.text)
                self.assertLessEqual(len(tick.text), 24)
                if across:
                    self.assertTrue(LEFT <= finite(tick.attrib["x"]) <= LEFT + WIDTH, tick.attrib)
                else:
                    self.assertTrue(TOP <= finite(tick.attrib["y"]) - 4 <= TOP + HEIGHT,
                                    tick.attrib)

    def test_every_output_holds_finite_numbers_and_every_tick_its_own_label(self):
        with tempfile.TemporaryDirectory() as tmp:
            data, svg = os.path.join(tmp, "task.txt"), os.path.join(tmp, "plot.svg")
            for what, values in self.CASES:
                with open(data, "w") as f:
                    f.write(values + "\n")
                for algorithm in self.ALGORITHMS:
                    with self.subTest(what, algorithm=algorithm[0]):
                        out = self.run_report(data, "json", "--algorithm", *algorithm,
                                              "--plot", svg)
                        json.loads(out, parse_constant=refuse_constant, parse_float=finite)
                        self.assertPlotFinite(svg)
                        text = self.run_report(data, "text", "--algorithm", *algorithm)
                        self.assertIsNone(re.search(r"nan|inf", text, re.IGNORECASE))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
