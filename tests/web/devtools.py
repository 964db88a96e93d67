"""Headless Chromium driven through the DevTools protocol, and a static server for the page.

Shared by the browser roads (browser_test.py) and the page's figures in the benchmark
(bench/web_bench.py): a server of a folder on a free port of 127.0.0.1 that the caller starts
and stops itself, a fresh headless Chromium with a profile of its own and its one page, the
waits for what the page shows, and the size of a file as a server that compresses sends it.
"""
import functools
import gzip
import http.server
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

import websocket

TIMEOUT = 15  # seconds for anything the page is waited for

# The rows as they stand; none while the page is still loading.
ROWS = "Array.from(document.getElementById('screen')?.children ?? [], row => row.textContent)"


def wait_until(browser, expression, what):
    """The expression's value once it is true, failing with the screen after TIMEOUT."""
    deadline = time.monotonic() + TIMEOUT
    while True:
        value = browser.evaluate(expression)
        if value:
            return value
        if time.monotonic() > deadline:
            rows = "\n".join(f"{i + 1:2} |{row}|"
                             for i, row in enumerate(browser.evaluate(ROWS) or []))
            raise AssertionError(f"{what}: it did not come; the screen shows\n{rows}")
        time.sleep(0.005)


def wait_for_row_with(browser, row, text):
    wait_until(browser, f"({ROWS})[{row - 1}]?.includes({text!r})", f'row {row} with "{text}"')


def gzipped(path):
    """The file's bytes, and its bytes compressed with gzip -9."""
    with open(path, "rb") as file:
        data = file.read()
    return len(data), len(gzip.compress(data, 9))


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


class BrowserUnavailable(RuntimeError):
    """No Chromium that can run here; the message says why in one line."""


def chromium_program():
    """Debian's chromium on PATH, or BrowserUnavailable saying why there is none."""
    path = shutil.which("chromium")
    if path:
        return path
    stub = shutil.which("chromium-browser")
    snap = False
    if stub is not None:
        with open(stub, "rb") as script:
            snap = b"snap" in script.read(4096)
    try:
        with open("/etc/os-release") as release:
            ubuntu = re.search(r"^ID=\"?ubuntu", release.read(), re.M) is not None
    except OSError:
        ubuntu = False
    if snap or ubuntu:
        raise BrowserUnavailable(
            "this system's chromium is only the stub that installs the snap (Ubuntu), no"
            " browser of its packages: the page's roads need Debian's chromium")
    raise BrowserUnavailable("no chromium on PATH: scripts/deps installs it")


def start_chromium(args, url, sandbox, timeout=None):
    """Chromium started with `args` (--remote-debugging-port=0 among them) on `url`, with its
    sandbox or without: the process and its DevTools port, and a note when the sandbox had to go.

    Chromium refuses to run as root with its sandbox, and as a user it needs user
    namespaces (or the setuid helper of the package chromium-sandbox) for it, which a
    container or a chroot does not give: there it stops at once with "No usable sandbox!".
    The roads then run it without, as for root: the pages it opens are the project's own,
    from 127.0.0.1 and file://, which the sandbox is not there to guard against. Anything
    else that keeps its DevTools port shut is raised with what Chromium said."""
    timeout = TIMEOUT if timeout is None else timeout
    process, port, said = _launch(args + ([] if sandbox else ["--no-sandbox"]) + [url],
                                  timeout)
    if port is None and sandbox and "No usable sandbox" in said:
        process, port, again = _launch(args + ["--no-sandbox", url], timeout)
        if port is not None:
            return process, port, ("Chromium has no usable sandbox here (no user namespaces:"
                                   " a container or a chroot); it runs with --no-sandbox, as"
                                   " for root")
        said += again
    if port is None:
        lines = [line for line in said.splitlines() if line.strip()][-20:]
        raise RuntimeError("Chromium did not open its DevTools port"
                           + (f" (it ended with {process.returncode})"
                              if process.returncode is not None else "")
                           + (": it said\n" + "\n".join(lines) if lines else ": it said nothing"))
    return process, port, None


def _launch(args, timeout):
    """Chromium started: the process, its DevTools port or None, and what it said until
    then. Its standard error is read on a thread of its own to the end, so that a full pipe
    never stops it and a Chromium that says nothing cannot stop the caller."""
    process = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                               text=True, errors="replace")
    said = []
    found = {}
    opened = threading.Event()

    def read():
        for line in process.stderr:
            said.append(line)
            match = re.search(r"DevTools listening on ws://127\.0\.0\.1:(\d+)/", line)
            if match and not opened.is_set():
                found["port"] = int(match.group(1))
                opened.set()
        process.stderr.close()
        opened.set()  # its standard error closed: it has ended, or soon will

    threading.Thread(target=read, daemon=True).start()
    opened.wait(timeout)
    port = found.get("port")
    if port is None:
        process.kill()
        process.wait()
    return process, port, "".join(said)


class Browser:
    """A headless Chromium with a profile of its own, and its one page over DevTools."""

    def __init__(self):
        self.profile = tempfile.mkdtemp(prefix="ct-chromium-")
        args = [chromium_program(), "--headless", "--disable-gpu",
                "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync",
                f"--user-data-dir={self.profile}", "--remote-debugging-port=0"]
        try:
            self.process, port, note = start_chromium(args, "about:blank",
                                                          sandbox=os.geteuid() != 0)
        except BaseException:
            shutil.rmtree(self.profile, ignore_errors=True)
            raise
        if note:
            print(f"browser test: {note}", file=sys.stderr)
        targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list"))
        page = next(t for t in targets if t["type"] == "page")
        self.ws = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=TIMEOUT)
        self.next_id = 0

    def call(self, method, **params):
        self.next_id += 1
        self.ws.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})
            if "method" in message:
                self.heard(message)

    def heard(self, event):
        """A DevTools event that came between the answers to calls: dropped here."""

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
