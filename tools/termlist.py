"""The one reader of term lists and term pools for the Python tools.

A term list (data/glossary.tsv) has the columns id, French, Italian, note, French key, Italian key, read
with the same rules as the content compiler: lines starting with "#" and blank lines are skipped, the
first other line may be the header, ids are whole numbers, the escapes are \\n, \\t and \\\\, and terms
are neither empty, blank-edged nor hold control characters. A pool file (data/pool/*.tsv) has two
columns, French and Italian. Every fault is reported as FILE:LINE: message by TermListError.
"""
import unicodedata
from typing import NamedTuple

COLUMNS = ("id", "french", "italian", "note", "key_fr", "key_it")
HEADER = "\t".join(COLUMNS)
ESCAPES = {"n": "\n", "t": "\t", "\\": "\\"}


class TermListError(Exception):
    """A malformed line; str() gives FILE:LINE: message."""

    def __init__(self, path, line, message):
        super().__init__(f"{path}:{line}: {message}")
        self.path, self.line, self.message = path, line, message


class Pair(NamedTuple):
    """One pair of a term list or pool; pid is None for a pool line."""
    line: int
    pid: int
    french: str
    italian: str
    note: str = ""
    key_fr: str = ""
    key_it: str = ""


def unescape(text):
    """The text with \\n, \\t and \\\\ undone; raises ValueError on any other escape."""
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == "\\":
            if i + 1 >= len(text) or text[i + 1] not in ESCAPES:
                raise ValueError("unknown escape (use \\n, \\t or \\\\)")
            out.append(ESCAPES[text[i + 1]])
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def term_fault(term):
    """Why a term cannot be used, or None."""
    if not term:
        return "is empty"
    if term[0] <= " " or term[-1] <= " ":
        return "begins or ends with a blank"
    if any(ord(c) < 0x20 or ord(c) == 0x7F for c in term):
        return "holds a control character or line break"
    return None


def _lines(path):
    """(line number, text) of the lines that carry data: comments and blank lines left out."""
    with open(path, "rb") as f:
        raw = f.read()
    if raw.startswith(b"\xef\xbb\xbf"):
        raw = raw[3:]
    for n, line in enumerate(raw.split(b"\n"), 1):
        line = line.removesuffix(b"\r")
        if not line.strip() or line.startswith(b"#"):
            continue
        try:
            yield n, line.decode("utf-8")
        except UnicodeDecodeError:
            raise TermListError(path, n, "not valid UTF-8") from None


def _terms(path, n, names, fields):
    """The unescaped, checked, NFC-normalised fields."""
    values = []
    for name, field in zip(names, fields):
        try:
            value = unicodedata.normalize("NFC", unescape(field))
        except ValueError as e:
            raise TermListError(path, n, f"the {name} has an {e}") from None
        values.append(value)
    for name, value in zip(names[:2], values[:2]):
        fault = term_fault(value)
        if fault:
            raise TermListError(path, n, f'the {name} "{value}" {fault}' if value else f"the {name} {fault}")
    return values


def read_term_list(path):
    """The pairs of a term list, in file order."""
    pairs, first = [], True
    for n, text in _lines(path):
        fields = text.split("\t")
        if first and fields[0] == "id":
            first = False
            continue
        first = False
        if not 3 <= len(fields) <= len(COLUMNS):
            raise TermListError(path, n, f"expected 3 to {len(COLUMNS)} tab-separated columns, found "
                                         f"{len(fields)}")
        pid = fields[0]
        if not (pid.isascii() and pid.isdigit()):
            raise TermListError(path, n, f'the id "{pid}" is not a whole number')
        values = _terms(path, n, ("French term", "Italian term", "note", "French key", "Italian key"),
                        fields[1:])
        for name, key in zip(("French key", "Italian key"), values[3:]):
            if key and not (len(key) == 1 and (key.isdigit() or key.islower())):
                raise TermListError(path, n, f'the {name} "{key}" must be one lower-case letter or digit')
        pairs.append(Pair(n, int(pid), *values))
    return pairs


def read_pool(path):
    """The pairs of a pool file: French and Italian, further columns (a reason, a source) ignored."""
    pairs = []
    for n, text in _lines(path):
        fields = text.split("\t")
        if len(fields) < 2:
            raise TermListError(path, n, "expected tab-separated French and Italian terms, found one column")
        french, italian = _terms(path, n, ("French term", "Italian term"), fields[:2])
        pairs.append(Pair(n, None, french, italian))
    return pairs


def read_any(path):
    """The pairs of a term list (when its first data line is the header or starts with an id) or of a pool."""
    for _, text in _lines(path):
        head = text.split("\t", 1)[0]
        is_list = text.startswith(HEADER) or (head.isascii() and head.isdigit())
        return read_term_list(path) if is_list else read_pool(path)
    return []
