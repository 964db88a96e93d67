"""The web page in a real browser: headless Chromium driven through the DevTools protocol.

Serves the built page from a static server on 127.0.0.1 that it starts and stops itself,
loads it in a fresh headless Chromium, and compares the rows of #screen with the screens
the terminal's roads expect (printed by ct_expected_screens): the title, then after a key
the main menu with its first item lit; an arrow there with its tone; keys with the codes
the terminal gives them; threshold, maximin and K-means on the 5 x 2 example to their last screens,
Spectrum on it and the quality screen; a task loaded from the
examples in the page's file system; the exit with Y and the restart; a file of one's own
through the button, whose decimal comma ends in the fatal stop 106 with its message; the
page's switch to English, the English title and main menu with no Cyrillic letter.

The self-contained file (build-web/cluster-tutor.html) is loaded from file://, with no
server, and loads the example task from the file system inside it. A screenshot of the main
menu is read back at known cells for the palette.

Arguments: the page folder (build-web/page), the ct_expected_screens program and the
self-contained file.
"""
import base64
import json
import math
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import png_pixels  # noqa: E402  (tests/png_pixels.py, shared with the report's plot test)
from devtools import (ROWS, TIMEOUT, Browser, BrowserUnavailable, StaticServer,  # noqa: E402
                      gzipped, wait_until, wait_for_row_with)  # (tests/web/devtools.py)

DATA_DIR = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))
EXAMPLES_DIR = os.path.normpath(os.path.join(DATA_DIR, "..", "..", "examples"))


# Where the cursor is drawn, [column, row] from 1, or null when it is hidden.
CURSOR = """(() => {
  const rows = Array.from(document.getElementById('screen').children);
  for (const [r, row] of rows.entries()) {
    let col = 1;
    for (const span of row.children) {
      if (span.classList.contains('cursor')) return [col, r + 1];
      col += Array.from(span.textContent).length;
    }
  }
  return null;
})()"""
# The colours of row `r` (1..25) cell by cell, as hexadecimal digits of the text colour and of
# the background, read off the classes the page gives each run of cells.
COLOURS = """(r => {
  const fg = [], bg = [];
  for (const span of document.getElementById('screen').children[r - 1].children) {
    const f = Number(span.className.match(/\\bf(\\d+)/)[1]);
    const b = Number(span.className.match(/\\bb(\\d+)/)[1]);
    for (const _ of span.textContent) { fg.push(f.toString(16).toUpperCase()); bg.push(b); }
  }
  return [fg.join(''), bg.join('')];
})"""


def wait_for_rows(browser, expected, what):
    deadline = time.monotonic() + TIMEOUT
    rows = None
    while time.monotonic() < deadline:
        rows = browser.evaluate(ROWS)
        if rows == expected:
            return
        time.sleep(0.02)
    shown = "\n".join(f"{i + 1:2} |{row}|" for i, row in enumerate(rows or []))
    errors = browser.evaluate("window.ctPage ? window.ctPage.errors.join('\\n') : 'no page'")
    raise AssertionError(f"{what}: the screen did not come; it shows\n{shown}\n{errors}")


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def title_then_menu(browser, url, screens):
    browser.call("Page.navigate", url=url)
    wait_for_rows(browser, screens["title"], "the title")
    check(browser.evaluate("document.getElementById('screen').children.length") == 25,
          "#screen has not 25 rows")
    fg, bg = browser.evaluate(COLOURS + "(8)")
    check(fg == "F" * 80 and bg == "0" * 80, f"title row 8 in the wrong colours: {fg} {bg}")
    check(browser.evaluate(CURSOR) is None, "the title shows a cursor")

    browser.key(" ", text=" ", code="Space", key_code=32)
    wait_for_rows(browser, screens["menu"], "the main menu after a key")
    check_lit_item(browser, screens, 1)


def check_lit_item(browser, screens, item):
    """Row 2 with menu item `item` (from 1) black on light grey, the rest white on black."""
    columns = screens["menu_item_columns"]
    lit = range(columns[item - 1] - 1, columns[item] - 1)
    deadline = time.monotonic() + TIMEOUT
    while True:
        fg, bg = browser.evaluate(COLOURS + "(2)")
        wanted_bg = "".join("7" if i in lit else "0" for i in range(80))
        wanted_fg = "".join("0" if i in lit else "F" for i in range(80))
        if (fg, bg) == (wanted_fg, wanted_bg):
            return
        check(time.monotonic() < deadline,
              f"menu item {item} not lit: row 2 text colours {fg}, backgrounds {bg}")
        time.sleep(0.02)


def type_text(browser, text):
    for ch in text:
        browser.key(ch, text=ch, code="", key_code=0)


def enter(browser):
    browser.key("Enter", text="\r", code="Enter", key_code=13)


def example_from_the_page_files(browser, url, screens):
    """A new task of 5 objects and 2 features read from examples/objects-5x2.txt in the
    page's file system, with the file name typed at the prompt; a Cyrillic key ends the
    title."""
    to_file_name_prompt(browser, url, screens, "5", "2", title_key="й")
    type_text(browser, "examples/objects-5x2.txt")
    enter(browser)
    wait_for_row_with(browser, 11, "Файл существует и нормально открыт")
    enter(browser)
    wait_for_rows(browser, screens["menu"], "the main menu after the task is loaded")


def paused_screens(browser, screens, expected_screens, what):
    """Each paused screen's rows as the terminal's road reads them, each ended by Enter."""
    for number, expected in enumerate(expected_screens, 1):
        wanted = [row.rstrip() for row in expected]
        deadline = time.monotonic() + TIMEOUT
        while True:
            rows = [row.rstrip() for row in browser.evaluate(ROWS)]
            if rows and rows[23] == screens["pause_prompt_row"] and rows[0] == wanted[0]:
                break
            check(time.monotonic() < deadline, f"{what}: no pause with screen {number}:\n" +
                  "\n".join(f"|{row}|" for row in rows))
            time.sleep(0.02)
        check(rows[:len(wanted)] == wanted, f"{what}, screen {number}:\n" +
              "\n".join(f"|{row}|" for row in rows[:len(wanted)]))
        enter(browser)


def algorithm_on_the_example(browser, url, screens, downs):
    """The example task loaded, then the algorithm `downs` below the first one chosen."""
    example_from_the_page_files(browser, url, screens)
    choose_algorithm(browser, screens, downs)


def choose_algorithm(browser, screens, downs, lit=1):
    """From the main menu with item `lit` lit: "Решение", then the algorithm `downs` below
    the first one."""
    for _ in range(3 - lit):
        browser.key("ArrowRight", code="ArrowRight", key_code=39)
    check_lit_item(browser, screens, 3)
    enter(browser)
    wait_for_row_with(browser, 8, "Алгоритм Спектр")
    for _ in range(downs):
        browser.key("ArrowDown", code="ArrowDown", key_code=40)
    enter(browser)


def threshold_on_the_example(browser, url, screens):
    """The threshold algorithm on the 5 x 2 example, its distances and its classes as the
    terminal's road reads them; then the main menu again."""
    algorithm_on_the_example(browser, url, screens, 0)
    paused_screens(browser, screens, screens["threshold_5x2"], "the threshold algorithm")
    wait_for_rows(browser, screens["menu"], "the main menu after the threshold algorithm")


def maximin_on_the_example(browser, url, screens):
    """Maximin on the 5 x 2 example, each paused screen's rows as the terminal's road reads
    them, to "Классификация окончательная"; then the main menu again."""
    algorithm_on_the_example(browser, url, screens, 1)
    paused_screens(browser, screens, screens["maximin_5x2"], "maximin")
    wait_for_rows(browser, screens["menu"], "the main menu after maximin")


def kmeans_on_the_example(browser, url, screens):
    """K-means on the 5 x 2 example with 2 classes from objects 1 and 3, typed at its
    prompts, each paused screen as the terminal's road reads it, to "Классификация
    окончательная"; then the main menu again."""
    algorithm_on_the_example(browser, url, screens, 2)
    kmeans_prompts_and_screens(browser, screens)


def kmeans_prompts_and_screens(browser, screens):
    """2 classes from objects 1 and 3 typed at K-means' prompts; its screens to the menu."""
    for row, prompt, typed in [(1, "Введите количество классов (2 -5):", "2"),
                               (3, "Класс 1:", "1"), (4, "Класс 2:", "3")]:
        wait_for_row_with(browser, row, prompt)
        type_text(browser, typed)
        enter(browser)
    paused_screens(browser, screens, screens["kmeans_5x2"], "K-means")
    wait_for_rows(browser, screens["menu"], "the main menu after K-means")


def spectrum_then_quality(browser, url, screens):
    """Spectrum on the 5 x 2 example, its one screen as the terminal's road reads it; then
    "Оценка качества", the quality screen of its partition {1 2} {3 4 5}."""
    algorithm_on_the_example(browser, url, screens, 3)
    spectrum, quality = screens["spectrum_5x2"]
    paused_screens(browser, screens, [spectrum], "Spectrum")
    wait_for_rows(browser, screens["menu"], "the main menu after Spectrum")
    check_lit_item(browser, screens, 3)
    browser.key("ArrowRight", code="ArrowRight", key_code=39)
    check_lit_item(browser, screens, 4)
    enter(browser)
    paused_screens(browser, screens, [quality], "the quality screen")
    wait_for_rows(browser, screens["menu"], "the main menu after the quality screen")


# The plot beside the screen: whether it shows, how many pictures were drawn, its title (its
# first text, and its first three), the features chosen, each object's point (the shapes
# that name an object, in object order) as [x, y, fill, class], and each prototype's mark as
# [class, value across, value up].
PLOT = """(() => {
  const svg = document.querySelector('#plot-picture svg');
  const centre = e => { const b = e.getBBox(); return [b.x + b.width / 2, b.y + b.height / 2]; };
  const points = svg === null ? [] : Array.from(svg.querySelectorAll('[data-object]'))
      .map(e => [...centre(e), e.getAttribute('fill'), Number(e.dataset.class)]);
  const marks = svg === null ? [] : Array.from(svg.querySelectorAll('[data-mark]'))
      .map(e => [Number(e.dataset.mark), ...e.dataset.at.split(' ').map(Number)]);
  return {shown: getComputedStyle(document.getElementById('plot')).visibility === 'visible',
          pictures: window.ctPage.pictures,
          title: svg === null ? null : svg.querySelector('text').textContent,
          titles: svg === null ? [] : Array.from(svg.querySelectorAll('text')).slice(0, 3)
              .map(t => t.textContent),
          axes: [document.getElementById('plot-x').value, document.getElementById('plot-y').value],
          points, marks};
})()"""
# The colours of classes 1, 2 and 3 in the plot.
CLASS_COLOURS = ["#0072b2", "#e69f00", "#009e73"]
EXAMPLE_5X2 = [(0, 0), (0, 1), (8, 0), (4, 6), (9, 1)]  # examples/objects-5x2.txt
KMEANS_TITLE = "Алгоритм К средних"


def kmeans_classes(objects, first):
    """K-means of this test's own: prototypes from the objects numbered in `first`, each
    object to its nearest prototype (a tie to the lower class), then the means, until no
    object moves; the class (from 1) of each object."""
    prototypes = [objects[k - 1] for k in first]
    classes = None
    while True:
        new = [min(range(len(prototypes)),
                   key=lambda k: (sum((a - b) ** 2 for a, b in zip(o, prototypes[k])), k)) + 1
               for o in objects]
        if new == classes:
            return classes
        classes = new
        prototypes = [tuple(sum(o[f] for o, c in zip(objects, classes) if c == k + 1) /
                            classes.count(k + 1) for f in range(len(objects[0])))
                      for k in range(len(prototypes))]


def classes_on_screen(rows):
    """The class of each object from the rows under "Класс Объекты" of a final screen."""
    at = next(i for i, row in enumerate(rows) if row.startswith("Класс Объекты"))
    classes = {}
    for row in rows[at + 1:]:
        fields = row.split()
        if not fields or not fields[0].isdigit():
            break
        for member in fields[1:]:
            classes[int(member)] = int(fields[0])
    return [classes[i] for i in sorted(classes)]


def wait_for_plot(browser, pictures, what):
    deadline = time.monotonic() + TIMEOUT
    while True:
        plot = browser.evaluate(PLOT)
        if plot["pictures"] >= pictures:
            return plot
        check(time.monotonic() < deadline, f"{what}: no plot drawn; the page has {plot}")
        time.sleep(0.02)


def check_points(plot, algorithm, classes, axes, what):
    """The plot of `algorithm` (its menu text) on features `axes`, one point per object, in
    its class's colour, placed by the features' values."""
    points = plot["points"]
    check(plot["shown"], f"{what}: the plot is hidden")
    check(plot["axes"] == [str(a) for a in axes], f"{what}: the features {plot['axes']}")
    title = f"{algorithm}: N=5, M=2, признаки {axes[0]} и {axes[1]}"
    check(plot["title"] == title, f"{what}: the title {plot['title']}, not {title}")
    check(len(points) == len(EXAMPLE_5X2), f"{what}: {len(points)} points for 5 objects")
    check([p[2] for p in points] == [CLASS_COLOURS[c - 1] for c in classes],
          f"{what}: colours {[p[2] for p in points]} for the classes {classes}")
    # Larger values lie right and up: the points are in the order of the features' values.
    for coordinate, feature, sign in [(0, axes[0], 1), (1, axes[1], -1)]:
        for a, pa in enumerate(points):
            for b, pb in enumerate(points):
                va, vb = EXAMPLE_5X2[a][feature - 1], EXAMPLE_5X2[b][feature - 1]
                xa, xb = sign * pa[coordinate], sign * pb[coordinate]
                check((va < vb) == (xa < xb - 0.05) and (va == vb) == (abs(xa - xb) < 0.05),
                      f"{what}: objects {a + 1} and {b + 1} at {pa} and {pb} on features {axes}")


