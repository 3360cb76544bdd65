#include "calc/PowerArticles.h"

#include "calc/CalcHelpers.h"
#include "text/Amounts.h"

#include <QRegularExpression>
#include <QStringList>

namespace arbor7 {

namespace {
// Each item ends with its own punctuation; the lettering and paragraph marks are added when the article is built.
std::vector<PowerArticle> makeArticles()
{
    return {
        { 100, 12, false, "REAL PROPERTY",
            "My Attorney in Fact shall have the following powers with respect to any real property: ",
            {
                "To accept as a gift or as security for a loan, and to demand, purchase, lease, receive, or "
                "otherwise acquire by purchase, exchange, or any other means, any interest in real property or any "
                "right incident to real property, paying for it out of my funds on such terms as my Attorney in Fact "
                "considers proper;",
                "To sell, exchange, convey with or without covenants or warranties, quitclaim, release, surrender, "
                "mortgage, encumber, partition or consent to the partition of, subdivide, plat, apply for zoning or "
                "other governmental permits for, grant easements over or options on, lease or sublease, contribute to "
                "an entity in exchange for an interest in that entity, or otherwise transfer or dispose of any "
                "interest in real property or any right incident to real property;",
                "To release, assign, satisfy, and enforce, by litigation or otherwise, any mortgage, land installment "
                "contract, lien, encumbrance, or other claim that I hold against real property, and to defend, "
                "compromise, or settle any such claim that is asserted against real property in which I have an "
                "interest;",
                "To do any act of management or of conservation of any interest in real property that I own or claim "
                "to own, including insuring it against casualty, liability, and other loss, obtaining, regaining, or "
                "protecting its possession by litigation or otherwise, paying, contesting, and compromising taxes and "
                "assessments levied on it, and purchasing supplies, hiring labor, and making repairs;",
                "To use, develop, alter, replace, remove, build, or install structures and other improvements on real "
                "property in which I have or claim an interest or right, and to contract for the design, construction, "
                "and financing of those improvements;",
                "To participate in a reorganization affecting real property, or affecting an entity that owns an "
                "interest in real property, and to receive, hold, vote, sell, exchange, or otherwise deal with any "
                "shares, units, or other interests that I receive under the plan of reorganization;",
                "To change the form of title of any interest in or right incident to real property, and to sign, "
                "acknowledge, deliver, and record any deed, affidavit, or other instrument needed to make the change;",
                "To dedicate to public use, with or without consideration, easements or other interests in real "
                "property in which I have or claim an interest.",
            } },
        { 101, 53, false, "TANGIBLE PERSONAL PROPERTY",
            "My Attorney in Fact shall have the following powers with respect to any tangible personal property:",
            {
                "To accept as a gift or as security for a loan, and to demand, purchase, receive, or otherwise acquire "
                "ownership or possession of, any tangible personal property or any interest in it, paying for it out "
                "of my funds;",
                "To sell, exchange, convey with or without covenants or warranties, quitclaim, release, surrender, "
                "grant a security interest in, grant an option on, lease, sublease, or otherwise transfer or dispose "
                "of any tangible personal property or any interest in it;",
                "To release, assign, satisfy, or enforce, by litigation or otherwise, any security interest, lien, or "
                "other claim that I hold with respect to tangible personal property or any interest in it;",
                "To do an act of management or conservation of tangible personal property, including insuring it "
                "against casualty and liability, obtaining or regaining its possession, protecting it, moving it, "
                "storing it for hire or otherwise, and using, repairing, altering, or improving it;",
                "To change the form of title of any interest in tangible personal property, including motor vehicles, "
                "watercraft, and other titled property, and to sign any application or certificate the change needs.",
            } },
        { 102, 54, false, "STOCKS AND BONDS",
            "My Attorney in Fact shall have the following powers with respect to any stocks and bonds:",
            {
                "To buy, sell, and exchange stocks, bonds, mutual funds, and every other kind of security;",
                "To receive certificates and other evidence of ownership of securities;",
                "To exercise voting rights with respect to securities in person or by proxy;",
                "To enter into voting trusts and other agreements about voting;",
                "To consent to limitations on the right to vote.",
            } },
        { 103, 55, false, "COMMODITIES AND OPTIONS",
            "My Attorney in Fact shall have the following powers with respect to any commodities and options:",
            {
                "Buy, sell, exchange, assign, settle, and exercise commodity futures contracts and put or call "
                "options on securities;",
                "Establish, continue, modify, and terminate option accounts with any broker on my behalf.",
            } },
        { 104, 56, false, "BANK AND FINANCIAL INSTITUTIONS",
            "My Attorney in Fact shall have the following powers with respect to any banking or other financial "
            "institution transactions:",
            {
                "To continue, modify, and terminate an account or other banking arrangement that I or anyone on my "
                "behalf opened, and to sign any signature card or agreement the institution requires;",
                "To establish, modify, and terminate an account or other banking arrangement with any bank, trust "
                "company, savings and loan association, credit union, broker, or other financial institution that my "
                "Attorney in Fact selects;",
                "To contract to procure other services available from a financial institution, including the rental "
                "of a safe deposit box or of space in a vault;",
                "To withdraw, by check, order, electronic transfer, or any other means, money or property of mine held "
                "by or left in the custody of a financial institution;",
                "To receive bank statements, vouchers, notices, and similar papers from a financial institution and to "
                "act on them;",
                "To borrow money from a financial institution and to pledge any of my property as security for the "
                "loan or for the payment, renewal, or extension of any debt of mine;",
                "To make, assign, draw, endorse, discount, guarantee, and negotiate promissory notes, checks, drafts, "
                "and other instruments, negotiable or not, that are drawn by me or payable to me or to my order, to "
                "receive the cash or other proceeds, and to accept and pay when due any draft drawn on me;",
                "To receive and act upon a sight draft, warehouse receipt, bill of lading, or other document of title, "
                "whether on paper or electronic, and upon any other instrument, negotiable or not;",
                "To apply for and receive letters of credit, credit and debit cards, electronic payment "
                "authorizations, "
                "and traveler's checks, and to give any indemnity or other agreement a letter of credit requires;",
                "To consent to an extension of the time for payment of commercial paper or of any obligation arising "
                "from a transaction with a financial institution.",
            } },
        { 105, 57, false, "BUSINESSES",
            "My Attorney in Fact shall have the following powers with respect to any businesses:",
            {
                "To operate, buy, sell, enlarge, reduce, or terminate an ownership interest in any business or entity, "
                "whether a sole proprietorship, partnership, limited liability company, corporation, or other form, "
                "and to take any action that I could take as the owner of that interest;",
                "Subject to the terms of a partnership agreement or operating agreement: (1) to perform any duty, "
                "discharge any liability, and exercise any right, power, privilege, or option that I have under the "
                "agreement, whether or not I am a general partner or manager; (2) to enforce the terms of the "
                "agreement for my protection, by litigation or otherwise; and (3) to defend, submit to arbitration or "
                "mediation, settle, or compromise any litigation to which I am a party because of my interest in the "
                "partnership or company;",
                "To exercise in person or by proxy, or to enforce by litigation or otherwise, any right, power, "
                "privilege, or option that I have or claim as the holder of stock, bonds, or other interests in an "
                "entity, and to defend, settle, or compromise any litigation to which I am a party because of those "
                "interests;",
                "With respect to a business controlled by me: (1) to continue, modify, renegotiate, extend, and "
                "terminate any contract made by me or on my behalf for the business before this instrument was "
                "signed; (2) to decide where the business operates, what it does and on what scale, how it "
                "manufactures, sells, markets, finances, accounts, and advertises, and how much and what kind of "
                "insurance it carries; (3) to hire, discharge, and pay its officers, employees, agents, and advisors; "
                "and (4) to change the name or form of organization under which the business is carried on and to "
                "enter into a partnership or other agreement with others concerning it;",
                "To put additional capital into any business or entity in which I have an interest, by loan, "
                "contribution, or purchase of further interests;",
                "To join in a plan of reorganization, consolidation, conversion, or merger of any business or entity "
                "in which I have an interest;",
                "To sell or liquidate all or part of any business or entity in which I have an interest;",
                "To establish the value of a business or entity under any buy-out or buy-sell agreement to which I am "
                "a party;",
                "To prepare, sign, file, and deliver any report, return, statement, or other paper that a governmental "
                "agency requires of a business or entity in which I have an interest, and to make the payments that go "
                "with it;",
                "To pay, compromise, or contest taxes, assessments, fines, or penalties levied with respect to a "
                "business or entity in which I have an interest, to do any other act that protects me from unlawful "
                "or unnecessary taxation, and to seek the recovery of any amount paid, whether before or after this "
                "instrument was signed.",
            } },
        { 106, 58, false, "PROPRIETARY INTERESTS AND MATERIALS TRANSACTIONS",
            "My Attorney in Fact shall have the following powers with respect to any proprietary interests and "
            "materials transactions including without limitation any artistic, domestic, intellectual, literary, "
            "mechanical, scientific, or other proprietary interest or materials transactions:",
            {
                "To abandon, apply for, register, renew, maintain, license, assign, sell, or otherwise deal with any "
                "patent, copyright, trademark, service mark, trade name, trade secret, or other intellectual property "
                "right that I own or claim;",
                "To appeal from any decision of a patent, copyright, or trademark office, or of any court or agency, "
                "concerning my proprietary interests, and to prosecute, defend, or settle any claim of infringement "
                "made by me or against me;",
                "To arrange or contract for payment to me of royalties, license fees, and other income from my "
                "proprietary interests and materials, and to collect and give receipts and releases for those "
                "payments;",
                "To deal in and with any business data, manuscripts, drawings, designs, recordings, software, and "
                "other materials in which I have a proprietary interest, including their publication, exhibition, "
                "reproduction, storage, and sale.",
            } },
        { 107, 59, false, "INSURANCE AND ANNUITIES",
            "My Attorney in Fact shall have the following powers with respect to any insurance and annuities:",
            {
                "To continue, pay the premium on, make contributions to, modify, exchange, rescind, release, or "
                "terminate any contract obtained by me or for me before this instrument was signed;",
                "To procure new contracts of insurance or annuity for me and to choose their amount, kind, and manner "
                "of payment;",
                "To pay the premium on a contract procured by another that insures my life or pays an annuity to me;",
                "To apply for a loan secured by a contract of insurance or annuity, and to receive it;",
                "To surrender a contract and to receive its cash surrender value;",
                "To exercise an election under a contract, including any settlement option;",
                "To change the manner of paying premiums on a contract;",
                "To change or convert the type of any insurance or annuity in which I have or claim a right;",
                "To apply for government aid toward the premiums on insurance on my life;",
                "To collect, sell, assign, borrow against, or pledge my interest in a contract of insurance or "
                "annuity;",
                "To pay from proceeds or otherwise, contest, compromise, and seek refunds of any tax or assessment "
                "levied on a contract of insurance or annuity or on its proceeds.",
            } },
        { 108, 60, false, "RETIREMENT PLANS & ANNUITIES",
            "My Attorney in Fact shall have the following powers with respect to any retirement plan transactions:",
            {
                "To contribute to, withdraw from, and deposit funds in any retirement plan, individual retirement "
                "account, or annuity in which I have an interest;",
                "To select and change payment options for me under any retirement plan, and to request and receive "
                "distributions from it;",
                "To make rollover contributions from one retirement plan to another, including direct transfers "
                "between trustees;",
                "To exercise all investment powers available to me under any self-directed retirement plan;",
            } },
        { 109, 64, false, "SAFE DEPOSIT TRANSACTIONS",
            "My Attorney in Fact shall have the following powers with respect to any safe deposit transactions:",
            {
                "To open, continue, and have access to all safe deposit boxes;",
                "To sign, renew, release, or terminate any safe deposit contract;",
                "To drill or surrender any safe deposit box.",
            } },
        { 110, 65, false, "ESTATES, TRUSTS AND OTHER RELATIONSHIPS",
            "My Attorney in Fact shall have the following powers with respect to any estates, trusts, and other "
            "relationships in which I am a beneficiary including without limitation the authority to act for me in "
            "all matters that affect a trust, probate estate, guardianship, conservatorship, escrow, custodianship, or "
            "other fund from which I am, may become, or claim to be entitled as a beneficiary to a share or payment:",
            {
                "To accept, reject, disclaim, receive, give receipts for, sell, assign, release, pledge, or exchange "
                "a share in or payment from the fund, or consent to its reduction or change;",
                "To demand or obtain, by litigation or otherwise, money or other property to which I am or may become "
                "entitled from the fund;",
                "To initiate, participate in, and oppose litigation to determine the meaning, validity, or effect of "
                "any deed, will, trust, or other instrument or transaction affecting my interest;",
                "To initiate, participate in, and oppose litigation to remove, replace, or surcharge a fiduciary;",
                "To conserve, invest, disburse, and use anything received for a purpose this instrument authorizes;",
                "To transfer my interest in any property to the trustee of a revocable trust that I have created, to "
                "be held under its terms;",
                "To transfer my interest in any property to an existing trust created solely for my benefit during "
                "my life;",
                "The powers described in this section apply whether the fund came into being before or after this "
                "instrument was signed.",
            } },
        { 111, 66, false, "BORROWING TRANSACTIONS",
            "My Attorney in Fact shall have the following powers with respect to any borrowing transactions:",
            {
                "To borrow money on my behalf from any lender on terms my Attorney in Fact approves;",
                "To mortgage or pledge any of my real or personal property as security for such loans;",
                "To sign, renew, extend, pay, and satisfy any promissory note or other evidence of debt.",
            } },
        { 113, 68, false, "PERSONAL AND FAMILY MAINTENANCE",
            "My Attorney in Fact is hereby authorized to do all of the following with respect to me, my spouse, my "
            "children, and other individuals customarily or legally entitled to be supported by me:",
            {
                "To do the acts necessary to maintain our customary standard of living, including providing living "
                "quarters by purchase, lease, or other contract and paying their operating costs, such as interest, "
                "amortization, repairs, improvements, utilities, and taxes;",
                "For the individuals described in this section, to provide normal household help, usual vacations and "
                "travel, and funds for shelter, clothing, food, suitable education including college and vocational "
                "training, and other current living costs;",
                "For the individuals described in this section, to pay for necessary medical, dental, and custodial "
                "care, and to arrange for that care;",
                "For the individuals described in this section, to act as my representative in obtaining the benefits "
                "of any insurance, governmental program, or employer plan available to them;",
                "To maintain or open charge accounts for the convenience of the individuals described in this section "
                "and to pay the items charged;",
                "To continue payments incidental to my membership or affiliation in any religious institution, club, "
                "society, or other organization, and to continue my customary contributions to them.",
            } },
        { 114, 69, false, "SOCIAL SECURITY, MEDICARE AND MEDICAID",
            "My Attorney in Fact shall have the following powers with respect to any benefits from Social Security, "
            "Medicare, Medicaid, other governmental programs, or civil or military service:",
            {
                "To execute vouchers in my name for allowances and reimbursements payable to me by the United States, "
                "a foreign government, this or any other state, or any of their subdivisions, including allowances "
                "for moving persons and household goods;",
                "To take possession of my property held in any post, warehouse, depot, dock, or other place of "
                "storage, public or private, to have it removed and shipped, and to sign any release, voucher, "
                "receipt, bill of lading, or other paper needed for that purpose;",
                "To prepare, file, and prosecute a claim for any benefit or assistance, financial or otherwise, to "
                "which I may be entitled under Social Security, Medicare, Medicaid, any other governmental program, or "
                "civil or military service, including an application for long-term care assistance;",
                "To prosecute, defend, submit to arbitration or mediation, settle, and propose or accept a compromise "
                "of any claim for such a benefit or assistance, and to appeal any adverse decision;",
                "To receive the financial proceeds of any such claim, and to conserve, invest, disburse, or use for "
                "any lawful purpose whatever is received.",
            } },
        { 115, 70, false, "RECORDS, REPORTS AND STATEMENTS",
            "My Attorney in Fact shall have the following duties and powers with respect to any records, reports, "
            "and statements:",
            {
                "To keep records of all cash received and paid out for me or on my account, of all credits and debits "
                "to my accounts, and of all transactions affecting my assets and liabilities, and to make those "
                "records available for inspection by me or by a person I name;",
                "To prepare, execute, and file all tax returns, including income, gift, property, and other returns, "
                "reports, declarations, and statements required by the Internal Revenue Service, the State of Ohio, "
                "any other state, or any political subdivision, for any year or period;",
                "To prepare, execute, and file any record, report, or statement that my Attorney in Fact considers "
                "desirable to safeguard or maintain my assets, to maintain my standard of living, or to protect my "
                "rights and meet my duties and obligations;",
                "To hire, discharge, and compensate any attorney, accountant, or other professional whom my Attorney "
                "in Fact finds helpful in preparing or reviewing any record, report, or statement described here;",
                "To do any other act reasonably needed to comply with a reporting or record-keeping requirement that "
                "the law places on me or on my property, including requesting my records from anyone who holds them;",
                "My Attorney in Fact may exercise all powers granted with respect to records, reports, and statements "
                "for any period before or after the date of this instrument, so far as the law permits.",
            } },
        { 116, 71, false, "TAX MATTERS",
            "My Attorney in Fact shall have the following duties and powers with respect to any tax matters:",
            {
                "To prepare, sign, and file federal, state, local, and foreign income, gift, payroll, property, and "
                "other tax returns, claims for refunds, requests for extensions of time, petitions, and any other "
                "tax-related papers, including receipts, offers, waivers, consents, closing agreements, and powers of "
                "attorney that a taxing authority requires;",
                "To pay taxes due, collect refunds, post bonds, receive confidential information, and contest "
                "deficiencies determined by any taxing authority;",
                "To exercise any election available to me under federal, state, local, or foreign tax law, including "
                "the election to treat gifts as made one half by my spouse;",
                "To act for me in all tax matters, for every period, before the Internal Revenue Service and every "
                "other taxing authority, and to represent me in any audit, examination, appeal, or other proceeding.",
            } },
        { 117, 72, false, "LICENSES",
            "My Attorney in Fact shall have the following powers with respect to any licensing issues including "
            "without limitation obtaining, renewing, or transferring:",
            {
                "Automobile, truck, boat, and other vehicle licenses;",
                "Business licenses of any type.",
            } },
        { 118, 73, false, "ACCESS TO DOCUMENTS",
            "My Attorney in Fact shall have the following powers when it is reasonable or necessary to have access to "
            "certain documents in the course of exercising the powers set forth in this \\b Power of Attorney\\b0 :",
            {
                "To have access to and possession of my will, codicils, trust instruments, deeds, titles, and other "
                "original documents wherever kept, including in any safe deposit box, in order to review them while "
                "exercising the powers granted here, but never to alter or destroy any will or codicil;",
                "To have access to mail and redirect mail addressed to me, to open and read it, and to file with the "
                "United States Postal Service any change of address or other request needed to receive my mail.",
            } },
        { 119, 74, false, "EMPLOYMENT OF AGENTS",
            "My Attorney in Fact shall have the following powers with respect to the employment of agents:",
            {
                "To employ attorneys, accountants, investment advisors, and other agents to advise or assist my "
                "Attorney in Fact;",
                "To pay any such agents reasonable compensation from my funds and to discharge them.",
            } },
        { 121, 76, false, "CLAIMS AND LITIGATION",
            "With respect to claims and litigation, I hereby grant to my Attorney in Fact the power to do all of the "
            "following:",
            {
                "To assert and prosecute, before any court or administrative agency, any claim, cause of action, "
                "counterclaim, setoff, recoupment, or defense, including an action to recover property, to recover "
                "damages I have suffered, to eliminate or reduce a tax liability, or to obtain an injunction, specific "
                "performance, or other relief;",
                "To bring an action to determine adverse claims, to intervene or otherwise take part in litigation, "
                "to seek attachment, garnishment, or other provisional relief, and to use any lawful procedure to "
                "obtain or enforce a judgment, order, or decree;",
                "In connection with litigation, to make or accept a tender, an offer of judgment, or an admission of "
                "facts, to submit a controversy on agreed facts, to consent to an examination, and to bind me in the "
                "litigation;",
                "In connection with litigation, to take any lawful step in my name, including signing and verifying "
                "pleadings, appearing at hearings and depositions, and engaging and discharging counsel;",
                "To submit to arbitration, mediation, or any other form of dispute resolution, and to settle and "
                "propose or accept a compromise;",
                "To waive the issuance and service of process on me, accept service of process, appear for me, name "
                "persons on whom process directed to me may be served, sign and file stipulations, seek appellate "
                "review, obtain and give surety and indemnity bonds, pay for the preparation of records and briefs, "
                "and sign and deliver any consent, waiver, release, satisfaction of judgment, notice, agreement, or "
                "other paper in connection with a claim or litigation;",
                "To act for me with respect to a bankruptcy or insolvency proceeding, voluntary or involuntary, "
                "concerning me or another person, and with respect to any reorganization or receivership that affects "
                "an interest of mine;",
                "To pay a judgment, award, or order against me, or a settlement made in connection with a claim or "
                "litigation, and to receive, hold, and use any money or property recovered for me.",
            } },
        { 129, 223, false, "DIGITAL ASSETS",
            "With respect to access to and management of digital assets and information as those terms are defined in "
            "Ohio Revised Code Chapter 2137, I hereby grant to my Attorney in Fact the authority to do all of the "
            "following:",
            {
                "Have access to any catalogue of electronic communications sent or received by me;",
                "Have access to any other digital asset in which I have a right or interest;",
                "Have the right to access tangible personal property capable of receiving a digital asset, such as a "
                "computer, telephone, or storage device;",
                "Take any action concerning the asset, including copying, transferring, or closing an account;",
                "Have access to the content of electronic communications sent or received by me, to which I expressly "
                "consent.",
            } },
    };
}

std::vector<RetirementItem> makeRetirementItems()
{
    return {
        { 122, 61,
            "To elect or change a retirement allowance plan of payment on my behalf under the public employees "
            "retirement system, the state teachers retirement system, the school employees retirement system, the "
            "Ohio police and fire pension fund, or the state highway patrol retirement system, including a plan of "
            "payment that continues a benefit to my surviving spouse or another beneficiary, but not to waive a "
            "survivor benefit unless this instrument grants that authority expressly;\\par\\par " },
        { 123, 62,
            "If authorized under section 145.814 of the Revised Code, to change an election made under section "
            "145.19 or 145.191 of the Revised Code;\\par\\par " },
        { 124, 63,
            "To terminate my membership in the public employees retirement system, state teachers retirement system, "
            "school employees retirement system, Ohio police and fire pension fund, or state highway patrol "
            "retirement system by withdrawing my accumulated employee contributions.\\par\\par " },
    };
}
} // namespace

const std::vector<PowerArticle>& PowerArticles()
{
    static const std::vector<PowerArticle> articles = makeArticles();
    return articles;
}

const std::vector<RetirementItem>& RetirementItems()
{
    static const std::vector<RetirementItem> items = makeRetirementItems();
    return items;
}

QString PowerArticleText(const PowerArticle& article, int number, bool married)
{
    QString text;
    text.reserve(4096);
    if (article.plainHeading) {
        text += QLatin1String("\\b ") + RomanNumeral(number) + QLatin1String(". ") + QLatin1String(article.heading)
            + QLatin1String(" \\b0\\par\\par ");
    } else {
        text += QLatin1String("\\b\\keepn ") + RomanNumeral(number) + QLatin1String(". ")
            + QLatin1String(article.heading) + QLatin1String(" \\b0\\par\\par\\pard ");
    }
    // The opening sentence stays on the page of the first item it introduces.
    if (!article.items.empty() && !article.plainHeading) {
        text.chop(1);
        text += QLatin1String("\\keepn ");
    }
    text += QLatin1String(article.opening);
    text += QLatin1String(article.items.empty() || article.plainHeading ? "\\par\\par " : "\\par\\par\\pard ");
    char letter = 'A';
    for (const char* item : article.items) {
        text += QLatin1Char('(');
        text += QLatin1Char(letter++);
        text += QLatin1String(") ");
        text += QLatin1String(item);
        text += QLatin1String("\\par\\par ");
    }
    // Gift splitting and a spouse's support mean nothing to a principal who has no spouse.
    if (!married) {
        text.replace(QLatin1String("with respect to me, my spouse, my children,"),
            QLatin1String("with respect to me, my children,"));
        text.replace(QLatin1String(", including the election to treat gifts as made one half by my spouse;"),
            QLatin1String(";"));
    }
    return text;
}

namespace {
QString collapseBlanks(QString s)
{
    static const QRegularExpression runs(QStringLiteral(" {2,}"));
    return s.replace(runs, QStringLiteral(" ")).trimmed();
}

const char* const kLine = "_________________________________";
} // namespace

QString AddressLine(const QString& city, const QString& state, const QString& zip)
{
    const QString c = collapseBlanks(city), s = collapseBlanks(state), z = collapseBlanks(zip);
    QString line = c;
    const QString rest = collapseBlanks(s + QLatin1Char(' ') + z);
    if (!line.isEmpty() && !rest.isEmpty())
        line += QStringLiteral(", ");
    return line + rest;
}

QString PersonWithAddress(
    const QString& name, const QString& street, const QString& cityLine, const QString& phone, bool boldName)
{
    QStringList where;
    for (const QString& part : { collapseBlanks(street), collapseBlanks(cityLine) })
        if (!part.isEmpty())
            where << part;
    QString text = boldName ? QStringLiteral("\\b ") + collapseBlanks(name) + QStringLiteral("\\b0 ")
                            : collapseBlanks(name);
    if (!where.isEmpty())
        text += QStringLiteral(" of ") + where.join(QStringLiteral(", "));
    const QString number = collapseBlanks(phone);
    if (!number.isEmpty())
        text += QStringLiteral(" (telephone\\u160?") + QString(number).replace(QLatin1Char(' '), QStringLiteral("\\u160?"))
            + QLatin1Char(')');
    return text;
}

QString GuardianNominationSentence(
    const QString& scope, const QString& person, const QString& document, const QString& otherOfEvenDate)
{
    // Two documents signed the same day must not each revoke the other's nomination.
    const QString revokes = QStringLiteral(" This nomination revokes any nomination of a guardian that I made in a "
                                           "document signed before this ")
        + document
        + (otherOfEvenDate.isEmpty() ? QString() : QStringLiteral(", other than my ") + otherOfEvenDate
                  + QStringLiteral(" of even date"))
        + QLatin1Char('.');
    if (scope.isEmpty())
        return QStringLiteral("If a guardian is ever needed for me, I nominate ") + person
            + QStringLiteral(" to serve as my guardian.") + revokes;
    return QStringLiteral("If a guardian of my ") + scope + QStringLiteral(" is ever needed, I nominate ") + person
        + QStringLiteral(" to serve as guardian of my ") + scope + QLatin1Char('.') + revokes;
}

QString SuccessorGuardianSentence(const QString& scope, const QString& person)
{
    return QStringLiteral("Should the guardian nominated above fail to qualify, or having qualified fail or become "
                          "unable to serve, I nominate ")
        + person + QStringLiteral(" to serve in that guardian's place")
        + (scope.isEmpty() ? QString() : QStringLiteral(" as guardian of my ") + scope) + QLatin1Char('.');
}

QString NoGuardianSentence(const QString& document)
{
    return QStringLiteral("I choose not to nominate any person as the guardian or conservator of my person or "
                          "estate under this \\b ")
        + document + QStringLiteral("\\b0 . ");
}

QString SuccessorAgentParagraph(const QString& person, int agentCount)
{
    if (person.isEmpty())
        return {};
    const QString when = agentCount > 1
        ? QStringLiteral("If none of the Attorneys in Fact named above is able and willing to act, whether by death, "
                         "incapacity, resignation, removal, refusal or the ending of that authority for any other "
                         "reason, ")
        : QStringLiteral("If my Attorney in Fact dies, becomes incapacitated, resigns, refuses to act, is removed, or "
                         "that authority ends for any other reason, ");
    return when + QStringLiteral("I name ") + person
        + QStringLiteral(" as my successor agent, to serve as my Attorney in Fact with every power and duty that "
                         "this instrument gives my Attorney in Fact. A person who deals with my successor agent may "
                         "rely on the successor agent's written statement that the Attorney in Fact named before "
                         "is unable or unwilling to act.\\par\\par ");
}

QString SigningDateOrLine(const QString& typed)
{
    const QString date = typed.trimmed();
    return date.isEmpty() ? QStringLiteral("____________________") : date;
}

QString BirthDateLine(const QString& birthDate)
{
    const QString date = birthDate.trimmed();
    return date.isEmpty() ? QString() : QStringLiteral("Date of birth: ") + date;
}

QString AgentCertificationPage(const QString& principal)
{
    // One page: left-aligned where blanks are to be filled, so justification does not stretch them.
    const QString para = QStringLiteral("\\pard\\plain\\qj\\sa160\\sl264\\slmult1\\f0\\fs23 ");
    const QString left = QStringLiteral("\\pard\\plain\\ql\\sa160\\sl264\\slmult1\\f0\\fs23 ");
    const QString item = QStringLiteral("\\pard\\plain\\qj\\li720\\fi-360\\sa80\\sl264\\slmult1\\f0\\fs23 ");
    const QString line = QString::fromLatin1(kLine);
    return QStringLiteral("\\pard\\plain\\qc\\pagebb\\sa60\\keepn\\f1\\fs26\\b CERTIFICATION BY ATTORNEY IN FACT\\b0"
                          "\\par\\pard\\plain\\qc\\sa60\\keepn\\f1\\fs22\\b as to the validity of the power of "
                          "attorney and the agent's authority\\b0\\par\\pard\\plain\\qc\\sa240\\f0\\fs18 (Section "
                          "1337.61 of the Ohio Revised Code. To be completed and signed only when a person asks the "
                          "Attorney in Fact for it.)\\par")
        + QStringLiteral("\\pard\\plain\\ql\\keepn\\f0\\fs23\\b STATE OF ______________________\\b0\\par"
                         "\\pard\\plain\\ql\\sa200\\keepn\\f0\\fs23 COUNTY OF ____________________, ss:\\par")
        + left + QStringLiteral("I, ") + line
        + QStringLiteral(" (name of the Attorney in Fact), certify under penalty of perjury that \\b ") + principal
        + QStringLiteral("\\b0  (the \\ldblquote Principal\\rdblquote ) granted me authority as agent or as "
                         "successor agent in a power of attorney dated ____________________.\\par")
        + para + QStringLiteral("I further certify that, to my knowledge:\\par") + item
        + QStringLiteral("(1)\\tab the Principal is alive and has not revoked the power of attorney or my authority "
                         "to act under it, and neither the power of attorney nor my authority has ended;\\par")
        + item
        + QStringLiteral("(2)\\tab if the power of attorney was drafted to take effect when an event or "
                         "contingency happens, that event or contingency has happened;\\par")
        + item
        + QStringLiteral("(3)\\tab if I was named as a successor agent, each agent named before me is no longer "
                         "able or willing to serve; and\\par")
        + QStringLiteral("\\pard\\plain\\ql\\li720\\fi-360\\sa160\\sl264\\slmult1\\f0\\fs23 (4)\\tab other "
                         "relevant statements, if any: ")
        + line + QStringLiteral("\\par") + left
        + QStringLiteral("This certification is made with respect to the following transaction (optional): ")
        + line + QStringLiteral("\\par")
        + QStringLiteral("\\pard\\plain\\ql\\sb360\\keepn\\f0\\fs23\\tx4680 ") + line
        + QStringLiteral("\\tab Date: ____________________\\par"
                         "\\pard\\plain\\ql\\keepn\\f0\\fs20 Signature of the Attorney in Fact\\par"
                         "\\pard\\plain\\ql\\sb160\\keepn\\f0\\fs23 Name printed: ")
        + line + QStringLiteral("\\par\\pard\\plain\\ql\\sb120\\keepn\\f0\\fs23 Address: ") + line
        + QStringLiteral("\\par\\pard\\plain\\ql\\sb120\\sa240\\keepn\\f0\\fs23 Telephone: ") + line
        + QStringLiteral("\\par") + left
        + QStringLiteral("\\keepn This certification was acknowledged before me on ____________________, by ")
        + line
        + QStringLiteral(".\\par\\pard\\plain\\ql\\sb360\\keepn\\f0\\fs23\\tx4680\\tab ") + line
        + QStringLiteral("\\par\\pard\\plain\\ql\\keepn\\f0\\fs23\\tx4680\\tab Notary Public\\par"
                         "\\pard\\plain\\ql\\f0\\fs23\\tx4680\\tab My commission expires: ______________\\par");
}

namespace {
// Whether the two powers are to be signed the same day, as far as their pages tell: the health-care power's
// date against the financial power's day, month and year; what is not entered yet does not differ.
bool signedTogether(const TAnswer& answers)
{
    static const QRegularExpression longDate(QStringLiteral(R"(^(\p{L}+)\s+(\d{1,2}),\s*(\d{4})$)"));
    const QRegularExpressionMatch health = longDate.match(answers.Get(23, 20).trimmed());
    if (!health.hasMatch())
        return true;
    const QString day = answers.Get(29, 33).trimmed();
    const QString month = answers.Get(29, 34).trimmed();
    const QString year = answers.Get(29, 35).trimmed();
    bool numeric = false;
    const int dayNumber = day.toInt(&numeric);
    return (month.isEmpty() || month.compare(health.captured(1), Qt::CaseInsensitive) == 0)
        && (year.isEmpty() || year == health.captured(3)) && (!numeric || dayNumber == health.captured(2).toInt());
}
} // namespace

QString OtherNominationOfEvenDate(const TAnswer& answers, int page)
{
    if (!signedTogether(answers))
        return {};
    if (page == 29) {
        const TAnswerList& health = answers.AnswerList(23);
        const bool nominates = !IsChecked(health.Get(42)) && (IsChecked(health.Get(43)) || IsChecked(health.Get(56)));
        return nominates ? QStringLiteral("Health Care Power of Attorney") : QString();
    }
    return IsChecked(answers.Get(29, 206)) ? QStringLiteral("Financial Power of Attorney") : QString();
}

} // namespace arbor7
