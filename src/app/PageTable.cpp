#include "app/PageTable.h"

#include <map>

namespace arbor7 {

const std::vector<PageInfo>& PageTable()
{
    static const std::vector<PageInfo> table = {
        { 2, "Personal (start here)", "Personal Information", 1000 },
        { 3, "Children", "Children", 1000 },
        { 4, "Tangible Personalty (optional)", "Tangible Personal Property", 1000 },
        { 5, "Real Estate (optional)", "Real Property", 1000 },
        { 6, "Business Interests (optional)", "Business Interests", 1000 },
        { 7, "Bank Accounts (optional)", "Bank Accounts", 1000 },
        { 8, "Stocks && Bonds (optional)", "Stocks && Bonds", 1000 },
        { 9, "Insurance/Annuities (optional)", "Insurance/Annuities", 1000 },
        { 10, "Retirement/Profit Sharing (optional)", "Retirement/Profit Sharing", 1000 },
        { 11, "Miscellaneous (optional)", "Miscellaneous", 1000 },
        { 12, "Gift, Anatomical", "Gift, Anatomical", 1001 },
        { 15, "Will, Pour Over", "Will, Pour Over", 1001 },
        { 20, "Bill of Transfer", "Bill of Transfer", 254 },
        { 21, "Transfer on Death Designation Affidavit", "Transfer on Death, Designation Affidavit", 1001 },
        { 22, "Deed, Warranty With Survivorship", "Deed, Warranty with Survivorship", 200 },
        { 23, "Health Care POA", "Health Care Power of Attorney", 1001 },
        { 24, "Gift, Inter Vivos", "Gift, Inter Vivos", 270 },
        { 25, "Gift, Deed of", "Deed, Gift Of", 190 },
        { 26, "Gift, Acceptance Of", "Gift, Acceptance of", 237 },
        { 27, "Gift, Renunciation", "Gift, Renunciation of", 238 },
        { 28, "Living Will Declaration", "Living Will Declaration", 1000 },
        { 29, "Power of Attorney", "Durable Power of Attorney", 1001 },
        { 30, "Trust, Credit Shelter", "Trust, Credit Shelter", 1004 },
        { 31, "Trust, QTIP", "Trust, QTIP", 1004 },
        { 32, "Trust, Life Insurance", "Trust, Life Insurance", 1004 },
        { 33, "Will/Trust, Testamentary", "Will/TestamentaryTrust", 400 },
        { 34, "Trust, Discretionary (RC 5163.21)", "Trust, Discretionary", 205 },
        { 35, "Trust, Qualified Personal Residence", "Trust, Qualified Personal Residence", 196 },
        { 36, "Will, Generic Simple", "Will, Generic Simple", 300 },
        { 37, "Do Not Resuscitate Order", "Do Not Resuscitate", 1 },
        { 39, "Trust, Revocable Living", "Trust, Revocable Living", 191 },
        { 40, "Trust, Medicaid", "Trust, Medicaid", 208 },
        { 41, "Transfer on Death, Confirmation Affidavit ", "Transfer on Death, Confirmation Affidavit", 1001 },
        { 42, "Deed, Quit-Claim", "Deed, Quit-Claim", 212 },
        { 43, "Trust, Revocation of", "Trust, Revocation of", 242 },
        { 44, "Affidavit of Surviving Tenant", "Affidavit of Surviving Tenant", 1005 },
        { 45, "Trust, Certification of", "Trust, Certification of", 1001 },
        { 46, "Trust, Memorandum of", "Trust, Memorandum of (for recording)", 1001 },
        { 72, "HIPAA Authorization", "HIPAA", 1001 },
    };
    return table;
}

const PageInfo* FindPage(int page)
{
    for (const PageInfo& info : PageTable())
        if (info.page == page)
            return &info;
    return nullptr;
}

int FirstFocusTag(int page)
{
    if (page == 0 || page == 1)
        return 1001;
    if (page == 50)
        return 1004;
    const PageInfo* info = FindPage(page);
    return info ? info->firstFocusTag : -1;
}

const std::vector<int>& WorksheetTreeOrder()
{
    static const std::vector<int> order = { 2, 3, 4, 7, 8, 5, 9, 10, 6, 11 };
    return order;
}

const std::vector<int>& WorksheetMenuOrder()
{
    static const std::vector<int> order = { 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 };
    return order;
}

const std::vector<int>& PlanningOrder()
{
    static const std::vector<int> order = { 37, 23, 72, 28, 29, 30, 34, 32, 31, 35, 40, 39, 45, 46, 43, 15, 36, 33 };
    return order;
}

const std::vector<int>& TransferOrder()
{
    static const std::vector<int> order = { 20, 42, 22, 24, 25, 26, 27, 12, 21, 41, 44 };
    return order;
}

QString ReferenceLink(int page)
{
    // The Revised Code sections that govern each planning document.
    static const std::map<int, const char*> sections = {
        { 37, "chapter-2133" },
        { 23, "section-1337.11" },
        { 72, "chapter-3798" },
        { 28, "section-2133.02" },
        { 29, "chapter-1337" },
        { 30, "chapter-5804" },
        { 34, "section-5163.21" },
        { 32, "section-5809.031" },
        { 31, "chapter-5812" },
        { 35, "chapter-5804" },
        { 40, "section-5163.21" },
        { 39, "chapter-5806" },
        { 45, "section-5810.13" },
        { 46, "section-5301.255" },
        { 43, "section-5806.02" },
        { 15, "section-2107.63" },
        { 36, "section-2107.03" },
        { 33, "chapter-2107" },
    };
    const auto it = sections.find(page);
    return it == sections.end() ? QString()
                                : QStringLiteral("https://codes.ohio.gov/ohio-revised-code/") + QLatin1String(it->second);
}

} // namespace arbor7
