// Checks the shipped page definitions (data/psf/pageN.psf) without loading a widget:
// the binding walks trust Tag values and style names blindly, so a slip in a page
// file would only show up as a lost or misplaced answer.

#include <QDir>
#include "BuildPaths.h"
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

struct Control {
    QString cls;
    QString name;
    std::optional<int> tag;
    QString style;
    QString callout;
};

struct PageDef {
    int page = -1;
    QString file;
    QString error; // empty when the file parsed
    QString rootClass;
    QString version;
    std::vector<Control> controls; // every widget below the root, in file order
};

PageDef Parse(const QString& path)
{
    PageDef def;
    def.file = QFileInfo(path).fileName();
    def.page = QFileInfo(path).baseName().mid(4).toInt();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        def.error = "cannot open";
        return def;
    }
    QXmlStreamReader xml(&f);
    QStringList elements; // open element names
    std::vector<int> widgets; // open widgets: index into controls, -1 for the root
    QString propName;
    bool dynamic = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString el = xml.name().toString();
            if (elements.isEmpty() && el == "ui")
                def.version = xml.attributes().value("version").toString();
            if (el == "widget") {
                const QString cls = xml.attributes().value("class").toString();
                if (widgets.empty()) {
                    def.rootClass = cls;
                    widgets.push_back(-1);
                } else {
                    def.controls.push_back({ cls, xml.attributes().value("name").toString(), {}, {}, {} });
                    widgets.push_back(int(def.controls.size()) - 1);
                }
            } else if (el == "property" && !elements.isEmpty() && elements.last() == "widget") {
                propName = xml.attributes().value("name").toString();
                dynamic = xml.attributes().value("stdset") == QLatin1String("0");
            } else if (!widgets.empty() && widgets.back() >= 0 && elements.size() >= 2 && elements.last() == "property"
                && elements[elements.size() - 2] == "widget" && (el == "number" || el == "string")) {
                Control& c = def.controls[widgets.back()];
                const QString value = xml.readElementText();
                if (dynamic && propName == "Tag" && el == "number") {
                    bool ok = false;
                    c.tag = value.toInt(&ok);
                    if (!ok)
                        def.error = "Tag of " + c.name + " is not a number";
                } else if (dynamic && propName == "StyleLookup") {
                    c.style = value;
                } else if (dynamic && propName == "Callout") {
                    c.callout = value;
                }
                continue; // readElementText consumed the end element
            }
            elements.push_back(el);
        } else if (xml.isEndElement()) {
            if (!elements.isEmpty() && elements.last() == "widget" && !widgets.empty())
                widgets.pop_back();
            if (!elements.isEmpty())
                elements.removeLast();
        }
    }
    if (xml.hasError())
        def.error = QString("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return def;
}

const std::vector<PageDef>& Pages()
{
    static const std::vector<PageDef> pages = [] {
        std::vector<PageDef> all;
        const QDir dir(QDir::cleanPath(QStringLiteral(ARBOR7_SOURCE_DATA_DIR "/psf")));
        for (const QString& name : dir.entryList({ "page*.psf" }, QDir::Files, QDir::Name))
            all.push_back(Parse(dir.filePath(name)));
        return all;
    }();
    return pages;
}

// The slot a control writes back into, if it writes back at all.
std::optional<int> WrittenSlot(const Control& c)
{
    if (c.cls == "QLineEdit") {
        const int tag = c.tag.value_or(0);
        if (tag / 1000 >= 1 && tag / 1000 <= 5)
            return tag % 1000;
        return {};
    }
    if (c.cls == "QPlainTextEdit" || c.cls == "QRadioButton")
        return c.tag.value_or(0);
    if (c.cls == "QCheckBox") {
        const int tag = c.tag.value_or(0);
        return tag >= 1000 ? tag - 1000 : tag;
    }
    return {};
}

bool IsHelpButton(const Control& c)
{
    return c.cls == "QPushButton" && c.name.toUpper().contains("HELP");
}

