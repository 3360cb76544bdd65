#include "dialogs/PartyDialog.h"

#include "answers/AppState.h"
#include "errors/ErrorMessages.h"

namespace arbor7 {

TGridLayout PartyGridLayout(int gridMode)
{
    const QString name = QStringLiteral("Name");
    const QString gender = QStringLiteral("M/F or blank");
    const QString relationship = QStringLiteral("Relationship (use lower case)");
    TGridLayout l;
    switch (gridMode) {
    case 0:
        l.Columns = { { { name, 6.5 }, { QStringLiteral("Gender (M/F or blank)"), 1.5 },
            { QStringLiteral("Marital Status"), 2 } } };
        l.HelpText = QStringLiteral(
            "These three fields are typically used in deeds for the grantor or grantee. The gender field is used to "
            "select gender-specific pronouns, etc. An \"M:\" or \"F\" in this field suffices. The marital status field "
            "is appropriate or necessary for indicating the marital status of the party. The marital status you enter "
            "will appear after the name separated by a comma. \"Husband\" and \"Wife\" are customary for married "
            "parties and would appear as \"James J. Smith, Husband, and Mary J. Smith, Wife.\"");
        break;
    case 1:
        l.Columns
            = { { { name, 3.3 }, { QStringLiteral("Undivided Interest"), 3.3 }, { QStringLiteral("Tenancy"), 3.3 } } };
        l.HelpText = QStringLiteral(
            "These three fields are used exclusively for beneficiaries in the Transfer on Death Designation "
            "Affidavit. The Undivided Interest field refers to \"share\" a beneficiary will receive, i.e., \"an "
            "undivided one-half interest\". The Tenancy field is the actual interest, i.e., \"fee simple\" or \"life "
            "estate\".");
        break;
    case 2:
        l.Columns = { { { name, 3.3 }, { QStringLiteral("Address"), 6.6 }, { QString(), 0, false } } };
        l.HelpText = QStringLiteral(
            "These two fields are self explanatory. Enter the complete name in the first field and the complete "
            "address, i.e. number, street, city, state, and ZIP, in the second field.");
        break;
    case 5:
        l.Columns = { { { name, 8.5 }, { gender, 1.5 }, { QString(), 0, false } } };
        l.HelpText = QStringLiteral(
            "These two fields are used in deeds and other documents to identify parties. The gender field is used to "
            "select gender-specific parts of speech. An \"M:\" or \"F\" in this field suffices.");
        break;
    case 11:
        l.Columns = { { { name, 8 }, { gender, 1.5 }, { QStringLiteral("Spouse releasing dower"), 4 } } };
        l.HelpText = QStringLiteral(
            "Name and gender of each grantor. For a married grantor whose spouse is not a grantor too, enter the "
            "spouse's full name: the spouse releases dower, signs the deed and is named in the acknowledgment. The "
            "client's spouse on Personal Information is taken when the field is empty.");
        break;
    case 12:
        l.Columns = { { { name, 3.3 }, { QStringLiteral("Address"), 4.6 }, { QStringLiteral("Share"), 2 } } };
        l.HelpText = QStringLiteral(
            "Name and complete address of each surviving beneficiary, and the share of the property the "
            "beneficiary takes as a fraction (1/2) or a percentage (50%), or in words. Leave Share empty when the "
            "beneficiaries take equal shares.");
        break;
    case 9:
        l.Columns = { { { name, 5 }, { relationship, 4.9 }, { QString(), 0, false } } };
        l.HelpText = QStringLiteral(
            "These two fields are used to obtain name and relationship. The relationship field is used to preface "
            "the name of the individual such as my \"brother\" or \"friend.\"");
        break;
    case 10:
        l.Columns = { { { name, 3.3 }, { gender, 3.3 }, { relationship, 3.3 } } };
        l.HelpText = QStringLiteral(
            "These three fields are used to obtain name, gender and relationship. The gender field is used to select "
            "gender-specific parts of speech and designations such as \"Executor\" vs. \"Executrix.\" An \"M:\" or "
            "\"F\" in this field suffices. The relationship field is used to preface the name of the individual such "
            "as my \"brother\" or \"friend.\"");
        break;
    case 7:
    default:
        l.Columns = { { { name, 10 }, { QString(), 0, false }, { QString(), 0, false } } };
        l.HelpText = QStringLiteral(
            "This name field is in any document which includes the name of one or more persons. Gender, title, and "
            "other information is not required or relevant.");
        break;
    }
    return l;
}

TPartyRows LoadParties(const TAnswerList& list, const TPartyDialogParams& params)
{
    TPartyRows rows(kPartyGridRows);
    for (int r = 0; r < params.MaxParties && r < kPartyGridRows; ++r)
        for (int c = 0; c < kPartyColumns; ++c)
            rows[static_cast<size_t>(r)][static_cast<size_t>(c)] = list.Get(params.TheFirstPartyTag + 3 * r + c);
    return rows;
}

namespace {
const QString& Cell(const TPartyRows& rows, int r, int c)
{
    static const QString empty;
    if (r < 0 || static_cast<size_t>(r) >= rows.size())
        return empty;
    return rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
}
} // namespace

QString PartyNameList(const TPartyRows& rows, const TPartyDialogParams& params)
{
    std::vector<int> named;
    for (int r = 0; r < params.MaxParties; ++r)
        if (!Cell(rows, r, 0).isEmpty())
            named.push_back(r);
    const size_t n = named.size();
    QString text;
    for (size_t i = 0; i < n; ++i) {
        const int r = named[i];
        const QString bold = QStringLiteral("\\b ") + Cell(rows, r, 0) + QStringLiteral("\\b0 ");
        const bool last = n > 1 && i == n - 1;
        if (!params.RelationshipListMode) {
            const QString& status = Cell(rows, r, 2);
            const QString suffix
                = params.GridMode == 0 && !status.isEmpty() ? QStringLiteral(", ") + status : QString();
            if (last)
                text += QStringLiteral(" and ") + bold + suffix;
            else if (i == 0)
                text += bold + suffix;
            else
                text += QStringLiteral(", ") + bold + suffix;
        } else {
            const QString& relationship = Cell(rows, r, params.GridMode == 10 ? 2 : 1);
            // "my brother, Name"; a name without a relationship stands alone, without a stray comma.
            const QString piece
                = relationship.isEmpty() ? bold : QStringLiteral("my ") + relationship + QStringLiteral(", ") + bold;
            if (n == 1)
                text += piece;
            else if (last)
                text += QStringLiteral("and ") + piece;
            else
                text += piece + QStringLiteral(", ");
        }
    }
    if (text.startsWith(QLatin1Char(',')))
        text.remove(0, 2);
    return text;
}

void SaveParties(TAnswerList& list, const TPartyRows& rows, const TPartyDialogParams& params)
{
    list.Put(params.TheEditTag, PartyNameList(rows, params));
    for (int r = 0; r < params.MaxParties; ++r)
        for (int c = 0; c < kPartyColumns; ++c)
            list.Put(params.TheFirstPartyTag + 3 * r + c, Cell(rows, r, c));
}

void CommitParties(const TPartyRows& rows, const TPartyDialogParams& params)
{
    App().AnswersChanged = true;
    SaveParties(CurrentAnswerList(), rows, params);
}

void ClearParties(TPartyRows& rows, const TPartyDialogParams& params)
{
    for (int r = 0; r < params.MaxParties && static_cast<size_t>(r) < rows.size(); ++r)
        rows[static_cast<size_t>(r)] = {};
}

int DeletePartyRow(TPartyRows& rows, int selected)
{
    if (rows.size() <= 1 || selected < 0 || static_cast<size_t>(selected) >= rows.size())
        return selected;
    rows.erase(rows.begin() + selected);
    return std::min(selected, static_cast<int>(rows.size()) - 1);
}

int GenderColumn(int gridMode)
{
    // Every grid with an "M/F or blank" column feeds the same pronoun and title choices.
    return gridMode == 0 || gridMode == 5 || gridMode == 10 || gridMode == 11 ? 1 : -1;
}

QString CheckGenderCell(const QString& cell)
{
    if (cell.isEmpty())
        return cell;
    const QChar first = cell.front().toUpper();
    if (first == QLatin1Char('F'))
        return QStringLiteral("F");
    if (first == QLatin1Char('M'))
        return QStringLiteral("M");
    ReportError(16010, cell);
    return cell;
}

} // namespace arbor7
