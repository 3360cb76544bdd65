#!/usr/bin/env python3
"""Writes the page definition files data/psf/pageN.psf from the page data below.

Usage: scripts/psfgen.py [output folder]   (default: data/psf beside this script)
Slot numbers are those the calculations and templates use; the layout helpers
live in psfgen_lib.py. See data/psf/README.md for the conventions.
"""

import os
import sys

sys.dont_write_bytecode = True

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from psfgen_lib import (Page, Edit, Computed, Shown, Memo, Check, Radios, Button, Value, Note, Skip,  # noqa: E402
                        text, amount)

DATE = "mm/dd/yyyy"


def signing(p, day, month, year, heading="Signing", extra=None):
    p.section(heading, "Paste Globals fills the empty day with a blank line to be completed by hand, "
              "and the month and year with the defaults of Set Global Defaults.")
    row = [Edit("Day", text(day), 2, "____"), Edit("Month", text(month), 3, "December"),
           Edit("Year", text(year), 2, "2026")]
    if extra:
        row += extra
    p.row(row)


def prepared_by(p, name, regno, phone, building, street, csz, email):
    p.section("Prepared by", "The \"This instrument prepared by\" block. Paste Globals fills these fields "
              "from Set Global Defaults when they are empty.")
    p.row([Edit("Attorney or preparer", text(name), 6, "Jane A. Lawyer"),
           Edit("Supreme Court Reg. No.", text(regno), 3, "0012345"),
           Edit("Telephone / fax", text(phone), 3, "(614) 555-0100")])
    p.row([Edit("Building or firm", text(building), 4, "Lawyer & Lawyer LLC"),
           Edit("Street address", text(street), 4, "100 East Broad Street"),
           Edit("City, state and ZIP", text(csz), 4, "Columbus, Ohio 43215")])
    p.row([Edit("E-mail", text(email), 6, "jlawyer@example.com")])


def witnesses(p, place, city, county, day, month, year, w1, w1addr, w2, w2addr):
    p.section("Attestation", "Ohio wills are signed at the end by the testator before two competent witnesses "
              "who sign in the testator's presence. A witness should take nothing under the will. "
              "The witnesses' names are printed in capitals under their signature lines.")
    p.row([Edit("Political subdivision", text(place), 4, "City of Columbus"),
           Edit("City", text(city), 4, "Columbus"), Edit("County", text(county), 4, "Franklin")])
    p.row([Edit("Day", text(day), 2, "____"), Edit("Month", text(month), 3, "December"),
           Edit("Year", text(year), 2, "2026")])
    p.row([Edit("First witness", text(w1), 5, "name"), Edit("Address", text(w1addr), 7, "street, city, state")])
    p.row([Edit("Second witness", text(w2), 5, "name"), Edit("Address", text(w2addr), 7, "street, city, state")])


