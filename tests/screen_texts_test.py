"""No screen text outside the books of texts (src/texts/).

Every word a screen shows is looked up in the book of the console's language, so that a
translation touches no screen. Two faults slip past every screen test (a Russian screen test
reads the Russian word wherever it came from, and the English screens are compared with the
Russian ones only by their frames and figures): a Cyrillic letter anywhere in src/ outside
the Russian book, and a quoted text with a letter in it handed to a writing call of the
console (Write, WriteMenuText, ...) outside the books. Blanks, digits, punctuation, box-drawing
and arrow characters are not words and may be written where they stand.

Argument: the src/ folder.
"""
import pathlib
import re
import sys
import unittest
import unicodedata

SRC = pathlib.Path(".")
RUSSIAN_BOOK = "texts/texts_ru.cpp"
BOOKS = "texts/"
CYRILLIC = re.compile("[\u0400-\u052f]")
WRITE_CALL = re.compile(r"\bWrite\w*\s*\(")
# A string or character literal, with its prefix (u8, U, u, L) and raw strings.
LITERAL = re.compile(r'(?:u8|[uUL])?R"([^(\s]*)\((.*?)\)\1"|(?:u8|[uUL])?"((?:\\.|[^"\\\n])*)"'
                     r"|(?:u8|[uUL])?'((?:\\.|[^'\\\n])*)'", re.S)
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)


def without_comments(code):
    """The code with its comments blanked, literals kept (a // inside a literal stays)."""
    out, at = [], 0
    for match in re.finditer(LITERAL.pattern + r"|" + COMMENT.pattern, code, re.S):
        out.append(code[at:match.start()])
        text = match.group(0)
        out.append(text if text[0] not in "/" else re.sub(r"[^\n]", " ", text))
        at = match.end()
    out.append(code[at:])
    return "".join(out)


def call_arguments(code, open_paren):
    """The text between the parenthesis at open_paren and the one that closes it."""
    depth, at = 0, open_paren
    while at < len(code):
        literal = LITERAL.match(code, at)
        if literal:
            at = literal.end()
            continue
        if code[at] == "(":
            depth += 1
        elif code[at] == ")":
            depth -= 1
            if depth == 0:
                return code[open_paren + 1:at]
        at += 1
    return code[open_paren + 1:]


def has_letter(text):
    text = re.sub(r"\\[ntr0\\'\"]", "", text)  # escapes are not letters
    return any(unicodedata.category(ch).startswith("L") for ch in text)


def written_words(code):
    """(line, literal) for each literal with a letter handed to a writing call."""
    code = without_comments(code)
    found = []
    for call in WRITE_CALL.finditer(code):
        arguments = call_arguments(code, call.end() - 1)
        for literal in LITERAL.finditer(arguments):
            body = next(g for g in literal.groups()[1:] if g is not None)
            if has_letter(body):
                found.append((code.count("\n", 0, call.start()) + 1, literal.group(0)))
    return found


def cyrillic_lines(text):
    return [number for number, line in enumerate(text.splitlines(), 1) if CYRILLIC.search(line)]


class ScreenTexts(unittest.TestCase):
    def test_no_cyrillic_letter_outside_the_russian_book(self):
        faults = []
        for path in sorted(p for p in SRC.rglob("*") if p.is_file()):
            rel = path.relative_to(SRC).as_posix()
            if rel == RUSSIAN_BOOK:
                continue
            text = path.read_text(encoding="utf-8", errors="replace")
            faults += [f"src/{rel}:{n}" for n in cyrillic_lines(text)]
        self.assertEqual(faults, [])

    def test_no_word_written_on_a_screen_outside_the_books(self):
        faults = []
        sources = sorted(SRC.rglob("*.cpp")) + sorted(SRC.rglob("*.h"))
        self.assertGreater(len(sources), 20)
        for path in sources:
            rel = path.relative_to(SRC).as_posix()
            if rel.startswith(BOOKS):
                continue
            faults += [f"src/{rel}:{line}: {literal}"
                       for line, literal in written_words(path.read_text(encoding="utf-8"))]
        self.assertEqual(faults, [])

    def test_the_checks_find_a_word(self):
        cases = [
            ('con.Write("Threshold:");', 1),
            ('con.Write(std::string("  ") + IntForm(j, 2) + "   \u2502");', 0),
            ("con.Write(U'A'); con.Write(U'\u2192');", 1),
            ('WriteMenuText(con, MenuItemText("  \u041c\u0435\u043d\u044e  "));', 1),
            ('con.Write(texts[Text::kPausePrompt]);  // not "Press any key"', 0),
            ('con.Write(Joined(",", "x"));\ncon.Write(std::string(52, \' \'));', 1),
            ('con.Write(u8R"(raw words)");', 1),
            ('Quote("not written"); con.Write("\\n");', 0),
        ]
        for code, count in cases:
            with self.subTest(code=code):
                self.assertEqual(len(written_words(code)), count)
        self.assertEqual(cyrillic_lines("a\n// \u0430\nb \u0451"), [2, 3])
        self.assertEqual(cyrillic_lines("\u2500\u2502 \u2192 N x M"), [])


if __name__ == "__main__":
    SRC = pathlib.Path(sys.argv[1])
    unittest.main(argv=sys.argv[:1], verbosity=2)
