// Blanks a document leaves for the signing: which fields they are, what they are called, and that the
// hole check sets them apart from the faults.
#include "assembly/SigningBlanks.h"
#include "assembly/FieldCaptions.h"
#include "assembly/Holes.h"
#include "BuildPaths.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace arbor7;

namespace {

QString label(int y, const char* text, const char* style, int x = 20)
{
    return QStringLiteral(
        R"(<widget class="QLabel" name="lbl_%1_%2"><property name="geometry"><rect><x>%2</x><y>%1</y><width>120</width><height>17</height></rect></property><property name="text"><string>%3</string></property><property name="StyleLookup" stdset="0"><string>%4</string></property></widget>)")
        .arg(y)
        .arg(x)
        .arg(text, style);
}
QString edit(int slot, int y, int x = 20)
{
    return QStringLiteral(
        R"(<widget class="QLineEdit" name="edt%1"><property name="geometry"><rect><x>%2</x><y>%3</y><width>120</width><height>26</height></rect></property></widget>)")
        .arg(slot, 3, 10, QLatin1Char('0'))
        .arg(x)
        .arg(y);
}
// A row of captioned fields under a heading, at y.
QString part(int y, const char* heading, std::initializer_list<std::pair<const char*, int>> fields)
{
    QString out = label(y, heading, "HEADING");
    int x = 20;
    for (const auto& [caption, slot] : fields) {
        out += label(y + 30, caption, "CAPTION", x) + edit(slot, y + 47, x);
        x += 150;
    }
    return out;
}

QString page()
{
    return QStringLiteral(R"(<?xml version="1.0"?><ui version="4.0"><widget class="QWidget" name="Page60">)")
        + part(0, "Principal", { { "Date", 60 } })
        + part(100, "Signing", { { "City", 10 }, { "Day", 11 }, { "Month", 12 }, { "Year", 13 } })
        + part(200, "Acknowledgment of the trustees",
            { { "County", 20 }, { "City", 21 }, { "Day", 22 }, { "Notary public", 23 } })
        + part(300, "Dates of signing", { { "Signer 1", 30 } }) + part(400, "Notary", { { "Day", 40 } })
        + part(500, "Signing and witnesses", { { "City", 41 }, { "Date signed", 42 }, { "First witness", 43 } })
        + part(600, "Prepared by", { { "Attorney", 50 } }) + QStringLiteral("</widget></ui>");
}

} // namespace

TEST(SigningBlanks, DatesOfASigningAndItsPlaceWhileTheDateIsOpen)
{
    const TPageFields fields = PageFieldsIn(page());
    struct Case {
        const char* what;
        std::vector<std::pair<int, const char*>> typed;
        std::vector<std::pair<int, const char*>> names; // slot, name ("" : a hole)
    } cases[] = {
        { "nothing entered", {},
            { { 10, "city of signing" }, { 11, "day of signing" }, { 12, "month of signing" },
                { 13, "year of signing" }, { 20, "" }, { 21, "" }, { 22, "day of the acknowledgment of the trustees" },
                { 23, "" }, { 30, "date of signing of signer 1" }, { 40, "day of the notary's certificate" },
                { 41, "city of signing" }, { 42, "date of signing" }, { 43, "" }, { 50, "" }, { 60, "" } } },
        // A month entered plans the signing: its place is then a fault.
        { "month entered", { { 12, "December" } }, { { 10, "" }, { 11, "day of signing" }, { 12, "" } } },
        // A line to write on is no entry.
        { "day a line", { { 11, "________________" } }, { { 10, "city of signing" }, { 11, "day of signing" } } },
        { "date signed", { { 42, "5/1/2026" } }, { { 41, "" }, { 42, "" } } },
        { "place entered", { { 10, "Dayton" } }, { { 10, "" }, { 13, "year of signing" } } },
    };
    for (const Case& c : cases) {
        TAnswerList list;
        for (const auto& [slot, text] : c.typed)
            list.Put(slot, QString::fromUtf8(text));
        for (const auto& [slot, name] : c.names)
            EXPECT_EQ(SigningBlankName(list, fields, slot), QString::fromUtf8(name)) << c.what << ", slot " << slot;
    }
    EXPECT_EQ(SigningBlankName(TAnswerList(), fields, 99), "") << "a slot the page does not show";
}

TEST(SigningBlanks, ShippedPagesByTheirFields)
{
    SetPageDefinitionFolder(QStringLiteral(ARBOR7_SOURCE_DATA_DIR "/psf"));
    const struct {
        int page, slot;
        const char* name;
    } cases[] = {
        { 29, 33, "day of signing" }, { 29, 34, "month of signing" }, { 29, 32, "city of signing" },
        { 29, 44, "day of the acknowledgment" }, { 29, 39, "" }, // the county of the acknowledgment
        { 29, 43, "" }, // its city
        { 29, 47, "" }, // the notary's name
        { 39, 162, "day of the acknowledgment of the trustees" }, { 39, 150, "" },
        { 28, 41, "day of the notary's certificate" }, { 28, 17, "" }, // a witness
        { 23, 20, "date of signing" }, { 26, 60, "date of signing of signer 1" }, { 22, 34, "day of signing" },
        { 15, 33, "day of signing" }, { 72, 25, "date of signing" }, { 72, 22, "" }, // the preparer
    };
    for (const auto& c : cases)
        EXPECT_EQ(SigningBlankName(TAnswerList(), PageFields(c.page), c.slot), QString::fromUtf8(c.name))
            << "page " << c.page << ", slot " << c.slot;
    SetPageDefinitionFolder({});
}

TEST(SigningBlanks, TheHoleCheckSetsThemApartFromTheFaults)
{
    TAnswer answers;
    answers.Put(2, 0, "Ann Client");
    answers.Put(29, 32, "Dayton");
    answers.Put(29, 35, "2026");
    answers.Put(29, 43, "Dayton");
    answers.Put(29, 46, "2026");
    // The notary's certificate repeats the words around the date of signing: each hole is traced to its own.
    const QString tpl = "{\\rtf1 I have signed this Power of Attorney at /*32/, Ohio, on the /*33/ day of /*34/, "
                        "/*35/.\\par COUNTY OF /*39/, ss: acknowledged before me at /*43/, Ohio, on the /*44/ day of "
                        "/*45/, /*46/, by Ann.\\par}";
    const QByteArray merged
        = "{\\rtf1 I have signed this Power of Attorney at Dayton, Ohio, on the  day of , 2026.\\par COUNTY OF , ss: "
          "acknowledged before me at Dayton, Ohio, on the  day of , 2026, by Ann.\\par}";
    SetPageDefinitionFolder(QStringLiteral(ARBOR7_SOURCE_DATA_DIR "/psf"));
    const auto holes = DocumentHoles(answers, 29, 0, merged, [&] { return tpl; });
    SetPageDefinitionFolder({});
    QStringList blanks;
    for (const THole& h : LeftForSigning(holes))
        blanks << QStringLiteral("%1 %2").arg(h.Slot).arg(h.SigningBlank);
    EXPECT_EQ(blanks,
        QStringList({ "33 day of signing", "34 month of signing", "44 day of the acknowledgment",
            "45 month of the acknowledgment" }));
    const auto faults = Faults(holes);
    EXPECT_EQ(faults.size() + 4, holes.size());
    EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [](const THole& h) {
        return h.Slot == 39 && h.Field == "Acknowledgment: County";
    })) << "the county of the acknowledgment is a fault";
    EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [](const THole& h) {
        return h.Label.contains("attorney in fact");
    })) << "a missing requirement stays a fault";
}