def choose_axes(browser, x, y):
    browser.evaluate(f"""(() => {{
      for (const [id, value] of [['plot-x', '{x}'], ['plot-y', '{y}']]) {{
        const select = document.getElementById(id);
        select.value = value;
        select.dispatchEvent(new Event('change'));
      }}
    }})()""")


def threshold_with_its_plot(browser, url, screens):
    """The example task, the threshold algorithm on it to its classes, and its plot on
    features 1 and 2 in the classes of its last screen; after the exit the plot stands as it
    was, its features fixed."""
    algorithm_on_the_example(browser, url, screens, 0)
    paused_screens(browser, screens, screens["threshold_5x2"], "the threshold algorithm")
    plot = wait_for_plot(browser, 1, "after the threshold algorithm")
    classes = classes_on_screen(screens["threshold_5x2"][-1])
    check(len(set(classes)) == 3, f"the threshold's classes {classes}")
    check_points(plot, "Пороговый алгоритм", classes, (1, 2), "the threshold algorithm")
    # The exit: the plot stays like the last screen, and its features can no longer change
    # (the program that drew it has ended).
    wait_for_rows(browser, screens["menu"], "the main menu after the threshold algorithm")
    for _ in range(2):
        browser.key("ArrowRight", code="ArrowRight", key_code=39)
    check_lit_item(browser, screens, 5)
    enter(browser)
    type_text(browser, "y")
    check(wait_for_end(browser, "after Y")["status"] == 0, "the exit's status")
    check(browser.evaluate("['plot-x', 'plot-y'].every(id => document.getElementById(id)"
                           ".disabled)"), "the features can still be chosen after the end")
    choose_axes(browser, 2, 1)  # as no student can, on the disabled lists
    after = browser.evaluate(PLOT)
    # (Pictures drawn anew for a box of another size, before the end, are the same plot.)
    check({**after, "axes": None, "pictures": None} == {**plot, "axes": None, "pictures": None},
          f"the plot after the end: {after}, not {plot}")
    check(browser.evaluate("window.ctPage.errors") == [], "the page reports errors")


def plot_beside_the_screen(browser, url, screens):
    """No plot before a partition; after K-means on the 5 x 2 example (2 classes from objects
    1 and 3) the plot of its partition on features 1 and 2, one point per object in its
    class's colour as this test's own K-means finds the classes; features 2 and 1 chosen
    while the program waits in the menu, the points placed anew; Spectrum then draws it
    again on the features chosen, in the classes its screen shows; a new task takes it away.
    The screens are the terminal's all along."""
    example_from_the_page_files(browser, url, screens)
    plot = browser.evaluate(PLOT)
    check(not plot["shown"] and plot["points"] == [], f"a plot before any partition: {plot}")
    choose_algorithm(browser, screens, 2)
    kmeans_prompts_and_screens(browser, screens)
    plot = wait_for_plot(browser, 1, "after K-means")
    kmeans = kmeans_classes(EXAMPLE_5X2, [1, 3])
    check_points(plot, KMEANS_TITLE, kmeans, (1, 2), "K-means")

    choose_axes(browser, 2, 1)
    plot = wait_for_plot(browser, 2, "features 2 and 1 chosen")
    check_points(plot, KMEANS_TITLE, kmeans, (2, 1), "K-means on 2 and 1")
    wait_for_rows(browser, screens["menu"], "the main menu while the plot is drawn anew")
    check_lit_item(browser, screens, 3)

    spectrum = screens["spectrum_5x2"][0]
    choose_algorithm(browser, screens, 3, lit=3)
    paused_screens(browser, screens, [spectrum], "Spectrum")
    plot = wait_for_plot(browser, 3, "after Spectrum")
    check_points(plot, "Алгоритм Спектр", classes_on_screen(spectrum), (2, 1), "Spectrum")
    wait_for_rows(browser, screens["menu"], "the main menu after Spectrum")

    # A new task of 5 x 2 left at the question of the file: no partition of it exists.
    for _ in range(2):
        browser.key("ArrowLeft", code="ArrowLeft", key_code=37)
    check_lit_item(browser, screens, 1)
    enter(browser)
    for typed in ["5", "2"]:
        type_text(browser, typed)
        enter(browser)
    browser.key("Escape", code="Escape", key_code=27)
    wait_for_rows(browser, screens["menu"], "the main menu after the new task")
    deadline = time.monotonic() + TIMEOUT
    while browser.evaluate(PLOT)["shown"]:
        check(time.monotonic() < deadline, "the plot stays after a new task")
        time.sleep(0.02)
    check(browser.evaluate(PLOT)["points"] == [], "the old plot's points stay")

# Whether #screen holds a Cyrillic letter anywhere.
CYRILLIC_ON_SCREEN = r"/[\u0400-\u052F]/.test(document.getElementById('screen').textContent)"


def wait_for_end(browser, what):
    deadline = time.monotonic() + TIMEOUT
    while browser.evaluate("window.ctPage.ended") is None:
        check(time.monotonic() < deadline, f"the program did not end {what}")
        time.sleep(0.02)
    return browser.evaluate("window.ctPage.ended")


def exit_with_yes_then_restart(browser, url, screens):
    """Left to "Выход в DOS", Enter, Y: the program ends with 0 and no message, its last
    screen (the one it clears on its way out) standing; the restart button starts it again
    at the title."""
    title_then_menu(browser, url, screens)
    browser.key("ArrowLeft", code="ArrowLeft", key_code=37)
    check_lit_item(browser, screens, 5)
    enter(browser)
    wait_for_row_with(browser, 13, "Вы хотите закончить работу (Y/N) ?")
    type_text(browser, "Y")
    check(wait_for_end(browser, "after Y") == {"status": 0, "message": ""},
          f"the end: {browser.evaluate('window.ctPage.ended')}")
    check(browser.evaluate("document.getElementById('end').hidden") is False,
          "no restart shown")
    check(browser.evaluate(ROWS) == [" " * 80] * 25, "the cleared screen did not stay")
    browser.evaluate("document.getElementById('restart').click()")
    wait_for_rows(browser, screens["title"], "the title after the restart")
    check(browser.evaluate("document.getElementById('end').hidden") is True,
          "the restart still shown")


def to_file_name_prompt(browser, url, screens, objects, features, title_key=" "):
    """A new task of `objects` x `features` to be read from a file, up to its name's prompt;
    `title_key` ends the title."""
    browser.call("Page.navigate", url=url)
    wait_for_rows(browser, screens["title"], "the title")
    type_text(browser, title_key)
    wait_for_rows(browser, screens["menu"], f"the main menu after {title_key!r}")
    enter(browser)
    wait_for_row_with(browser, 6, "объектов")
    type_text(browser, objects)
    # The cursor stands after what is typed, in the prompt's row.
    typed = f": {objects}"
    wait_for_row_with(browser, 6, typed)
    at = browser.evaluate(ROWS)[5].index(typed) + len(typed) + 1
    deadline = time.monotonic() + TIMEOUT
    while browser.evaluate(CURSOR) != [at, 6]:
        check(time.monotonic() < deadline,
              f"the cursor at {browser.evaluate(CURSOR)}, not after the typed {objects}")
        time.sleep(0.02)
    enter(browser)
    wait_for_row_with(browser, 7, "признаков")
    type_text(browser, features)
    enter(browser)
    wait_for_row_with(browser, 8, "Данные вводятся из файла (Y/N) ?")
    type_text(browser, "y")
    wait_for_row_with(browser, 9, "Файл для ввода существует (Y/N) ?")
    type_text(browser, "y")
    wait_for_row_with(browser, 10, "Введите имя файла :")


def put_through_the_button(browser, path, refused=None, counted=False):
    """The file at `path` chosen through the button "Открыть файл данных"; its name shown,
    or where `refused` is given, that text shown and the file not put in (put in under
    another name where `counted`)."""
    count = browser.evaluate("window.ctPage.files.length")
    browser.evaluate("document.getElementById('file-name').textContent = ''")
    browser.set_file("#file-input", path)
    deadline = time.monotonic() + TIMEOUT
    shown = ""
    while not shown:
        check(time.monotonic() < deadline, "the chosen file did not reach the page")
        time.sleep(0.02)
        shown = browser.evaluate("document.getElementById('file-name').textContent")
    name = os.path.basename(path)
    if refused is None:
        check(shown == "Имя файла для ввода: " + name, f"the file's name is not shown: {shown!r}")
        check(browser.evaluate("window.ctPage.files.length") == count + 1, "no file put in")
    else:
        check(shown == refused, f"shown {shown!r}, not {refused!r}")
        check(browser.evaluate("window.ctPage.files.length") == count + counted,
              "a refused file put in" if not counted else "the renamed file not put in")


def files_of_odd_names(browser, url, screens):
    """Through the button: a file named as a folder of the page ("examples", "tmp") is
    refused with a line that says so, and the examples stay; a file with a Cyrillic name and
    a blank in it is put in and opens under that name typed at the prompt."""
    to_file_name_prompt(browser, url, screens, "5", "2")
    with tempfile.TemporaryDirectory(prefix="ct-names-") as folder:
        for name in ["examples", "tmp"]:
            path = os.path.join(folder, name)
            shutil.copy(os.path.join(EXAMPLES_DIR, "objects-5x2.txt"), path)
            put_through_the_button(browser, path, refused=f"Файл «{name}» не открыт: так"
                                   " называется папка страницы; переименуйте его")
        path = os.path.join(folder, "данные 5x2 $&.txt")
        shutil.copy(os.path.join(EXAMPLES_DIR, "objects-5x2.txt"), path)
        put_through_the_button(browser, path)
    type_text(browser, "данные 5x2 $&.txt")
    enter(browser)
    wait_for_row_with(browser, 11, "Файл существует и нормально открыт")
    enter(browser)
    wait_for_rows(browser, screens["menu"], "the main menu after the file of a Cyrillic name")
    check(browser.evaluate("window.Module.FS.readdir('/examples').includes('objects-5x2.txt')"),
          "the examples are gone")


# Counts the frames the page paints while the screen shows the file opened (row 11) and no
# pause prompt yet (row 24): frames painted during the read.
COUNT_FRAMES_DURING_THE_READ = """(() => {
  window.framesDuringTheRead = 0;
  const rows = document.getElementById('screen').children;
  const frame = () => {
    const opened = rows[10].textContent.includes('Файл существует и нормально открыт');
    if (opened && rows[23].textContent.trim() === '') ++window.framesDuringTheRead;
    if (window.ctPage.presented > 0 && rows[23].textContent.trim() !== '' && opened) return;
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
})()"""


def a_long_read_lets_the_page_paint(browser, url, screens):
    """A file of 48 MB of blanks before the ten values of the 5 x 2 example, put in through
    the button: while it is read the page paints frames with the file shown opened, and the
    task is then loaded as from the example itself."""
    to_file_name_prompt(browser, url, screens, "5", "2")
    with tempfile.TemporaryDirectory(prefix="ct-long-") as folder:
        path = os.path.join(folder, "long.txt")
        with open(path, "wb") as f:
            f.write(b" " * (48 << 20))
            f.write(open(os.path.join(EXAMPLES_DIR, "objects-5x2.txt"), "rb").read())
        put_through_the_button(browser, path)
    type_text(browser, "long.txt")
    browser.evaluate(COUNT_FRAMES_DURING_THE_READ)
    started = time.monotonic()
    enter(browser)
    deadline = time.monotonic() + 60
    while not browser.evaluate(ROWS)[23].strip():
        check(time.monotonic() < deadline, "the long file was not read within a minute")
        time.sleep(0.05)
    took = time.monotonic() - started
    frames = browser.evaluate("window.framesDuringTheRead")
    check(frames >= 2, f"{frames} frames painted during a read of {took:.2f} s")
    print(f"browser test: {frames} frames painted during a read of 48 MB in {took:.2f} s")
    enter(browser)
    wait_for_rows(browser, screens["menu"], "the main menu after the long file")


def decimal_comma_through_the_button(browser, url, screens):
    """A file of the student's own put in through the button "Открыть файл данных", its name
    shown and typed at the prompt: its decimal comma is the fatal stop 106, whose message
    (the terminal program's standard error) stands under the last screen."""
    to_file_name_prompt(browser, url, screens, "3", "2")
    put_through_the_button(browser, os.path.join(DATA_DIR, "decimal-comma.txt"))
    before = browser.evaluate(ROWS)
    deadline = time.monotonic() + TIMEOUT
    type_text(browser, "decimal-comma.txt")
    enter(browser)
    while browser.evaluate("window.ctPage.ended") is None:
        check(time.monotonic() < deadline, "no fatal stop for the decimal comma")
        time.sleep(0.02)
    message = ("cluster-tutor: неверный числовой формат в файле «decimal-comma.txt», объект 2, "
               "признак 1: «1,5»")
    ended = browser.evaluate("window.ctPage.ended")
    check(ended == {"status": 106, "message": message}, f"the end: {ended}")
    shown = browser.evaluate("document.getElementById('end-message').textContent")
    check(shown == message, f"the message shown: {shown!r}")
    rows = browser.evaluate(ROWS)
    # The screen as the stop found it: the dialogue's rows, the name typed, the file opened.
    check(rows[:9] == before[:9] and "Введите имя файла : decimal-comma.txt" in rows[9] and
          "Файл существует и нормально открыт" in rows[10],
          "the last screen did not stay:\n" + "\n".join(f"|{row}|" for row in rows))