def page2():
    p = Page(2, "Personal Information",
             "Start here. The documents take the client's and the spouse's names, addresses and genders from this "
             "page. Enter names exactly as they are to appear in the documents.")
    p.section("Client", "The client is the person for whom the documents are prepared.\n"
              "Male or Female chooses the words of the documents: he or she, his or her, Testator or Testatrix.\n"
              "The political subdivision is the township, village or city the client lives in, written as the "
              "documents name it (\"Township of Clinton\").")
    p.row([Edit("Full legal name", text(0), 6, "John Quincy Public"),
           Edit("Also known as", text(1), 3, "J. Q. Public"), Check("Male", 3, 1), Check("Female", 4, 2)])
    p.row([Edit("Street address", text(2), 6, "1234 Main Street"), Edit("City", text(5), 3, "Columbus"),
           Edit("County", text(6), 3, "Franklin")])
    p.row([Edit("State", text(7), 2, "Ohio"), Edit("ZIP code", text(8), 2, "43215"),
           Edit("Political subdivision", text(50), 4, "City of Columbus"),
           Edit("Telephone", text(9), 4, "(614) 555-0123")])
    p.row([Edit("E-mail", text(10), 4, "name@example.com"), Edit("Date of birth", text(15), 2, DATE),
           Edit("Occupation", text(11), 6, "retired teacher")])
    p.section("Marriage", "Leave the spouse's name empty when the client is not married: the wills then say "
              "\"I am not married\" and name no spouse as executor or beneficiary.")
    p.row([Radios("Marital status", [("Married", 20), ("Single", 21), ("Widowed", 22), ("Divorced", 23)], 8),
           Edit("Date of marriage", text(17), 4, DATE)])
    p.section("Spouse")
    p.row([Edit("Spouse's full legal name", text(25), 6, "Mary Ann Public"),
           Edit("Also known as", text(26), 3, ""), Check("Male", 28, 1), Check("Female", 29, 2)])
    p.row([Edit("Street address", text(27), 6, "if different from the client's"), Edit("City", text(30), 3),
           Edit("County", text(31), 3)])
    p.row([Edit("State", text(32), 2), Edit("ZIP code", text(33), 2), Edit("Telephone", text(34), 4),
           Edit("E-mail", text(35), 4)])
    p.row([Edit("Date of birth", text(40), 2, DATE), Edit("Occupation", text(36), 6)])
    p.section("Notes")
    p.row([Memo("Notes for the file (not used in the documents)", 60, 12, 4,
                "Family circumstances, prior marriages, special concerns")])
    return p


def page3():
    p = Page(3, "Children",
             "Enter the children from the first row down without leaving a row empty: the documents count the "
             "named children and read that many rows from the top. Check Deceased for a child who has died.")
    for i in range(7):
        b = 15 * i
        p.section("Child %d" % (i + 1), None if i else
                  "Male or Female gives the child's gender code when a child is named executor or trustee.\n"
                  "The date of birth decides whether a child is of age (18 or older); an empty date counts "
                  "as of age.\nPaste Globals gives a named child with no county, city or state the defaults.")
        p.row([Edit("Full name", text(b), 4, "full legal name"), Check("Male", 105 + 2 * i, 1),
               Check("Female", 106 + 2 * i, 1), Edit("Date of birth", text(b + 11), 2, DATE),
               Edit("Relationship", text(b + 1), 2, "son"), Check("Deceased", b + 9, 2)])
        p.row([Edit("Street address", text(b + 2), 4), Edit("City", text(b + 4), 2), Edit("County", text(b + 3), 2),
               Edit("State", text(b + 5), 1), Edit("ZIP", text(b + 6), 1), Edit("Telephone", text(b + 7), 2)])
    return p


def page5():
    p = Page(5, "Real Property",
             "One row per parcel of real estate. Each parcel with a street address gets its own warranty deed and "
             "quit-claim deed; the deeds copy the parcel number, city, county and legal description from here.")
    for k in range(5):
        b = 9 * k

        def hint(t):
            return t if k == 0 else ""
        p.section("Parcel %d" % (k + 1), None if k else
                  "Parcel number: the county auditor's permanent parcel number.\n"
                  "Legal description: as in the last deed of record, in one paragraph (a line break shows "
                  "as \" | \" in the documents).\n"
                  "Check Est. when the market value is an estimate.")
        p.row([Edit("Permanent parcel number", text(b), 3, hint("010-123456-00")),
               Edit("Street address", text(b + 1), 5, hint("1234 Main Street")),
               Edit("City, township or village", text(b + 2), 4, hint("Columbus"))])
        p.row([Edit("State and ZIP code", text(b + 3), 3, hint("Ohio 43215")), Edit("County", text(b + 4), 2, hint("Franklin")),
               Edit("Purchase price", amount(b + 5), 2), Edit("Market value", amount(b + 6), 2),
               Check("", 1048 + k, 1, caption="Est."), Edit("Mortgage balance", amount(b + 7), 2)])
        p.row([Memo("Legal description", b + 8, 12, 2,
                    hint("Situated in the City of Columbus, County of Franklin and State of Ohio: being Lot 12 ..."))])
    p.section("Totals")
    p.row([Note("Totals of the five parcels", 5), Shown("Purchase price", amount(45), 2),
           Shown("Market value", amount(46), 2), Skip(1), Shown("Mortgage balances", amount(47), 2)])
    return p


