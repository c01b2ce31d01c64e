#!/usr/bin/env python3
"""Measures the Rich Text import on the corpus that bench/rtf-corpus.sh builds, beside unrtf.

    bench/rtf-measure.py [--corpus DIR] [--converter PROGRAM] [--files]

PROGRAM is called with one RTF file and prints the HTML fragment in UTF-8 (default: the bench
build's rtf_html, which prints what the import converts, with no size limit). For every producer
it prints, for the fragment and for unrtf's HTML of the same file:

- word recall and precision against LibreOffice's own text export of the file (words as letters
  and digits, counted as multisets per file and summed);
- bold and italic kept: of the words LibreOffice's HTML export of the file has in bold (B,
  STRONG) or italic (I, EM), the share that the HTML has in bold or italic too;
- paragraph starts: of LibreOffice's paragraphs (lines of the text export with a word), the share
  whose first two words start a line of the HTML as a browser shows it (after BR, P, LI, TR, TD,
  DIV, headings and the like);
- raw `<` from the text: the files, and the count, of `<` that a browser takes as markup but the
  converter did not write as a tag (a tag name outside the converter's own);
- the files of 65001 bytes or more, which the import refused before.

A file whose LibreOffice reading has less than a tenth of the words unrtf finds in it is left out
and counted: LibreOffice lost its text, and there is nothing to measure against.
"""

import argparse
import collections
import html
import os
import re
import subprocess
import sys

PRODUCERS = ("libreoffice", "pandoc", "abiword")
WORD = re.compile(r"\w+")
TAG = re.compile(r"<(/?)([A-Za-z][A-Za-z0-9]*)\b[^>]*>|<!--.*?-->|<![^>]*>", re.S)
MARKUP_START = re.compile(r"<[A-Za-z/!?]")
IGNORED_CHARACTERS = dict.fromkeys(map(ord, "\u00ad\u200b\u200c\u200d\ufeff"))
# In HTML, line breaks and tabs of the source are blanks.
SOURCE_BLANKS = {ord("\r"): " ", ord("\n"): " ", ord("\t"): " "}

BLOCK_TAGS = {"br", "p", "li", "tr", "td", "th", "table", "div", "h1", "h2", "h3", "h4", "h5", "h6",
              "hr", "ul", "ol", "dl", "dt", "dd", "blockquote", "pre", "center", "title"}
BOLD_TAGS = {"b", "strong"}
ITALIC_TAGS = {"i", "em"}
SKIPPED_CONTENT = {"head", "style", "script"}
# The tags each converter writes (as written: the fragment's are upper case, unrtf's lower case).
OUR_TAGS = {"B", "I", "U", "P", "BR", "FONT", "LI", "TAB", "TABLE", "TR", "TD", "A"}
UNRTF_TAGS = {"html", "head", "body", "meta", "title", "font", "span", "b", "i", "u", "s", "strike",
              "sup", "sub", "br", "p", "div", "table", "tr", "td", "a", "hr", "ul", "ol", "li", "em",
              "strong", "small", "big", "tt", "center", "blockquote", "pre", "img",
              "h1", "h2", "h3", "h4", "h5", "h6"}
OPEN_SIZE_LIMIT = 65001
# Below this share of unrtf's words, LibreOffice's reading of a file is taken as lost.
LOST_READING = 0.1


class Rendered:
    """Text as a browser shows an HTML text: its characters, which are bold or italic, where
    lines start, and the markup it took from the text."""

    def __init__(self, markup, own_tags=None):
        self.text = []
        self.bold = bytearray()
        self.italic = bytearray()
        self.raw_markup = 0
        depth = collections.Counter()
        position = 0
        for match in TAG.finditer(markup):
            self._add_text(markup[position:match.start()], depth, own_tags)
            position = match.end()
            name = match.group(2)
            if name is None:
                continue
            if own_tags is not None and name not in own_tags:
                self.raw_markup += 1
            lower = name.lower()
            if lower in BLOCK_TAGS:
                self._add_break()
            elif lower == "tab":
                self._add_characters(" ", depth)
            closing = match.group(1) == "/"
            for group in (BOLD_TAGS, ITALIC_TAGS, SKIPPED_CONTENT):
                if lower in group:
                    key = min(group)
                    depth[key] = max(0, depth[key] + (-1 if closing else 1))
        self._add_text(markup[position:], depth, own_tags)
        self.text = "".join(self.text)

    def _add_text(self, piece, depth, own_tags):
        if own_tags is not None:
            self.raw_markup += len(MARKUP_START.findall(piece))
        if depth["head"]:
            return
        self._add_characters(html.unescape(piece.translate(SOURCE_BLANKS)).translate(IGNORED_CHARACTERS), depth)

    def _add_characters(self, characters, depth):
        self.text.append(characters)
        self.bold += (b"\1" if depth["b"] else b"\0") * len(characters)
        self.italic += (b"\1" if depth["em"] else b"\0") * len(characters)

    def _add_break(self):
        self.text.append("\n")
        self.bold += b"\0"
        self.italic += b"\0"

    def words(self):
        return [m.group() for m in WORD.finditer(self.text)]

    def styled_words(self, mask):
        return [m.group() for m in WORD.finditer(self.text) if mask[m.start()]]

    def paragraph_starts(self):
        """The first two words of every line that has a word."""
        starts = []
        lines = self.text.split("\n")
        for line in lines:
            words = WORD.findall(line)
            if words:
                starts.append(" ".join(words[:2]))
        return starts