def keys_give_the_terminals_codes(browser, url, screens):
    """Keys without a meaning on the main menu, each pressed as a keyboard gives it, reach the
    program with the codes of a PC keyboard, as from the terminal; the menu stays unchanged,
    and Left then lights its last item."""
    title_then_menu(browser, url, screens)
    before = browser.evaluate("window.ctPage.codesRead.length")
    keys = [  # (key, text, code, virtual key code, modifiers), the codes the program reads
        (("F1", None, "F1", 112, 0), [0, 59]),
        (("F12", None, "F12", 123, 0), [0, 134]),
        (("F5", None, "F5", 116, 8), [0, 88]),  # Shift-F5
        (("F5", None, "F5", 116, 1), [0, 108]),  # Alt-F5
        (("Home", None, "Home", 36, 0), [0, 71]),
        (("PageDown", None, "PageDown", 34, 0), [0, 81]),
        (("Delete", None, "Delete", 46, 0), [0, 83]),
        (("Insert", None, "Insert", 45, 0), [0, 82]),
        (("ArrowUp", None, "ArrowUp", 38, 0), [0, 72]),
        (("ArrowDown", None, "ArrowDown", 40, 0), [0, 80]),
        (("Tab", None, "Tab", 9, 0), [9]),
        (("Tab", None, "Tab", 9, 8), [0, 15]),  # Shift-Tab
        (("a", None, "KeyA", 65, 2), [1]),  # Ctrl-A
        (("x", None, "KeyX", 88, 1), [0, 45]),  # Alt-X
        (("й", "й", "KeyQ", 81, 0), [0x439]),
        (("Backspace", None, "Backspace", 8, 0), [8]),
        (("ArrowLeft", None, "ArrowLeft", 37, 0), [0, 75]),
    ]
    expected = []
    for (key, text, code, key_code, modifiers), codes in keys:
        browser.key(key, text=text, code=code, key_code=key_code, modifiers=modifiers)
        expected += codes
    check_lit_item(browser, screens, 5)
    wait_for_rows(browser, screens["menu"], "the main menu after keys without a meaning")
    got = browser.evaluate("window.ctPage.codesRead")[before:]
    check(got == expected, f"the codes read: {got}, not {expected}")


def palette_in_a_screenshot(browser, url, screens):
    """A screenshot of the main menu read back at known cells: the lit item's blank cells in
    light grey (#AAAAAA), its letters black; the other items' letters white (#FFFFFF) on
    black (#000000)."""
    title_then_menu(browser, url, screens)
    shot = Shot(browser, browser.evaluate("window.devicePixelRatio"))
    cell = shot.cell

    def brightest(col, row):
        return max(cell(col, row), key=sum)

    def darkest(col, row):
        return min(cell(col, row), key=sum)

    row2 = browser.evaluate(ROWS)[1]
    first = screens["menu_item_columns"][0]  # the lit item's first cell, a blank
    lit_letter = row2.index("Н") + 1  # of "Новая задача", lit
    plain_letter = row2.index("Д") + 1  # of "Данные", not lit
    check(row2[first - 1] == " ", f"row 2 is not the menu: |{row2}|")
    check(set(cell(first, 2)) == {(0xAA, 0xAA, 0xAA)},
          f"the lit blank cell: {set(cell(first, 2))}")
    check(darkest(lit_letter, 2) == (0, 0, 0) and brightest(lit_letter, 2) == (0xAA, 0xAA, 0xAA),
          f"the lit item's Н: from {darkest(lit_letter, 2)} to {brightest(lit_letter, 2)}")
    check(brightest(plain_letter, 2) == (0xFF, 0xFF, 0xFF) and
          darkest(plain_letter, 2) == (0, 0, 0),
          f"the item Данные's Д: from {darkest(plain_letter, 2)} to {brightest(plain_letter, 2)}")
    check(set(cell(40, 10)) == {(0, 0, 0)}, f"a blank cell of the screen: {set(cell(40, 10))}")


def english_through_the_switch(browser, url, screens):
    """The page starts in Russian; its button "English" starts the program again in English at
    the address with ?lang=en, the title and the main menu as the English rows, the exit
    question in English, no Cyrillic letter on the screen at any of them, and the page's own
    buttons in English. The restart keeps the language; "Русский" goes back; the address with
    ?lang=en, as a teacher hands it out, opens the program in English."""
    english = screens["en"]
    browser.call("Page.navigate", url=url)
    wait_for_rows(browser, screens["title"], "the Russian title by default")
    browser.evaluate("document.getElementById('lang-en').click()")
    wait_for_rows(browser, english["title"], "the English title after the switch")
    query = browser.evaluate("location.search")
    check(query == "?lang=en", f"the address after the switch: {query!r}")
    check(not browser.evaluate(CYRILLIC_ON_SCREEN), "Cyrillic on the English title")
    buttons = browser.evaluate("[...document.querySelectorAll('#controls button:not([lang=ru]),"
                               " #end button')].map(b => b.textContent)")
    check(not any(re.search("[\u0400-\u052F]", text) for text in buttons),
          f"the page's buttons are not English: {buttons}")
    check(browser.evaluate("document.getElementById('lang-en').getAttribute('aria-pressed')")
          == "true", "the button English is not shown pressed")
    browser.key(" ", text=" ", code="Space", key_code=32)
    wait_for_rows(browser, english["menu"], "the English main menu")
    check_lit_item(browser, english, 1)
    check(not browser.evaluate(CYRILLIC_ON_SCREEN), "Cyrillic on the English main menu")
    browser.key("ArrowLeft", code="ArrowLeft", key_code=37)
    check_lit_item(browser, english, 5)
    enter(browser)
    wait_for_row_with(browser, 13, "Do you want to quit (Y/N) ?")
    check(not browser.evaluate(CYRILLIC_ON_SCREEN), "Cyrillic in the English exit question")
    type_text(browser, "Y")
    check(wait_for_end(browser, "after Y") == {"status": 0, "message": ""},
          f"the end: {browser.evaluate('window.ctPage.ended')}")
    browser.evaluate("document.getElementById('restart').click()")
    wait_for_rows(browser, english["title"], "the English title after the restart")
    browser.evaluate("document.getElementById('lang-ru').click()")
    wait_for_rows(browser, screens["title"], "the Russian title after the switch back")
    browser.call("Page.navigate", url=url.rstrip("/") + "/?lang=en")
    wait_for_rows(browser, english["title"], "the English title at the address with ?lang=en")


def arrow_with_its_tone(browser, url, screens):
    """Right on the main menu: the tone of 1046 Hz for 100 ms, sounded (the first key has
    unlocked the page's audio), then the next item lit."""
    title_then_menu(browser, url, screens)
    browser.key("ArrowRight", code="ArrowRight", key_code=39)
    check_lit_item(browser, screens, 2)
    wait_for_rows(browser, screens["menu"], "the main menu after Right")
    tones = browser.evaluate("window.ctPage.tones")
    check(len(tones) == 1, f"one tone for Right, not {tones}")
    tone = tones[0]
    check(tone["hertz"] == 1046 and tone["sounded"], f"the tone {tone}")
    length = tone["end"] - tone["start"]
    check(100 <= length < 400, f"the tone lasted {length:.1f} ms")
    browser.key("ArrowLeft", code="ArrowLeft", key_code=37)
    check_lit_item(browser, screens, 1)
    check(len(browser.evaluate("window.ctPage.tones")) == 2, "no tone for Left")


# The page's own face of DejaVu Sans Mono, as its @font-face names it.
FONT_FAMILY = "DejaVu Sans Mono subset"
# That face in document.fonts: whether it is there, its status, and whether the page counts
# it as ready for #screen's font, once the page's fonts have settled.
FONT_FACE = """(async () => {
  await document.fonts.ready;
  const faces = [...document.fonts].filter(f => f.family.replace(/"/g, '') === '%s');
  const screen = getComputedStyle(document.getElementById('screen'));
  return [faces.map(f => f.status), document.fonts.check(screen.fontSize + ' "%s"'),
          screen.fontFamily];
})()""" % (FONT_FAMILY, FONT_FAMILY)


def shipped_font(browser, url, screens):
    """The page's own face is in document.fonts, loaded, and #screen asks for it first; the
    fonts the browser drew the main menu's frame, its Cyrillic items and its arrows with are
    that face alone, none of the machine's own (this machine has DejaVu Sans Mono too)."""
    title_then_menu(browser, url, screens)
    result = browser.call("Runtime.evaluate", expression=FONT_FACE, awaitPromise=True,
                          returnByValue=True)["result"]["value"]
    statuses, ready, family = result
    check(statuses == ["loaded"] and ready, f"the face {FONT_FAMILY}: {statuses}, ready {ready}")
    check(family.split(",")[0].strip().strip('"') == FONT_FAMILY,
          f"#screen's font-family: {family}")
    root = browser.call("DOM.getDocument", depth=-1)["root"]["nodeId"]
    browser.call("CSS.enable")
    try:
        for row in (1, 2, 24):  # the frame, the menu's Cyrillic, the arrows' hint
            spans = browser.call("DOM.querySelectorAll", nodeId=root,
                                 selector=f"#screen > .row:nth-child({row}) > span")["nodeIds"]
            check(spans, f"no cells in row {row}")
            for span in spans:
                fonts = browser.call("CSS.getPlatformFontsForNode", nodeId=span)["fonts"]
                check(fonts and all(f["isCustomFont"] and f["familyName"] == "DejaVu Sans Mono"
                                    for f in fonts), f"row {row} drawn with {fonts}")
    finally:
        browser.call("CSS.disable")


def set_window(browser, width, height, scale=1):
    """The window's size in CSS pixels and its device pixels to one of them (a zoom of 125%
    or a screen so scaled is 1.25), once the page has taken the new ratio up."""
    browser.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                 deviceScaleFactor=scale, mobile=False)
    deadline = time.monotonic() + TIMEOUT
    taken = """Math.abs(devicePixelRatio * parseFloat(getComputedStyle(document.documentElement)
                 .getPropertyValue('--device-px')) - 1) < 1e-6"""
    while not browser.evaluate(taken):
        check(time.monotonic() < deadline, f"the page did not take up the ratio {scale}")
        time.sleep(0.02)
    # a frame, for the new sizes to be laid out and painted
    browser.call("Runtime.evaluate", expression="new Promise(r => requestAnimationFrame(() =>"
                 " setTimeout(r)))", awaitPromise=True)


# The screen's geometry in CSS pixels: the window; the boxes of #screen, #controls and #end;
# for each row its box, the width and the line tops of its text, and the width of its first
# character.
GEOMETRY = """(() => {
  const box = e => { const r = e.getBoundingClientRect();
                     return [r.left, r.top, r.width, r.height]; };
  const screen = document.getElementById('screen');
  const rows = [...screen.children].map(row => {
    const first = document.createRange();
    const node = document.createTreeWalker(row, NodeFilter.SHOW_TEXT).nextNode();
    first.setStart(node, 0);
    first.setEnd(node, 1);
    // The line boxes of its text: each text's boxes, their tops within a pixel of each other.
    const texts = [], walker = document.createTreeWalker(row, NodeFilter.SHOW_TEXT);
    let nodes = 0;
    for (let t = walker.nextNode(); t !== null; t = walker.nextNode(), ++nodes) {
      const range = document.createRange();
      range.selectNodeContents(t);
      texts.push(...range.getClientRects());
    }
    const tops = texts.map(r => r.top);
    const lines = texts.length === nodes && Math.max(...tops) - Math.min(...tops) <= 1 ?
        1 : texts.length;
    // The text's width from its first character's left to its last one's right (a run's
    // background reaches a little beyond, under the next run).
    const width = Math.max(...texts.map(r => r.right)) - Math.min(...texts.map(r => r.left));
    return { box: box(row), width, lines,
             cell: first.getBoundingClientRect().width };
  });
  return { window: [innerWidth, innerHeight], screen: box(screen), rows,
           controls: box(document.getElementById('controls')),
           below: box(document.getElementById('below')) };
})()"""

# (window width, height, device pixels to a CSS pixel): wide and common, wide and large,
# small, taller than wide, and zoomed or on scaled screens.
WINDOWS = [(1366, 768, 1), (1920, 1080, 1), (800, 600, 1), (600, 900, 1), (1093, 614, 1.25),
           (1280, 720, 1.5), (960, 540, 2)]


FRAME_EXTRA = 32  # the frame's margin, border and padding on both sides, in CSS pixels


def expected_row(width, height, scale, controls, below, touch=False):
    """The row's height, in CSS pixels, of the largest screen that fits the window as
    index.html means it to (see exact_shape), by this test's own arithmetic."""
    device = 1 / scale
    per_width = 1.1640625 / 48.1640625  # a row's height to the screen's width, less a pixel
    widest = (width if height > width else 0.7 * width) - FRAME_EXTRA
    room = height - controls - below - FRAME_EXTRA
    fit = min(widest * per_width - device, room / 25)
    if not touch:
        fit = max(fit, min(16, (width - FRAME_EXTRA) * per_width - device))
    return math.floor(fit / device + 1e-9) * device


def near(a, b, within=1.0):
    return abs(a - b) <= within


