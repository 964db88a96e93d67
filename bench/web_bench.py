"""The web page's figures for the benchmark command (scripts/bench runs it after ct_bench).

Measures the built page (build-web/page/, served by a static server of its own on 127.0.0.1)
in a fresh headless Chromium driven through the DevTools protocol, and prints one table in the
style of ct_bench's, each figure beside its target:
- the page's weight: every file of the page folder compressed with gzip -9, as a server that
  compresses sends it, summed and listed per file; and the self-contained file the same way;
- the time from navigation to the painted title screen, over fresh loads;
- the time from a key event to the painted screen it leads to, over keys that sound no tone
  and wait for nothing, each pressed at a random moment of the frames (a random wait of up to
  two frames after the screen before it was painted), as a student's keys come;
- the renderer's CPU time over 10 s of the page idle at a prompt, its cursor blinking, read
  from /proc (user and system time of this browser's renderers of pages), with no DevTools
  domain enabled that would add work of its own to every task, in five windows of 10 s one
  after the other, so that a build elsewhere on the machine that meets one window shows as
  its spread rather than as the figure;
- the script's heap over 10,000 keys: after 2,000 and after 10,000, each after a collection,
  so that a record kept of every key would show as growth.
Exits 0 only when every target is met.

Arguments: the page folder (build-web/page) and the self-contained file
(build-web/cluster-tutor.html).
"""
import os
import random
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from devtools import (ROWS, Browser, StaticServer, gzipped, wait_for_row_with,  # noqa: E402
                      wait_until)  # (tests/web/devtools.py)

LOADS = 21
PAGE_LIMIT_BYTES = 150_000  # 150 kB
TITLE_LIMIT_MS = 500
KEY_LIMIT_MS = 5
FRAME_S = 1 / 60
IDLE_SECONDS = 10
IDLE_WINDOWS = 5  # of IDLE_SECONDS each, one after the other: the median is held to the limit
IDLE_LIMIT_PERCENT = 1  # of one core
HEAP_KEYS = 10_000
HEAP_FIRST_KEYS = 2_000
HEAP_GROWTH_LIMIT_BYTES = 200_000  # a record of every key would grow by some 1.5 MB here

# Every drawing so far painted (the entries come in order), and no tone sounding: the page
# waits for the next key.
SETTLED = """(() => {
  const page = window.ctPage;
  if (!page || page.presented === 0) return false;
  if ((page.painted ?? []).at(-1)?.drawing !== page.presented - 1) return false;
  const tone = page.tones[page.tones.length - 1];
  return tone === undefined || tone.end !== null;
})()"""

# The files the page fetched, itself first, each with the bytes that came over the network for
# it (0 for one taken from a cache).
FETCHED = """Object.fromEntries(performance.getEntriesByType('navigation')
    .concat(performance.getEntriesByType('resource'))
    .map(entry => [new URL(entry.name).pathname.slice(1) || 'index.html', entry.transferSize]))"""


class Keys:
    """Keys pressed on the page one at a time, each once the screen before it is painted;
    a timed key after a random wait of up to two frames more, so that keys meet the frames
    at every phase, not just after a paint."""

    def __init__(self, browser):
        self.browser = browser
        self.timed = {}  # kind of key: ms from each key's event to its painted screen
        self.random = random.Random(24)

    def press(self, key, text=None, code=None, key_code=0):
        wait_until(self.browser, SETTLED, f"the screen before {key!r} painted")
        self.browser.key(key, text=text, code=code, key_code=key_code)

    def typed(self, text):
        for ch in text:
            self.press(ch, text=ch, code="", key_code=0)

    def enter(self):
        self.press("Enter", text="\r", code="Enter", key_code=13)

    def timed_press(self, kind, key, text=None, code=None, key_code=0):
        """A key timed from its event to the painted screen it leads to; it must lead to one
        drawing and sound no tone."""
        wait_until(self.browser, SETTLED, f"the screen before {key!r} painted")
        drawing, tones = self.browser.evaluate(
            "[window.ctPage.presented, window.ctPage.tones.length]")
        time.sleep(self.random.uniform(0, 2 * FRAME_S))
        self.browser.key(key, text=text, code=code, key_code=key_code)
        entry = wait_until(self.browser,
                           f"window.ctPage.painted.findLast(e => e.drawing === {drawing})",
                           f"the screen after {key!r} painted")
        if self.browser.evaluate("window.ctPage.tones.length") != tones:
            raise RuntimeError(f"{key!r} ({kind}) sounded a tone: it cannot be timed as a key")
        if entry["sinceKey"] is None:
            raise RuntimeError(f"the screen after {key!r} ({kind}) was not led to by a key")
        self.timed.setdefault(kind, []).append(entry["sinceKey"])


