#pragma once
// The fictional clients shipped in data/samples: built here, written by our own answer-file writer.
#include "answers/Answers.h"

#include <QString>

namespace arbor7::test {

// Fills a fresh store with every entry of the first sample client, a married couple whose plan is a joint
// revocable trust: the worksheets, Robert's pour-over will (15), the trust (39), the quit-claim deeds of the
// home into the trust and of the lake cottage into the residence trust (42), and the documents added by the
// builders below.
void BuildSampleClient(TAnswer& answers);

// The second sample client: a widow with a son who lives with a disability, a married daughter and a minor
// granddaughter; names with letters outside ASCII.
void BuildSecondSampleClient(TAnswer& answers);

// The sample client changed where the first documents used to go wrong: the client alone grants
// parcel 1 and his wife, not a grantor, releases dower; the only child of age has died, so the
// pour-over will names no successor executor.
void BuildDowerVariantClient(TAnswer& answers);

// A single client without children whose simple will (36) leaves a specific bequest to a minor niece through a
// custodian under the Ohio Transfers to Minors Act; not shipped.
void BuildSimpleWillVariant(TAnswer& answers);

// Which sample a document builder fills.
enum class Sample { Whitfield, Lindqvist };

// Each group of documents fills its pages of either sample (SampleTrusts.cpp, SampleWills.cpp,
// SampleTransfers.cpp, SampleHealth.cpp). A builder leaves alone the pages of the other groups.
void AddTrustDocuments(TAnswer& answers, Sample sample);
void AddWillDocuments(TAnswer& answers, Sample sample);
void AddTransferDocuments(TAnswer& answers, Sample sample);
void AddHealthDocuments(TAnswer& answers, Sample sample);

// The committed sample files.
QString SampleClientPath();
QString SecondSampleClientPath();
constexpr const char* kSampleClientFile = "Whitfield, Robert and Margaret.qv7";
constexpr const char* kSecondSampleClientFile = "Lindqvist, Marta.qv7";

} // namespace arbor7::test
