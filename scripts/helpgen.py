#!/usr/bin/env python3
"""Writes the help pages (data/help/*.html) from their sources (data/help/src/*.md) and from the page
definitions (data/psf/pageN.psf): each page's help lists the groups of fields the page itself shows, with
the notes of its help buttons, so the two never disagree.

Usage: python3 scripts/helpgen.py [--manual OUT.html --shots DIR]
  --check only says whether data/help is up to date with its sources.
  --manual writes the whole help as one document for the printed manual, with the pictures of --shots."""
import argparse
import base64
import html
import os
import re
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
PSF = os.path.join(ROOT, "data", "psf")
SRC = os.path.join(ROOT, "data", "help", "src")
OUT = os.path.join(ROOT, "data", "help")

TOPICS = [("getting-started", "Getting started"), ("answer-files", "Answer files"),
          ("printing-and-templates", "Printing, packets and templates"), ("command-line", "The command line")]
GROUPS = [("Worksheets", [2, 3, 4, 5, 6, 7, 8, 9, 10, 11]),
          ("Planning documents", [37, 23, 72, 28, 29, 30, 34, 32, 31, 35, 40, 39, 45, 46, 43, 15, 36, 33]),
          ("Transfer documents", [20, 42, 22, 24, 25, 26, 27, 12, 21, 41, 44])]
STYLE = """body { font-family: sans-serif; font-size: 11pt; margin: 1.2em; color: #1b1b1b; }
h1 { font-size: 18pt; color: #1f3a5f; } h2 { font-size: 13pt; color: #1f3a5f; margin-top: 1.2em; }
h3 { font-size: 11pt; margin-bottom: 0.2em; } p.fields { margin-top: 0; color: #444; }
p.nav { font-size: 9pt; } table.fields td { vertical-align: top; padding: 2px 8px 2px 0; }
img { max-width: 100%; }"""


def inline(text):
    out = html.escape(text, quote=False)
    out = re.sub(r"\*\*(.+?)\*\*", r"<b>\1</b>", out)
    out = re.sub(r"`(.+?)`", r"<code>\1</code>", out)
    out = re.sub(r"\[(.+?)\]\((.+?)\)", lambda m: '<a href="%s">%s</a>' % (m.group(2), m.group(1)), out)
    return out


def markdown(text, shift=0):
    """The little Markdown the sources use: headings, paragraphs, lists, links, bold, code."""
    parts, para, items = [], [], []

    def flush():
        if para:
            parts.append("<p>%s</p>" % inline(" ".join(para)))
            para.clear()
        if items:
            parts.append("<ul>%s</ul>" % "".join("<li>%s</li>" % inline(i) for i in items))
            items.clear()
    for line in text.splitlines():
        s = line.strip()
        heading = re.match(r"^(#{1,3}) (.*)$", s)
        if heading:
            flush()
            level = min(len(heading.group(1)) + shift, 4)
            parts.append("<h%d>%s</h%d>" % (level, inline(heading.group(2)), level))
        elif s.startswith("- "):
            if para:
                flush()
            items.append(s[2:])
        elif not s:
            flush()
        elif items and line.startswith("  "):
            items[-1] += " " + s
        else:
            para.append(s)
    flush()
    return "\n".join(parts)


def prop(widget, name):
    for p in widget.findall("property"):
        if p.get("name") == name:
            for child in p:
                return child.text or ""
    return None


def has_page(number):
    return os.path.exists(os.path.join(PSF, "page%d.psf" % number))


def read_page(number):
    """Title, introduction and the groups of fields (heading, captions, help note) of one page."""
    tree = ET.parse(os.path.join(PSF, "page%d.psf" % number))
    title, intro, groups, callouts, callout_of = "", "", [], {}, {}
    for w in tree.iter("widget"):
        style = prop(w, "StyleLookup")
        cls = w.get("class")
        if cls == "QFrame" and style == "CALLOUT":
            label = w.find("widget")
            callouts[w.get("name")] = prop(label, "text") if label is not None else ""
            continue
        if cls == "QLabel" and style == "TITLE" and not title:
            title = prop(w, "text") or ""
        elif cls == "QLabel" and style == "NOTE" and not intro and not groups:
            intro = prop(w, "text") or ""
        elif cls == "QLabel" and style == "HEADING":
            groups.append({"heading": prop(w, "text") or "", "fields": [], "note": ""})
        elif groups and cls == "QLabel" and style == "CAPTION":
            text = (prop(w, "text") or "").strip()
            if text and text not in groups[-1]["fields"]:
                groups[-1]["fields"].append(text)
        elif groups and cls in ("QCheckBox", "QRadioButton"):
            text = (prop(w, "text") or "").strip()
            if text and text not in groups[-1]["fields"]:
                groups[-1]["fields"].append(text)
        elif cls == "QPushButton" and prop(w, "Callout"):
            callout_of[prop(w, "Callout")] = len(groups) - 1
    for name, index in callout_of.items():
        if 0 <= index < len(groups):
            groups[index]["note"] = callouts.get(name, "")
    return title, intro, groups