def exact_shape(browser, url, screens):
    """At each window size, resized in one page: every row 80 cells of one width on one line,
    the screen 80 cells by 25 rows of a whole number of device pixels, all of it in the
    window, and as large as fits in its frame: 70% of a wide window's width (the rest is the
    plot's), a tall window's whole width, or the height that #controls and #below leave,
    where rows of one device pixel more would not fit (a cell is 1233/2048 of the font's size,
    the font as high as a row and one device pixel, 2384/2048 of its size); but, without a
    touch screen, never rows under 16 pixels while the window's whole width holds them (a
    zoomed page's screen grows). A child in #plot and the end shown leave it as it is."""
    title_then_menu(browser, url, screens)
    try:
        for width, height, scale in WINDOWS:
            set_window(browser, width, height, scale)
            where = f"at {width} x {height}, {scale} device pixels to a pixel"
            shape = browser.evaluate(GEOMETRY)
            check(shape["window"] == [width, height], f"{where}: the window is {shape['window']}")
            left, top, screen_width, screen_height = shape["screen"]
            rows = shape["rows"]
            cell = rows[0]["cell"]
            pitch = rows[1]["box"][1] - rows[0]["box"][1]
            for number, row in enumerate(rows, 1):
                # A character's own width is read to 1/64 of a pixel (the browser's layout
                # unit), which 80 of them may make 1.25 pixels more than their run.
                check(row["lines"] == 1 and near(row["box"][3], pitch) and
                      near(row["width"], 80 * row["cell"], 1.5) and near(row["cell"], cell, 0.05) and
                      near(row["box"][2], row["width"]) and near(row["box"][0], left),
                      f"{where}: row {number} {row}, not 80 cells of {cell} on one line of"
                      f" {pitch}")
            check(near(screen_width, 80 * cell) and near(screen_height, 25 * pitch),
                  f"{where}: the screen {screen_width} x {screen_height}, not 80 x {cell}"
                  f" by 25 x {pitch}")
            check(left >= 0 and top >= 0 and left + screen_width <= width and
                  top + screen_height <= height, f"{where}: the screen {shape['screen']} is"
                  " not all in the window")
            check(near(pitch * scale, round(pitch * scale), 0.05),
                  f"{where}: a row is {pitch * scale} device pixels high")
            row = expected_row(width, height, scale, shape["controls"][3], shape["below"][3])
            check(near(pitch, row, 0.01), f"{where}: rows of {pitch} pixels, not of the"
                  f" largest that fits, {row}")
            browser.evaluate("""(() => {
              const child = document.createElement('div');
              child.id = 'test-plot';
              child.style.cssText = 'width: 2000px; height: 2000px';
              document.getElementById('plot').appendChild(child);
            })()""")
            with_plot = browser.evaluate(GEOMETRY)["screen"]
            browser.evaluate("""(() => {
              document.getElementById('end-message').textContent = 'x '.repeat(300);
              document.getElementById('end').hidden = false;
              document.getElementById('status').textContent = 'x '.repeat(300);
            })()""")
            with_end = browser.evaluate(GEOMETRY)["screen"]
            browser.evaluate("""(() => {
              document.getElementById('test-plot').remove();
              document.getElementById('end-message').textContent = '';
              document.getElementById('end').hidden = true;
              document.getElementById('status').textContent = '';
            })()""")
            check(with_plot == shape["screen"] and with_end == shape["screen"],
                  f"{where}: the screen {shape['screen']} moved to {with_plot} with a plot"
                  f" and to {with_end} with the end area")
    finally:
        browser.call("Emulation.clearDeviceMetricsOverride")


# Where the cells stand, in CSS pixels: the rows' left and top, a cell's width (a row's
# width over 80) and a row's height (the distance between two rows' tops).
GRID = """(() => {
  const rows = document.getElementById('screen').children;
  const a = rows[0].getBoundingClientRect(), b = rows[1].getBoundingClientRect();
  return [a.left, a.top, a.width / 80, b.top - a.top];
})()"""

# A screen of frames and backgrounds, handed to the page as the program hands its screens:
# a blue window (cells 11..40 of rows 5..12) framed in white, and light grey cells 11..40 of
# rows 15..18, as a lit menu item stands, everything else blank on black, with the cursor
# shown in white at cell (60, 8) (held lit: its blinking is not what is read here).
FRAMED_FIXTURE = """(() => {
  const cell = (ch, fg, bg) => ch.codePointAt(0) | fg << 21 | bg << 25;
  const cells = new Array(80 * 25).fill(cell(' ', 7, 0));
  for (let r = 5; r <= 12; ++r) {
    for (let c = 11; c <= 40; ++c) {
      const edge = r === 5 ? '┌─┐' : r === 12 ? '└─┘' : '│ │';
      const ch = edge[c === 11 ? 0 : c === 40 ? 2 : 1];
      cells[(r - 1) * 80 + c - 1] = cell(ch, 15, 1);
    }
  }
  for (let r = 15; r <= 18; ++r)
    for (let c = 11; c <= 40; ++c) cells[(r - 1) * 80 + c - 1] = cell(' ', 0, 7);
  cells[7 * 80 + 59] = cell(' ', 15, 0);
  window.ctPage.present(cells, 60, 8, true);
  window.ctPage.blink(false);
})()"""

BLACK, BLUE, LIGHT_GREY = (0, 0, 0), (0, 0, 0xAA), (0xAA, 0xAA, 0xAA)

# Windows for the seams, (width, height, device pixels to a CSS pixel): the rows' tops and
# the cells' edges fall on other fractions of a device pixel at each.
SEAM_WINDOWS = [(1366, 768, 1), (800, 600, 1), (1000, 700, 1), (1093, 614, 1.25),
                (853, 480, 1.5), (780, 438, 1.75), (960, 540, 2)]


class Shot:
    """A screenshot of the window in device pixels, read back at cells of #screen."""

    def __init__(self, browser, scale):
        self.scale = scale
        self.left, self.top, self.width, self.height = browser.evaluate(GRID)
        shot = browser.call("Page.captureScreenshot", format="png")
        _, _, self.pixels = png_pixels.decode(base64.b64decode(shot["data"]))

    def x(self, col, part=0.5):
        """The pixel column at `part` of cell column `col`'s width."""
        return int((self.left + (col - 1 + part) * self.width) * self.scale)

    def y(self, row, part=0.5):
        return int((self.top + (row - 1 + part) * self.height) * self.scale)

    def cell(self, col, row):
        """The pixels inside cell (col, row), a pixel in from each side."""
        return [self.pixels[y][x] for y in range(self.y(row, 0) + 1, self.y(row, 1) - 1)
                for x in range(self.x(col, 0) + 1, self.x(col, 1) - 1)]

    def stroke(self, col, row, vertical):
        """The middle of the stroke of the line glyph in cell (col, row): its pixel column
        (of a vertical line) or pixel row, where the glyph is brightest across the cell."""
        if vertical:
            span = range(self.x(col, 0), self.x(col, 1))
            values = [self.pixels[self.y(row)][i] for i in span]
        else:
            span = range(self.y(row, 0), self.y(row, 1))
            values = [self.pixels[i][self.x(col)] for i in span]
        brightest = max(sum(p) for p in values)
        lit = [i for i, p in zip(span, values) if sum(p) == brightest]
        return lit[len(lit) // 2]


def distance(a, b):
    return sum(abs(x - y) for x, y in zip(a, b))


def check_line(pixels, background, what):
    """Every pixel along a drawn line at least half as far from the background as its
    brightest: a gap between two cells' glyphs shows as a dim or a background pixel."""
    strongest = max(distance(p, background) for p in pixels)
    weak = [p for p in pixels if distance(p, background) * 2 < strongest]
    check(strongest > 0 and not weak,
          f"{what}: {len(weak)} of {len(pixels)} pixels dim or {background}: {weak[:6]}")


def check_frame(shot, left, top, right, bottom, background, where):
    """The frame with its corners at cells (left, top) and (right, bottom): its left side read
    from corner to corner, across every row boundary between, and its top side likewise
    across every cell boundary. A corner's strokes meet where the side's and the top's do."""
    x_left = shot.stroke(left, top + 1, vertical=True)
    x_right = shot.stroke(right, top + 1, vertical=True)
    y_top = shot.stroke(left + 1, top, vertical=False)
    y_bottom = shot.stroke(left + 1, bottom, vertical=False)
    side = [shot.pixels[y][x_left] for y in range(y_top, y_bottom + 1)]
    check_line(side, background, f"{where}: the frame's side, cells ({left}, {top}..{bottom})")
    edge = shot.pixels[y_top][x_left:x_right + 1]
    check_line(edge, background, f"{where}: the frame's top, cells ({left}..{right}, {top})")


def check_area(shot, col, top, bottom, colour, where):
    """Cell column `col` of rows top..bottom, read down its middle across the row boundaries:
    every pixel the area's colour (a step or two of rounding aside: a seam between two rows
    shows as a stripe a quarter darker or more), no stripe of another between the rows."""
    x = shot.x(col)
    # The area's own edges blend with what lies beyond them; a pixel off each is inside.
    column = [shot.pixels[y][x] for y in range(shot.y(top, 0) + 2, shot.y(bottom, 1) - 2)]
    stray = {p for p in column if distance(p, colour) > 3}
    check(not stray, f"{where}: cells ({col}, {top}..{bottom}) show {stray}, not {colour}")


def check_cursor(shot, col, row, where):
    """The cursor in cell (col, row), white on black: an underline at the foot of the cell,
    from an eighth to a fifth of the row's height (0.15 of the font's size), in the row."""
    x = shot.x(col)
    lit = [y for y in range(shot.y(row - 1, 0), shot.y(row + 2, 0))
           if distance(shot.pixels[y][x], BLACK) > 3 * 0xAA]
    height = shot.height * shot.scale
    check(lit and height / 8 <= len(lit) <= height / 5 + 1 and lit[0] >= shot.y(row, 0.7) and
          lit[-1] <= shot.y(row, 1) and len(lit) == lit[-1] - lit[0] + 1,
          f"{where}: the cursor lights pixel rows {lit} of cell ({col}, {row}), rows"
          f" {shot.y(row, 0)}..{shot.y(row, 1)}")


def frames_and_backgrounds_without_seams(browser, url, screens):
    """Screenshots read back along frame lines and down coloured areas, at a few window sizes
    and device pixel ratios (a page zoomed, a scaled screen):
    the message "Данные не были введены" in its frame (Решение with no data), the program's
    own screen; then a screen of a framed blue window and a light grey area handed to the
    page. A frame's sides and top have no dim pixel across the cells' and rows' boundaries;
    a coloured area has no stripe between its rows; the cursor's underline stands whole at
    the foot of its cell."""
    title_then_menu(browser, url, screens)
    for _ in range(2):
        browser.key("ArrowRight", code="ArrowRight", key_code=39)
    check_lit_item(browser, screens, 3)
    enter(browser)
    wait_for_row_with(browser, 13, "Данные не были введены")
    rows = browser.evaluate(ROWS)
    top = next(r for r in range(4, 25) if "┌" in rows[r - 1])
    left = rows[top - 1].index("┌") + 1
    right = rows[top - 1].index("┐") + 1
    bottom = next(r for r in range(top, 26) if rows[r - 1][left - 1] == "└")
    check(bottom - top >= 3, f"the message's frame has rows {top}..{bottom} only")
    try:
        for width, height, scale in SEAM_WINDOWS:
            set_window(browser, width, height, scale)
            check_frame(Shot(browser, scale), left, top, right, bottom, BLACK,
                        f"the message at {width} x {height} x {scale}")
        browser.evaluate(FRAMED_FIXTURE)
        for width, height, scale in SEAM_WINDOWS:
            set_window(browser, width, height, scale)
            where = f"the framed window at {width} x {height} x {scale}"
            shot = Shot(browser, scale)
            check_frame(shot, 11, 5, 40, 12, BLUE, where)
            check_area(shot, 25, 6, 11, BLUE, where)
            check_area(shot, 25, 15, 18, LIGHT_GREY, where)
            check_cursor(shot, 60, 8, where)
    finally:
        browser.call("Emulation.clearDeviceMetricsOverride")


# --- Touch, keyboard and screen reader; the page's own help; its layout; its faults. ---

class EventBrowser(Browser):
    """The browser, keeping the DevTools events that arrive between the answers to calls."""

    def __init__(self):
        super().__init__()
        self.events = []

    def heard(self, event):
        self.events.append(event)

    def event(self, method, what):
        """The first event `method` kept or to come, taken out of the kept ones."""
        deadline = time.monotonic() + TIMEOUT
        while True:
            for event in self.events:
                if event["method"] == method:
                    self.events.remove(event)
                    return event["params"]
            check(time.monotonic() < deadline, f"no {method}: {what}")
            self.call("Runtime.evaluate", expression="0")  # lets events arrive


def touch_device(browser, width, height, scale):
    """A phone or a tablet: a touch screen of this size, no mouse."""
    browser.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                 deviceScaleFactor=scale, mobile=True)
    browser.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)


def desktop(browser):
    browser.call("Emulation.setTouchEmulationEnabled", enabled=False)
    browser.call("Emulation.clearDeviceMetricsOverride")


def tap_at(browser, x, y):
    browser.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
    browser.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])


def tap(browser, selector):
    """A tap in the middle of the element `selector`, once it is in view."""
    box = browser.evaluate(f"""(() => {{
      const e = document.querySelector({selector!r});
      e.scrollIntoView({{block: 'nearest'}});
      const r = e.getBoundingClientRect();
      return [r.left + r.width / 2, r.top + r.height / 2];
    }})()""")
    tap_at(browser, *box)


def tap_cell(browser, col, row):
    """A tap in the middle of cell (col, row) of the screen."""
    left, top, width, height = browser.evaluate(GRID)
    tap_at(browser, left + (col - 0.5) * width, top + (row - 0.5) * height)


# The kind of wait the program has said it is in (src/console/console.h, Awaiting::Kind).
ANY_KEY, YES_NO, NUMBER, LINE, TABLE, BAR_MENU, WINDOW_MENU = range(7)
AWAITING = "window.ctPage.awaiting"


def wait_for_kind(browser, kind, what):
    """The program waiting, for a key of `kind`: the screen drawn and the page's wait on."""
    deadline = time.monotonic() + TIMEOUT
    while True:
        now = browser.evaluate(f"[{AWAITING}?.kind, window.ctPage.waiting]")
        if now == [kind, True]:
            return browser.evaluate(AWAITING)
        check(time.monotonic() < deadline, f"{what}: the program waits for {now}, not {kind}")
        time.sleep(0.02)