def page15():
    p = Page(15, "Will, Pour Over",
             "A will that leaves the estate to the client's living trust. Names, places and the family sentences "
             "come from the worksheets; grey fields are computed: double-click one (or use Override) to change it.")
    p.section("Testator", "The client's name, city and county come from Personal Information.\n"
              "Name as signed and Gender are used for the signature line and for the words Testator or "
              "Testatrix and his or her; enter M or F.")
    p.row([Computed("Client's name", text(1), 6), Edit("Name as signed", text(150), 4, "John Q. Public"),
           Edit("Gender", text(151), 2, "M or F")])
    p.row([Computed("Political subdivision", text(3), 4), Computed("City", text(4), 4),
           Computed("County", text(5), 4)])
    p.section("Family", "Both sentences are written from Personal Information and Children. Override a "
              "sentence to change its wording; cancel the override to have it written again.")
    p.row([Memo("Marriage", 64, 12, 1, style="MEMOOVERRIDEABLE")])
    p.row([Memo("Children", 65, 12, 3, style="MEMOOVERRIDEABLE")])
    p.section("Trust", "The trust that receives the estate. Its name defaults to the client's name followed by "
              "\"Trust\".")
    p.row([Computed("Name of the trust", text(61), 8), Edit("Date of the trust agreement", text(8), 4,
                                                                "December 1, 2026")])
    p.section("Executors", "Without executors entered, a married client's spouse is the executor and the "
              "children of age are the successors; an unmarried client's children of age are the executors.\n"
              "Enter M or F for each executor to choose Executor or Executrix and the pronouns.")
    p.row([Button("Executors...", 195, 3, name="btnExecutors"), Value("Executors named", 70, 6),
           Value("Called", 12, 3)])
    p.row([Button("Successor Executors...", 194, 3, name="btnSuccessorExecutors"),
           Value("Successor executors named", 71, 9)])
    p.section("Guardians of minor children",
              "Check Appoint guardians to add the guardianship article. Guardianship of the: the words after "
              "\"guardian of the\", usually \"person and estate\". A second appointment may cover, for example, "
              "the estate only.\nAlternates: type the names as they are to appear in the will.")
    p.row([Check("Appoint guardians", 82, 4), Edit("Guardianship of the", text(75), 8, "person and estate")])
    p.row([Button("Guardians...", 199, 3, name="btnGuardians"), Value("Guardians named", 80, 9)])
    p.row([Check("Name alternate guardians", 86, 4),
           Edit("Alternate guardians", text(95), 8, "Robert Smith and Alice Smith")])
    p.row([Check("Appoint second guardians", 85, 4), Edit("Second guardianship of the", text(91), 8, "estate")])
    p.row([Button("Second Guardians...", 198, 3, name="btnSecondGuardians"),
           Value("Second guardians named", 88, 9)])
    p.row([Check("Name alternate second guardians", 87, 4),
           Edit("Alternate second guardians", text(100), 8, "names as they are to appear")])
    signing(p, 33, 34, 35)
    witnesses(p, 43, 44, 45, 46, 47, 48, 49, 50, 52, 53)
    prepared_by(p, 55, 68, 59, 56, 57, 58, 67)
    return p


