// Holes name a field as the page shows it: its caption, the heading of its part of the page where the
// caption repeats, and the row of a table.
#include "BuildPaths.h"
#include "assembly/FieldCaptions.h"
#include "assembly/Holes.h"
#include "calc/CalcTable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace arbor7;

namespace {

QString label(const char* name, int x, int y, int w, const char* text, const char* style)
{
    return QStringLiteral(R"(<widget class="QLabel" name="%1"><property name="geometry"><rect><x>%2</x><y>%3</y><width>%4</width><height>17</height></rect></property><property name="text"><string>%5</string></property><property name="StyleLookup" stdset="0"><string>%6</string></property></widget>)")
        .arg(name).arg(x).arg(y).arg(w).arg(text, style);
}
QString edit(int slot, int x, int y, int w)
{
    return QStringLiteral(R"(<widget class="QLineEdit" name="edt%1"><property name="geometry"><rect><x>%2</x><y>%3</y><width>%4</width><height>26</height></rect></property></widget>)")
        .arg(slot, 3, 10, QLatin1Char('0')).arg(x).arg(y).arg(w);
}

class FieldCaptions : public ::testing::Test {
protected:
    void TearDown() override { SetPageDefinitionFolder({}); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(FieldCaptions, CaptionHeadingAndRowNameEachField)
{
    // Two parts each with a "Called" field, a table of two rows under one caption row, a choice.
    const QString page = QStringLiteral(R"(<?xml version="1.0"?><ui version="4.0"><widget class="QWidget" name="Page60">)")
        + label("h1", 20, 20, 800, "Testator", "HEADING") + label("c1", 20, 50, 300, "Called", "CAPTION") + edit(4, 20, 67, 300)
        + label("h2", 20, 120, 800, "Executors", "HEADING") + label("c2", 20, 150, 300, "Called", "CAPTION") + edit(12, 20, 167, 300)
        + label("h3", 20, 220, 800, "Accounts", "HEADING") + label("c3", 20, 250, 200, "Bank", "CAPTION")
        + label("c4", 240, 250, 200, "Balance", "CAPTION") + edit(20, 20, 267, 200) + edit(21, 240, 267, 200)
        + edit(22, 20, 300, 200) + edit(23, 240, 300, 200)
        + QStringLiteral(R"(<widget class="QFrame" name="frm"><property name="geometry"><rect><x>20</x><y>340</y><width>800</width><height>43</height></rect></property>)")
        + label("c5", 0, 0, 800, "A beneficiary who dies first", "CAPTION")
        + QStringLiteral(R"(<widget class="QRadioButton" name="rbtn063"><property name="geometry"><rect><x>0</x><y>17</y><width>280</width><height>26</height></rect></property><property name="text"><string>the others take</string></property></widget></widget>)")
        + QStringLiteral(R"(<widget class="QCheckBox" name="cbx070"><property name="geometry"><rect><x>20</x><y>400</y><width>280</width><height>26</height></rect></property><property name="text"><string>Appoint guardians</string></property></widget>)")
        + QStringLiteral("</widget></ui>");
    QFile file(QDir(dir.path()).filePath("page60.psf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(page.toUtf8());
    file.close();
    SetPageDefinitionFolder(dir.path());
    const struct {
        int slot;
        const char* caption;
        const char* control;
    } cases[] = {
        { 4, "Testator: Called", "edt004" },
        { 12, "Executors: Called", "edt012" },
        { 20, "Accounts: Bank, row 1", "edt020" },
        { 23, "Accounts: Balance, row 2", "edt023" },
        { 63, "A beneficiary who dies first: the others take", "rbtn063" },
        { 70, "Appoint guardians", "cbx070" },
        { 5, "", "" },
    };
    for (const auto& c : cases) {
        const TFieldCaption f = FieldCaption(60, c.slot);
        EXPECT_EQ(f.caption, c.caption) << c.slot;
        EXPECT_EQ(f.control, c.control) << c.slot;
    }

    // A hole traced to a field says its caption, never its number.
    THole hole;
    hole.Page = 60;
    hole.Slot = 12;
    hole.Field = FieldCaption(60, 12).caption;
    EXPECT_EQ(hole.Where(), "page 60, field \"Executors: Called\"");
}

TEST_F(FieldCaptions, EveryFieldOfEveryShippedPageHasACaption)
{
    SetPageDefinitionFolder(QStringLiteral(ARBOR7_SOURCE_DATA_DIR "/psf"));
    const QStringList pages = QDir(QStringLiteral(ARBOR7_SOURCE_DATA_DIR "/psf")).entryList({ "page*.psf" });
    ASSERT_FALSE(pages.isEmpty());
    for (const QString& name : pages) {
        const int page = name.mid(4, name.size() - 8).toInt();
        QStringList bare;
        QSet<QString> seen;
        for (int slot = 0; slot <= 1000; ++slot) {
            const TFieldCaption f = FieldCaption(page, slot);
            if (f.control.isEmpty())
                continue;
            if (f.caption.isEmpty())
                bare << f.control;
            EXPECT_FALSE(seen.contains(f.caption)) << name.toStdString() << ": two fields named \"" << f.caption.toStdString() << "\"";
            seen.insert(f.caption);
        }
        EXPECT_TRUE(bare.isEmpty()) << name.toStdString() << ": fields without a caption: " << bare.join(", ").toStdString();
    }
}