def tap_item(browser, name):
    """A menu's item named `name` tapped until it runs: once to light it, once more."""
    awaiting = browser.evaluate(AWAITING)
    rows = browser.evaluate(ROWS)
    for number, (col, row, length) in enumerate(awaiting["items"], 1):
        if name in rows[row - 1][col - 1:col - 1 + length]:
            break
    else:
        raise AssertionError(f"no item {name!r} in {awaiting} on\n" + "\n".join(rows))
    kind = awaiting["kind"]
    if awaiting["lit"] != number:
        tap_cell(browser, col + 1, row)
        wait_until(browser, f"{AWAITING}.lit === {number} && window.ctPage.waiting",
                   f"the item {name!r} lit")
    tap_cell(browser, col + 1, row)
    wait_until(browser, f"{AWAITING}.kind !== {kind} || !window.ctPage.waiting",
               f"the item {name!r} chosen")


def insert(browser, text, kind, then="Enter"):
    """`text` given as a soft keyboard or an input method gives it, into the text field that
    a tap on the screen brings up where the program waits for typing; then the key row's
    key `then`."""
    wait_for_kind(browser, kind, f"before {text!r}")
    tap_cell(browser, 40, 12)
    wait_until(browser, "document.activeElement === document.getElementById('typing')",
               "the text field focused by a tap on the screen")
    mode = browser.evaluate("document.getElementById('typing').inputMode")
    check(mode == ("numeric" if kind == NUMBER else "text"),
          f"the text field's inputmode {mode!r} for {text!r}")
    browser.call("Input.insertText", text=text)
    tap(browser, f"#keys [data-key={then}]")


KEY_EVENTS = """(() => {
  window.keyEvents = 0;
  for (const type of ['keydown', 'keypress', 'keyup'])
    document.addEventListener(type, () => ++window.keyEvents, true);
})()"""

# Every control shown: its box, its name, whether it is in the window.
CONTROLS = """[...document.querySelectorAll('button, select, input:not([type=file])')]
  .filter(e => e.getClientRects().length > 0 && getComputedStyle(e).visibility === 'visible')
  .map(e => { const r = e.getBoundingClientRect();
              return [e.id || e.textContent, r.width, r.height]; })"""


def check_touch_targets(browser, where):
    small = [c for c in browser.evaluate(CONTROLS) if c[1] < 44 or c[2] < 44]
    check(not small, f"{where}: controls under 44 x 44 pixels: {small}")


def touch_road_to_the_quality_screen(browser, url, screens, width, height, scale):
    """On a touch screen of this size, with taps and inserted text alone (no key event
    reaches the page): the title, "Новая задача" with 45 and 4, Y to both questions, the iris
    example's name given by the help's button, its pause, K-means with 3 classes from objects
    1, 16 and 31 to its final classes, then "Оценка качества": the program reads the codes a
    keyboard would give (a Cyrillic letter and the key row's Backspace at the file name
    among them), and every control is at least 44 x 44 pixels."""
    touch_device(browser, width, height, scale)
    try:
        browser.call("Page.navigate", url=url)
        wait_for_rows(browser, screens["title"], "the title")
        browser.evaluate(KEY_EVENTS)
        check(browser.evaluate("document.body.classList.contains('keys-shown')"),
              "no key row on a touch screen")
        check_touch_targets(browser, f"at {width} x {height}")
        wait_for_kind(browser, ANY_KEY, "the title")
        status = browser.evaluate("document.getElementById('status').textContent")
        check(status == "Нажмите любую клавишу или коснитесь экрана", f"at the title: {status!r}")
        tap_cell(browser, 40, 12)
        wait_for_rows(browser, screens["menu"], "the main menu after a tap")
        tap_item(browser, "Новая задача")
        insert(browser, "45", NUMBER)
        insert(browser, "4", NUMBER)
        for _ in range(2):
            wait_for_kind(browser, YES_NO, "a question of the file")
            tap(browser, "#keys [data-key=y]")
        wait_for_kind(browser, LINE, "the file name prompt")
        insert(browser, "й", LINE, then="Backspace")
        wait_until(browser, "window.ctPage.codesRead.at(-1) === 8", "the Backspace read")
        tap(browser, "#help-button")
        tap(browser, "#examples button[aria-label$='iris-45x4.txt']")
        wait_for_row_with(browser, 10, "examples/iris-45x4.txt")
        tap(browser, "#keys [data-key=Enter]")
        wait_for_row_with(browser, 11, "Файл существует и нормально открыт")
        wait_for_kind(browser, ANY_KEY, "the pause after the file")
        tap_cell(browser, 40, 12)
        wait_for_kind(browser, BAR_MENU, "the main menu after the file")
        tap_item(browser, "Решение")
        wait_for_kind(browser, WINDOW_MENU, "the algorithms")
        tap_item(browser, "Алгоритм К средних")
        for typed in ["3", "1", "16", "31"]:
            insert(browser, typed, NUMBER)
        pauses = 0
        while True:
            wait_until(browser, f"window.ctPage.waiting && [{ANY_KEY}, {BAR_MENU}]"
                       f".includes({AWAITING}.kind)", "a pause of K-means or the menu")
            if browser.evaluate(f"{AWAITING}.kind") == BAR_MENU:
                break
            last = browser.evaluate(ROWS)
            pauses += 1
            read = len(codes_so_far(browser))
            tap_cell(browser, 40, 12)
            wait_until(browser, f"window.ctPage.codesRead.length > {read}", "a tap at a pause")
        check(any("Классификация окончательная" in row for row in last),
              "K-means' last screen is not final:\n" + "\n".join(last))
        tap_item(browser, "Оценка качества")
        wait_for_kind(browser, ANY_KEY, "the quality screen")
        rows = [row.rstrip() for row in browser.evaluate(ROWS)]
        check(any(row.startswith("Критерий качества J=(J1-J2)/(J1+J2)=") for row in rows) and
              rows[23] == screens["pause_prompt_row"], "the quality screen:\n" + "\n".join(rows))
        # The keys of a keyboard, in order, from the title to the quality screen.
        right, down = [0, 77], [0, 80]
        expected = ([13, 13] + [ord(c) for c in "45"] + [13, ord("4"), 13, ord("y"),
                    ord("y"), 0x439, 8] + [ord(c) for c in "examples/iris-45x4.txt"] + [13, 13] +
                    right * 2 + [13] + down * 2 + [13] +
                    sum(([ord(c) for c in typed] + [13] for typed in ["3", "1", "16", "31"]),
                        []) + [13] * pauses + right + [13])
        got = codes_so_far(browser)
        check(got == expected, f"the codes read: {got}, not {expected}")
        check(browser.evaluate("window.keyEvents") == 0, "a key event reached the page")
        check_touch_targets(browser, f"at {width} x {height}, the quality screen")
        check(browser.evaluate("window.ctPage.errors") == [], "the page reports errors")
    finally:
        desktop(browser)


def codes_so_far(browser):
    return browser.evaluate("window.ctPage.codesRead")


def focused(browser):
    return browser.evaluate("document.activeElement.id")


def keyboard_only_road(browser, url, screens):
    """With key events alone: the screen has the focus at start, ringed; F6 goes to the
    page's controls (the help button), Enter opens the help and Esc closes it, Tab goes on
    to "English" and Space presses it (the English page, its title in English); F6, Tab to
    the file button and Enter opens the file chooser; F6 goes back to the screen, whose keys
    are the program's again. No key meant for the page reaches the program."""
    browser.call("Page.enable")  # for its event of the file chooser
    browser.call("Page.setInterceptFileChooserDialog", enabled=True)
    try:
        browser.call("Page.navigate", url=url)
        wait_for_rows(browser, screens["title"], "the title")
        check(focused(browser) == "screen", f"the focus at start: {focused(browser)!r}")
        ring = browser.evaluate("getComputedStyle(document.getElementById('frame')).borderColor")
        check(ring == "rgb(255, 191, 71)", f"the screen's focus ring: {ring}")
        browser.key("F6", code="F6", key_code=117)
        check(focused(browser) == "help-button", f"F6 went to {focused(browser)!r}")
        check(browser.evaluate("getComputedStyle(document.getElementById('frame')).borderColor")
              != ring, "the screen still ringed when the focus has left it")
        enter(browser)
        wait_until(browser, "!document.getElementById('help').hidden", "the help after Enter")
        check("F6" in browser.evaluate("document.getElementById('help').textContent"),
              "the help does not tell of F6")
        browser.key("Escape", code="Escape", key_code=27)
        wait_until(browser, "document.getElementById('help').hidden", "the help closed by Esc")
        check(focused(browser) == "help-button", f"after Esc the focus is {focused(browser)!r}")
        for wanted in ["lang-ru", "lang-en"]:
            browser.key("Tab", code="Tab", key_code=9)
            check(focused(browser) == wanted, f"Tab went to {focused(browser)!r}, not {wanted}")
        check(browser.evaluate("window.ctPage.codesRead") == [], "the program read page keys")
        browser.key(" ", text=" ", code="Space", key_code=32)
        wait_for_rows(browser, screens["en"]["title"], "the English title after Space")
        title = browser.evaluate("[document.title, document.querySelector('link[rel=icon]')"
                                 "?.href.startsWith('data:image/svg+xml')]")
        check(title == ["Classification algorithms without a teacher — a teaching program",
                        True], f"the English page's title and icon: {title!r}")
        browser.key("F6", code="F6", key_code=117)
        for _ in range(3):
            browser.key("Tab", code="Tab", key_code=9)
        check(focused(browser) == "open-file", f"Tab went to {focused(browser)!r}")
        browser.events.clear()
        enter(browser)
        browser.event("Page.fileChooserOpened", "Enter on the file button")
        browser.key("F6", code="F6", key_code=117)
        check(focused(browser) == "screen", f"F6 went back to {focused(browser)!r}")
        check(browser.evaluate("window.ctPage.codesRead") == [], "the program read page keys")
        browser.key(" ", text=" ", code="Space", key_code=32)
        wait_for_rows(browser, screens["en"]["menu"], "the English menu after a key on the screen")
    finally:
        browser.call("Page.setInterceptFileChooserDialog", enabled=False)
        browser.call("Page.disable")


# A key event's fate: whether the page prevented the browser's own action.
PREVENTED = """(() => {
  window.prevented = [];
  window.addEventListener('keydown', e => window.prevented.push(e.defaultPrevented));
})()"""


def browser_keys_not_prevented(browser, url, screens):
    """Zoom (Ctrl with = - 0), print (Ctrl-P), find (Ctrl-F), the address bar (Ctrl-L), full
    screen (F11), reload (F5) and Ctrl-C over a selection on the screen are left to the
    browser and never reach the program; Ctrl-C with nothing selected, Ctrl-A and Shift-F5
    are the program's, prevented and read."""
    title_then_menu(browser, url, screens)
    browser.evaluate(PREVENTED)
    before = len(codes_so_far(browser))
    browsers = [("=", "Equal", 187, 2), ("-", "Minus", 189, 2), ("0", "Digit0", 48, 2),
                ("p", "KeyP", 80, 2), ("f", "KeyF", 70, 2), ("l", "KeyL", 76, 2),
                ("F11", "F11", 122, 0)]
    for key, code, key_code, modifiers in browsers:
        browser.key(key, code=code, key_code=key_code, modifiers=modifiers)
    browser.evaluate("""(() => {
      const range = document.createRange();
      range.selectNodeContents(document.getElementById('screen').children[1]);
      getSelection().removeAllRanges();
      getSelection().addRange(range);
    })()""")
    browser.key("c", code="KeyC", key_code=67, modifiers=2)
    browser.evaluate("getSelection().removeAllRanges()")
    programs = [("c", "KeyC", 67, 2, [3]), ("a", "KeyA", 65, 2, [1]), ("F5", "F5", 116, 8, [0, 88])]
    for key, code, key_code, modifiers, _ in programs:
        browser.key(key, code=code, key_code=key_code, modifiers=modifiers)
    prevented = browser.evaluate("window.prevented")
    wanted = [False] * (len(browsers) + 1) + [True] * len(programs)
    check(prevented == wanted, f"prevented: {prevented}, not {wanted}")
    wanted_codes = sum((codes for *_, codes in programs), [])
    deadline = time.monotonic() + TIMEOUT
    while codes_so_far(browser)[before:] != wanted_codes:
        check(time.monotonic() < deadline,
              f"the program read {codes_so_far(browser)[before:]}, not {wanted_codes}")
        time.sleep(0.02)
    # F5 last: the page reloads, at the title again.
    browser.key("F5", code="F5", key_code=116)
    check(browser.evaluate("window.prevented.at(-1)") is False, "F5 prevented")


ANNOUNCED = "document.getElementById('announce').textContent"


def accessibility_options(browser):
    """The options of the page's accessibility tree, each [name, selected]."""
    nodes = browser.call("Accessibility.getFullAXTree")["nodes"]
    options = []
    for node in nodes:
        if node.get("role", {}).get("value") != "option":
            continue
        selected = any(p["name"] == "selected" and p["value"]["value"]
                       for p in node.get("properties", []))
        options.append([node.get("name", {}).get("value"), selected])
    return options


