// Owners of every shape, none a sample: each transfer document they call for is merged with the shipped
// template and read for the faults that must stay fixed (names, pronouns, the right parcel, the spouses'
// dower, no blank to fill). With ARBOR7_WRITE_OWNERS=<folder> each owner's answers are written there as an
// answer file, to be assembled and read as PDF.
#include "support/CalcFixtures.h"
#include "support/MatrixOwners.h"
#include "support/MergedDocument.h"
#include "support/TestSupport.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace arbor7;
using namespace arbor7::test;

namespace {

class OwnerMatrix : public ::testing::Test {
protected:
    void SetUp() override { PinUsLocale(); }
    ScopedClock clock { CalcToday() };
};

// Wording that no document of any owner may show.
const char* const kNever[] = { "of the affiant named above", "/*", "his or her dower", "slot ", "  ,", " ,", "()",
    "day of , ", "Dollars ($)" };

TEST_F(OwnerMatrix, EveryTransferDocumentReadsRight)
{
    const QString writeTo = qEnvironmentVariable("ARBOR7_WRITE_OWNERS");
    int index = 0;
    for (const MatrixOwner& owner : MatrixOwners()) {
        SCOPED_TRACE(owner.name);
        ++index;
        TAnswer t;
        owner.build(t);
        if (!writeTo.isEmpty()) {
            QDir().mkpath(writeTo);
            const QString file = QDir(writeTo).filePath(QStringLiteral("owner%1.qv7").arg(index, 2, 10, QLatin1Char('0')));
            EXPECT_TRUE(WriteOwnerFile(owner, file)) << file.toStdString();
        }
        for (const OwnerDocument& d : owner.docs) {
            SCOPED_TRACE("page " + std::to_string(d.page) + " parcel " + std::to_string(d.cont + 1));
            const MergedDocument doc = MergeShipped(t, d.page, d.cont);
            ASSERT_TRUE(doc.ok);
            for (const THole& h : doc.holes)
                ADD_FAILURE() << h.Label.toStdString() << " (" << h.Where().toStdString() << ") "
                              << h.Excerpt.toStdString();
            for (const char* words : d.says)
                EXPECT_TRUE(doc.text.contains(QString::fromUtf8(words))) << words << "\n" << doc.text.toStdString();
            for (const char* words : d.never)
                EXPECT_FALSE(doc.text.contains(QString::fromUtf8(words))) << words << "\n" << doc.text.toStdString();
            for (const char* words : kNever)
                EXPECT_FALSE(doc.text.contains(QString::fromUtf8(words))) << words << "\n" << doc.text.toStdString();
        }
    }
    EXPECT_GE(index, 10);
}

} // namespace
