#!/usr/bin/env python3
"""How the browser roads start Chromium, with stand-ins for it on PATH: a Chromium that has no
usable sandbox (a user in a container or a chroot) is run again without one and works; one that
never opens its DevTools port is reported with its own words, not a bare "did not open"; a
system whose chromium is only the snap's stub (Ubuntu) is told so in one line. Run by
scripts/test before the roads."""
import os
import shutil
import stat
import sys
import tempfile
import unittest
from unittest import mock

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import devtools  # noqa: E402

REAL = shutil.which("chromium")
# What Debian's chromium says as a user where it can have no sandbox (the start of it).
NO_SANDBOX = ("echo '[1:1:FATAL:zygote_host_impl_linux.cc(128)] No usable sandbox! If you are"
              " running on Ubuntu 23.10+ or another Linux distro that has disabled unprivileged"
              " user namespaces with AppArmor, see ...' >&2; exit 1")


def stand_in(folder, name, body):
    path = os.path.join(folder, name)
    with open(path, "w") as script:
        script.write(f"#!/bin/sh\n{body}\n")
    os.chmod(path, stat.S_IRWXU)
    return path


class Start(unittest.TestCase):
    def browser(self, body, timeout=devtools.TIMEOUT):
        """A Browser started as a user would, with `body` as its chromium."""
        with tempfile.TemporaryDirectory() as tmp:
            stand_in(tmp, "chromium", body)
            with mock.patch.dict(os.environ, {"PATH": f"{tmp}:/usr/bin:/bin"}), \
                    mock.patch.object(devtools.os, "geteuid", return_value=1000), \
                    mock.patch.object(devtools, "TIMEOUT", timeout):
                return devtools.Browser()

    @unittest.skipUnless(REAL, "no chromium here; the browser test says so")
    def test_without_a_usable_sandbox_it_runs_without_one(self):
        browser = self.browser(
            f'case "$*" in *--no-sandbox*) exec {REAL} "$@";; *) {NO_SANDBOX};; esac')
        try:
            self.assertEqual(browser.evaluate("6 * 7"), 42)
        finally:
            browser.close()

    def test_a_shut_port_is_reported_with_what_chromium_said(self):
        # what the stand-in does, how long it is waited for, the words of the fault
        rows = [("a fatal error", "echo 'cannot open display: :0' >&2; exit 1", 5,
                 ["did not open its DevTools port", "ended with 1", "cannot open display: :0"]),
                ("no usable sandbox even without it", NO_SANDBOX, 5,
                 ["ended with 1", "No usable sandbox!"]),
                ("silence", "exec sleep 30", 0.5, ["it said nothing"])]
        for what, body, timeout, words in rows:
            with self.subTest(what):
                with self.assertRaises(RuntimeError) as raised:
                    self.browser(body, timeout).close()
                for word in words:
                    self.assertIn(word, str(raised.exception))

    def test_a_snap_stub_is_named_in_one_line(self):
        with tempfile.TemporaryDirectory() as tmp:
            stand_in(tmp, "chromium-browser", 'exec /snap/bin/chromium "$@"  # the snap')
            with mock.patch.dict(os.environ, {"PATH": tmp}):
                with self.assertRaises(devtools.BrowserUnavailable) as raised:
                    devtools.Browser()
        self.assertIn("snap", str(raised.exception))
        self.assertNotIn("\n", str(raised.exception))


if __name__ == "__main__":
    unittest.main()
