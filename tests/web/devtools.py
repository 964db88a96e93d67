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
