#pragma once
// What the sample builders share: the fill helper and the attorney's block that Paste Globals puts on a page.
#include "answers/Answers.h"

#include <initializer_list>
#include <utility>

namespace arbor7::test {

using Entries = std::initializer_list<std::pair<int, const char*>>;

inline void fill(TAnswerList& list, Entries entries)
{
    for (const auto& [slot, text] : entries)
        list.Put(slot, QString::fromUtf8(text));
}

inline constexpr const char* kAttorney = "Catherine M. Delgado";
inline constexpr const char* kFirm = "Delgado & Reyes Law Offices, LLC";
inline constexpr const char* kStreet = "250 East Broad Street, Suite 1400";
inline constexpr const char* kCityZip = "Columbus, Ohio 43215";
inline constexpr const char* kPhone = "Tel. (614) 555-0100 / Fax (614) 555-0101";
inline constexpr const char* kEMail = "cdelgado@delgado-reyes.example";
inline constexpr const char* kRegNo = "0071234";
inline constexpr const char* kBlankDay = "________________";

// The Whitfields.
inline constexpr const char* kClient = "Robert James Whitfield";
inline constexpr const char* kSpouse = "Margaret Ann Whitfield";
inline constexpr const char* kCouple = "\\b Robert James Whitfield\\b0  and \\b Margaret Ann Whitfield\\b0 ";

// Marta Lindqvist, the second sample (UTF-8 here; the answer file keeps the accents).
inline constexpr const char* kWidow = "Marta Nu\xC3\xB1" "ez Lindqvist";
inline constexpr const char* kDaughter = "Annika Lindqvist Moreau";
inline constexpr const char* kSon = "Tom\xC3\xA1s Erik Lindqvist";
inline constexpr const char* kGranddaughter = "L\xC3\xA9" "a Moreau";

} // namespace arbor7::test
