"""The page's own files as they are served: page.js through esbuild's minifier, and index.html
without its comments and the blanks that start its lines (its CSS and its scripts' places
kept as they are, so that inline_page.cmake finds them). Both are read and written whole.

Run as: shrink_page.py ESBUILD index.html page.js OUT_INDEX OUT_SCRIPT
"""
import re
import subprocess
import sys


def shrink_html(text):
    text = re.sub(r"<!--.*?-->\n?", "", text, flags=re.S)
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    lines = (line.strip() for line in text.split("\n"))
    return "\n".join(line for line in lines if line) + "\n"


def main(esbuild, page, script, out_page, out_script):
    with open(page, encoding="utf-8") as f:
        html = f.read()
    with open(out_page, "w", encoding="utf-8") as f:
        f.write(shrink_html(html))
    subprocess.run([esbuild, script, "--minify", "--target=es2020", "--log-level=warning",
                    f"--outfile={out_script}"], check=True)


if __name__ == "__main__":
    main(*sys.argv[1:])