def page22():
    p = Page(22, "Deed, Warranty with Survivorship",
             "One deed for each parcel of the Real Property worksheet. Prior and Next on the tool bar move between "
             "the parcels' deeds; each deed keeps its own answers.")
    p.title_help("General warranty deed with survivorship to the grantees for their joint lives, remainder to the "
                 "survivor. The grantor defaults to the client. The property fields are copied from the parcel's "
                 "row of Real Property until you override them.")
    p.section("Grantors", "Enter each grantor's name and M or F (leave it empty for a trust or company): the deed "
              "chooses Grantor or Grantors, his, her, its or their from them.")
    p.row([Button("Grantors...", 200, 3, name="btnGrantors"), Value("Grantors", 60, 6),
           Value("Called", 2, 3)])
    p.section("Grantees", "Survivorship needs two or more grantees. State where the tax bills are to be mailed.")
    p.row([Button("Grantees...", 201, 3, name="btnGrantees"), Value("Grantees", 61, 9)])
    p.row([Edit("Grantees' tax-mailing address", text(3), 12, "1234 Main Street, Columbus, Ohio 43215")])
    p.section("Consideration")
    p.row([Edit("Consideration ($)", amount(7), 3, "10.00"), Value("In words", 6, 9)])
    p.section("Property", "Copied from this parcel's row of Real Property. Double-click a field (or use "
              "Override) to change it for this deed only.")
    p.row([Computed("Permanent parcel number", text(16), 3), Computed("Political subdivision", text(12), 3),
           Computed("City, township or village", text(13), 3), Computed("County", text(14), 3)])
    p.row([Memo("Legal description", 15, 12, 3, style="MEMOOVERRIDEABLE")])
    p.row([Edit("Prior instrument reference", text(4), 12, "Instrument No. 201501010001234, Franklin County Recorder")])
    p.section("Release of dower", "A married grantor's spouse who is not a grantor releases dower. The spouse's "
              "name comes from Personal Information.")
    p.row([Check("The grantor's spouse releases dower", 69, 5), Computed("Spouse's name", text(27), 4),
           Computed("Verb", text(28), 1), Computed("Pronoun", text(29), 2)])
    signing(p, 34, 35, 36, extra=[Edit("County", text(5), 5, "Franklin")])
    p.section("Acknowledgment", "The notary's acknowledgment. County and notary's name are printed in capitals.")
    p.row([Edit("County", text(45), 5, "Franklin"), Edit("Day", text(50), 2, "____"),
           Edit("Month", text(51), 3, "December"), Edit("Year", text(52), 2, "2026")])
    p.row([Edit("Notary public", text(53), 6, "name as signed")])
    prepared_by(p, 54, 192, 68, 55, 56, 57, 191)
    return p


