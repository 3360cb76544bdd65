"""Layout engine for the page definition files (data/psf/pageN.psf).

Pages are described as data in psfgen.py; this module places the controls on a
12-column grid with absolute geometry and writes Qt Designer UI XML that
QUiLoader reads. Controls are written in reading order, so the default tab
order (creation order) runs left to right, top to bottom. Callout panels are
written last so that they lie above every other control when shown.
"""

import re
from xml.sax.saxutils import escape

WIDTH = 900
MARGIN = 20
GAP = 10
COLS = 12
CAPTION_H = 17
EDIT_H = 26
ROW_GAP = 8
CALLOUT_W = 380


def col_x(col):
    return MARGIN + round(col * (WIDTH - 2 * MARGIN + GAP) / COLS)


def span_w(col, span):
    return col_x(col + span) - GAP - col_x(col)


# Tag helpers: on an edit box the thousands give the kind of value.
def text(slot):
    return 1000 + slot


def amount(slot):
    return 2000 + slot


def percent(slot):
    return 3000 + slot


def whole(slot):
    return 4000 + slot


def number(slot):
    return 5000 + slot


# Average width of a caption character (12 px interface font), on the generous side.
CAPTION_CHAR_W = 7.0


def caption_lines(caption, width):
    """How many lines a caption needs in a field of this width (words are not split)."""
    lines, used = 1, 0
    for word in caption.split():
        w = len(word) * CAPTION_CHAR_W
        if used and used + CAPTION_CHAR_W + w > width:
            lines += 1
            used = w
        else:
            used += (CAPTION_CHAR_W if used else 0) + w
    return lines


LONG_DATE = re.compile(r"^[A-Z][a-z]+ \d{1,2}, \d{4}$")


def is_date(caption, prompt):
    """A text box that takes a date: its caption names a date or its prompt shows one."""
    return bool(re.search(r"\bdate\b", caption, re.I) or prompt.lower() in ("mm/dd/yyyy", "date")
                or LONG_DATE.match(prompt))


class Item:
    """One cell of a row: a control (and its caption above it) spanning grid columns."""

    def __init__(self, kind, caption="", span=3, **kw):
        self.kind = kind
        self.caption = caption
        self.span = span
        self.kw = kw


def Edit(caption, tag, span=3, prompt="", style=None):
    return Item("edit", caption, span, tag=tag, prompt=prompt, style=style)


def Computed(caption, tag, span=3, prompt=""):
    """A computed value the user may override (black and read-only until overridden)."""
    return Item("edit", caption, span, tag=tag, prompt=prompt, style="EDITOVERRIDEABLE")


def Shown(caption, tag, span=3):
    """A read-only edit box: shown, never typed into."""
    return Item("edit", caption, span, tag=tag, prompt="", style="EDITREADONLY")


def Memo(caption, tag, span=12, lines=3, prompt="", style=None):
    return Item("memo", caption, span, tag=tag, lines=lines, prompt=prompt, style=style)


def Check(text_, tag, span=2, caption="", style=None):
    return Item("check", caption, span, tag=tag, text=text_, style=style)


def Radios(caption, choices, span=6):
    """A group of mutually exclusive radio buttons: choices is a list of (text, slot)."""
    return Item("radios", caption, span, choices=choices)


def Button(text_, tag, span=3, caption="", name=None):
    return Item("button", caption, span, tag=tag, text=text_, name=name)


def Value(caption, tag, span=9, lines=1):
    """A label that shows a slot (plain text, never written back)."""
    return Item("value", caption, span, tag=tag, lines=lines)


def Note(text_, span=12):
    return Item("note", "", span, text=text_)


def Skip(span):
    return Item("skip", "", span)