std::string Where(const PageDef& p, const Control& c)
{
    return (p.file + ": " + c.name).toStdString();
}

TEST(PageDefinitions, AreShippedAndWellFormed)
{
    ASSERT_FALSE(Pages().empty()) << "no page definitions found";
    QSet<int> numbers;
    for (const PageDef& p : Pages()) {
        SCOPED_TRACE(p.file.toStdString());
        EXPECT_TRUE(p.error.isEmpty()) << p.error.toStdString();
        EXPECT_EQ(p.version, "4.0");
        EXPECT_EQ(p.rootClass, "QWidget");
        EXPECT_FALSE(p.controls.empty());
        numbers.insert(p.page);
    }
    for (int page : { 2, 3, 5, 15, 22, 36 })
        EXPECT_TRUE(numbers.contains(page)) << "page" << page << ".psf is missing";
}

TEST(PageDefinitions, UseOnlyControlsTheBindingKnows)
{
    const QSet<QString> known { "QLabel", "QLineEdit", "QPlainTextEdit", "QCheckBox", "QRadioButton", "QPushButton",
        "QFrame", "QWidget" };
    for (const PageDef& p : Pages()) {
        QSet<QString> names;
        for (const Control& c : p.controls) {
            EXPECT_TRUE(known.contains(c.cls)) << Where(p, c) << " is a " << c.cls.toStdString();
            EXPECT_FALSE(c.name.isEmpty()) << p.file.toStdString() << ": unnamed " << c.cls.toStdString();
            EXPECT_FALSE(names.contains(c.name)) << Where(p, c) << " is named twice";
            names.insert(c.name);
        }
    }
}

TEST(PageDefinitions, TagsAddressSlotsOfTheAnswerList)
{
    for (const PageDef& p : Pages()) {
        for (const Control& c : p.controls) {
            if (!c.tag)
                continue;
            const int tag = *c.tag;
            if (c.cls == "QLineEdit") {
                // Kind 0 would be neither shown nor stored: a box that silently loses what is typed.
                EXPECT_TRUE(tag >= 1000 && tag <= 5999) << Where(p, c) << " Tag " << tag;
            } else if (c.cls == "QCheckBox") {
                EXPECT_TRUE(tag >= 0 && tag <= 1999) << Where(p, c) << " Tag " << tag;
            } else if (c.cls == "QRadioButton") {
                // A radio button with Tag 0 is still written back, into slot 0.
                EXPECT_TRUE(tag >= 1 && tag <= 1000) << Where(p, c) << " Tag " << tag;
            } else if (c.cls == "QPushButton") {
                if (IsHelpButton(c)) {
                    EXPECT_EQ(tag, 0) << Where(p, c);
                } else {
                    EXPECT_TRUE(tag >= 189 && tag <= 428) << Where(p, c) << " Tag " << tag << " opens no dialog";
                }
            } else {
                EXPECT_TRUE(tag >= 0 && tag <= 1000) << Where(p, c) << " Tag " << tag;
            }
        }
    }
}

TEST(PageDefinitions, NoSlotIsWrittenByTwoControls)
{
    for (const PageDef& p : Pages()) {
        QHash<int, QString> owner;
        for (const Control& c : p.controls) {
            const auto slot = WrittenSlot(c);
            if (!slot)
                continue;
            EXPECT_FALSE(owner.contains(*slot)) << p.file.toStdString() << ": slot " << *slot << " is bound by "
                                                << owner.value(*slot).toStdString() << " and " << c.name.toStdString();
            owner.insert(*slot, c.name);
        }
    }
}

