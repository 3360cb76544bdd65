#include "SampleClient.h"

#include "answers/AnswerFile.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace arbor7;

// The shipped sample is what the builder writes; set ARBOR7_WRITE_SAMPLE=1 to rewrite it after
// changing the builder.
TEST(SampleClient, CommittedFileIsWhatTheBuilderWrites)
{
    TAnswer built;
    test::BuildSampleClient(built);
    const QString path = test::SampleClientPath();
    if (qEnvironmentVariableIntValue("ARBOR7_WRITE_SAMPLE") == 1) {
        ASSERT_TRUE(SaveAnswerFile(built, path, 2).ok());
    }

    TAnswer read;
    const IoStatus status = LoadAnswerFile(read, path);
    ASSERT_TRUE(status.ok()) << status.message.toStdString();
    EXPECT_EQ(read.LastDocNo, 2);
    int differences = 0;
    read.ForEachList([&](int page, int cont, TAnswerList& list) {
        const TAnswerList& expected = built.AnswerList(page, cont);
        for (int slot = 0; slot < kSlotCount; ++slot)
            if (list.Get(slot) != expected.Get(slot)
                || list.GetObject(slot).OvRide != expected.GetObject(slot).OvRide) {
                ADD_FAILURE() << "page " << page << " cont " << cont << " slot " << slot;
                if (++differences > 10)
                    return;
            }
    });
}