def page36():
    p = Page(36, "Will, Generic Simple",
             "A simple will: specific bequests, the residue, guardians and executors. Grey fields are computed: "
             "double-click one (or use Override) to change it.")
    p.section("Testator", "The testator defaults to the client of Personal Information. Use Testator to change "
              "the name or to enter M or F, which chooses Testator or Testatrix.")
    p.row([Button("Testator...", 300, 3, name="btnTestator"), Value("Testator", 9, 6), Value("Called", 34, 3)])
    p.row([Computed("Political subdivision", text(2), 4), Computed("City", text(3), 4),
           Computed("County", text(4), 4)])
    p.section("Specific bequests", "Each button opens one specific bequest: what is given, to whom, and what "
              "happens if the beneficiary dies first. The button then shows the beneficiary's name. A bequest "
              "without a description is left out of the will.")
    for r in range(7):
        p.row([Button("Specific Bequest %d" % (3 * r + c + 1), 301 + 3 * r + c, 4,
                      name="btnBequest%d" % (3 * r + c + 1)) for c in range(3)])
    p.section("Residue", "Without residuary beneficiaries entered, the spouse receives the residue.\n"
              "Name alternate beneficiaries to say who takes when all of the residuary beneficiaries die first; "
              "the two choices above then no longer apply, and may be made again for the alternates.")
    p.row([Button("Residuary Beneficiaries...", 322, 3, name="btnResiduary"),
           Value("Residuary beneficiaries", 66, 6), Computed("Relationship", text(375), 3)])
    p.row([Check("A beneficiary's children take the share of a beneficiary who dies first", 63, 12)])
    p.row([Check("The share of a beneficiary who dies first is divided among the survivors", 64, 12)])
    p.row([Check("Name alternate beneficiaries", 392, 12)])
    p.row([Button("Alternate Beneficiaries...", 323, 3, name="btnAlternates"),
           Value("Alternate beneficiaries", 381, 9)])
    p.row([Check("An alternate's children take the share of an alternate who dies first", 265, 12)])
    p.row([Check("The share of an alternate who dies first is divided among the survivors", 266, 12)])
    p.section("Guardians", "Guardians of the person and estate of minor children. Successor guardians serve when "
              "the guardians cannot.")
    p.row([Check("Appoint guardians", 383, 4), Check("Name successor guardians", 61, 4)])
    p.row([Button("Guardians...", 324, 3, name="btnGuardians"), Value("Guardians named", 385, 9)])
    p.row([Button("Successor Guardians...", 325, 3, name="btnSuccessorGuardians"),
           Value("Successor guardians named", 390, 9)])
    p.section("Executors", "Without executors entered, the spouse is the executor. Enter M or F for each "
              "executor to choose Executor, Executrix or Executrices and the pronouns.")
    p.row([Button("Executors...", 326, 3, name="btnExecutors"), Value("Executors named", 11, 6),
           Value("Called", 12, 3)])
    p.row([Button("Successor Executors...", 327, 3, name="btnSuccessorExecutors"),
           Value("Successor executors named", 25, 9)])
    signing(p, 29, 30, 31)
    witnesses(p, 39, 40, 41, 42, 43, 44, 45, 46, 48, 49)
    prepared_by(p, 51, 52, 56, 53, 54, 55, 57)
    return p


def asset_table(number, title, intro, help_text, columns, rows, total_slot, amount_caption, amount_span):
    """A worksheet of asset rows whose last column is an amount added up into the total slot."""
    p = Page(number, title, intro)
    p.title_help(help_text)
    p.table(columns, rows)
    p.section("Total")
    p.row([Note("Total of the amounts above (written when the page is calculated)", 12 - amount_span),
           Shown(amount_caption, amount(total_slot), amount_span)])
    return p


ACCOUNT_HINT = "Enter only the last four digits of an account number: recorded documents may not show more."


def page4():
    p = Page(4, "Tangible Personal Property",
             "Jewellery, vehicles, furniture, collections and other things the client owns that are not real estate. "
             "Note who is to receive an item so that the will or a memorandum can name it.")
    p.title_help("This worksheet is a record for the interview; the documents do not read it. A memorandum of "
                 "tangible property binds only if it existed and was referred to when the will was signed.")
    p.table([("Item", 4, lambda i: text(5 * i), "1998 Steinway piano"),
             ("Location", 2, lambda i: text(5 * i + 1), "living room"),
             ("Owner", 2, lambda i: text(5 * i + 2), "client"),
             ("To be given to", 2, lambda i: text(5 * i + 3), "granddaughter Ann"),
             ("Value", 2, lambda i: amount(5 * i + 4), "")], 30)
    p.section("Notes")
    p.row([Memo("Notes", 150, 12, 3, "heirlooms, items already promised, storage")])
    return p


def page6():
    return asset_table(6, "Business Interests",
                       "Sole proprietorships, partnership and LLC interests, closely held shares. Give the business's "
                       "name, its form and the client's share.",
                       "Enter the value of the client's interest, not of the whole business. A buy-sell agreement or "
                       "operating agreement may restrict who can receive the interest.",
                       [("Business, form and share", 9, lambda i: text(2 * i), "Public Hardware LLC, 50% member"),
                        ("Value of the interest", 3, lambda i: amount(2 * i + 1), "")], 41, 82, "Total value", 3)


