#include "dialogs/SelectRealty.h"

namespace arbor7 {

std::vector<TParcelChoice> ParcelChoices(const TAnswer& answers)
{
    std::vector<TParcelChoice> choices;
    for (int k = 0; k <= kMaxContinuation; ++k) {
        const QString& text = answers.Get(5, 9 * k + 1);
        if (!text.isEmpty())
            choices.push_back({ text, k });
    }
    return choices;
}

} // namespace arbor7