def five_by_two(browser, keys):
    """At the new task's count of objects: 5 objects and 2 features, up to the question
    whether the data come from a file."""
    keys.typed("5")
    keys.enter()
    wait_for_row_with(browser, 7, "признаков")
    keys.typed("2")
    keys.enter()
    wait_for_row_with(browser, 8, "Данные вводятся из файла (Y/N) ?")


def time_keys(browser, url):
    """Keys of four kinds on one road through the program: digits and Backspace at a count
    prompt, Down and Up in the table editor, the characters of a file name, Enter at the
    pauses of maximin. The arrows of the menus on the way sound their tone and wait its
    100 ms before the screen changes: they are pressed, not timed."""
    keys = at_count_prompt(browser, url)
    for _ in range(2):
        for digit in "1234567890":  # the field holds ten digits
            keys.timed_press("a digit or Backspace at a count prompt", digit, text=digit, code="")
        for _ in range(10):
            keys.timed_press("a digit or Backspace at a count prompt", "Backspace",
                             code="Backspace", key_code=8)
    five_by_two(browser, keys)
    keys.typed("n")
    wait_for_row_with(browser, 3, "───────┬")
    for _ in range(10):
        keys.timed_press("Down or Up in the table editor", "ArrowDown", code="ArrowDown",
                         key_code=40)
        keys.timed_press("Down or Up in the table editor", "ArrowUp", code="ArrowUp", key_code=38)
    keys.press("Escape", code="Escape", key_code=27)
    wait_until(browser, f"!({ROWS})[2].includes('┬') && ({ROWS})[1].includes('Новая задача')",
               "the main menu after the table editor")

    keys.enter()
    wait_for_row_with(browser, 6, "объектов")
    five_by_two(browser, keys)
    keys.typed("y")
    wait_for_row_with(browser, 9, "Файл для ввода существует (Y/N) ?")
    keys.typed("y")
    wait_for_row_with(browser, 10, "Введите имя файла :")
    for ch in "examples/objects-5x2.txt":
        keys.timed_press("a character of a file name", ch, text=ch, code="")
    keys.enter()
    wait_for_row_with(browser, 11, "Файл существует и нормально открыт")
    keys.enter()
    wait_until(browser, f"!({ROWS})[10].includes('Файл') && ({ROWS})[1].includes('Новая задача')",
               "the main menu after the task is loaded")

    keys.press("ArrowRight", code="ArrowRight", key_code=39)
    keys.press("ArrowRight", code="ArrowRight", key_code=39)
    keys.enter()
    wait_for_row_with(browser, 8, "Алгоритм Спектр")
    keys.press("ArrowDown", code="ArrowDown", key_code=40)
    keys.enter()
    for _ in range(4):  # maximin's pauses on the example
        wait_for_row_with(browser, 24, "Для продолжения нажмите любую клавишу")
        keys.timed_press("Enter at a pause of maximin", "Enter", text="\r", code="Enter",
                         key_code=13)
    wait_until(browser, f"({ROWS})[1].includes('Новая задача')", "the main menu after maximin")
    errors = browser.evaluate("window.ctPage.errors")
    if errors:
        raise RuntimeError(f"the program wrote to standard error: {errors}")
    return keys.timed


def at_count_prompt(browser, url):
    """A fresh page at the new task's count of objects, where the cursor blinks."""
    keys = Keys(browser)
    browser.call("Page.navigate", url=url)
    wait_for_row_with(browser, 8, "АЛГОРИТМЫ КЛАССИФИКАЦИИ")
    keys.typed(" ")
    wait_for_row_with(browser, 2, "Новая задача")
    keys.enter()
    wait_for_row_with(browser, 6, "объектов")
    wait_until(browser, SETTLED, "the count prompt painted")
    return keys


def metrics(browser):
    return {m["name"]: m["value"] for m in browser.call("Performance.getMetrics")["metrics"]}