def page7():
    return asset_table(7, "Bank Accounts",
                       "Checking, savings, money market accounts and certificates of deposit. " + ACCOUNT_HINT,
                       "Owner: how the account is titled (client, joint with spouse, trust). An account payable on "
                       "death passes to its beneficiary outside the will: note the beneficiary with the owner.",
                       [("Bank", 3, lambda i: text(4 * i), "First National Bank"),
                        ("Account type and number", 3, lambda i: text(4 * i + 1), "savings ...1234"),
                        ("Owner / POD beneficiary", 4, lambda i: text(4 * i + 2), "joint with spouse"),
                        ("Balance", 2, lambda i: amount(4 * i + 3), "")], 37, 148, "Total balance", 2)


def page8():
    return asset_table(8, "Stocks & Bonds",
                       "Shares, bonds, mutual funds and brokerage accounts. " + ACCOUNT_HINT,
                       "Owner: how the holding is titled. A transfer-on-death registration passes the holding to "
                       "its beneficiary outside the will.",
                       [("Security or account", 4, lambda i: text(4 * i), "Acme Corp. common, 100 sh."),
                        ("Broker or custodian", 2, lambda i: text(4 * i + 1), ""),
                        ("Owner / TOD beneficiary", 4, lambda i: text(4 * i + 2), ""),
                        ("Value", 2, lambda i: amount(4 * i + 3), "")], 40, 160, "Total value", 2)


def page9():
    return asset_table(9, "Insurance/Annuities",
                       "Life insurance policies and annuities, with their owners and beneficiaries.",
                       "The death benefit passes to the named beneficiary outside the will. For a life insurance "
                       "trust the trust should be owner and beneficiary.",
                       [("Company", 3, lambda i: text(5 * i), "Buckeye Mutual Life"),
                        ("Type and policy number", 2, lambda i: text(5 * i + 1), "term ...5678"),
                        ("Insured / owner", 2, lambda i: text(5 * i + 2), "client"),
                        ("Beneficiary", 3, lambda i: text(5 * i + 3), "spouse"),
                        ("Death benefit", 2, lambda i: amount(5 * i + 4), "")], 37, 185, "Total benefits", 2)


def page10():
    return asset_table(10, "Retirement/Profit Sharing",
                       "IRAs, 401(k) and 403(b) plans, pensions and profit-sharing plans. " + ACCOUNT_HINT,
                       "Retirement accounts pass by their beneficiary designation, not by the will; check that the "
                       "designation fits the plan.",
                       [("Plan or custodian", 4, lambda i: text(4 * i), "Fidelity rollover IRA"),
                        ("Type", 2, lambda i: text(4 * i + 1), "IRA"),
                        ("Beneficiary", 4, lambda i: text(4 * i + 2), "spouse, then children"),
                        ("Value", 2, lambda i: amount(4 * i + 3), "")], 37, 148, "Total value", 2)


def page11():
    return asset_table(11, "Miscellaneous",
                       "Anything else of value: notes and loans receivable, claims, royalties, expected inheritances, "
                       "digital assets.",
                       "Record how each item is owned and whether it names a beneficiary.",
                       [("Description", 4, lambda i: text(4 * i), "note receivable from John Doe"),
                        ("Owner", 2, lambda i: text(4 * i + 1), "client"),
                        ("Remarks", 4, lambda i: text(4 * i + 2), ""),
                        ("Value", 2, lambda i: amount(4 * i + 3), "")], 38, 154, "Total value", 2)


PAGES = [page2, page3, page4, page5, page6, page7, page8, page9, page10, page11, page15, page22, page36]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data", "psf")
    os.makedirs(out, exist_ok=True)
    for make in PAGES:
        page = make()
        with open(os.path.join(out, "page%d.psf" % page.number), "w", encoding="utf-8", newline="\n") as f:
            f.write(page.xml())


if __name__ == "__main__":
    main()