class Page:
    def __init__(self, number, title, intro=""):
        self.number = number
        self.widgets = []  # XML fragments, in creation (= tab) order
        self.callouts = []
        self.names = set()
        self.counter = 0
        self.y = MARGIN
        self.label(MARGIN, self.y, WIDTH - 2 * MARGIN - 30, 30, title, style="TITLE", wrap=False)
        self.title_help_y = self.y + 4
        self.y += 36
        if intro:
            self.note(intro)

    # ---- low-level writers -------------------------------------------------
    def unique(self, base):
        name = base
        while name in self.names:
            self.counter += 1
            name = "%s_%d" % (base, self.counter)
        self.names.add(name)
        return name

    @staticmethod
    def geom(x, y, w, h):
        return ('<property name="geometry"><rect><x>%d</x><y>%d</y><width>%d</width>'
                '<height>%d</height></rect></property>' % (x, y, w, h))

    @staticmethod
    def prop_str(name, value, dynamic=False):
        stdset = ' stdset="0"' if dynamic else ""
        return '<property name="%s"%s><string>%s</string></property>' % (name, stdset, escape(value))

    @staticmethod
    def prop_tag(tag):
        return '<property name="Tag" stdset="0"><number>%d</number></property>' % tag

    def widget(self, cls, name, x, y, w, h, props, children="", target=None):
        xml = '<widget class="%s" name="%s">%s%s%s</widget>' % (
            cls, self.unique(name), self.geom(x, y, w, h), "".join(props), children)
        (self.widgets if target is None else target).append(xml)

    def label(self, x, y, w, h, text_, style=None, tag=0, wrap=True, plain=True, name="lbl"):
        props = [self.prop_str("text", text_)]
        if wrap:
            props.append('<property name="wordWrap"><bool>true</bool></property>')
        if plain:
            props.append('<property name="textFormat"><enum>Qt::PlainText</enum></property>')
        if tag:
            props.append(self.prop_tag(tag))
            props.append('<property name="alignment"><set>Qt::AlignLeft|Qt::AlignTop</set></property>')
        if style:
            props.append(self.prop_str("StyleLookup", style, True))
        self.widget("QLabel", name, x, y, w, h, props)

    # ---- page-level elements ----------------------------------------------
    def note(self, text_, lines=None):
        w = WIDTH - 2 * MARGIN
        n = lines or max(1, -(-len(text_) // 115))
        h = n * 17 + 4
        self.label(MARGIN, self.y, w, h, text_, style="NOTE")
        self.y += h + ROW_GAP

    def section(self, heading, help_text=None):
        self.y += 6
        w = WIDTH - 2 * MARGIN
        self.label(MARGIN, self.y, w, 24, heading, style="HEADING", wrap=False)
        if help_text:
            self.help_button(WIDTH - MARGIN - 24, self.y + 1, help_text)
        self.y += 24 + ROW_GAP

    def help_button(self, x, y, help_text):
        n = len(self.callouts) + 1
        frame = "calloutHelp%d" % n
        btn = "btnHelp%d" % n
        props = [self.prop_str("text", "?"), self.prop_tag(0), self.prop_str("StyleLookup", "HELP", True),
                 self.prop_str("Callout", frame, True),
                 self.prop_str("toolTip", "Show or hide help"),
                 '<property name="focusPolicy"><enum>Qt::NoFocus</enum></property>']
        self.widget("QPushButton", btn, x, y, 22, 22, props)
        # The panel opens below the button, right-aligned with it, kept on the page.
        chars_per_line = int((CALLOUT_W - 24) / 6.4)
        lines = sum(max(1, -(-len(par) // chars_per_line)) for par in help_text.split("\n"))
        h = lines * 17 + 22
        fx = max(MARGIN, min(x + 22 - CALLOUT_W, WIDTH - MARGIN - CALLOUT_W))
        self.callouts.append((frame, fx, y + 26, CALLOUT_W, h, help_text))

    def row(self, items):
        col = 0
        has_caption = any(i.caption for i in items)
        top = self.y
        # A caption longer than its field wraps onto a second line rather than being cut off.
        lines = max([caption_lines(i.caption, span_w(0, i.span)) for i in items if i.caption and i.kind != "radios"]
                    or [1])
        caption_h = CAPTION_H * lines
        field_y = top + (caption_h if has_caption else 0)
        bottom = field_y + EDIT_H
        for it in items:
            x = col_x(col)
            w = span_w(col, it.span)
            col += it.span
            if it.kind == "skip":
                continue
            if it.caption and it.kind != "radios":
                self.label(x, top, w, caption_h, it.caption, style="CAPTION", wrap=lines > 1)
            kw = it.kw
            if it.kind == "edit":
                self.row_edit(x, field_y, w, kw["tag"], kw["prompt"], kw["style"],
                              date=kw["tag"] // 1000 == 1 and is_date(it.caption, kw["prompt"]))
            elif it.kind == "memo":
                h = kw["lines"] * 22 + 14  # room for the 18 px memo font of page preparation
                props = [self.prop_tag(kw["tag"]), '<property name="tabChangesFocus"><bool>true</bool></property>',
                         '<property name="lineWrapMode"><enum>QPlainTextEdit::WidgetWidth</enum></property>',
                         '<property name="horizontalScrollBarPolicy"><enum>Qt::ScrollBarAlwaysOff</enum></property>']
                if kw["prompt"]:
                    props.append(self.prop_str("placeholderText", kw["prompt"]))
                if kw["style"]:
                    props.append(self.prop_str("StyleLookup", kw["style"], True))
                if kw["style"] in ("MEMOOVERRIDEABLE", "MEMOREADONLY"):
                    props.append('<property name="readOnly"><bool>true</bool></property>')
                self.widget("QPlainTextEdit", "mem%03d" % kw["tag"], x, field_y, w, h, props)
                bottom = max(bottom, field_y + h)
            elif it.kind == "check":
                props = [self.prop_tag(kw["tag"]), self.prop_str("text", kw["text"])]
                if kw["style"]:
                    props.append(self.prop_str("StyleLookup", kw["style"], True))
                self.widget("QCheckBox", "cbx%03d" % (kw["tag"] % 1000), x, field_y, w, EDIT_H, props)
            elif it.kind == "radios":
                self.radios(x, top, w, it.caption, kw["choices"])
                bottom = max(bottom, top + CAPTION_H + EDIT_H)
            elif it.kind == "button":
                name = kw["name"] or "btn%d" % kw["tag"]
                props = [self.prop_tag(kw["tag"]), self.prop_str("text", kw["text"])]
                self.widget("QPushButton", name, x, field_y - 1, w, EDIT_H + 2, props)
            elif it.kind == "value":
                h = kw["lines"] * 17 + 9
                self.label(x, field_y, w, h, "", style="VALUE", tag=kw["tag"], wrap=True,
                           name="lbl%03d" % kw["tag"])
                bottom = max(bottom, field_y + h)
            elif it.kind == "note":
                lines = max(1, -(-len(kw["text"]) // max(1, w // 7)))
                h = lines * 17 + 4
                ny = field_y + 4 if has_caption else top
                self.label(x, ny, w, h, kw["text"], style="NOTE")
                bottom = max(bottom, ny + h)
        self.y = bottom + ROW_GAP

    def radios(self, x, y, w, caption, choices):
        """Radio buttons share a frame, which makes them one exclusive group."""
        children = []
        inner_w = w // max(1, len(choices))
        for i, (text_, slot) in enumerate(choices):
            props = [self.prop_tag(slot), self.prop_str("text", text_)]
            children.append('<widget class="QRadioButton" name="%s">%s%s</widget>' % (
                self.unique("rbtn%03d" % slot), self.geom(i * inner_w, CAPTION_H, inner_w, EDIT_H), "".join(props)))
        cap = '<widget class="QLabel" name="%s">%s%s%s</widget>' % (
            self.unique("lbl"), self.geom(0, 0, w, CAPTION_H), self.prop_str("text", caption),
            self.prop_str("StyleLookup", "CAPTION", True))
        props = ['<property name="frameShape"><enum>QFrame::NoFrame</enum></property>']
        self.widget("QFrame", "frmChoice", x, y, w, CAPTION_H + EDIT_H, props, cap + "".join(children))

    def table(self, columns, rows, pitch=EDIT_H + 4):
        """A grid of edit boxes: columns are (caption, span, tag of row i, prompt of the first row)."""
        col = 0
        lines = max(caption_lines(caption, span_w(0, span)) for caption, span, _tag, _prompt in columns)
        for caption, span, _tag, _prompt in columns:
            self.label(col_x(col), self.y, span_w(col, span), CAPTION_H * lines, caption, style="CAPTION",
                       wrap=lines > 1)
            col += span
        self.y += CAPTION_H * lines
        for i in range(rows):
            col = 0
            for caption, span, tag, prompt in columns:
                self.row_edit(col_x(col), self.y, span_w(col, span), tag(i), prompt if i == 0 else "",
                              date=tag(i) // 1000 == 1 and is_date(caption, prompt))
                col += span
            self.y += pitch
        self.y += ROW_GAP

    def row_edit(self, x, y, w, tag, prompt, style=None, date=False):
        props = [self.prop_tag(tag)]
        if date:
            props.append('<property name="DateEntry" stdset="0"><bool>true</bool></property>')
        if prompt:
            props.append(self.prop_str("placeholderText", prompt))
        if style:
            props.append(self.prop_str("StyleLookup", style, True))
        if style in ("EDITOVERRIDEABLE", "EDITREADONLY"):
            props.append('<property name="readOnly"><bool>true</bool></property>')
        if tag // 1000 in (2, 3, 4, 5):
            props.append('<property name="alignment"><set>Qt::AlignRight|Qt::AlignVCenter</set></property>')
        self.widget("QLineEdit", "edt%03d" % (tag % 1000), x, y, w, EDIT_H, props)

    def gap(self, h=8):
        self.y += h

    def title_help(self, help_text):
        self.help_button(WIDTH - MARGIN - 24, self.title_help_y, help_text)

    # ---- output ----------------------------------------------------------
    def xml(self):
        height = self.y + MARGIN
        for frame, x, y, w, h, text_ in self.callouts:
            height = max(height, y + h + MARGIN)
        out = ['<?xml version="1.0" encoding="UTF-8"?>',
               '<!-- Generated by scripts/psfgen.py; edit the page data there, not this file. -->',
               '<ui version="4.0">', ' <class>Page%d</class>' % self.number,
               ' <widget class="QWidget" name="Page%d">' % self.number,
               '  ' + self.geom(0, 0, WIDTH, height),
               '  <property name="minimumSize"><size><width>%d</width><height>%d</height></size></property>'
               % (WIDTH, height)]
        for wdg in self.widgets:
            out.append("  " + wdg)
        for frame, x, y, w, h, text_ in self.callouts:
            lab = '<widget class="QLabel" name="%sText">%s%s%s%s%s</widget>' % (
                frame, self.geom(10, 8, w - 20, h - 14), self.prop_str("text", text_),
                '<property name="wordWrap"><bool>true</bool></property>',
                '<property name="alignment"><set>Qt::AlignLeft|Qt::AlignTop</set></property>',
                '<property name="textFormat"><enum>Qt::PlainText</enum></property>')
            props = ['<property name="visible"><bool>false</bool></property>',
                     '<property name="frameShape"><enum>QFrame::StyledPanel</enum></property>',
                     self.prop_str("StyleLookup", "CALLOUT", True)]
            out.append('  <widget class="QFrame" name="%s">%s%s%s</widget>' % (
                frame, self.geom(x, y, w, h), "".join(props), lab))
        out.append(" </widget>")
        out.append(" <resources/>")
        out.append(" <connections/>")
        out.append("</ui>")
        return "\n".join(out) + "\n"