def reference_paragraph_starts(text):
    return [" ".join(words[:2]) for words in (WORD.findall(line) for line in text.split("\n")) if words]


def overlap(reference, found):
    return sum((collections.Counter(reference) & collections.Counter(found)).values())


class Tally:
    def __init__(self):
        self.counts = collections.Counter()
        self.raw_files = 0

    def add(self, reference_words, words, bold_ref, bold, italic_ref, italic, starts_ref, starts, raw):
        c = self.counts
        c["ref_words"] += len(reference_words)
        c["words"] += len(words)
        c["common_words"] += overlap(reference_words, words)
        c["bold_ref"] += len(bold_ref)
        c["bold_kept"] += overlap(bold_ref, bold)
        c["italic_ref"] += len(italic_ref)
        c["italic_kept"] += overlap(italic_ref, italic)
        c["starts_ref"] += len(starts_ref)
        c["starts_kept"] += overlap(starts_ref, starts)
        c["raw"] += raw
        self.raw_files += raw > 0

    def figures(self):
        c = self.counts
        share = lambda part, whole: 100.0 * part / whole if whole else 100.0
        return {
            "recall": share(c["common_words"], c["ref_words"]),
            "precision": share(c["common_words"], c["words"]),
            "bold": share(c["bold_kept"], c["bold_ref"]),
            "italic": share(c["italic_kept"], c["italic_ref"]),
            "bold+italic": share(c["bold_kept"] + c["italic_kept"], c["bold_ref"] + c["italic_ref"]),
            "starts": share(c["starts_kept"], c["starts_ref"]),
            "raw_files": self.raw_files,
            "raw": c["raw"],
        }


def read(path):
    with open(path, encoding="utf-8-sig", errors="replace") as f:
        return f.read()


def body_of(markup):
    """unrtf writes a whole page: its body only (the head holds the font table)."""
    start = markup.find("<body>")
    return markup[start + len("<body>"):] if start >= 0 else markup


def measure(corpus, converter, per_file):
    results = {}
    for producer in PRODUCERS:
        folder = os.path.join(corpus, producer)
        if not os.path.isdir(folder):
            continue
        ours, peer = Tally(), Tally()
        files = large = lost = 0
        for name in sorted(os.listdir(folder)):
            if not name.endswith(".rtf"):
                continue
            stem = name[:-4]
            rtf = os.path.join(folder, name)
            text_path = os.path.join(corpus, "reference", producer, stem + ".txt")
            html_path = os.path.join(corpus, "reference", producer, stem + ".html")
            if not (os.path.exists(text_path) and os.path.exists(html_path)):
                continue
            reference = read(text_path).translate(IGNORED_CHARACTERS)
            reference_words = WORD.findall(reference)
            unrtf_path = os.path.join(corpus, "unrtf", producer, stem + ".html")
            peer_html = body_of(read(unrtf_path)) if os.path.exists(unrtf_path) else ""
            if len(reference_words) < LOST_READING * len(Rendered(peer_html).words()):
                lost += 1
                continue
            files += 1
            large += os.path.getsize(rtf) >= OPEN_SIZE_LIMIT
            starts_ref = reference_paragraph_starts(reference)
            formatted = Rendered(read(html_path))
            bold_ref = formatted.styled_words(formatted.bold)
            italic_ref = formatted.styled_words(formatted.italic)
            fragment = subprocess.run([converter, rtf], capture_output=True, check=False).stdout.decode(
                "utf-8", "replace")
            for tally, markup, tags in ((ours, fragment, OUR_TAGS), (peer, peer_html, UNRTF_TAGS)):
                shown = Rendered(markup, tags)
                tally.add(reference_words, shown.words(), bold_ref, shown.styled_words(shown.bold), italic_ref,
                          shown.styled_words(shown.italic), starts_ref, shown.paragraph_starts(), shown.raw_markup)
                if per_file and tally is ours:
                    words = shown.words()
                    common = overlap(reference_words, words)
                    print("%s/%s: recall %.1f precision %.1f raw %d" % (
                        producer, stem, 100.0 * common / max(1, len(reference_words)),
                        100.0 * common / max(1, len(words)), shown.raw_markup))
        results[producer] = (files, large, lost, ours.figures(), peer.figures())
    return results


def report(results):
    columns = ("recall", "precision", "bold", "italic", "bold+italic", "starts")
    print("%-12s %-6s %5s %5s %4s %7s %9s %7s %7s %11s %7s %s" % (
        "producer", "reader", "files", "large", "lost", "recall", "precision", "bold", "italic", "bold+italic",
        "starts", "raw < (files)"))
    for producer, (files, large, lost, ours, peer) in results.items():
        for reader, figures in (("ours", ours), ("unrtf", peer)):
            print("%-12s %-6s %5d %5d %4d %6.2f%% %8.2f%% %6.2f%% %6.2f%% %10.2f%% %6.2f%% %d (%d)" % (
                producer, reader, files, large, lost, *(figures[c] for c in columns), figures["raw"],
                figures["raw_files"]))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--corpus", default="/work/corpus/rtf")
    parser.add_argument("--converter", default=os.path.join(here, "..", "build-bench", "bench", "rtf_html"))
    parser.add_argument("--files", action="store_true", help="print the word figures of every file")
    arguments = parser.parse_args()
    if not os.access(arguments.converter, os.X_OK):
        sys.exit("No converter at %s: build the benchmarks (see bench/README.md) or name one." % arguments.converter)
    report(measure(arguments.corpus, arguments.converter, arguments.files))


if __name__ == "__main__":
    main()