def renderer_seconds(browser_pid):
    """The user and system time, in seconds, of the renderer processes of pages that descend
    from the browser process `browser_pid`: not the renderer of the browser's own user
    interface (--top-chrome-webui), and not another browser's on the machine."""
    parents, renderers = {}, []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            with open(f"/proc/{entry}/cmdline", "rb") as cmdline:
                command = cmdline.read()
        except OSError:
            continue
        parents[int(entry)] = (int(fields[1]), int(fields[11]) + int(fields[12]))
        if b"--type=renderer" in command and b"--top-chrome-webui" not in command:
            renderers.append(int(entry))
    ticks = 0
    for pid in renderers:
        ancestor = parents[pid][0]
        while ancestor in parents and ancestor != browser_pid:
            ancestor = parents[ancestor][0]
        if ancestor == browser_pid:
            ticks += parents[pid][1]
    return ticks / os.sysconf("SC_CLK_TCK")


def idle_cpu(browser, url):
    """The renderers' CPU time in each of IDLE_WINDOWS windows of IDLE_SECONDS at the count
    prompt, in % of one core."""
    at_count_prompt(browser, url)
    time.sleep(1)  # what the drawing set going has settled
    shares = []
    before, start = renderer_seconds(browser.process.pid), time.monotonic()
    for _ in range(IDLE_WINDOWS):
        time.sleep(IDLE_SECONDS)
        after, end = renderer_seconds(browser.process.pid), time.monotonic()
        shares.append((after - before) / (end - start) * 100)
        before, start = after, end
    if not browser.evaluate("window.ctPage.waiting"):
        raise RuntimeError("the page was not waiting for a key while it was idle")
    return shares


def heap_over_keys(browser, url):
    """The script's heap (after a collection) once HEAP_FIRST_KEYS and once HEAP_KEYS keys
    have been read at the count prompt: a digit and Backspace in turn, each a drawing."""
    browser.call("Performance.enable")
    at_count_prompt(browser, url)
    first = browser.evaluate("window.ctPage.presented")
    heaps = []
    pressed = 0
    for upto in (HEAP_FIRST_KEYS, HEAP_KEYS):
        while pressed < upto:
            browser.key("1", text="1", code="Digit1")
            browser.key("Backspace", code="Backspace", key_code=8)
            pressed += 2
        # Each key changes the field, and the page draws each change.
        wait_until(browser, f"window.ctPage.presented >= {first + pressed}", f"{pressed} keys read")
        wait_until(browser, SETTLED, f"the screen after {pressed} keys painted")
        browser.call("HeapProfiler.collectGarbage")
        heaps.append(metrics(browser)["JSHeapUsedSize"])
    rows = browser.evaluate(ROWS)
    if "объектов" not in rows[5]:
        raise RuntimeError("the count prompt is gone after the keys:\n" + "\n".join(rows))
    return heaps


def time_loads(browser, url, files):
    """Fresh loads of the page: each a new navigation from about:blank, with the browser's
    caches off, so that every load fetches every file and compiles the WebAssembly again.
    For each: when the title was drawn (the rows changed) and when it was painted."""
    browser.call("Network.enable")
    browser.call("Network.setCacheDisabled", cacheDisabled=True)
    drawn, painted = [], []
    for _ in range(LOADS):
        browser.call("Page.navigate", url="about:blank")
        wait_until(browser, "location.href === 'about:blank'", "about:blank")
        # The last load's WebAssembly gone too: V8 shares a compiled module of the same bytes
        # with a new load while the old one is still alive.
        browser.call("HeapProfiler.collectGarbage")
        browser.call("Page.navigate", url=url)
        entry = wait_until(browser, "window.ctPage?.painted?.[0]", "the title painted")
        fetched = browser.evaluate(FETCHED)
        if not all(fetched.get(name, 0) > 0 for name in files):
            raise RuntimeError(f"not every file of the page was fetched anew: {fetched}")
        rows = browser.evaluate(ROWS)
        if browser.evaluate("window.ctPage.presented") != 1 or \
                "АЛГОРИТМЫ КЛАССИФИКАЦИИ" not in rows[7]:
            raise RuntimeError("the first screen painted is not the title:\n" +
                               "\n".join(f"|{row}|" for row in rows))
        drawn.append(browser.evaluate("window.ctPage.firstDrawn"))
        painted.append(entry["at"])
    browser.call("Network.setCacheDisabled", cacheDisabled=False)
    browser.call("Network.disable")
    return drawn, painted


ROW_FORMAT = "%-46s %11s %19s %26s %6s %7s  %s"


def row(figure, measured="", spread="", beside="", ratio=None, target=None):
    """One line of the table; `target` is the greatest ratio that meets it (none: a figure
    shown for what it says). Returns the line and whether the figure meets its target."""
    met = target is None or ratio <= target
    return (ROW_FORMAT % (figure, measured, spread, beside,
                          "-" if ratio is None else f"{ratio:.2f}",
                          "-" if target is None else f"<= {target:g}",
                          "-" if target is None else "yes" if met else "NO")), met


