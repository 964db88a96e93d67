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
import functools
import gzip
import http.server
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

import websocket

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import png_pixels  # noqa: E402  (tests/png_pixels.py, shared with the report's plot test)

TIMEOUT = 15  # seconds for anything the page is waited for
DATA_DIR = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}

    def log_message(self, *args):
        pass


class StaticServer:
    """The page folder on a free port of 127.0.0.1, served from a thread of this process."""

    def __init__(self, folder):
        handler = functools.partial(QuietHandler, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)

    def __enter__(self):
        self.thread.start()
        return f"http://127.0.0.1:{self.httpd.server_address[1]}/"

    def __exit__(self, *exc):
        self.httpd.shutdown()
        self.httpd.server_close()


class Browser:
    """A headless Chromium with a profile of its own, and its one page over DevTools."""

    def __init__(self):
        self.profile = tempfile.mkdtemp(prefix="ct-chromium-")
        args = [shutil.which("chromium") or "chromium", "--headless", "--disable-gpu",
                "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync",
                f"--user-data-dir={self.profile}", "--remote-debugging-port=0"]
        if os.geteuid() == 0:
            args.append("--no-sandbox")  # Chromium refuses to run as root with its sandbox
        args.append("about:blank")
        self.process = subprocess.Popen(args, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE, text=True)
        port = self._devtools_port()
        targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list"))
        page = next(t for t in targets if t["type"] == "page")
        self.ws = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=TIMEOUT)
        self.next_id = 0

    def _devtools_port(self):
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            line = self.process.stderr.readline()
            if not line:
                break
            found = re.search(r"DevTools listening on ws://127\.0\.0\.1:(\d+)/", line)
            if found:
                # Keep reading what Chromium says, so that a full pipe never stops it.
                threading.Thread(target=self.process.stderr.read, daemon=True).start()
                return int(found.group(1))
        raise RuntimeError("Chromium did not open its DevTools port")

    def call(self, method, **params):
        self.next_id += 1
        self.ws.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def key(self, key, text=None, code=None, key_code=0, modifiers=0):
        """One key pressed and let go, as a keyboard gives it to the page; `modifiers` as
        DevTools numbers them: Alt 1, Ctrl 2, Meta 4, Shift 8."""
        down = {"type": "keyDown", "key": key, "code": code or key,
                "windowsVirtualKeyCode": key_code, "modifiers": modifiers}
        if text is not None:
            down["text"] = text
        self.call("Input.dispatchKeyEvent", **down)
        self.call("Input.dispatchKeyEvent", type="keyUp", key=key, code=code or key,
                  windowsVirtualKeyCode=key_code, modifiers=modifiers)

    def set_file(self, selector, path):
        """The file at `path` chosen in the file input `selector`, as the student chooses it."""
        root = self.call("DOM.getDocument")["root"]["nodeId"]
        node = self.call("DOM.querySelector", nodeId=root, selector=selector)["nodeId"]
        self.call("DOM.setFileInputFiles", nodeId=node, files=[path])

    def close(self):
        try:
            self.ws.close()
        finally:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
            shutil.rmtree(self.profile, ignore_errors=True)


# The rows as they stand; none while the page is still loading.
ROWS = ("Array.from(document.getElementById('screen')?.children ?? [],"
        " row => row.textContent)")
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


def wait_for_row_with(browser, row, text):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        if text in browser.evaluate(ROWS)[row - 1]:
            return
        time.sleep(0.02)
    wait_for_rows(browser, None, f'row {row} with "{text}"')  # fails, showing the screen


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
    browser.key("ArrowRight", code="ArrowRight", key_code=39)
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


def decimal_comma_through_the_button(browser, url, screens):
    """A file of the student's own put in through the button "Открыть файл данных", its name
    shown and typed at the prompt: its decimal comma is the fatal stop 106, whose message
    (the terminal program's standard error) stands under the last screen."""
    to_file_name_prompt(browser, url, screens, "3", "2")
    browser.set_file("#file-input", os.path.join(DATA_DIR, "decimal-comma.txt"))
    deadline = time.monotonic() + TIMEOUT
    while browser.evaluate("window.ctPage.files.length") == 0:
        check(time.monotonic() < deadline, "the chosen file did not reach the page")
        time.sleep(0.02)
    shown = browser.evaluate("document.getElementById('file-name').textContent")
    check(shown.endswith("decimal-comma.txt"), f"the file's name is not shown: {shown!r}")
    before = browser.evaluate(ROWS)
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
    # Each cell's box in CSS pixels: the rows' boxes, 80 cells of equal width.
    box = browser.evaluate("""(() => {
      const rows = document.getElementById('screen').children;
      const a = rows[0].getBoundingClientRect(), b = rows[1].getBoundingClientRect();
      return [a.left, a.top, a.width / 80, b.top - a.top, window.devicePixelRatio];
    })()""")
    left, top, width, height, scale = box
    shot = browser.call("Page.captureScreenshot", format="png")
    _, _, pixels = png_pixels.decode(base64.b64decode(shot["data"]))

    def cell(col, row):
        """The pixels inside cell (col, row), a pixel in from each side."""
        x0, y0 = int((left + (col - 1) * width) * scale) + 1, int((top + (row - 1) * height) * scale) + 1
        x1, y1 = int((left + col * width) * scale) - 1, int((top + row * height) * scale) - 1
        return [pixels[y][x] for y in range(y0, y1) for x in range(x0, x1)]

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


def page_weight(folder):
    """The bytes of every file of the page, each compressed with gzip as a server sends it."""
    return sum(len(gzip.compress(open(os.path.join(folder, name), "rb").read(), 9))
               for name in os.listdir(folder))


def main(page_folder, expected_screens, single_file):
    if not (os.path.exists(os.path.join(page_folder, "cluster-tutor.wasm")) and
            os.path.exists(single_file)):
        print(f"browser test: no page in {page_folder} or no {single_file}; build them with"
              " `cmake --preset web && cmake --build --preset web`", file=sys.stderr)
        return 1
    screens = json.loads(subprocess.run([expected_screens], check=True, capture_output=True,
                                        text=True).stdout)
    roads = [("title then the main menu", title_then_menu),
             ("an arrow with its tone", arrow_with_its_tone),
             ("keys give the terminal's codes", keys_give_the_terminals_codes),
             ("an example from the page's files", example_from_the_page_files),
             ("the threshold algorithm on the 5 x 2 example", threshold_on_the_example),
             ("maximin on the 5 x 2 example", maximin_on_the_example),
             ("K-means on the 5 x 2 example", kmeans_on_the_example),
             ("Spectrum and the quality screen on the 5 x 2 example", spectrum_then_quality),
             ("exit with Y, then the restart", exit_with_yes_then_restart),
             ("a decimal comma through the file button", decimal_comma_through_the_button),
             ("the palette in a screenshot", palette_in_a_screenshot),
             ("English through the page's switch", english_through_the_switch),
             ("the self-contained file from file://",
              lambda browser, url, screens: example_from_the_page_files(
                  browser, "file://" + os.path.abspath(single_file), screens)),
             ("the self-contained file in English",
              lambda browser, url, screens: title_then_menu(
                  browser, "file://" + os.path.abspath(single_file) + "?lang=en",
                  screens["en"]))]
    failed = 0
    first_drawn = []
    key_times = []
    with StaticServer(page_folder) as url:
        browser = Browser()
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
