#!/usr/bin/python3
"""Real pages through the batch mode, judged by a real HTML parser.

    realpages.py packages              names the documentation packages the pages come from
    realpages.py build CORPUS          copies a few hundred pages of Debian's documentation packages
                                       (and man pages through man2html) into CORPUS
    realpages.py measure QHTML CORPUS  runs `QHTML --upper|--lower|--format|--compact --stdout` and
                                       `QHTML --check` on every page and prints what changed

Run through bench/realpages, which installs the packages first. The pages are those the editor
takes (less than 65001 bytes, no NUL byte, at most 30000 characters), so the figures stay
comparable whatever the editor's limits become.
"""

import gzip
import os
import re
import subprocess
import shutil
import sys
import tempfile
from collections import Counter, OrderedDict

# Where the pages come from: a name, the Debian package, how its pages are made, and how many to
# take at most (spread evenly over the package's pages in path order).
SOURCES = [
    ("sphinx", "sphinx-doc", "Sphinx", 45),
    ("attrs", "python-attr-doc", "Sphinx", 14),
    ("glib", "libglib2.0-doc", "gtk-doc (DocBook)", 40),
    ("xorg", "xorg-docs", "DocBook", 10),
    ("mutt", "mutt", "DocBook", 6),
    ("debref", "debian-reference-en", "DocBook", 3),
    ("git", "git-doc", "AsciiDoc", 40),
    ("gettext", "gettext-doc", "texi2html", 40),
    ("flex", "flex-doc", "texinfo", 40),
    ("vim", "vim-doc", "vim2html", 30),
    ("imagemagick", "imagemagick-6-doc", "hand-written with scripts", 40),
    ("apache", "apache2-doc", "XSLT", 40),
    ("lynx", "lynx-common", "hand-written (HTML 3)", 30),
]
# Man pages laid out by man2html, as many old sites serve them.
MAN_PAGES = ["ls", "grep", "sed", "tar", "find", "cp", "bash", "gzip", "date", "sort", "cut",
             "chmod", "ssh", "make", "git", "diff", "patch", "awk", "xargs", "less", "ln", "mv",
             "rm", "cat", "head", "tail", "wc", "uniq", "tr", "env"]
MAN_SOURCE = "man2html"

SIZE_LIMIT = 65001
CHARACTER_LIMIT = 30000


def decoded(data):
    """The text as the editor reads it: UTF-8 when valid (without its byte order mark), else
    Windows-1252 (with the five bytes it leaves undefined kept as their code points)."""
    try:
        text = data.decode("utf-8")
        return text[1:] if text.startswith("\ufeff") else text
    except UnicodeDecodeError:
        pass
    try:
        return data.decode("cp1252")
    except UnicodeDecodeError:
        return "".join(bytes([b]).decode("cp1252", errors="ignore") or chr(b) for b in data)


def taken(data):
    """Whether the editor opens the page: size, no NUL, characters with CR LF counted as two."""
    if len(data) >= SIZE_LIMIT or b"\0" in data:
        return False
    text = decoded(data).replace("\r\n", "\n").replace("\r", "\n")
    return len(text) + text.count("\n") <= CHARACTER_LIMIT


def package_pages(package):
    listed = subprocess.run(["dpkg", "-L", package], capture_output=True, text=True, check=True).stdout
    pages = []
    for path in sorted(listed.split("\n")):
        if re.search(r"\.html?(\.gz)?$", path) and os.path.isfile(path) and not os.path.islink(path):
            data = gzip.open(path).read() if path.endswith(".gz") else open(path, "rb").read()
            if taken(data):
                pages.append((path, data))
    return pages


