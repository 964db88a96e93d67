"""Cuts the page's font from DejaVu Sans Mono: the characters the screens can show, as WOFF2.

Run as: /usr/bin/python3 font_subset.py FONT OUT DATA_URL SOURCE...
FONT is DejaVuSansMono.ttf (Debian's fonts-dejavu-core), OUT the WOFF2 to write, DATA_URL a
file to write the same WOFF2 into as a data: URL (for the self-contained page), and each
SOURCE a file of the program whose characters the screens show (the books of texts, the
menus' arrows): every character outside ASCII in them must be in the font, or the build stops,
since a character the font lacks would come from another font, of another width, and shift
the rest of its row.
"""
import base64
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# Printable ASCII, the basic Cyrillic block (Russian, Ukrainian, Belarusian), box drawing and
# block elements, and the rest of the PC's Cyrillic code page (CP866: the no-break space, the
# currency sign, the degree, the middle and bullet dots, the numero sign, the root, the black
# square): what a Russian PC's text screen shows, whether or not a text of the program uses it
# today. Latin-1's letters and the historic and other languages' Cyrillic letters would be a
# fifth of the page's font; they stand, like any other character, in a box of one cell drawn
# by another font (page.js, whose kOwnFont names this same set).
RANGES = [(0x20, 0x7E), (0xA0, 0xA0), (0xA4, 0xA4), (0xB0, 0xB0), (0xB7, 0xB7), (0x400, 0x45F),
          (0x2116, 0x2116), (0x2219, 0x221A), (0x2500, 0x25A0)]

# The rows' height and the cells' width follow from these; the page's CSS counts on them.
VERTICAL_METRICS = [("hhea", "ascent"), ("hhea", "descent"), ("hhea", "lineGap"),
                    ("OS/2", "sTypoAscender"), ("OS/2", "sTypoDescender"),
                    ("OS/2", "sTypoLineGap"), ("OS/2", "usWinAscent"),
                    ("OS/2", "usWinDescent"), ("head", "unitsPerEm")]


def characters_of(sources):
    """Each character outside ASCII in the sources, with the first file that holds it."""
    found = {}
    for source in sources:
        with open(source, encoding="utf-8") as text:
            for ch in text.read():
                if ord(ch) > 0x7E:
                    found.setdefault(ord(ch), source)
    return found


def metrics(font):
    return [getattr(font[table], field) for table, field in VERTICAL_METRICS]


def main(font_path, out_path, data_url_path, *sources):
    font = TTFont(font_path)
    cmap = font.getBestCmap()
    needed = characters_of(sources)
    missing = sorted(code for code in needed if code not in cmap)
    if missing:
        for code in missing:
            print(f"font_subset.py: {font_path} has no U+{code:04X} "
                  f"({chr(code)!r}, in {needed[code]})", file=sys.stderr)
        return 1
    # Of the ranges only what the font has: a gap in them is no character of the program.
    codes = {code for first, last in RANGES for code in range(first, last + 1) if code in cmap}
    codes |= set(needed)

    options = subset.Options()
    options.flavor = "woff2"
    # The copyright and the licence stay in the font (names 0, 13 and 14) with its names.
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]
    options.name_languages = [0x409]
    options.notdef_outline = True
    # A browser draws the screen at sizes that no hinting was made for, and a cell of a text
    # screen needs no ligature, kerning or other layout feature: the font without them is
    # half the size.
    options.hinting = False
    options.desubroutinize = True
    options.layout_features = []
    # FontForge's time stamps, of no use to a browser (and unknown to the subsetter)
    options.drop_tables += ["FFTM"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=codes)
    before = metrics(font)
    subsetter.subset(font)
    after = metrics(font)
    if before != after:
        print(f"font_subset.py: the subset changed the vertical metrics {before} to {after}",
              file=sys.stderr)
        return 1
    subset.save_font(font, out_path, options)
    with open(out_path, "rb") as woff2, open(data_url_path, "w", encoding="ascii") as url:
        url.write("data:font/woff2;base64," + base64.b64encode(woff2.read()).decode("ascii"))
    return 0


if __name__ == "__main__":
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(*sys.argv[1:]))