def merge_repeats(groups):
    """"Child 1" to "Child 7" with the same fields are one group, "Child 1 to 7"."""
    merged = []
    for g in groups:
        m = re.match(r"^(.*) (\d+)$", g["heading"])
        last = merged[-1] if merged else None
        if m and last and last.get("stem") == m.group(1) and last["fields"] == g["fields"]:
            last["heading"] = "%s %s to %s" % (m.group(1), last["first"], m.group(2))
            continue
        merged.append(dict(g, stem=m.group(1) if m else None, first=m.group(2) if m else None))
    return merged


def fields_html(groups):
    rows = []
    for g in merge_repeats(groups):
        note = "".join("<br/>" + inline(line) for line in g["note"].splitlines() if line.strip())
        fields = ", ".join(html.escape(f) for f in g["fields"])
        rows.append("<h3>%s</h3><p class=\"fields\">%s%s</p>" % (html.escape(g["heading"]), fields, note))
    return "\n".join(rows)


def source(name):
    path = os.path.join(SRC, name + ".md")
    if not os.path.exists(path):
        sys.exit("missing help source: %s" % path)
    with open(path, encoding="utf-8") as f:
        return f.read()


def split_first_section(text):
    """The text before the first '## ' heading (the purpose) and the rest."""
    m = re.search(r"^## ", text, re.M)
    return (text, "") if not m else (text[:m.start()], text[m.start():])


def page_body(number, shift=0, shot=None):
    title, intro, groups = read_page(number)
    head, rest = split_first_section(re.sub(r"^# .*\n", "", source("page%d" % number)))
    level = 1 + shift
    parts = ['<h%d id="page%d">%s</h%d>' % (level, number, html.escape(title), level), markdown(head, shift)]
    if shot:
        # Embedded, so that the word processor that makes the PDF needs no second file.
        with open(shot, "rb") as f:
            data = base64.b64encode(f.read()).decode("ascii")
        parts.append('<p><img src="data:image/png;base64,%s" width="620"/></p>' % data)
    if intro:
        parts.append("<p><i>%s</i></p>" % inline(intro))
    parts.append("<h%d>The fields</h%d>" % (level + 1, level + 1))
    parts.append(fields_html(groups))
    parts.append(markdown(rest, shift))
    return title, "\n".join(parts)


def document(title, body):
    return ('<!DOCTYPE html>\n<html><head><meta charset="utf-8"/><title>%s - Arbor7 Help</title>'
            "<style>%s</style></head><body>\n%s\n</body></html>\n" % (html.escape(title), STYLE, body))


NAV = '<p class="nav"><a href="index.html">Contents</a></p>'


def index_body(link=lambda name: name + ".html"):
    parts = ["<h1>Arbor7 Help</h1>", markdown(source("index"))]
    parts.append("<h2>Using Arbor7</h2><ul>%s</ul>" % "".join(
        '<li><a href="%s">%s</a></li>' % (link(n), t) for n, t in TOPICS))
    for group, pages in GROUPS:
        items = []
        for p in filter(has_page, pages):
            items.append('<li><a href="%s">%s</a></li>' % (link("page%d" % p), html.escape(read_page(p)[0])))
        parts.append("<h2>%s</h2><ul>%s</ul>" % (group, "".join(items)))
    return "\n".join(parts)


STALE = []
CHECK = False


def write(name, text):
    path = os.path.join(OUT, name)
    if CHECK:
        with open(path, encoding="utf-8") if os.path.exists(path) else open(os.devnull) as f:
            if f.read() != text:
                STALE.append(name)
        return
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def help_pages():
    write("index.html", document("Contents", index_body()))
    for name, title in TOPICS:
        write(name + ".html", document(title, NAV + markdown(source(name))))
    for _, pages in GROUPS:
        for p in filter(has_page, pages):
            title, body = page_body(p)
            write("page%d.html" % p, document(title, NAV + body))


def manual(out, shots):
    parts = ['<h1 style="font-size:26pt">Arbor7</h1><p style="font-size:14pt">The manual</p>',
             markdown(source("index"))]
    for name, _ in TOPICS:
        parts.append('<h1 style="page-break-before: always">%s</h1>' % dict(TOPICS)[name])
        parts.append(markdown(re.sub(r"^# .*\n", "", source(name)), 0))
    for group, pages in GROUPS:
        parts.append('<h1 style="page-break-before: always">%s</h1>' % group)
        for p in filter(has_page, pages):
            shot = os.path.join(shots, "page%d.png" % p) if shots else None
            _, body = page_body(p, shift=1, shot=shot if shot and os.path.exists(shot) else None)
            parts.append(body)
    with open(out, "w", encoding="utf-8") as f:
        f.write(document("Manual", "\n".join(parts)))


if __name__ == "__main__":
    ap = argparse.ArgumentParser()
    ap.add_argument("--manual")
    ap.add_argument("--shots")
    ap.add_argument("--check", action="store_true", help="only say whether data/help is up to date")
    args = ap.parse_args()
    CHECK = args.check
    if args.manual:
        manual(args.manual, args.shots)
    else:
        help_pages()
        if STALE:
            sys.exit("data/help is out of date (%s): run python3 scripts/helpgen.py" % ", ".join(STALE))
