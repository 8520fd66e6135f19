"""What the term-list checks share: terms compared with case and apostrophes set aside, each word's
number ending, and the reading of a term list with the check's reviewed allow list."""
import re
import sys
import unicodedata

from termlist import TermListError, read_term_list

# Words too short to carry a number ending ("pas", "bas", "tva").
MIN_STEM = 4


def fold(text):
    return unicodedata.normalize("NFC", text.lower().replace("’", "'"))


def stem_fr(word):
    return word[:-1] if len(word) >= MIN_STEM and word[-1] in "sx" else word


def stem_it(word):
    # "-io" goes whole, so "dazio" and "dazi" meet.
    return re.sub(r"(io|[aeio])$", "", word) if len(word) >= MIN_STEM else word


def read_list_and_allow(argv, usage, allow_path, read_allow):
    """(path, pairs, allow): the term list named by the one argument, and the allow list at allow_path
    read by read_allow. Exits with the usage line (the last line of `usage`) on other arguments, and
    with FILE:LINE: message on a malformed line of either."""
    if len(argv) != 1:
        sys.exit(usage.strip().splitlines()[-1].strip())
    try:
        return argv[0], read_term_list(argv[0]), read_allow(allow_path)
    except TermListError as e:
        sys.exit(str(e))