def announcements(browser, url, screens):
    """What a screen reader is told: at the title its three lines; at the main menu after
    Right only the lit item with its state, not the row again; in the accessibility tree
    the menu's items as options with the lit one selected; at the question of exit the
    question alone."""
    browser.call("Page.navigate", url=url)
    wait_for_rows(browser, screens["title"], "the title")
    wait_until(browser, ANNOUNCED, "an announcement of the title")
    said = browser.evaluate(ANNOUNCED)
    check(said.split("\n") == ["АЛГОРИТМЫ КЛАССИФИКАЦИИ", "В УСЛОВИЯХ",
                               "НЕУПРАВЛЯЕМОГО ОБУЧЕНИЯ"], f"the title announced as {said!r}")
    browser.key(" ", text=" ", code="Space", key_code=32)
    wait_for_rows(browser, screens["menu"], "the main menu")
    wait_until(browser, f"{ANNOUNCED}.endsWith('пункт 1 из 5')", "the menu announced")
    browser.key("ArrowRight", code="ArrowRight", key_code=39)
    wait_until(browser, f"{ANNOUNCED}.includes('пункт 2')", "the announcement after Right")
    said = browser.evaluate(ANNOUNCED)
    check(said == "Данные — выделен, пункт 2 из 5", f"after Right: {said!r}")
    browser.call("Accessibility.enable")
    try:
        options = accessibility_options(browser)
    finally:
        browser.call("Accessibility.disable")
    wanted = [["Новая задача", False], ["Данные", True], ["Решение", False],
              ["Оценка качества", False], ["Выход в DOS", False]]
    check(options == wanted, f"the accessibility tree's options: {options}")
    browser.key("ArrowRight", code="ArrowRight", key_code=39)
    wait_until(browser, f"{ANNOUNCED}.includes('пункт 3')", "the announcement after Right")
    for _ in range(2):
        browser.key("ArrowRight", code="ArrowRight", key_code=39)
    wait_until(browser, f"{ANNOUNCED}.includes('пункт 5')", "the announcement after Right")
    enter(browser)
    wait_for_kind(browser, YES_NO, "the question of exit")
    said = browser.evaluate(ANNOUNCED)
    check(said == "Вы хотите закончить работу (Y/N) ?", f"the question announced as {said!r}")
    type_text(browser, "y")
    wait_for_end(browser, "after Y")
    status = browser.evaluate("[document.getElementById('status').textContent,"
                              " document.getElementById('end').hidden]")
    check(status == ["Программа завершена.", False], f"after the end: {status}")


# Every part of the page in view: [id, left, top, right, bottom].
PARTS = """['controls', 'frame', 'below', 'plot', 'plot-picture', 'file-name', 'status-box']
  .map(id => { const r = document.getElementById(id).getBoundingClientRect();
               return [id, r.left, r.top, r.right, r.bottom]; })"""
LAYOUTS = [(1366, 768, 1, False), (1920, 1080, 1, False), (768, 1024, 2, True),
           (390, 844, 3, True), (844, 390, 3, True)]


def layout_at_five_sizes(browser, url, screens):
    """After the threshold algorithm on the 5 x 2 example (its plot drawn), with the key row
    shown and a long name in the file line, at a laptop's, a large screen's, a tablet's, a
    phone's and a sideways phone's size: nothing beyond the window (no scrolling), the
    controls, the framed screen, the bar under it and the plot apart, the file line within
    its bar, the plot under the screen where the window is taller than wide and beside it
    otherwise, its picture whole; every row 80 cells on one line; on touch every control at
    least 44 x 44 pixels."""
    threshold_on_the_example(browser, url, screens)
    wait_for_plot(browser, 1, "after the threshold algorithm")
    browser.evaluate("""document.getElementById('file-name').textContent =
        'Имя файла для ввода: ' + 'очень длинное имя файла данных '.repeat(3) + '.txt'""")
    try:
        for width, height, scale, touch in LAYOUTS:
            where = f"at {width} x {height}"
            if touch:
                touch_device(browser, width, height, scale)
            else:
                desktop(browser)
                set_window(browser, width, height, scale)
            browser.evaluate("document.body.classList.add('keys-shown')")
            browser.call("Runtime.evaluate", expression="new Promise(r => requestAnimationFrame("
                         "() => requestAnimationFrame(() => setTimeout(r))))", awaitPromise=True)
            size = browser.evaluate("[innerWidth, innerHeight, document.documentElement"
                                    ".scrollWidth, document.documentElement.scrollHeight]")
            check(size == [width, height, width, height], f"{where}: window and page {size}")
            parts = {p[0]: p[1:] for p in browser.evaluate(PARTS)}
            for name, (left, top, right, bottom) in parts.items():
                check(left >= -0.5 and top >= -0.5 and right <= width + 0.5 and
                      bottom <= height + 0.5 and right > left and bottom > top,
                      f"{where}: #{name} at {parts[name]} is cut off")
            apart = ["controls", "frame", "below", "plot"]
            for i, a in enumerate(apart):
                for b in apart[i + 1:]:
                    (l1, t1, r1, b1), (l2, t2, r2, b2) = parts[a], parts[b]
                    check(r1 <= l2 + 0.5 or r2 <= l1 + 0.5 or b1 <= t2 + 0.5 or b2 <= t1 + 0.5,
                          f"{where}: #{a} {parts[a]} and #{b} {parts[b]} overlap")
            inside = [("file-name", "controls"), ("status-box", "below"), ("plot-picture", "plot")]
            for a, b in inside:
                (l1, t1, r1, b1), (l2, t2, r2, b2) = parts[a], parts[b]
                check(l1 >= l2 - 0.5 and t1 >= t2 - 0.5 and r1 <= r2 + 0.5 and b1 <= b2 + 0.5,
                      f"{where}: #{a} {parts[a]} not within #{b} {parts[b]}")
            under = parts["plot"][1] >= parts["frame"][3] - 0.5
            check(under == (height > width), f"{where}: the plot {parts['plot']}, the screen"
                  f" {parts['frame']}")
            picture = browser.evaluate("""(() => { const r = document
                .querySelector('#plot-picture svg').getBoundingClientRect();
                return [r.width, r.height]; })()""")
            check(picture[0] > 100 and picture[1] > 60, f"{where}: the plot's picture {picture}")
            shape = browser.evaluate(GEOMETRY)
            for number, row in enumerate(shape["rows"], 1):
                check(row["lines"] == 1 and near(row["width"], 80 * row["cell"], 1.5),
                      f"{where}: row {number} {row}")
            if touch:
                check_touch_targets(browser, where)
            # In a screenshot: the frame round the screen, in its ring's colour (the screen
            # has the focus) halfway down its left side, and the first cell of the lit item
            # "Решение" light grey all over, where the grid of cells puts it.
            shot = Shot(browser, scale)
            left, top, _, bottom = parts["frame"]
            ring = shot.pixels[int((top + bottom) / 2 * scale)][int((left + 1) * scale)]
            check(ring == (0xFF, 0xBF, 0x47), f"{where}: the frame's side is {ring}")
            lit = screens["menu_item_columns"][2]
            grey = set(shot.cell(lit, 2))
            check(grey == {LIGHT_GREY}, f"{where}: the lit item's cell ({lit}, 2) shows {grey}")
            print(f"browser test: layout {where}: the screen {shape['screen']}, the plot"
                  f" {parts['plot']}, the frame's side {ring}, cell ({lit}, 2) {grey}")
    finally:
        desktop(browser)


def zoom_enlarges_the_screen(browser, url, screens):
    """Browser zoom at 200% on a 1366 x 768 window (683 x 384 CSS pixels, two device pixels to
    one) makes the screen larger in device pixels than at 100%, and the page scrolls to it."""
    title_then_menu(browser, url, screens)
    widths = []
    try:
        for width, height, scale in [(1366, 768, 1), (683, 384, 2)]:
            set_window(browser, width, height, scale)
            widths.append(browser.evaluate(
                "document.getElementById('screen').getBoundingClientRect().width") * scale)
    finally:
        browser.call("Emulation.clearDeviceMetricsOverride")
    check(widths[1] > widths[0] * 1.05, f"the screen {widths[0]} device pixels wide at 100%,"
          f" {widths[1]} at 200%")


def file_before_the_program(browser, url, screens):
    """A file chosen while the program's script has not yet come is kept: the line says the
    program is loading, and once it has come the file is in the page's files and opens at
    the prompt."""
    browser.call("Fetch.enable", patterns=[{"urlPattern": "*cluster-tutor.js*"}])
    try:
        browser.events.clear()
        browser.call("Page.navigate", url=url)
        paused = browser.event("Fetch.requestPaused", "the program's script held back")
        wait_until(browser, "document.getElementById('file-input') !== null", "the page")
        browser.set_file("#file-input", os.path.join(EXAMPLES_DIR, "objects-5x2.txt"))
        wait_until(browser, "document.getElementById('file-name').textContent",
                   "the line for a file chosen early")
        shown = browser.evaluate("document.getElementById('file-name').textContent")
        check(shown == "Программа ещё загружается: файл «objects-5x2.txt» будет помещён, когда"
              " она загрузится", f"a file chosen before the program: {shown!r}")
        browser.call("Fetch.continueRequest", requestId=paused["requestId"])
    finally:
        browser.call("Fetch.disable")
    wait_until(browser, "window.ctPage.files.includes('objects-5x2.txt')", "the early file put in")
    shown = browser.evaluate("document.getElementById('file-name').textContent")
    check(shown == "Имя файла для ввода: objects-5x2.txt", f"then the line {shown!r}")
    check(browser.evaluate("window.ctPage.errors") == [], "errors")
    wait_for_rows(browser, screens["title"], "the title")
    type_text(browser, " ")
    wait_for_rows(browser, screens["menu"], "the menu")
    enter(browser)
    for typed in ["5", "2"]:
        wait_for_kind(browser, NUMBER, "a count")
        type_text(browser, typed)
        enter(browser)
    for _ in range(2):
        wait_for_kind(browser, YES_NO, "a question")
        type_text(browser, "y")
    wait_for_kind(browser, LINE, "the name")
    type_text(browser, "objects-5x2.txt")
    enter(browser)
    wait_for_row_with(browser, 11, "Файл существует и нормально открыт")


def characters_keep_one_cell(browser, url, screens):
    """Two CJK letters, an emoji, an e with a combining acute and a Greek letter typed at the
    file name prompt: each takes one cell, shown as the terminal shows it (a character of
    other than one column as "?", the Greek letter as itself), and every row stays 80
    cells of one width."""
    to_file_name_prompt(browser, url, screens, "5", "2")
    typed = "中文😀e\u0301λ"
    type_text(browser, typed)
    wait_for_row_with(browser, 10, "??")
    row = browser.evaluate(ROWS)[9]
    check("Введите имя файла : ???e?λ" in row, f"the name echoed as |{row}|")
    shape = browser.evaluate(GEOMETRY)
    widths = {round(r["box"][2], 1) for r in shape["rows"]}
    check(len(widths) == 1, f"rows of widths {widths}")
    check(all(r["lines"] == 1 and near(r["width"], 80 * r["cell"], 1.5) for r in shape["rows"]),
          f"a row not 80 cells: {shape['rows'][9]}")


def names_the_prompt_cannot_take(browser, url, screens):
    """Through the button: a name of 130 characters and one with a tab are put in under a
    name that can be typed, which the line gives (the tab a "_", the long one cut to 126
    characters keeping ".txt"); a name with two blanks is shown with both; the renamed file
    opens at the prompt."""
    to_file_name_prompt(browser, url, screens, "5", "2")
    long = "n" * 126 + ".txt"
    cut = "n" * 122 + ".txt"
    with tempfile.TemporaryDirectory(prefix="ct-names-") as folder:
        for name, put in [(long, cut), ("a\tb.txt", "a_b.txt")]:
            path = os.path.join(folder, name)
            shutil.copy(os.path.join(EXAMPLES_DIR, "objects-5x2.txt"), path)
            put_through_the_button(browser, path, refused=f"Файл «{name}» помещён под именем,"
                                   f" которое можно ввести: {put}", counted=True)
        path = os.path.join(folder, "два  пробела.txt")
        shutil.copy(os.path.join(EXAMPLES_DIR, "objects-5x2.txt"), path)
        put_through_the_button(browser, path)
        shown = browser.evaluate("document.getElementById('file-name').innerText")
        check(shown.endswith("два  пробела.txt"), f"the two blanks shown as {shown!r}")
    check(browser.evaluate("window.ctPage.files") == [cut, "a_b.txt", "два  пробела.txt"],
          f"the files {browser.evaluate('window.ctPage.files')}")
    type_text(browser, "a_b.txt")
    enter(browser)
    wait_for_row_with(browser, 11, "Файл существует и нормально открыт")


def a_file_over_the_limit(browser, url, screens):
    """A file of 256 MB and a byte (sparse: nothing is written) is refused with a line in the
    page's language that gives the limit; nothing is put in."""
    to_file_name_prompt(browser, url, screens, "5", "2")
    with tempfile.TemporaryDirectory(prefix="ct-large-") as folder:
        path = os.path.join(folder, "large.txt")
        with open(path, "wb") as f:
            f.truncate((256 << 20) + 1)
        put_through_the_button(browser, path, refused="Файл «large.txt» не открыт: он больше"
                               " 256 МБ, а страница берёт файлы до 256 МБ")


def cursor_blinks_by_a_timer(browser, url, screens):
    """At a count prompt the cursor blinks by the page's timer: no animation runs on the page,
    and the screen's class "dark" is on and off by turns, every 500 ms."""
    to_file_name_prompt(browser, url, screens, "5", "2")
    check(browser.evaluate("document.getAnimations().length") == 0, "an animation runs")
    states = []
    for _ in range(5):
        states.append(browser.evaluate(
            "document.getElementById('screen').classList.contains('dark')"))
        time.sleep(0.5)
    check(True in states and False in states, f"the cursor did not blink: {states}")


# -- The lesson in the picture: the plot at every pause, the earlier screens, links, saving
# and printing.

IRIS = os.path.join(EXAMPLES_DIR, "iris-45x4.txt")
IRIS_LINK = "?example=iris-45x4&objects=45&features=4"
IRIS_PROTOTYPES = [1, 16, 31]
KMEANS_PASS = re.compile(r"Проход (\d+) из (\d+)")


def iris_values():
    with open(IRIS) as f:
        values = [float(v) for v in f.read().split()]
    return [values[4 * i:4 * i + 4] for i in range(45)]


