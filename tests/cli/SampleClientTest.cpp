#include "SampleClient.h"

#include "answers/AnswerFile.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace arbor7;

namespace {

struct ShippedSample {
    const char* name;
    void (*build)(TAnswer&);
    QString (*path)();
};

class SampleClient : public ::testing::TestWithParam<ShippedSample> { };

} // namespace

// The shipped samples are what the builders write; set ARBOR7_WRITE_SAMPLE=1 to rewrite them after
// changing a builder.
TEST_P(SampleClient, CommittedFileIsWhatTheBuilderWrites)
{
    TAnswer built;
    GetParam().build(built);
    const QString path = GetParam().path();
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

INSTANTIATE_TEST_SUITE_P(Shipped, SampleClient,
    ::testing::Values(ShippedSample { "Whitfield", &test::BuildSampleClient, &test::SampleClientPath },
        ShippedSample { "Lindqvist", &test::BuildSecondSampleClient, &test::SecondSampleClientPath }),
    [](const auto& info) { return std::string(info.param.name); });
