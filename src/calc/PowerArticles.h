#pragma once
// The grant-of-powers articles of the durable power of attorney, kept as data.
#include <QString>

#include <vector>

namespace arbor7 {

struct PowerArticle {
    int box; // check box on the page that selects the article
    int slot; // slot that receives the article's text
    bool plainHeading; // heading without \keepn and \pard (the digital assets article)
    const char* heading;
    const char* opening;
    std::vector<const char*> items; // lettered (A), (B), ... in order
};

// In the order in which selected articles are numbered.
const std::vector<PowerArticle>& PowerArticles();

// The article as RTF, numbered with the Roman numeral of number.
QString PowerArticleText(const PowerArticle& article, int number);

// Further items of the retirement article, chosen by their own boxes; they continue its lettering.
struct RetirementItem {
    int box;
    int slot;
    const char* wording; // without the letter
};
const std::vector<RetirementItem>& RetirementItems();
constexpr int kRetirementArticleBox = 108;
constexpr int kRetirementArticleSlot = 60;
// Letter of the retirement article's last fixed item.
constexpr char kRetirementLastLetter = 'F';

} // namespace arbor7