TEST(PageDefinitions, StylesAreKnownAndFitTheControl)
{
    const QMap<QString, QString> styleClass { { "EDITOVERRIDEABLE", "QLineEdit" }, { "EDITOVERRIDDEN", "QLineEdit" },
        { "EDITREADONLY", "QLineEdit" }, { "MEMOOVERRIDEABLE", "QPlainTextEdit" },
        { "MEMOOVERRIDDEN", "QPlainTextEdit" }, { "MEMOREADONLY", "QPlainTextEdit" },
        { "CHECKBOXOVERRIDEABLE", "QCheckBox" }, { "CHECKBOXOVERRIDDEN", "QCheckBox" }, { "HELP", "QPushButton" },
        { "CALLOUT", "QFrame" }, { "TITLE", "QLabel" }, { "HEADING", "QLabel" }, { "CAPTION", "QLabel" },
        { "NOTE", "QLabel" }, { "VALUE", "QLabel" } };
    for (const PageDef& p : Pages()) {
        for (const Control& c : p.controls) {
            if (c.style.isEmpty())
                continue;
            const QString style = c.style.toUpper();
            ASSERT_TRUE(styleClass.contains(style)) << Where(p, c) << " has unknown style " << c.style.toStdString();
            EXPECT_EQ(styleClass.value(style), c.cls) << Where(p, c) << " " << c.style.toStdString();
            // A bound value label is the only label the binding fills; others keep their text.
            if (style == "VALUE") {
                EXPECT_TRUE(c.tag.value_or(0) > 0) << Where(p, c);
            }
        }
    }
}

TEST(PageDefinitions, EveryHelpButtonHasItsCallout)
{
    for (const PageDef& p : Pages()) {
        QSet<QString> callouts;
        for (const Control& c : p.controls)
            if (c.cls == "QFrame" && c.style.toUpper() == "CALLOUT")
                callouts.insert(c.name);
        QSet<QString> used;
        for (const Control& c : p.controls) {
            if (!IsHelpButton(c))
                continue;
            EXPECT_TRUE(callouts.contains(c.callout)) << Where(p, c) << " shows '" << c.callout.toStdString() << "'";
            used.insert(c.callout);
        }
        EXPECT_EQ(used, callouts) << p.file.toStdString() << ": a callout no button shows";
    }
}

TEST(PageDefinitions, FirstFocusTagIsOnThePage)
{
    // The control the page loader focuses first (by Tag) must exist and take the focus.
    const QMap<int, int> firstFocus { { 2, 1000 }, { 3, 1000 }, { 4, 1000 }, { 5, 1000 }, { 6, 1000 }, { 7, 1000 },
        { 8, 1000 }, { 9, 1000 }, { 10, 1000 }, { 11, 1000 }, { 12, 1001 }, { 15, 1001 }, { 20, 254 }, { 21, 1001 },
        { 22, 200 }, { 23, 1001 }, { 24, 270 }, { 25, 190 }, { 26, 237 }, { 27, 238 }, { 28, 1000 }, { 29, 1001 },
        { 30, 1004 }, { 31, 1004 }, { 32, 1004 }, { 33, 400 }, { 34, 205 }, { 35, 196 }, { 36, 300 }, { 37, 1 },
        { 39, 191 }, { 41, 1001 }, { 42, 212 }, { 43, 242 }, { 44, 1005 }, { 45, 1001 }, { 46, 1001 }, { 72, 1001 } };
    const QSet<QString> focusable { "QLineEdit", "QPlainTextEdit", "QCheckBox", "QPushButton" };
    for (const PageDef& p : Pages()) {
        if (!firstFocus.contains(p.page))
            continue;
        bool found = false;
        for (const Control& c : p.controls)
            found = found || (focusable.contains(c.cls) && c.tag == firstFocus.value(p.page));
        EXPECT_TRUE(found) << p.file.toStdString() << " has no control with Tag " << firstFocus.value(p.page);
    }
}

TEST(PageDefinitions, WillPagesCarryAllBequestButtons)
{
    for (const PageDef& p : Pages()) {
        if (p.page != 36 && p.page != 33)
            continue;
        const int base = p.page == 36 ? 300 : 400;
        QMap<int, int> count;
        for (const Control& c : p.controls)
            if (c.cls == "QPushButton" && c.tag && *c.tag > base && *c.tag <= base + 21)
                ++count[*c.tag];
        for (int k = 1; k <= 21; ++k)
            EXPECT_EQ(count.value(base + k), 1) << p.file.toStdString() << ": bequest button " << k;
    }
}