def ms_row(figure, values, limit=None):
    median = statistics.median(values)
    return row(figure, f"{median:.2f} ms", f"{min(values):.2f} - {max(values):.2f}",
               "" if limit is None else f"{limit} ms",
               None if limit is None else median / limit, None if limit is None else 1)


def main(page_folder, single_file):
    if not os.path.exists(os.path.join(page_folder, "cluster-tutor.wasm")):
        print(f"web_bench: no page in {page_folder}; build it with"
              " `cmake --preset web && cmake --build --preset web`", file=sys.stderr)
        return 2
    files = sorted(name for name in os.listdir(page_folder)
                   if os.path.isfile(os.path.join(page_folder, name)))
    sizes = {name: gzipped(os.path.join(page_folder, name)) for name in files}
    page_bytes = sum(packed for _, packed in sizes.values())

    print("web page, loads and keys in headless Chromium ...", file=sys.stderr)
    with StaticServer(page_folder) as url:
        browser = Browser()
        try:
            version = browser.call("Browser.getVersion")["product"]
            # Every file but the font's licence, which lies beside the font for its readers
            # and which the page never asks for (it still counts in the weight).
            drawn, painted = time_loads(browser, url,
                                        [name for name in files if not name.endswith(".txt")])
            keys = time_keys(browser, url)
            heaps = heap_over_keys(browser, url)
        finally:
            browser.close()
        # The idle page in a browser of its own: the pages of the loads before, and what the
        # browser does to put them away, would count as the idle page's.
        browser = Browser()
        try:
            idle = idle_cpu(browser, url)
        finally:
            browser.close()
    every_key = [ms for values in keys.values() for ms in values]

    lines = [row(f"page weight, gzip -9, {len(files)} files", f"{page_bytes / 1000:.1f} kB", "",
                 f"{PAGE_LIMIT_BYTES / 1000:.0f} kB", page_bytes / PAGE_LIMIT_BYTES, 1)]
    for name in files:
        raw, packed = sizes[name]
        lines.append(row(f"  {name}", f"{packed / 1000:.1f} kB", "", f"{raw / 1000:.1f} kB raw"))
    raw, packed = gzipped(single_file)
    lines.append(row("self-contained file, gzip -9", f"{packed / 1000:.1f} kB", "",
                     f"{raw / 1000:.1f} kB raw"))
    lines.append(ms_row("navigation to the painted title", painted, TITLE_LIMIT_MS))
    lines.append(ms_row("  navigation to the title drawn (rows)", drawn))
    lines.append(ms_row("key event to the painted screen", every_key, KEY_LIMIT_MS))
    for kind, values in keys.items():
        lines.append(ms_row(f"  {kind}", values))
    idle_median = statistics.median(idle)
    lines.append(row(f"idle at a prompt, renderer CPU, {IDLE_SECONDS} s",
                     f"{idle_median:.2f} %", f"{min(idle):.2f} - {max(idle):.2f}",
                     f"{IDLE_LIMIT_PERCENT} % of a core", idle_median / IDLE_LIMIT_PERCENT, 1))
    growth = heaps[1] - heaps[0]
    lines.append(row(f"script heap, keys {HEAP_FIRST_KEYS:,} to {HEAP_KEYS:,}, growth",
                     f"{growth / 1000:.1f} kB", f"{heaps[0] / 1e6:.2f} - {heaps[1] / 1e6:.2f} MB",
                     f"{HEAP_GROWTH_LIMIT_BYTES / 1000:.0f} kB", growth / HEAP_GROWTH_LIMIT_BYTES, 1))

    print(f"cluster-tutor web page: {version}, headless, from a static server on 127.0.0.1")
    print(f"times: median and min - max of {LOADS} fresh loads with the browser's caches off"
          f" (each fetches every file and compiles the WebAssembly again), {len(every_key)} keys"
          " that sound no tone, each at a random moment of the frames; the menus' arrows,"
          " which sound a tone and wait its 100 ms, are not timed")
    print(ROW_FORMAT % ("figure", "median", "min - max", "beside", "ratio", "target", "met"))
    for line, _ in lines:
        print(line)
    all_met = all(met for _, met in lines)
    print("every target met" if all_met else "a target is missed")
    return 0 if all_met else 1


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