def spread(items, count):
    if len(items) <= count:
        return items
    return [items[i * len(items) // count] for i in range(count)]


def man_page(name):
    found = subprocess.run(["man", "-w", name], capture_output=True, text=True).stdout.strip()
    if not found:
        return None
    source = gzip.open(found).read() if found.endswith(".gz") else open(found, "rb").read()
    html = subprocess.run(["man2html", "-r"], input=source, capture_output=True).stdout
    # man2html writes a CGI header first.
    header, _, page = html.partition(b"\n\n")
    return page if header.startswith(b"Content-type") else html


def build(corpus):
    os.makedirs(corpus, exist_ok=True)
    counts = OrderedDict()
    for name, package, _, cap in SOURCES:
        folder = os.path.join(corpus, name)
        os.makedirs(folder, exist_ok=True)
        chosen = spread(package_pages(package), cap)
        for path, data in chosen:
            base = re.sub(r"\.gz$", "", path.split("/usr/share/doc/", 1)[-1]).replace("/", "_")
            with open(os.path.join(folder, base), "wb") as f:
                f.write(data)
        counts[name] = len(chosen)
    folder = os.path.join(corpus, MAN_SOURCE)
    os.makedirs(folder, exist_ok=True)
    counts[MAN_SOURCE] = 0
    for name in MAN_PAGES:
        page = man_page(name)
        if page and taken(page):
            with open(os.path.join(folder, name + ".html"), "wb") as f:
                f.write(page)
            counts[MAN_SOURCE] += 1
    for name, count in counts.items():
        print("%-12s %4d" % (name, count))
    print("%-12s %4d pages in %s" % ("all", sum(counts.values()), corpus))


def corpus_pages(corpus):
    pages = []
    for folder, _, files in sorted(os.walk(corpus)):
        pages += [os.path.join(folder, f) for f in sorted(files)]
    return pages


# Reading a page as a browser does: html5lib builds the tree the HTML standard gives.

# Elements laid out as blocks, or not shown (the head's): a blank beside their tags shows nowhere.
BLOCKS = set("""address article aside base blockquote body br caption center col colgroup dd details
dialog dir div dl dt fieldset figcaption figure footer form frame frameset h1 h2 h3 h4 h5 h6 head
header hgroup hr html legend li link listing main menu meta nav noframes ol optgroup option p pre
section summary table tbody td tfoot th thead title tr ul xmp""".split())
# Elements that stand in the text like a letter: a blank next to them shows.
REPLACED = set("img input button textarea select iframe object embed video audio canvas svg math".split())
# Elements whose content is kept exactly.
VERBATIM_PRE = set("pre listing xmp textarea plaintext".split())
VERBATIM_CODE = set("script style".split())


def parse(text):
    import html5lib  # only the measuring needs it; bench/realpages installs it

    parser = html5lib.HTMLParser(tree=html5lib.getTreeBuilder("etree"), namespaceHTMLElements=False)
    tree = parser.parse(text)
    return tree, parser.errors


def local(tag):
    return tag.split("}")[-1].lower() if isinstance(tag, str) else tag


class Reading:
    """What a page shows and holds: its words, the verbatim contents, the elements and attributes."""

    def __init__(self, tree):
        self.flow = []
        self.pre = []
        self.code = []
        self.elements = []
        self.attributes = []
        self.walk(tree, verbatim=None)
        self.words = "".join(self.flow).split()

    def text(self, text, verbatim):
        if not text:
            return
        if verbatim is not None:
            verbatim.append(text)
        else:
            self.flow.append(text)

    def walk(self, element, verbatim):
        tag = element.tag
        if not isinstance(tag, str) or tag == "<!DOCTYPE>":  # comments, processing instructions
            self.text(element.tail, verbatim)
            return
        name = local(tag)
        self.elements.append(name)
        self.attributes.append(sorted((local(k), v) for k, v in element.attrib.items()))
        inner = verbatim
        if verbatim is None and name in VERBATIM_PRE:
            inner = []
        elif verbatim is None and name in VERBATIM_CODE:
            inner = []
        if name in BLOCKS:
            self.flow.append("\n")
        elif name in REPLACED:
            self.flow.append("\x01")
        self.text(element.text, inner)
        for child in element:
            self.walk(child, inner)
        if inner is not verbatim:
            (self.pre if name in VERBATIM_PRE else self.code).append((name, "".join(inner)))
            self.elements.append("/" + name)
        if name in BLOCKS:
            self.flow.append("\n")
        self.text(element.tail, verbatim)


def squeezed(attributes):
    return [[(k, " ".join(v.split())) for k, v in row] for row in attributes]


def damage(before, after, transform):
    """The kinds of change beyond names (and, for the layouts, beyond blanks a browser does not
    show) that after holds."""
    kinds = []
    if before.elements != after.elements:
        kinds.append("elements")
    values_before, values_after = before.attributes, after.attributes
    if transform == "compact":  # a line end in a value becomes a blank
        values_before, values_after = squeezed(values_before), squeezed(values_after)
    if before.elements == after.elements and values_before != values_after:
        kinds.append("attribute values")
    if before.code != after.code:
        kinds.append("script/style content")
    if before.pre != after.pre:
        kinds.append("pre/textarea content")
    if before.words != after.words:
        kinds.append("words")
    return kinds


# html5lib's parse errors that a fault inside a tag gives.
TAG_FAULTS = {
    "eof-in-attribute-value-double-quote", "eof-in-attribute-value-single-quote",
    "eof-in-attribute-value-no-quotes", "invalid-character-in-attribute-name",
    "unexpected-character-in-unquoted-attribute-value", "unexpected-character-after-attribute-value",
    "eof-in-tag-name", "eof-in-attribute-name", "expected-end-of-tag-but-got-eof",
    "expected-attribute-name-but-got-eof", "eof-after-attribute-name",
}


def tag_faults(errors):
    return [e for e in errors if e[1] in TAG_FAULTS]


def run(qhtml, *args):
    return subprocess.run([qhtml, *args], capture_output=True)


QUOTED_VALUE = re.compile(rb'<[A-Za-z][^<>"]*?=\s*"[^"<>\r\n]*(")')


def unclosed_quote(data):
    """The page with the closing quote of one double-quoted value taken away (the value in the
    middle of the page), and the line of its tag; None when the page has no such value."""
    matches = list(QUOTED_VALUE.finditer(data))
    if not matches:
        return None
    match = matches[len(matches) // 2]
    line = data.count(b"\n", 0, match.start()) + 1
    return data[:match.start(1)] + data[match.end(1):], line


def comment_lines(text):
    """The lines that comments stand on, from 1."""
    lines = set()
    for comment in re.finditer(r"<!--.*?-->", text, re.S):
        first = text.count("\n", 0, comment.start()) + 1
        lines.update(range(first, first + comment.group(0).count("\n") + 1))
    return lines


def error_lines(output):
    lines = set()
    for row in output.decode("utf-8", "replace").splitlines():
        found = re.match(r".*:(\d+): error: ", row)
        if found:
            lines.add(int(found.group(1)))
    return lines


TRANSFORMS = ["upper", "lower", "format", "compact"]


def measure(qhtml, corpus, show):
    pages = corpus_pages(corpus)
    taken_pages = 0
    refused = 0
    changed = Counter()
    kinds = {t: Counter() for t in TRANSFORMS}
    stdout_differs = Counter()
    examples = {t: [] for t in TRANSFORMS + ["checker"]}
    checker = Counter()
    scratch = tempfile.mkdtemp(prefix="realpages-")
    for page in pages:
        data = open(page, "rb").read()
        if not taken(data):
            refused += 1
            continue
        taken_pages += 1
        before = Reading(parse(decoded(data))[0])
        for transform in TRANSFORMS:
            result = run(qhtml, "--" + transform, "--stdout", page)
            if result.returncode != 0:
                kinds[transform]["refused by the editor"] += 1
                continue
            found = damage(before, Reading(parse(decoded(result.stdout))[0]), transform)
            if found:
                changed[transform] += 1
                kinds[transform].update(found)
                examples[transform].append((page, found))
            # The in-place rewrite leaves the same bytes as --stdout printed.
            copy = os.path.join(scratch, "page.html")
            with open(copy, "wb") as f:
                f.write(data)
            run(qhtml, "--" + transform, copy)
            if open(copy, "rb").read() != result.stdout:
                stdout_differs[transform] += 1
        # The checker on the page as it is: an error where html5lib finds no fault in a tag is false.
        faults = tag_faults(parse(decoded(data))[1])
        reported = error_lines(run(qhtml, "--check", page).stdout)
        if reported and not faults:
            checker["valid pages with an error"] += 1
            checker["errors on valid pages"] += len(reported)
            commented = comment_lines(decoded(data))
            checker["  of them in comments (a rule of the checker)"] += len(reported & commented)
            examples["checker"].append((page, ["error on the valid line %d" % n for n in sorted(reported)]))
        checker["errors reported"] += len(reported)
        # The page with one quote left open: the checker must report an error on the tag's line.
        mutated = unclosed_quote(data)
        if mutated:
            bad, line = mutated
            if tag_faults(parse(decoded(bad))[1]):
                checker["pages with a quote left open"] += 1
                copy = os.path.join(scratch, "open-quote.html")
                with open(copy, "wb") as f:
                    f.write(bad)
                lines = error_lines(run(qhtml, "--check", copy).stdout)
                if line not in lines:
                    checker["quotes left open not reported on their line"] += 1
                    examples["checker"].append((page, ["quote left open on line %d not reported there" % line]))
                if not lines:
                    checker["quotes left open missed"] += 1
    shutil.rmtree(scratch)
    print("%d pages taken (%d refused) from %s" % (taken_pages, refused, corpus))
    print()
    print("%-8s %s" % ("", "pages changed in more than names (blanks a browser does not show aside)"))
    for transform in TRANSFORMS:
        detail = ", ".join("%s %d" % (k, n) for k, n in sorted(kinds[transform].items()))
        print("%-8s %4d  %s" % (transform, changed[transform], detail))
        if stdout_differs[transform]:
            print("%-8s       --stdout and the in-place rewrite differ on %d pages"
                  % ("", stdout_differs[transform]))
    print()
    print("checker")
    for key in ["errors reported", "valid pages with an error", "errors on valid pages",
                "  of them in comments (a rule of the checker)", "pages with a quote left open",
                "quotes left open missed", "quotes left open not reported on their line"]:
        print("  %-46s %4d" % (key, checker[key]))
    if show:
        print()
        for kind, found_on in examples.items():
            for page, found in found_on[:show]:
                print("%-8s %s: %s" % (kind, os.path.relpath(page, corpus), ", ".join(found)))


def main(argv):
    if len(argv) == 2 and argv[1] == "packages":
        print(" ".join(package for _, package, _, _ in SOURCES))
    elif len(argv) == 3 and argv[1] == "build":
        build(argv[2])
    elif len(argv) in (4, 6) and argv[1] == "measure":
        show = int(argv[5]) if len(argv) == 6 and argv[4] == "--show" else 0
        measure(argv[2], argv[3], show)
    else:
        sys.stderr.write(__doc__)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