TEST(PageDefinitions, PagesCollectWhatTheirCalculationsRead)
{
    // entries: slots the calculations (or the template alone) read from the page, each needs a control that stores it;
    // overridable: computed slots the page shows with an override style; buttons: dialog Tags.
    struct Expect {
        int page;
        std::vector<int> entries;
        std::vector<int> overridable;
        std::vector<int> buttons;
    };
    std::vector<int> children;
    for (int row = 0; row < 7; ++row)
        for (int offset : { 0, 2, 3, 4, 5, 6, 7, 9, 11 })
            children.push_back(15 * row + offset);
    for (int box = 105; box <= 118; ++box)
        children.push_back(box);
    std::vector<int> parcels;
    for (int slot = 0; slot < 45; ++slot)
        parcels.push_back(slot);
    std::vector<int> willButtons { 300, 322, 323, 324, 325, 326, 327 };
    for (int k = 1; k <= 21; ++k)
        willButtons.push_back(300 + k);
    const std::vector<Expect> expectations {
        { 2, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 15, 17, 25, 27, 28, 29, 30, 32, 33, 34, 50 }, {}, {} },
        { 3, children, {}, {} },
        { 5, parcels, {}, {} },
        { 15, { 8, 49, 52, 75, 82, 85, 86, 87, 91, 150, 151 }, { 1, 3, 4, 5, 61, 64, 65 }, { 194, 195, 198, 199 } },
        { 22, { 7, 10, 25, 45, 53, 69 }, { 12, 13, 14, 15, 16, 27, 28, 29 }, { 200, 201 } },
        { 36, { 45, 48, 61, 63, 64, 265, 266, 383, 392 }, { 2, 3, 4, 375 }, willButtons },
        { 42, { 7, 11, 25, 44, 52, 69 }, { 18, 19, 20, 21, 64 }, { 212, 213 } },
        { 39, { 22, 53, 106, 110, 111, 112, 113, 114, 115 }, { 83, 84, 96, 97 }, { 191, 192, 193 } },
        { 44, { 1, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 28, 29, 47, 50, 301 },
            { 2, 20, 100, 104 }, {} },
        // The trustees' papers: the trust and the addresses computed, the acknowledgment and preparer typed.
        { 45, { 20, 21, 30, 31, 32, 33, 34, 35, 36 }, { 1, 2, 10, 11, 12, 13, 14 }, {} },
        { 46, { 20, 21, 30, 31, 32, 33, 34, 35, 36, 50, 51, 52 }, { 1, 2, 10, 11, 12, 13, 14, 53 }, {} },
    };
    const QSet<QString> overrideStyles { "EDITOVERRIDEABLE", "MEMOOVERRIDEABLE", "CHECKBOXOVERRIDEABLE" };
    for (const Expect& e : expectations) {
        const PageDef* def = nullptr;
        for (const PageDef& p : Pages())
            def = p.page == e.page ? &p : def;
        ASSERT_NE(def, nullptr) << "page" << e.page << ".psf";
        QHash<int, const Control*> stored;
        QSet<int> buttons;
        for (const Control& c : def->controls) {
            if (const auto slot = WrittenSlot(c))
                stored.insert(*slot, &c);
            if (c.cls == "QPushButton" && c.tag)
                buttons.insert(*c.tag);
        }
        for (int slot : e.entries)
            EXPECT_TRUE(stored.contains(slot)) << def->file.toStdString() << ": no control stores slot " << slot;
        for (int slot : e.overridable) {
            const Control* c = stored.value(slot);
            EXPECT_TRUE(c && overrideStyles.contains(c->style.toUpper()))
                << def->file.toStdString() << ": slot " << slot << " is not shown overridable";
        }
        for (int tag : e.buttons)
            EXPECT_TRUE(buttons.contains(tag)) << def->file.toStdString() << ": no button with Tag " << tag;
    }
}

} // namespace