def wait_for_menu_with_task(browser, screens, url, what):
    """The page opened at `url`: the link's dialogue typed to the main menu, its first item
    lit, the program waiting there and nothing more to type."""
    browser.call("Page.navigate", url=url)
    wait_until(browser, "window.ctPage?.linkTyped", f"{what}: the dialogue typed")
    wait_for_rows(browser, screens["menu"], what)
    wait_until(browser, f"window.ctPage.waiting && {AWAITING}?.kind === {BAR_MENU}", what)
    check_lit_item(browser, screens, 1)


def kmeans_prompts(browser, classes, prototypes):
    for row, prompt, typed in ([(1, "Введите количество классов", str(classes))] +
                               [(2 + k, f"Класс {k}:", str(p))
                                for k, p in enumerate(prototypes, 1)]):
        wait_for_row_with(browser, row, prompt)
        type_text(browser, typed)
        enter(browser)


def wait_for_pause_or_menu(browser, screens):
    """The rows of the next pause, or None once the main menu stands."""
    deadline = time.monotonic() + TIMEOUT
    while True:
        rows = browser.evaluate(ROWS)
        waiting = browser.evaluate(f"window.ctPage.waiting && {AWAITING}.kind")
        if rows == screens["menu"] and waiting == BAR_MENU:
            return None
        if waiting == ANY_KEY and rows[23].rstrip() == screens["pause_prompt_row"]:
            return rows
        check(time.monotonic() < deadline, "no pause and no menu:\n" + "\n".join(rows))
        time.sleep(0.02)


def figures(text):
    return [float(v) for v in text.strip("() ").split(",")]


def kmeans_screen(rows):
    """What a K-means page shows: ("initial", {class: prototype}), ("table", {object: class})
    or ("listing", ({object: class}, {class: prototype}))."""
    text = [row.rstrip() for row in rows]
    if any(row.startswith("Исходные прототипы") for row in text):
        protos = {int(r.split()[0]): figures(r.split(None, 1)[1]) for r in text
                  if re.match(r"^\d+\s+\(", r)}
        return "initial", protos
    if any(row.startswith("Класс Объекты") for row in text):
        at = next(i for i, row in enumerate(text) if row.startswith("Класс Объекты"))
        members, protos, cls = {}, {}, None
        for row in text[at + 1:]:
            if not row.strip() or not (row[0].isdigit() or row.startswith(" ")):
                break
            head, _, proto = row.partition("(")
            fields = head.split()
            if row[0].isdigit():
                cls, fields = int(fields[0]), fields[1:]
            for f in fields:
                members[int(f)] = cls
            if proto:
                protos[cls] = figures(proto)
        return "listing", (members, protos)
    table = {}
    for row in text:
        found = re.match(r"^(\d+)\s+(?:\d+\.\d+\s+)+(\d+)$", row)
        if found:
            table[int(found.group(1))] = int(found.group(2))
    return "table", table


def check_marks(plot, prototypes, what):
    """A mark for each prototype, where the screen's figures (two decimals) put it."""
    marks = {m[0]: m[1:] for m in plot["marks"]}
    check(sorted(marks) == sorted(prototypes), f"{what}: marks {sorted(marks)} for the"
          f" prototypes {sorted(prototypes)}")
    for k, values in prototypes.items():
        check(all(abs(a - b) <= 0.005 + 1e-9 for a, b in zip(marks[k], values[:2])),
              f"{what}: prototype {k} marked at {marks[k]}, the screen shows {values}")


def kmeans_run_with_its_plot(browser, screens, what):
    """K-means on the iris task with prototypes 1, 16 and 31, and at each pause the plot of
    the pass on display: every object's point in the colour of the class the screen gives
    it (grey before the first pass), the prototypes marked at the screen's figures, the pass
    in the title; then the final partition. Returns each pause's rows and plot title."""
    choose_algorithm(browser, screens, 2)
    kmeans_prompts(browser, 3, IRIS_PROTOTYPES)
    kept, last_prototypes, passes, pass_seen = [], None, set(), 0
    while True:
        rows = wait_for_pause_or_menu(browser, screens)
        if rows is None:
            break
        plot = browser.evaluate(PLOT)
        where = f"{what}, pause {len(kept) + 1}"
        check(plot["shown"] and len(plot["points"]) == 45, f"{where}: the plot {plot}")
        check(plot["titles"][0] == KMEANS_TITLE, f"{where}: the title {plot['titles']}")
        kind, shown = kmeans_screen(rows)
        classes = {i + 1: p[3] for i, p in enumerate(plot["points"])}
        colours = {i + 1: p[2] for i, p in enumerate(plot["points"])}
        if kind == "initial":
            check(plot["titles"][1] == "Исходные прототипы", f"{where}: {plot['titles']}")
            check(set(classes.values()) == {0} and set(colours.values()) == {"#d9d9d9"},
                  f"{where}: objects in classes before the first pass: {colours}")
            check_marks(plot, shown, where)
            last_prototypes = shown
        else:
            found = KMEANS_PASS.fullmatch(plot["titles"][1])
            check(found is not None, f"{where}: no pass in the title {plot['titles']}")
            number, of = int(found.group(1)), int(found.group(2))
            check(number >= pass_seen and number in (pass_seen, pass_seen + 1),
                  f"{where}: pass {number} after pass {pass_seen}")
            pass_seen = number
            passes.add(of)
            table = shown if kind == "table" else shown[0]
            check(table, f"{where}: no class on the screen")
            for obj, cls in table.items():
                check(classes[obj] == cls and colours[obj] == CLASS_COLOURS[cls - 1],
                      f"{where}: object {obj} of class {cls} drawn {colours[obj]}, class"
                      f" {classes[obj]}")
            if kind == "table":
                check_marks(plot, last_prototypes, where)
            else:
                check_marks(plot, shown[1], where)
                last_prototypes = shown[1]
        kept.append((rows, plot["title"]))
        enter(browser)
    check(len(passes) == 1 and pass_seen == passes.pop(), f"{what}: passes {pass_seen}")
    plot = wait_for_plot(browser, 1, f"{what}: the final plot")
    check(plot["title"] == f"{KMEANS_TITLE}: N=45, M=4, признаки 1 и 2",
          f"{what}: the final title {plot['title']}")
    final = kmeans_classes([tuple(r) for r in iris_values()], IRIS_PROTOTYPES)
    check([p[3] for p in plot["points"]] == final, f"{what}: the final classes")
    return kept


def report_of(screens_program, *args):
    program = os.path.join(os.path.dirname(os.path.dirname(screens_program)),
                           "cluster-tutor-report")
    return subprocess.run([program, IRIS, "--objects", "45", "--features", "4", "--algorithm",
                           "kmeans", "--prototypes", ",".join(map(str, IRIS_PROTOTYPES)), *args],
                          check=True, capture_output=True).stdout


def click(browser, id):
    browser.evaluate(f"document.getElementById({id!r}).click()")


def kmeans_on_iris_pass_by_pass(browser, url, screens):
    """The iris task by its link; K-means with prototypes 1, 16 and 31, the plot at every
    pause as its screen shows the pass; the earlier screens paged back and forth, each row
    as it stood with the plot of its pass, a key back to the live screen without reaching
    the program; a second run shows no plot of the first, and one left at its prompt gives
    the first one's back."""
    wait_for_menu_with_task(browser, screens, url + IRIS_LINK, "the iris link")
    check(not browser.evaluate(PLOT)["shown"], "a plot before any run")
    kept = kmeans_run_with_its_plot(browser, screens, "K-means on iris")
    # Back through the pauses of the run, newest first, then forth again.
    check(browser.evaluate("document.getElementById('later').disabled"), "a later screen live")
    codes = len(browser.evaluate("window.ctPage.codesRead"))
    for rows, title in reversed(kept):
        click(browser, "earlier")
        check(browser.evaluate(ROWS) == rows, "an earlier screen not as it stood:\n" +
              "\n".join(browser.evaluate(ROWS)))
        shown = browser.evaluate("document.querySelector('#plot-earlier svg text')?.textContent")
        check(shown == title, f"the earlier screen's plot {shown}, not {title}")
    for rows, _ in kept[1:3]:
        click(browser, "later")
        check(browser.evaluate(ROWS) == rows, "the later screen not as it stood")
    browser.key(" ", text=" ", code="Space", key_code=32)
    wait_for_rows(browser, screens["menu"], "a key back to the live screen")
    check(len(browser.evaluate("window.ctPage.codesRead")) == codes, "the key reached the program")
    check_lit_item(browser, screens, 3)
    check(browser.evaluate(PLOT)["title"].startswith(KMEANS_TITLE + ": N=45"), "the live plot")
    # A second run: no plot of the first at its prompt; left there by Esc, the first's back.
    choose_algorithm(browser, screens, 2, lit=3)
    wait_for_row_with(browser, 1, "Введите количество классов")
    plot = browser.evaluate(PLOT)
    check(not plot["shown"] and plot["points"] == [], f"the first run's plot in the second: {plot}")
    browser.key("Escape", code="Escape", key_code=27)
    wait_for_rows(browser, screens["menu"], "the menu after Esc at the prompt")
    check(browser.evaluate(PLOT)["shown"], "the last partition's plot not back after Esc")


def saved_and_printed(browser, url, screens, expected_screens):
    """The K-means run on iris saved: three files downloaded, kmeans-iris-45x4.txt, .json and
    .svg, byte for byte as cluster-tutor-report writes them for the same task and
    prototypes; the printed sheet's text holds every screen of the run and the criteria."""
    wait_for_menu_with_task(browser, screens, url + IRIS_LINK, "the iris link")
    check(browser.evaluate("document.getElementById('save').disabled"), "save with no run")
    kept = kmeans_run_with_its_plot(browser, screens, "K-means on iris")
    with tempfile.TemporaryDirectory(prefix="ct-saved-") as folder:
        browser.call("Page.setDownloadBehavior", behavior="allow", downloadPath=folder)
        click(browser, "save")
        names = ["kmeans-iris-45x4.txt", "kmeans-iris-45x4.json", "kmeans-iris-45x4.svg"]
        deadline = time.monotonic() + TIMEOUT
        while sorted(os.listdir(folder)) != sorted(names):
            check(time.monotonic() < deadline, f"the downloads: {os.listdir(folder)}")
            time.sleep(0.05)
        time.sleep(0.2)
        with tempfile.TemporaryDirectory(prefix="ct-report-") as tmp:
            svg = os.path.join(tmp, "p.svg")
            wanted = [report_of(expected_screens, "--plot", svg),
                      report_of(expected_screens, "--format", "json")]
            with open(svg, "rb") as f:
                wanted.append(f.read())
        for name, want in zip(names, wanted):
            with open(os.path.join(folder, name), "rb") as f:
                got = f.read()
            check(got == want, f"{name}: {len(got)} bytes unlike the report's {len(want)}")
    pdf = base64.b64decode(browser.call("Page.printToPDF", printBackground=False)["data"])
    text = subprocess.run(["pdftotext", "-layout", "-", "-"], input=pdf, check=True,
                          capture_output=True).stdout.decode()
    flat = " ".join(text.split())
    for number, (rows, _) in enumerate(kept, 1):
        for row in rows:
            if row.strip():
                check(" ".join(row.split()) in flat, f"screen {number}'s row {row!r} not printed")
    check("J1=0." in flat and "J=(J1-J2)/(J1+J2)=" in flat, "the criteria not printed")
    check("Сохранить" not in flat and "Предыдущий экран" not in flat, "buttons printed")


def cvd_lab(colour, matrix):
    """The CIELAB of `colour` (#rrggbb) as a colour vision of `matrix` (on linear RGB) sees it."""
    def linear(c):
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    rgb = [linear(int(colour[k:k + 2], 16) / 255) for k in (1, 3, 5)]
    r, g, b = [min(1, max(0, sum(m * c for m, c in zip(row, rgb)))) for row in matrix]
    x, y, z = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047, \
        0.2126 * r + 0.7152 * g + 0.0722 * b, (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883
    f = [t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116 for t in (x, y, z)]
    return 116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])


# Machado, Oliveira and Fernandes' simulations of full protanopia, deuteranopia and
# tritanopia, on linear RGB; and normal vision.
COLOUR_VISIONS = {
    "protanopia": [[0.152286, 1.052583, -0.204868], [0.114503, 0.786281, 0.099216],
                   [-0.003882, -0.048116, 1.051998]],
    "deuteranopia": [[0.367322, 0.860646, -0.227968], [0.280085, 0.672501, 0.047413],
                     [-0.011820, 0.042940, 0.968881]],
    "tritanopia": [[1.255528, -0.076749, -0.178779], [-0.078411, 0.930809, 0.147602],
                   [0.004733, 0.691367, 0.303900]],
    "normal vision": [[1, 0, 0], [0, 1, 0], [0, 0, 1]],
}
MIN_COLOUR_DIFFERENCE = 15  # CIE76 Delta E; the old palette's red and green were 7 apart


# Each text of the plot: its font size in CSS pixels as drawn; each object's number: its box.
PLOT_TEXTS = """(() => {
  const svg = document.querySelector('#plot-picture svg');
  const scale = svg.getScreenCTM().a;
  const sizes = Array.from(svg.querySelectorAll('text'))
      .map(t => parseFloat(getComputedStyle(t).fontSize) * scale);
  const numbers = Array.from(svg.querySelectorAll('text.number')).map(t => {
      const r = t.getBoundingClientRect(); return [t.textContent, r.left, r.top, r.right, r.bottom]; });
  const box = document.getElementById('plot').getBoundingClientRect();
  return {sizes, numbers, plot: [box.left, box.top, box.right, box.bottom],
          shapes: Array.from(svg.querySelectorAll('[data-legend]')).map(e => {
            const b = e.getBBox(), cx = b.x + b.width / 2, cy = b.y + b.height / 2;
            const corners = e.tagName === 'polygon' ? e.getAttribute('points').split(' ')
                .map(p => p.split(',').map(Number)).map(([x, y]) =>
                    [Math.round(x - cx), Math.round(y - cy)]) : [];
            return [Number(e.dataset.legend), e.tagName, JSON.stringify(corners),
                    e.getAttribute('fill')]; })};
})()"""


# The picture is laid out for the box it stands in: its size is the box's.
PICTURE_FITS = """(() => {
  const box = document.getElementById('plot-picture'), size = box.getBoundingClientRect();
  const svg = box.querySelector('svg');
  return svg !== null && svg.getAttribute('viewBox') ===
      `0 0 ${Math.floor(size.width)} ${Math.floor(size.height)}`;
})()"""


def readable_plot(browser, url, screens):
    """After K-means on iris, at a projector's 1024 x 768, a laptop's and a large screen's
    size, and over the whole window: every text of the plot at least 12 CSS pixels, no two
    objects' numbers meeting, each class a marker shape of its own and colours apart under
    the three colour blindnesses; the button takes the plot over the whole window and back."""
    wait_for_menu_with_task(browser, screens, url + IRIS_LINK, "the iris link")
    choose_algorithm(browser, screens, 2)
    kmeans_prompts(browser, 3, IRIS_PROTOTYPES)
    while wait_for_pause_or_menu(browser, screens) is not None:
        enter(browser)
    try:
        for width, height, whole in [(1024, 768, False), (1366, 768, False), (1920, 1080, False),
                                     (1024, 768, True)]:
            where = f"at {width} x {height}" + (" over the whole window" if whole else "")
            set_window(browser, width, height)
            if whole:
                click(browser, "plot-whole")
            # The picture laid out anew for its box.
            wait_until(browser, PICTURE_FITS, f"{where}: the plot laid out for its box")
            texts = browser.evaluate(PLOT_TEXTS)
            check(min(texts["sizes"]) >= 12 - 1e-6, f"{where}: text of {min(texts['sizes'])} px")
            numbers = texts["numbers"]
            check(len(numbers) >= 30, f"{where}: only {len(numbers)} numbers written")
            for i, a in enumerate(numbers):
                for b in numbers[i + 1:]:
                    check(a[3] <= b[1] or b[3] <= a[1] or a[4] <= b[2] or b[4] <= a[2],
                          f"{where}: the numbers {a} and {b} meet")
            shapes = {s[0]: s[1:] for s in texts["shapes"]}
            check(sorted(shapes) == [1, 2, 3], f"{where}: legend {shapes}")
            check(len({tuple(s[:2]) for s in shapes.values()}) == 3, f"{where}: shapes {shapes}")
            if whole:
                check(texts["plot"] == [0, 0, width, height], f"the whole window: {texts['plot']}")
                click(browser, "plot-whole")
                check(browser.evaluate("document.getElementById('plot').getBoundingClientRect()"
                                       ".left") > width / 2, "the plot not back beside the screen")
        # In a screenshot at 1366 x 768: the middle pixel of the points of objects 15, 26 and
        # 36 (apart from the others and from the prototypes) in their classes' colours.
        set_window(browser, 1366, 768)
        wait_until(browser, PICTURE_FITS, "the plot laid out for 1366 x 768")
        shot = browser.call("Page.captureScreenshot", format="png")
        _, _, pixels = png_pixels.decode(base64.b64decode(shot["data"]))
        for obj, cls in [(15, 1), (26, 2), (36, 3)]:
            x, y = browser.evaluate(f"""(() => {{ const r = document.querySelector(
                '#plot-picture [data-object="{obj}"]').getBoundingClientRect();
                return [r.left + r.width / 2, r.top + r.height / 2]; }})()""")
            got = pixels[int(y)][int(x)]
            want = tuple(int(CLASS_COLOURS[cls - 1][k:k + 2], 16) for k in (1, 3, 5))
            check(all(abs(a - b) <= 2 for a, b in zip(got, want)),
                  f"object {obj}'s point at ({int(x)}, {int(y)}) shows {got}, not {want}")
            print(f"browser test: the plot in a screenshot: object {obj} at ({int(x)}, {int(y)})"
                  f" {got}, class {cls}")
        colours = [s[2] for s in shapes.values()] + ["#d9d9d9"]
        for vision, matrix in COLOUR_VISIONS.items():
            for i, a in enumerate(colours):
                for b in colours[i + 1:]:
                    d = math.dist(cvd_lab(a, matrix), cvd_lab(b, matrix))
                    check(d >= MIN_COLOUR_DIFFERENCE, f"{vision}: {a} and {b} only {d:.1f} apart")
    finally:
        desktop(browser)


def threshold_opens(browser, url, screens, what):
    wait_for_menu_with_task(browser, screens, url, what)
    choose_algorithm(browser, screens, 0)
    paused_screens(browser, screens, screens["threshold_5x2"], f"the threshold after {what}")
    wait_for_rows(browser, screens["menu"], f"the main menu after {what}")


def links_open_a_task(browser, url, screens, page_folder):
    """Each form of link opens at the main menu with the task loaded, the threshold
    algorithm then runs on it as on the example; a made link carries the task after # and
    opens it again; each bad link says what is wrong in one line, and the page starts."""
    placed = os.path.join(page_folder, "ct-link-task.txt")
    shutil.copy(os.path.join(EXAMPLES_DIR, "objects-5x2.txt"), placed)
    try:
        for link in ["?example=objects-5x2&objects=5&features=2",
                     "?example=objects-5x2.txt&features=2&objects=5",
                     "?data=ct-link-task.txt&objects=5&features=2"]:
            threshold_opens(browser, url + link, screens, link)
        check(browser.evaluate("document.getElementById('link-out').hidden"), "a link shown")
        click(browser, "make-link")
        made = browser.evaluate("document.getElementById('link-out').value")
        check(made.startswith(url) and "#" in made and "file=" in made, f"the made link {made}")
        browser.call("Page.navigate", url="about:blank")
        threshold_opens(browser, made, screens, "the made link")
        # A made link of a 50 x 25 task fits in an address that browsers take.
        big = "\n".join(" ".join(f"{i * 0.37 + j * 1.013:.3f}" for j in range(25))
                        for i in range(50))
        address = url + "#" + urllib.parse.urlencode({"objects": 50, "features": 25,
                                                      "file": big, "name": "big.txt"})
        wait_for_menu_with_task(browser, screens, address, "a 50 x 25 task in a link")
        check(len(address) < 32000, f"a 50 x 25 link of {len(address)} characters")
    finally:
        os.remove(placed)
    bad = [("?example=nothing&objects=5&features=2",
            "Ссылка не открыта: примера «nothing» нет; есть iris-45x4.txt, objects-5x2.txt,"
            " threshold-4x2.txt"),
           ("?data=missing.txt&objects=5&features=2",
            "Ссылка не открыта: файл «missing.txt» не получен (404 File not found)"),
           ("?data=http://example.org/task.txt&objects=5&features=2",
            "Ссылка не открыта: файл «http://example.org/task.txt» не с этого сайта"),
           ("?example=objects-5x2&objects=51&features=2",
            "Ссылка не открыта: objects=51, а можно от 2 до 50"),
           ("?example=objects-5x2&objects=5&features=1",
            "Ссылка не открыта: features=1, а можно от 2 до 25"),
           ("?example=objects-5x2&objects=6&features=2",
            "Ссылка не открыта: в файле «examples/objects-5x2.txt» 10 чисел, а задаче 6 × 2"
            " нужно 12"),
           ("?example=objects-5x2&objects=five&features=2",
            "Ссылка не открыта: objects=«five» — не число"),
           ("?example=objects-5x2", "Ссылка не открыта: нужны objects= и features="),
           ("#objects=2&features=2&file=1+2+x+4",
            "Ссылка не открыта: в файле «task-2x2.txt» значение «x» — не число"),
           ("?lang=en&example=nothing&objects=5&features=2",
            'The link was not opened: there is no example "nothing"; there are iris-45x4.txt,'
            ' objects-5x2.txt, threshold-4x2.txt')]
    for link, line in bad:
        browser.call("Page.navigate", url="about:blank")
        browser.call("Page.navigate", url=url + link)
        title = screens["en"]["title"] if "lang=en" in link else screens["title"]
        wait_for_rows(browser, title, f"the title after {link}")
        wait_until(browser, "document.getElementById('file-name').textContent !== ''", link)
        shown = browser.evaluate("document.getElementById('file-name').textContent")
        check(shown == line, f"{link}: the line {shown!r}, not {line!r}")
        time.sleep(0.3)
        check(browser.evaluate(ROWS) == title, f"{link}: the title did not stay")


def page_weight(folder):
    """The bytes of every file of the page, each compressed with gzip as a server sends it."""
    return sum(gzipped(os.path.join(folder, name))[1] for name in os.listdir(folder))


def main(page_folder, expected_screens, single_file):
    if not (os.path.exists(os.path.join(page_folder, "cluster-tutor.wasm")) and
            os.path.exists(single_file)):
        print(f"browser test: no page in {page_folder} or no {single_file}; build them with"
              " `cmake --preset web && cmake --build --preset web`", file=sys.stderr)
        return 1
    screens = json.loads(subprocess.run([expected_screens], check=True, capture_output=True,
                                        text=True).stdout)
    roads = [("title then the main menu", title_then_menu),
             ("touch alone to the quality screen at 390 x 844",
              lambda browser, url, screens: touch_road_to_the_quality_screen(
                  browser, url, screens, 390, 844, 3)),
             ("touch alone to the quality screen at 768 x 1024",
              lambda browser, url, screens: touch_road_to_the_quality_screen(
                  browser, url, screens, 768, 1024, 2)),
             ("the keyboard alone to the help, English and the file chooser",
              keyboard_only_road),
             ("the browser's own keys left to it", browser_keys_not_prevented),
             ("what a screen reader is told", announcements),
             ("the layout at five sizes", layout_at_five_sizes),
             ("browser zoom enlarges the screen", zoom_enlarges_the_screen),
             ("a file chosen before the program has come", file_before_the_program),
             ("wide, combining and Greek characters keep one cell", characters_keep_one_cell),
             ("names the prompt cannot take", names_the_prompt_cannot_take),
             ("a file over the page's limit", a_file_over_the_limit),
             ("the cursor blinks by a timer", cursor_blinks_by_a_timer),
             ("an arrow with its tone", arrow_with_its_tone),
             ("keys give the terminal's codes", keys_give_the_terminals_codes),
             ("an example from the page's files", example_from_the_page_files),
             ("the threshold algorithm on the 5 x 2 example", threshold_on_the_example),
             ("maximin on the 5 x 2 example", maximin_on_the_example),
             ("K-means on the 5 x 2 example", kmeans_on_the_example),
             ("Spectrum and the quality screen on the 5 x 2 example", spectrum_then_quality),
             ("the plot beside the screen", plot_beside_the_screen),
             ("K-means on iris: the plot at every pause, the earlier screens, a second run",
              kmeans_on_iris_pass_by_pass),
             ("K-means on iris saved as the report writes it, and printed",
              lambda browser, url, screens: saved_and_printed(browser, url, screens,
                                                              expected_screens)),
             ("the plot readable at every size and colour vision", readable_plot),
             ("links open a task", lambda browser, url, screens: links_open_a_task(
                 browser, url, screens, page_folder)),
             ("exit with Y, then the restart", exit_with_yes_then_restart),
             ("a decimal comma through the file button", decimal_comma_through_the_button),
             ("a long read lets the page paint", a_long_read_lets_the_page_paint),
             ("files of odd names through the button", files_of_odd_names),
             ("the palette in a screenshot", palette_in_a_screenshot),
             ("English through the page's switch", english_through_the_switch),
             ("the page's own font", shipped_font),
             ("80 x 25 cells at every window size", exact_shape),
             ("frames and backgrounds without seams", frames_and_backgrounds_without_seams),
             ("the self-contained file from file://, the threshold algorithm and its plot",
              lambda browser, url, screens: threshold_with_its_plot(
                  browser, "file://" + os.path.abspath(single_file), screens)),
             ("the self-contained file in English",
              lambda browser, url, screens: title_then_menu(
                  browser, "file://" + os.path.abspath(single_file) + "?lang=en",
                  screens["en"])),
             ("the page's own font in the self-contained file",
              lambda browser, url, screens: shipped_font(
                  browser, "file://" + os.path.abspath(single_file), screens))]
    # CT_ROADS=words runs only the roads whose names hold them, while one is worked on.
    only = os.environ.get("CT_ROADS")
    if only:
        roads = [(name, road) for name, road in roads if only in name]
    failed = 0
    first_drawn = []
    key_times = []
    with StaticServer(page_folder) as url:
        try:
            browser = EventBrowser()
        except BrowserUnavailable as why:
            print(f"browser test: {why}; no road was run", file=sys.stderr)
            return 1
        try:
            for name, road in roads:
                try:
                    road(browser, url, screens)
                    first_drawn.append(browser.evaluate("window.ctPage.firstDrawn"))
                    key_times += browser.evaluate("window.ctPage.keyToScreen")
                    print(f"browser test: {name}: passed")
                except AssertionError as fault:
                    failed += 1
                    print(f"browser test: {name}: FAILED\n{fault}", file=sys.stderr)
        finally:
            browser.close()
    key_times.sort()
    figures = (f"the title drawn {statistics.median(first_drawn):.0f} ms after navigation"
               f" (median of {len(first_drawn)} loads); a key to its drawn screen"
               f" {statistics.median(key_times):.1f} ms median, {key_times[-1]:.1f} ms at most"
               f" ({len(key_times)} keys, the tones' 100 ms included)"
               if first_drawn and key_times else "no figures")
    print(f"browser test: {len(roads) - failed} of {len(roads)} roads passed")
    print(f"browser test: the page weighs {page_weight(page_folder) / 1024:.0f} KB gzipped;"
          f" {figures}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
