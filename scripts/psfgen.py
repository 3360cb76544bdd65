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
    """The preparer's block; a slot given as None is left out (not every page has every field)."""
    p.section("Prepared by", "The \"This instrument prepared by\" block. Paste Globals fills these fields "
              "from Set Global Defaults when they are empty.")
    first = [Edit("Attorney or preparer", text(name), 6, "Jane A. Lawyer")]
    if regno is not None:
        first.append(Edit("Supreme Court Reg. No.", text(regno), 3, "0012345"))
    if phone is not None:
        first.append(Edit("Telephone / fax", text(phone), 3, "(614) 555-0100"))
    p.row(first)
    second = []
    if building is not None:
        second.append(Edit("Building or firm", text(building), 4, "Lawyer & Lawyer LLC"))
    if street is not None:
        second.append(Edit("Street address", text(street), 4, "100 East Broad Street"))
    if csz is not None:
        second.append(Edit("City, state and ZIP", text(csz), 4, "Columbus, Ohio 43215"))
    if second:
        p.row(second)
    if email is not None:
        p.row([Edit("E-mail", text(email), 6, "jlawyer@example.com")])


def acknowledgment(p, county, day, month, year, notary, city=None, state=None, help_text=None,
                   heading="Acknowledgment"):
    p.section(heading, help_text or "The notary's certificate. Paste Globals fills the county, a blank "
              "day, the month, the year and the notary's name from Set Global Defaults.")
    row = []
    if state is not None:
        row.append(Edit("State", text(state), 2, "Ohio"))
    row.append(Edit("County", text(county), 3, "Franklin"))
    if city is not None:
        row.append(Edit("City", text(city), 3, "Columbus"))
    p.row(row)
    p.row([Edit("Day", text(day), 2, "____"), Edit("Month", text(month), 3, "December"),
           Edit("Year", text(year), 2, "2026"), Edit("Notary public", text(notary), 5, "name as signed")])


def place(p, polsub=None, city=None, county=None, state=None):
    row = []
    if polsub is not None:
        row.append(Edit("Political subdivision", text(polsub), 3, "City of Columbus"))
    if city is not None:
        row.append(Edit("City", text(city), 3, "Columbus"))
    if county is not None:
        row.append(Edit("County", text(county), 3, "Franklin"))
    if state is not None:
        row.append(Edit("State", text(state), 3, "Ohio"))
    p.row(row)


def party(p, caption, tag, name, shown, shown_caption, called=None, called_caption="Called"):
    """A party button with the plain name list it fills (and optionally the word chosen for the parties)."""
    row = [Button(caption + "...", tag, 3, name=name)]
    if called is None:
        row.append(Value(shown_caption, shown, 9))
    else:
        row += [Value(shown_caption, shown, 6), Value(called_caption, called, 3)]
    p.row(row)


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
              "\"I am not married\" and name no spouse as executor or beneficiary; a divorced client's wills "
              "recite the divorce from the former spouse named here.")
    p.row([Radios("Marital status", [("Married", 20), ("Single", 21), ("Widowed", 22), ("Divorced", 23)], 8),
           Edit("Date of marriage", text(17), 4, DATE)])
    p.row([Edit("Former spouse's full legal name (Divorced)", text(18), 6, "recited in the wills and trusts")])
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
                  "as of age.\nPaste Globals gives a named child with no county, city or state the defaults.\n"
                  "A deceased child is never named to serve or to take; the descendants listed under that child "
                  "take the child's share by representation (per stirpes) and are named in the family recitals.")
        p.row([Edit("Full name", text(b), 4, "full legal name"), Check("Male", 105 + 2 * i, 1),
               Check("Female", 106 + 2 * i, 1.5), Edit("Date of birth", text(b + 11), 2, DATE),
               Edit("Relationship", text(b + 1), 1.5, "son"), Check("Deceased", b + 9, 2)])
        p.row([Edit("Street address", text(b + 2), 4), Edit("City", text(b + 4), 2), Edit("County", text(b + 3), 2),
               Edit("State", text(b + 5), 1), Edit("ZIP", text(b + 6), 1), Edit("Telephone", text(b + 7), 2)])
        p.row([Memo("Descendants of a deceased child, one a line: name, date of birth", b + 12, 12, 2,
                    "Dana Carter, 05/04/2010" if i == 0 else "")])
    return p


def page5():
    p = Page(5, "Real Property",
             "One row per parcel of real estate. Each parcel with a street address gets its own warranty deed and "
             "quit-claim deed; the deeds and affidavits copy the parcel number, address, county, legal description "
             "and prior instrument reference from here.")
    for k in range(5):
        b = 9 * k

        def hint(t):
            return t if k == 0 else ""
        p.section("Parcel %d" % (k + 1), None if k else
                  "Parcel number: the county auditor's permanent parcel number.\n"
                  "Legal description: as in the last deed of record, in one paragraph (a line break shows "
                  "as \" | \" in the documents).\n"
                  "Prior instrument reference: the recording of the owners' deed (\"Instrument No. 2015...\" or "
                  "\"Volume 1234, Page 56\"); Recorded in: the county whose recorder holds it, when not the "
                  "parcel's county.\n"
                  "Check Est. when the market value is an estimate.")
        p.row([Edit("Permanent parcel number", text(b), 3, hint("010-123456-00")),
               Edit("Street address", text(b + 1), 5, hint("1234 Main Street")),
               Edit("City, township or village", text(b + 2), 4, hint("Columbus"))])
        p.row([Edit("State and ZIP code", text(b + 3), 3, hint("Ohio 43215")), Edit("County", text(b + 4), 2, hint("Franklin")),
               Edit("Purchase price", amount(b + 5), 2), Edit("Market value", amount(b + 6), 2),
               Check("", 1048 + k, 1, caption="Est."), Edit("Mortgage balance", amount(b + 7), 2)])
        p.row([Memo("Legal description", b + 8, 12, 2,
                    hint("Situated in the City of Columbus, County of Franklin and State of Ohio: being Lot 12 ..."))])
        p.row([Edit("Prior instrument reference", text(60 + 2 * k), 8, hint("Instrument No. 201501010001234")),
               Edit("Recorded in (county)", text(61 + 2 * k), 4, hint("the parcel's county"))])
    p.section("Totals")
    p.row([Note("Totals of the five parcels", 5), Shown("Purchase price", amount(45), 2),
           Shown("Market value", amount(46), 2), Skip(1), Shown("Mortgage balances", amount(47), 2)])
    return p


def page15():
    p = Page(15, "Will, Pour Over",
             "A will that leaves the estate to the client's living trust. Names, places and the family sentences "
             "come from the worksheets; beige fields are computed: double-click one (or use Override) to change it.")
    p.section("Testator", "The client's name, city and county come from Personal Information.\n"
              "Name as signed and Gender are used for the signature line and for the words Testator or "
              "Testatrix and his or her; enter M or F.")
    p.row([Computed("Client's name", text(1), 6), Edit("Name as signed", text(150), 4, "John Q. Public"),
           Edit("Gender", text(151), 2, "M or F")])
    p.row([Computed("Political subdivision", text(3), 4), Computed("City", text(4), 4),
           Computed("County", text(5), 4)])
    p.section("Family", "Both sentences are written from Personal Information and Children. Override a "
              "sentence to change its wording; cancel the override to have it written again.")
    p.row([Memo("Marriage", 64, 12, 2, style="MEMOOVERRIDEABLE")])
    p.row([Memo("Children", 65, 12, 3, style="MEMOOVERRIDEABLE")])
    p.section("Trust", "The trust that receives the estate, named and dated as the Revocable Living Trust page "
              "names and dates it; without a name there, the client's name followed by \"Trust\". Override "
              "either only for a trust other than that one.")
    p.row([Computed("Name of the trust", text(61), 8), Computed("Date of the trust agreement", text(8), 4)])
    p.section("Executors", "Without executors entered, a married client's spouse is the executor and the "
              "children of age are the successors; for an unmarried client the first child of age is the "
              "executor and the other children of age are the successors.\n"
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
              "chooses Grantor or Grantors, his, her, its or their from them.\n"
              "Marital status: the words that follow the grantors' names, as Ohio's deed forms ask.\n"
              "Spouse releasing dower: in the dialog, beside each married grantor whose spouse is not a grantor.")
    p.row([Button("Grantors...", 200, 3, name="btnGrantors"), Value("Grantors", 60, 6),
           Value("Called", 2, 3)])
    p.row([Edit("Grantors' marital status", text(10), 12, "husband and wife; or unmarried; or a married man")])
    p.section("Grantees", "Survivorship needs two or more grantees. State each grantee's marital status (the "
              "words that follow their names) and where the tax bills are to be mailed.")
    p.row([Button("Grantees...", 201, 3, name="btnGrantees"), Value("Grantees", 61, 9)])
    p.row([Edit("Grantees' marital status", text(25), 12, "husband and wife; or each unmarried")])
    p.row([Edit("Grantees' tax-mailing address", text(3), 12, "1234 Main Street, Columbus, Ohio 43215")])
    p.section("Consideration")
    p.row([Edit("Consideration ($)", amount(7), 3, "10.00"), Value("In words", 6, 9)])
    p.section("Property", "Copied from this parcel's row of Real Property. Double-click a field (or use "
              "Override) to change it for this deed only.")
    p.row([Computed("Permanent parcel number", text(16), 3), Computed("Political subdivision", text(12), 3),
           Computed("City, township or village", text(13), 3), Computed("County", text(14), 3)])
    p.row([Memo("Legal description", 15, 12, 3, style="MEMOOVERRIDEABLE")])
    p.row([Edit("Prior instrument reference (empty: the parcel's on Real Property)", text(4), 12,
                "Instrument No. 201501010001234, Franklin County Recorder")])
    p.row([Value("Check", 317, 12)])
    p.section("Release of dower", "Each married grantor's spouse who is not a grantor releases dower. The spouse "
              "is the one entered beside the grantor in Grantors..., or the client's spouse on Personal "
              "Information; the deed adds each spouse's signature line and names the spouses in the "
              "acknowledgment.")
    p.row([Check("The grantors' spouses release dower", 69, 5), Computed("Spouses' names", text(27), 4),
           Computed("Verb", text(28), 1), Computed("Pronoun", text(29), 2)])
    signing(p, 34, 35, 36, extra=[Edit("County", text(5), 5, "Franklin")])
    p.section("Acknowledgment", "The notary's acknowledgment. County and notary's name are printed in capitals.")
    p.row([Edit("County", text(45), 5, "Franklin"), Edit("Day", text(50), 2, "____"),
           Edit("Month", text(51), 3, "December"), Edit("Year", text(52), 2, "2026")])
    p.row([Edit("Notary public", text(53), 6, "name as signed")])
    prepared_by(p, 54, 192, 68, 55, 56, 57, 191)
    return p


def lapse_choices(descendants, others, law):
    """One rule for a share whose beneficiary dies first: the choices exclude each other."""
    return [("descendants take, else the others", descendants), ("the others take", others),
            ("no provision (the law decides)", law)]


def page36():
    p = Page(36, "Will, Generic Simple",
             "A simple will: specific bequests, the residue, guardians and executors. Beige fields are computed: "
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
    p.section("Residue", "Without residuary beneficiaries entered, the spouse receives the residue, or without a "
              "spouse the living children equally.\n"
              "Name alternate beneficiaries to say who takes when all of the residuary beneficiaries die first; "
              "the choice above then no longer applies, and may be made again for the alternates. A "
              "beneficiary's descendants take by representation (per stirpes); \"the others\" are the other "
              "beneficiaries who survive.")
    p.row([Button("Residuary Beneficiaries...", 322, 3, name="btnResiduary"),
           Value("Residuary beneficiaries", 66, 6), Computed("Relationship", text(375), 3)])
    p.row([Radios("A beneficiary who dies first", lapse_choices(63, 64, 393), 12)])
    p.row([Check("Name alternate beneficiaries", 392, 12)])
    p.row([Button("Alternate Beneficiaries...", 323, 3, name="btnAlternates"),
           Value("Alternate beneficiaries", 381, 9)])
    p.row([Radios("An alternate who dies first", lapse_choices(265, 266, 394), 12)])
    p.section("Guardians", "Guardians of the person and estate of minor children. Successor guardians serve when "
              "the guardians cannot.")
    p.row([Check("Appoint guardians", 383, 4), Check("Name successor guardians", 61, 4)])
    p.row([Button("Guardians...", 324, 3, name="btnGuardians"), Value("Guardians named", 385, 9)])
    p.row([Button("Successor Guardians...", 325, 3, name="btnSuccessorGuardians"),
           Value("Successor guardians named", 390, 9)])
    p.section("Executors", "Without executors entered, the spouse is the executor; without a spouse the first "
              "child of age is the executor and the other children of age the successors. Enter M or F for "
              "each executor to choose Executor, Executrix or Executrices and the pronouns.")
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
                       [("Plan or custodian", 3, lambda i: text(4 * i), "Fidelity rollover IRA"),
                        ("Whose plan", 2, lambda i: text(150 + i), "client or spouse"),
                        ("Type", 2, lambda i: text(4 * i + 1), "IRA"),
                        ("Beneficiary", 3, lambda i: text(4 * i + 2), "spouse, then children"),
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


COMPUTED_NOTE = ("Beige fields are computed from the worksheets: double-click one (or use Override) to change it; "
                 "Cancel Override brings the computed value back.")


def page12():
    p = Page(12, "Gift, Anatomical",
             "The client's gift of organs, tissues or the whole body, effective at death. " + COMPUTED_NOTE)
    p.section("Donor")
    p.row([Computed("Donor's name", text(1), 8), Computed("Date of birth", text(11), 4)])
    p.section("The gift", "Name the parts given or give any needed parts, and the purposes. A recipient may be "
              "named (a hospital, an organ procurement organization or a person in need).")
    p.row([Radios("I give", [("any needed organs, tissues or eyes", 2), ("only the parts below", 3),
                             ("my entire body", 5)], 12)])
    p.row([Edit("Only these parts", text(4), 12, "kidneys, corneas")])
    p.row([Check("transplantation", 6, 3, caption="For the purposes of"), Check("therapy", 7, 3),
           Check("research", 8, 3), Check("education", 9, 3)])
    p.row([Edit("Named recipient (optional)", text(10), 12, "Lifeline of Ohio")])
    p.section("Signing", "Paste Globals fills today's date and the default city and state. Two adult "
              "witnesses are needed when another person signs at the donor's direction.")
    p.row([Edit("Date", text(12), 4, "December 12, 2026"), Edit("City", text(13), 4, "Columbus"),
           Edit("State", text(14), 4, "Ohio")])
    p.row([Edit("First witness", text(15), 6, "name"), Edit("Second witness", text(16), 6, "name")])
    return p


def page20():
    p = Page(20, "Bill of Transfer",
             "The client's transfer of personal property to the trustee of a living trust. " + COMPUTED_NOTE)
    p.section("Transferors", "The transferor defaults to the client. Enter M or F for each transferor; the "
              "words \"does\", \"his\" or \"her\" follow the first one.")
    party(p, "Transferors", 254, "btnTransferors", 30, "Transferors", 7, "Signs as")
    p.row([Computed("Street address", text(2), 6), Computed("Political subdivision", text(3), 6)])
    p.row([Computed("City", text(4), 4), Computed("County", text(5), 4), Computed("State", text(6), 4)])
    p.section("Transferee")
    p.row([Edit("Name of the trust", text(8), 8, "John Q. Public Trust"),
           Edit("Date of the trust agreement", text(10), 4, "December 1, 2026")])
    p.row([Edit("Trustees", text(11), 12, "John Q. Public and Mary A. Public, Trustees")])
    p.row([Memo("Named in particular", 12, 12, 3,
                "items to name besides the general words (all tangible personal property), one a line")])
    p.row([Memo("Not transferred", 49, 12, 2, "items kept back or given to others, one a line")])
    p.section("Signing", "Paste Globals fills the city, state, a blank day, the month and the year.")
    p.row([Edit("City", text(14), 4, "Columbus"), Edit("State", text(15), 2, "Ohio"),
           Edit("Day", text(16), 2, "____"), Edit("Month", text(17), 2, "December"), Edit("Year", text(18), 2, "2026")])
    acknowledgment(p, 44, 45, 46, 47, 48)
    prepared_by(p, 21, 22, 26, 23, 24, 25, 27)
    return p


def page21():
    p = Page(21, "Transfer on Death Designation Affidavit",
             "The owners' sworn designation of the beneficiaries who receive a parcel of real estate at their death. "
             "Record it in the county where the land lies before the owner's death.")
    p.section("Venue", "The county of the affidavit's caption (printed in capitals) and the county where the "
              "property lies.")
    p.row([Edit("County (caption)", text(1), 6, "FRANKLIN"), Edit("County where the property lies", text(11), 6,
                                                                  "Franklin")])
    p.section("Owners", "The affiants are the owners of record; they default to the client. Give each owner's "
              "gender and marital status in the dialog.")
    party(p, "Owners (Affiants)", 225, "btnAffiants", 131, "First owner", 4, "Wording")
    p.section("Property", "Parcel: its row on Real Property (1 to 5); left empty, the row whose parcel number "
              "is entered here. The parcel number, county and legal description are then copied from that row, "
              "as the deeds copy them, until you override them. The prior instrument reference is the recording "
              "of the owners' deed.")
    p.row([Edit("Parcel on Real Property", text(301), 2, "1"),
           Edit("Permanent parcel number", text(8), 3, "010-123456-00"),
           Edit("Property address (empty: the parcel's on Real Property)", text(9), 7,
                "1234 Main Street, Columbus, Ohio 43215")])
    p.row([Memo("Legal description", 12, 12, 3, style="MEMOOVERRIDEABLE")])
    p.row([Value("Check", 302, 12)])
    p.row([Edit("Prior instrument reference (empty: the parcel's on Real Property)", text(10), 12,
                "Instrument No. 201501010001234")])
    p.section("Beneficiaries", "Enter each beneficiary with the undivided interest (\"an undivided one-half "
              "interest\") and the tenancy (\"fee simple\", \"life estate\").")
    party(p, "Beneficiaries", 226, "btnBeneficiaries", 197, "Beneficiaries")
    p.row([Edit("Contingent beneficiary: takes the share of a beneficiary who does not survive", text(260), 8,
                "name"),
           Check("Per stirpes: first to that beneficiary's descendants", 261, 4)])
    p.section("Spouse's dower", "Each married owner's spouse states that dower rights are subordinate to the "
              "beneficiaries' title and signs as well. The client's spouse comes from Personal Information; for "
              "another married owner write \"married to\" and the spouse's name in the owner's marital status.")
    p.row([Check("The owner's spouse signs the dower statement", 69, 6), Computed("Spouse's name", text(58), 6)])
    p.section("Jurat", "Sworn before a notary public. Paste Globals fills a blank day, month, year and notary.")
    p.row([Edit("Day", text(45), 2, "____"), Edit("Month", text(46), 3, "December"), Edit("Year", text(47), 2, "2026"),
           Edit("Notary public", text(48), 5, "NAME AS SIGNED")])
    prepared_by(p, 49, 50, 54, 51, 52, 53, 55)
    return p


def page23():
    p = Page(23, "Health Care Power of Attorney",
             "Names an agent for health-care decisions and up to two alternates; the spouse, then the oldest children "
             "of age are proposed. " + COMPUTED_NOTE)
    p.section("Principal")
    p.row([Computed("Principal's name", text(1), 8), Computed("Date of birth", text(40), 4)])
    p.row([Computed("Political subdivision", text(2), 4), Computed("City", text(3), 4), Computed("County", text(4), 4)])
    p.section("Agent", "Proposed: the spouse; without a spouse, the oldest child of age.")
    p.row([Computed("Name", text(5), 5), Computed("Relationship", text(6), 3), Computed("Telephone", text(41), 4)])
    p.row([Computed("Address", text(7), 12)])
    p.section("First alternate agent")
    p.row([Computed("Name", text(11), 8), Computed("Telephone", text(14), 4)])
    p.row([Computed("Street", text(12), 6), Computed("City, state and ZIP", text(13), 6)])
    p.section("Second alternate agent")
    p.row([Computed("Name", text(15), 8), Computed("Telephone", text(18), 4)])
    p.row([Computed("Street", text(16), 6), Computed("City, state and ZIP", text(17), 6)])
    p.section("Guardian", "Choose no nomination, or nominate the spouse (and optionally the oldest child of age as "
              "alternate), and say whether of the person, the estate or both.")
    p.row([Check("Nominate no guardian", 42, 4), Check("Nominate the spouse", 43, 4), Check("of the person", 48, 2),
           Check("of the estate", 49, 2)])
    p.row([Computed("Guardian", text(44), 4), Computed("Street", text(45), 3), Computed("City, state and ZIP", text(46), 3),
           Computed("Telephone", text(47), 2)])
    p.row([Check("Nominate an alternate guardian", 56, 8), Check("of the person", 54, 2),
           Check("of the estate", 55, 2)])
    p.row([Computed("Alternate guardian", text(50), 4), Computed("Street", text(51), 3),
           Computed("City, state and ZIP", text(52), 3), Computed("Telephone", text(53), 2)])
    p.section("Special instructions")
    p.row([Memo("Instructions (optional)", 35, 12, 2, "wishes about particular treatments")])
    p.section("Signing and witnesses", "Signed before two adult witnesses or a notary. A witness may not be the "
              "agent, a relative or the attending physician. Witness names are printed in capitals.")
    p.row([Edit("City", text(19), 4, "Columbus"), Edit("Date signed", text(20), 4, "December 12, 2026"),
           Edit("Date witnessed", text(22), 4, "December 12, 2026")])
    p.row([Edit("First witness", text(23), 6, "name"), Edit("Second witness", text(24), 6, "name")])
    acknowledgment(p, 25, 26, 27, 28, 30)
    prepared_by(p, 31, 192, 36, 32, 33, 34, 191)
    return p


def gift_pages():
    pages = []

    p = Page(24, "Gift, Inter Vivos", "A present gift of personal property from the donors to the donees. "
             + COMPUTED_NOTE)
    p.section("Donors", "The donors default to the client and the spouse.")
    party(p, "Donors", 270, "btnDonors", 30, "Donors", 33, "Wording")
    p.row([Computed("Street address", text(3), 6), Computed("Political subdivision", text(4), 6)])
    p.row([Computed("City", text(5), 4), Computed("County", text(6), 4), Computed("State", text(7), 4)])
    p.section("Donees")
    party(p, "Donees", 271, "btnDonees", 31, "Donees")
    p.section("The gift")
    p.row([Memo("Property given", 8, 12, 3, "100 shares of Acme Corp. common stock, certificate no. 1234")])
    p.section("Signing", "Paste Globals fills the place and today's date.")
    place(p, 12, 13, 14, 15)
    p.row([Edit("Date", text(18), 4, "December 12, 2026")])
    prepared_by(p, 21, 29, 25, 22, 23, 24, 28)
    pages.append(p)

    p = Page(25, "Deed, Gift Of", "A deed of gift of real estate from the donors to the donees, for love and "
             "affection, with limited warranty covenants. " + COMPUTED_NOTE)
    p.section("Donors", "The donors default to the client and the spouse while none is named. Enter M or F for "
              "each donor.\nMarital status: the words that follow the donors' names, as Ohio's deed forms ask.")
    party(p, "Donors", 190, "btnDonors", 40, "Donors", 19, "Signs as")
    p.row([Edit("Donors' marital status", text(310), 12, "husband and wife; or widowed and not remarried")])
    p.row([Computed("Street address", text(3), 6), Computed("Political subdivision", text(4), 6)])
    p.row([Computed("City", text(5), 6), Computed("County", text(6), 6)])
    p.section("Donees", "Enter M or F for each donee (empty for a trust or company), their marital status or "
              "capacity, and where the tax bills are to be mailed.")
    party(p, "Donees", 189, "btnDonees", 41, "Donees")
    p.row([Edit("Donees' marital status", text(311), 6, "married; or unmarried"),
           Edit("Donees' tax-mailing address", text(15), 6, "street, city, state and ZIP")])
    p.section("Property", "Parcel: its row on Real Property (1 to 5); left empty, the row whose parcel number is "
              "shown here. The parcel number, place and legal description are copied from that row, as the "
              "other deeds copy them, until you override them.")
    p.row([Edit("Parcel on Real Property", text(320), 2, "1"), Computed("Permanent parcel number", text(321), 3),
           Computed("City, township or village", text(322), 4), Computed("County", text(323), 3)])
    p.row([Memo("Legal description", 11, 12, 3, style="MEMOOVERRIDEABLE")])
    p.row([Value("Check", 324, 12)])
    p.row([Edit("Prior instrument reference (empty: the parcel's on Real Property)", text(12), 12,
                "Instrument No. 201501010001234")])
    p.section("Release of dower", "A married donor's spouse who is not a donor releases dower, signs the deed "
              "and is named in the acknowledgment.")
    p.row([Check("The donor's spouse releases dower", 330, 6), Computed("Spouse's name", text(331), 6)])
    p.section("Conveyance fee", "A gift between husband and wife, or parent and child, or the spouse of either, "
              "is exempt from the conveyance fee; the deed then says so above the prepared-by block.")
    p.row([Check("Exempt: gift between spouses, or parent and child", 335, 12)])
    p.section("Signing")
    place(p, 8, 9, None, 10)
    p.row([Edit("Day", text(16), 2, "____"), Edit("Month", text(17), 3, "December"), Edit("Year", text(18), 2, "2026")])
    acknowledgment(p, 24, 25, 26, 27, 30)
    prepared_by(p, 31, 39, 35, 32, 33, 34, 38)
    pages.append(p)

    for number, title, intro, first, first_caption, signs, second, second_list in (
            (26, "Gift, Acceptance of", "The donees' written acceptance of a gift.", 237, "Donees Accepting", 50,
             239, 14),
            (27, "Gift, Renunciation of", "The donees' renunciation of a gift made to them.", 238,
             "Persons Renouncing", 50, 240, 11)):
        p = Page(number, title, intro + " " + COMPUTED_NOTE)
        p.section(first_caption, "Enter everyone who signs; each signature gets its own dated line.")
        party(p, first_caption, first, "btnSigners", 30, first_caption.capitalize(), signs, "Wording")
        p.section("Donors")
        if number == 27:
            party(p, "Donors", second, "btnDonors", 31, "Donors", 20, "Called")
        else:
            party(p, "Donors", second, "btnDonors", 31, "Donors")
        p.section("The gift")
        p.row([Memo("Property given", 8, 12, 2, "100 shares of Acme Corp. common stock"),
               ])
        p.row([Edit("Date of the gift", text(9), 4, "December 1, 2026")])
        p.section("Place of the gift", "Paste Globals fills both places with the defaults.")
        place(p, 4, 5, 6, 7)
        p.section("Place of acceptance" if number == 26 else "Place of renunciation")
        if number == 26:
            place(p, 16, 17, 18, 19)
        else:
            place(p, 13, 14, 15, 16)
        p.row([Edit("Day", text(10), 2, "____")])
        if number == 27:
            p.section("The interest disclaimed", "Where the interest comes from (a will, a trust, a deed), to "
                      "whom the disclaimer is delivered, and, if you wish to recite it, to whom the interest "
                      "then passes. A disclaimer cannot direct where the interest goes.")
            p.row([Edit("Instrument creating the interest", text(320), 12,
                        "the Last Will and Testament of Jane Doe, deceased")])
            p.row([Edit("Delivered to", text(321), 6, "John Doe, Executor of the estate"),
                   Edit("Passes then to (optional)", text(322), 6, "the disclaimant's daughter, Mary Doe")])
            p.row([Edit("Part disclaimed (left empty: the whole interest)", text(342), 12,
                        "an undivided one-half")])
            p.section("Real property disclaimed", "When the interest includes a parcel: its row on Real Property "
                      "(1 to 5), or its parcel number. The parcel number, county and legal description are copied "
                      "from that row until you override them.")
            p.row([Edit("Parcel on Real Property", text(343), 2, "1"),
                   Edit("Permanent parcel number", text(344), 4, "010-123456-00"),
                   Edit("County", text(345), 6, "Franklin")])
            p.row([Memo("Legal description", 346, 12, 3, style="MEMOOVERRIDEABLE")])
            p.row([Value("Check", 347, 12)])
            acknowledgment(p, 324, 325, 326, 327, 328)
        p.section("Dates of signing", "The date on which each signer signs; Paste Globals gives every named "
                  "signer today's date when the first date is empty." if number == 26 else
                  "The date on which each signer signs; left empty, each line is dated when it is signed.")
        p.row([Edit("Signer %d" % (k + 1), text(60 + k), 2, "date" if k == 0 else "") for k in range(5)])
        p.row([Edit("Signer %d" % (k + 1), text(60 + k), 2) for k in range(5, 10)])
        prepared_by(p, 22, 23, 27, 24, 25, 26, 28)
        pages.append(p)
    return pages


def page24():
    return gift_pages()[0]


def page25():
    return gift_pages()[1]


def page26():
    return gift_pages()[2]


def page27():
    return gift_pages()[3]


def page28():
    p = Page(28, "Living Will Declaration",
             "The declarant's wishes about life-sustaining treatment, with the persons to be notified. "
             + COMPUTED_NOTE)
    p.section("Declarant")
    p.row([Computed("Declarant's name", text(0), 8), Computed("Date of birth", text(2), 4)])
    p.section("Persons to notify", "Proposed: the spouse and the oldest child of age; a health care agent from "
              "outside the family comes first.")
    p.row([Computed("First person", text(3), 8), Computed("Telephone", text(6), 4)])
    p.row([Computed("Street", text(4), 6), Computed("City, state and ZIP", text(5), 6)])
    p.row([Computed("Second person", text(7), 8), Computed("Telephone", text(10), 4)])
    p.row([Computed("Street", text(8), 6), Computed("City, state and ZIP", text(9), 6)])
    p.section("Signing and witnesses", "Signed before two adult witnesses or a notary. Witness names are "
              "printed in capitals; a witness's address left empty gets a line to write it on. Paste Globals fills "
              "today's date, the city, the county, the notary and a blank day with the month and year of the "
              "notary's certificate.")
    p.row([Edit("Date signed", text(13), 4, "December 12, 2026"), Edit("City", text(14), 4, "Columbus"),
           Edit("Date witnessed", text(16), 4, "December 12, 2026")])
    p.row([Edit("First witness", text(17), 5, "name"), Edit("Address", text(18), 7, "street, city, state")])
    p.row([Edit("Second witness", text(20), 5, "name"), Edit("Address", text(21), 7, "street, city, state")])
    p.section("Notary")
    p.row([Edit("County", text(23), 3, "FRANKLIN"), Edit("Day", text(41), 2, "____"),
           Edit("Month", text(42), 2, "December"), Edit("Year", text(43), 2, "2026"),
           Edit("Notary public", text(26), 3, "NAME AS SIGNED")])
    prepared_by(p, 31, 32, 33, 34, 35, 36, 37)
    return p


POWERS = [(100, "Real property"), (101, "Tangible personal property"), (102, "Stocks and bonds"),
          (103, "Commodities and options"), (104, "Banks and financial institutions"), (105, "Businesses"),
          (106, "Proprietary interests and materials"), (107, "Insurance and annuities"),
          (108, "Retirement plans and annuities"), (109, "Safe deposit transactions"),
          (110, "Estates and trusts"), (111, "Borrowing transactions"),
          (113, "Personal and family maintenance"),
          (114, "Social Security, Medicare, Medicaid"), (115, "Records, reports and statements"),
          (116, "Tax matters"), (117, "Licenses"), (118, "Access to documents"), (119, "Employment of agents"),
          (121, "Claims and litigation"), (129, "Digital assets")]

# Section 1337.42: each granted only by its own box, and initialled by the principal in the document.
EXPRESS = [(260, "Create, amend, revoke or terminate a trust"), (261, "Make gifts"),
           (262, "Create or change rights of survivorship"), (263, "Create or change beneficiary designations"),
           (120, "Delegate authority"), (264, "Waive a survivor benefit (joint and survivor annuity)"),
           (112, "Exercise fiduciary powers I may delegate")]


def page29():
    p = Page(29, "Durable Power of Attorney",
             "The client's financial power of attorney: the attorneys in fact, the powers granted and the options. "
             + COMPUTED_NOTE)
    p.section("Principal")
    p.row([Computed("Principal's name", text(1), 6), Computed("Street address", text(2), 6)])
    p.row([Computed("Political subdivision", text(3), 4), Computed("City", text(4), 4), Computed("County", text(5), 4)])
    p.section("Attorneys in fact", "Proposed: the spouse; without a spouse, the first three children. Override "
              "the text to name others; the whole proposal then stays as you typed it.")
    p.row([Memo("Attorneys in fact", 7, 12, 2, style="MEMOOVERRIDEABLE")])
    p.row([Check("One attorney in fact only (without a spouse: the first living child)", 236, 12)])
    p.row([Radios("Two or more attorneys in fact", [("each may act alone (the law's rule when none is chosen)", 240),
                                                    ("they act only jointly", 241)], 12)])
    p.section("Successor agent", "Acts when no attorney in fact named above can. Proposed when the spouse is the "
              "attorney in fact: the oldest child of age; otherwise type the successor (double-click to override).")
    p.row([Computed("Successor agent", text(230), 4), Computed("Address", text(231), 5),
           Computed("Telephone", text(232), 3)])
    p.section("Powers granted", "Each checked power becomes a numbered article of the document, in this order.")
    for i in range(0, len(POWERS), 3):
        p.row([Check(label, slot, 4) for slot, label in POWERS[i:i + 3]])
    p.row([Note("Further retirement powers, printed only when \"Retirement plans and annuities\" above is "
                "checked (otherwise they are left out):", 12)])
    p.row([Check("to change the plan of payment", 122, 3.7), Check("to change an election (R.C. 145.814)", 123, 4.3),
           Check("to withdraw from a public pension", 124, 4)])
    p.section("Authority that needs an express grant (R.C. 1337.42)", "No article above grants any of these. "
              "Each checked one is printed in an article of its own with a line for the principal's initials.")
    for i in range(0, len(EXPRESS), 2):
        p.row([Check(label, slot, 6) for slot, label in EXPRESS[i:i + 2]])
    p.row([Edit("Gift limit per donee per year (empty: the federal annual exclusion)", text(267), 6,
                "$10,000"),
           Radios("Gifts to the attorney in fact", [("allowed", 268), ("not allowed", 269)], 6)])
    p.section("Options", "Each pair is a choice; the sentence of the chosen option goes into the document.")
    p.row([Radios("Health information (HIPAA)", [("agent may receive what my affairs need", 125),
                                                  ("agent receives none", 126)], 12)])
    p.row([Radios("Compensation", [("reasonable compensation", 127), ("no compensation", 128)], 12)])
    p.row([Radios("Self-dealing", [("allowed if fair to me", 200), ("not allowed", 201)], 12)])
    p.row([Radios("Property covered", [("all property", 202), ("all property except", 203)], 12)])
    p.row([Edit("Property excepted", text(204), 12, "my residence at 1234 Main Street")])
    p.row([Radios("Durability", [("durable (R.C. 1337.24)", 220), ("ends on my incapacity", 221)], 12)])
    p.row([Radios("Effective", [("when signed", 250), ("on my incapacity (springing; always durable)", 251)], 12)])
    p.row([Radios("Incapacity determined by (R.C. 1337.29)", [("a physician or licensed psychologist, in writing", 252),
                                                               ("the person named here", 253)], 8),
           Edit("Person who determines incapacity", text(254), 4, "")])
    p.section("Guardian", "The nominee is the spouse, or else the oldest child of age; the alternate is the "
              "oldest (with a spouse) or the next oldest child of age.")
    p.row([Radios("Guardian of the estate", [("nominate no one", 205), ("nominate a guardian", 206)], 8),
           Check("of the person", 211, 2), Check("of the estate", 212, 2)])
    p.row([Value("Guardian", 207, 4), Value("Street", 208, 3), Value("City, state and ZIP", 209, 3),
           Value("Telephone", 210, 2)])
    p.row([Check("Nominate an alternate guardian", 213, 8), Check("of the person", 218, 2),
           Check("of the estate", 219, 2)])
    p.row([Value("Alternate guardian", 214, 4), Value("Street", 215, 3), Value("City, state and ZIP", 216, 3),
           Value("Telephone", 217, 2)])
    p.section("Additional provisions")
    p.row([Memo("Additional powers or limitations (optional)", 14, 12, 2)])
    p.row([Memo("Special instructions (optional)", 15, 12, 2)])
    p.row([Check("Add the attorney in fact's certification page (R.C. 1337.61), to be signed when relied on",
                 234, 12)])
    p.section("Signing")
    p.row([Edit("City", text(32), 4, "Columbus"), Edit("Day", text(33), 2, "____"),
           Edit("Month", text(34), 3, "December"), Edit("Year", text(35), 2, "2026")])
    acknowledgment(p, 39, 44, 45, 46, 47, city=43)
    prepared_by(p, 48, 192, 52, 49, 50, 51, 191)
    return p


def trust_page(number, title, intro):
    p = Page(number, title, intro + " " + COMPUTED_NOTE)
    return p


def page30():
    p = trust_page(30, "Trust, Credit Shelter", "An irrevocable credit shelter (bypass) trust.")
    p.section("Trustor", "The trustor defaults to the client.")
    p.row([Computed("Trustor", text(4), 8), Value("Plain name", 3, 4)])
    p.row([Edit("Name of the trust", text(1), 8, "John Q. Public Credit Shelter Trust"),
           Edit("Date of the agreement", text(2), 4, "December 1, 2026")])
    p.section("Trustees")
    party(p, "Trustees", 250, "btnTrustees", 50, "Trustees", 30, "Caption")
    p.section("Children", "From the Children worksheet; deceased children are listed as well.")
    p.row([Computed("Word", text(18), 3), Computed("Children", text(19), 9)])
    p.row([Edit("Governing law (state)", text(71), 4, "Ohio")])
    p.section("Signing")
    p.row([Edit("Day", text(26), 2, "____"), Edit("Month", text(27), 3, "December"), Edit("Year", text(28), 2, "2026")])
    acknowledgment(p, 39, 44, 45, 46, 47, city=43)
    prepared_by(p, 31, 32, 36, 33, 34, 35, 37)
    return p


def page31():
    p = trust_page(31, "Trust, QTIP", "A qualified terminable interest property trust for the surviving spouse.")
    p.section("Parties")
    p.row([Computed("Trustor", text(4), 6), Computed("Spouse", text(16), 6)])
    p.row([Edit("Name of the trust", text(56), 8, "John Q. Public QTIP Trust"),
           Edit("Date of the agreement", text(58), 4, "December 1, 2026")])
    party(p, "Trustees", 203, "btnTrustees", 8, "Trustees", 51, "Caption")
    p.row([Edit("Governing law (state)", text(71), 4, "Ohio")])
    p.section("Signing")
    p.row([Edit("Day", text(33), 2, "____"), Edit("Month", text(34), 3, "December"), Edit("Year", text(35), 2, "2026")])
    acknowledgment(p, 45, 47, 48, 49, 75, city=46)
    prepared_by(p, 38, 39, 43, 40, 41, 42, 44)
    return p


def page32():
    p = trust_page(32, "Trust, Life Insurance", "An irrevocable life insurance trust. Without trustees entered, "
                   "the spouse is the trustee.")
    p.section("Parties")
    p.row([Computed("Trustor", text(4), 12)])
    party(p, "Trustees", 204, "btnTrustees", 8, "Trustees", 50, "Caption")
    p.section("Trust")
    p.row([Edit("Name of the trust", text(24), 12, "John Q. Public Irrevocable Insurance Trust")])
    p.row([Edit("Policies placed in the trust", text(51), 12, "policy no. 123456 issued by Buckeye Mutual Life")])
    p.section("Signing")
    p.row([Edit("Day", text(29), 2, "____"), Edit("Month", text(30), 3, "December"), Edit("Year", text(31), 2, "2026")])
    acknowledgment(p, 34, 38, 39, 40, 41, city=35)
    prepared_by(p, 42, 43, 47, 44, 45, 46, 48)
    return p


def page34():
    p = trust_page(34, "Trust, Discretionary (RC 5163.21)",
                   "A discretionary trust for a beneficiary, under section 5163.21 of the Revised Code.")
    p.section("Grantors", "The grantor defaults to the client.")
    party(p, "Grantors", 205, "btnGrantors", 75, "First grantor", 55, "Caption")
    p.row([Computed("Political subdivision", text(6), 4), Computed("City", text(7), 4), Computed("County", text(8), 4)])
    p.section("Trustees")
    party(p, "Trustees", 206, "btnTrustees", 76, "Trustees", 48, "Caption")
    p.row([Edit("Successor trustee (never the beneficiary)", text(65), 12, "Second National Bank and Trust Company")])
    p.section("Beneficiary", "Enter the beneficiary with M or F; the pronouns follow it. There is no default: the "
              "trust is for someone other than the grantor, and Check names a grantor entered here.")
    party(p, "Beneficiary", 207, "btnBeneficiary", 77, "Beneficiary")
    p.row([Computed("Beneficiary's date of birth", text(15), 4), Edit("Name of the trust", text(21), 8,
                                                                    "Mary Public Discretionary Trust")])
    signing(p, 30, 31, 32)
    place(p, 11, 12, 13)
    acknowledgment(p, 35, 37, 38, 39, 40, city=36)
    prepared_by(p, 41, 42, 46, 43, 44, 45, 47)
    return p


def page40():
    p = trust_page(40, "Trust, Medicaid",
                   "An irrevocable trust that pays the grantor its net income for life and never its principal; "
                   "at the grantor's death the principal passes to the remainder beneficiaries.")
    p.section("Grantors", "The grantor defaults to the client. The grantor and the grantor's spouse may not be "
              "trustees.")
    party(p, "Grantors", 208, "btnGrantors", 3, "Grantors", 55, "Caption")
    p.row([Computed("Political subdivision", text(6), 4), Computed("City", text(7), 4), Computed("County", text(8), 4)])
    p.section("Trustees")
    party(p, "Trustees", 209, "btnTrustees", 10, "Trustees", 48, "Caption")
    p.row([Edit("Successor trustee (never the grantor or spouse)", text(65), 12, "Second National Bank and Trust Company")])
    p.section("Trust")
    p.row([Computed("Name of the trust", text(21), 12)])
    p.row([Memo("Property transferred to the trust (empty: ten dollars)", 24, 12, 2,
                "the brokerage account no. 1234 with Buckeye Securities and all assets held in it")])
    p.row([Memo("Remainder at the grantor's death", 16, 12, 3, style="MEMOOVERRIDEABLE")])
    p.row([Check("The grantor keeps a limited power to appoint the remainder among the descendants by will", 17, 12)])
    signing(p, 30, 31, 32)
    place(p, None, 12, 13)
    acknowledgment(p, 35, 37, 38, 39, 40)
    prepared_by(p, 41, 42, 46, 43, 44, 45, 47)
    return p


def page35():
    p = trust_page(35, "Trust, Qualified Personal Residence",
                   "A qualified personal residence trust holding the grantors' residence for a term of years.")
    p.section("Grantors", "The grantor defaults to the client.")
    party(p, "Grantors", 196, "btnGrantors", 98, "Grantors", 85, "Caption")
    p.section("Trustees")
    party(p, "Trustees", 197, "btnTrustees", 99, "Trustees", 86, "Caption")
    p.section("Residence", "The residence defaults to the first parcel of Real Property; override it to name "
              "another. The term is written out as it is to appear (\"ten (10)\"). The remainder beneficiaries "
              "receive the residence if the grantor outlives the term. Two grantors each keep a separate share for "
              "a term of their own.")
    p.row([Computed("Residence", text(87), 9), Edit("Term (years)", text(10), 3, "ten (10)")])
    p.row([Edit("Term of the second grantor's share (empty: the same term)", text(13), 6, "twelve (12)")])
    p.row([Edit("Name of the trust", text(11), 12, "Public Residence Trust")])
    p.row([Edit("Remainder beneficiaries", text(12), 12,
                "the Grantor's children, Ann Public and Bob Public, in equal shares")])
    p.section("Signing")
    p.row([Edit("Day", text(67), 2, "____"), Edit("Month", text(68), 3, "December"), Edit("Year", text(69), 2, "2026")])
    acknowledgment(p, 72, 74, 75, 76, 77, city=73)
    prepared_by(p, 78, 79, 83, 80, 81, 82, 84)
    return p


def page33():
    p = Page(33, "Will/Testamentary Trust",
             "A will whose residue passes to a trust set up in it. " + COMPUTED_NOTE)
    p.section("Testator", "The testator defaults to the client. Use Testator to enter M or F, which chooses "
              "Testator or Testatrix.")
    # Slot 0 cannot be shown by a label (a label with Tag 0 is never filled), so a read-only box shows it.
    p.row([Button("Testator...", 400, 3, name="btnTestator"), Shown("Testator", text(0), 6), Value("Called", 34, 3)])
    p.row([Computed("Political subdivision", text(2), 4), Computed("City", text(3), 4), Computed("County", text(4), 4)])
    p.section("Specific bequests", "Each button opens one specific bequest; it then shows the beneficiary's name. "
              "A bequest without a description is left out.")
    for r in range(7):
        p.row([Button("Specific Bequest %d" % (3 * r + c + 1), 401 + 3 * r + c, 4,
                      name="btnBequest%d" % (3 * r + c + 1)) for c in range(3)])
    p.section("Testamentary trust", "The residue passes to the trust named here, for the beneficiaries below.")
    p.row([Edit("Name of the trust", text(59), 8, "Public Family Trust"),
           Edit("Trust terms (no final period)", text(372), 4, "until age twenty-five")])
    party(p, "Trust Beneficiaries", 424, "btnTrustBeneficiaries", 373, "Trust beneficiaries")
    party(p, "Alternate Beneficiaries", 425, "btnAlternates", 381, "Alternate beneficiaries")
    party(p, "Trustees", 428, "btnTrustees", 384, "Trustees")
    p.row([Edit("Trust to receive the share of a beneficiary on public benefits (optional)", text(403), 12,
                "Mary Public Supplemental Needs Trust")])
    p.section("Guardians")
    p.row([Check("Appoint guardians of minor children", 383, 6), Check("Name successor guardians", 61, 6)])
    party(p, "Guardians", 422, "btnGuardians", 385, "Guardians named")
    party(p, "Successor Guardians", 423, "btnSuccessorGuardians", 390, "Successor guardians named")
    p.section("Executors")
    party(p, "Executors", 426, "btnExecutors", 11, "Executors named", 12, "Called")
    party(p, "Successor Executors", 427, "btnSuccessorExecutors", 25, "Successor executors named")
    signing(p, 29, 30, 31)
    witnesses(p, 39, 40, 41, 42, 43, 44, 45, 46, 48, 49)
    prepared_by(p, 51, 52, 56, 53, 54, 55, 57)
    return p


def page37():
    p = Page(37, "Do Not Resuscitate Order",
             "The identification form of a do-not-resuscitate order. The person's data come from Personal "
             "Information; the attending physician issues the order.")
    p.section("Protocol", "Comfort Care applies at once; Comfort Care-Arrest applies at cardiac or respiratory "
              "arrest.")
    p.row([Check("DNR Comfort Care", 1, 6), Check("DNR Comfort Care-Arrest", 2, 6)])
    p.section("Person", "Copied from Personal Information; double-click a field (or use Override) to change it.")
    p.row([Computed("Name", text(3), 6), Computed("Date of birth", text(8), 3),
           Check("Male", 9, 1, style="CHECKBOXOVERRIDEABLE"), Check("Female", 10, 2, style="CHECKBOXOVERRIDEABLE")])
    p.row([Computed("Street address", text(4), 5), Computed("City", text(5), 3), Computed("State", text(6), 2),
           Computed("ZIP", text(7), 2)])
    p.section("Physician")
    p.row([Edit("Attending physician", text(11), 8, "name"), Edit("Telephone", text(12), 4)])
    p.section("Signing", "Paste Globals fills today's date and the default city and state.")
    p.row([Edit("Date", text(14), 4, "December 12, 2026"), Edit("City", text(17), 4, "Columbus"),
           Edit("State", text(18), 4, "Ohio")])
    return p


def page39():
    p = Page(39, "Trust, Revocable Living",
             "A revocable living trust of the client, or of husband and wife. " + COMPUTED_NOTE)
    p.section("Trustors", "The trustors default to the client and the spouse.")
    party(p, "Trustors", 191, "btnTrustors", 80, "Trustors", 156, "Caption")
    p.row([Computed("Trustor names as written", text(83), 12)])
    p.row([Computed("Street address", text(5), 6), Computed("Political subdivision", text(6), 6)])
    p.row([Computed("City", text(7), 4), Computed("County", text(8), 4), Computed("State", text(9), 4)])
    p.section("Trust")
    p.row([Edit("Name of the trust", text(53), 8, "John Q. Public Revocable Living Trust"),
           Edit("Date of the agreement", text(106), 4, "December 1, 2026")])
    p.row([Edit("Governing law (state)", text(22), 4, "Ohio")])
    p.row([Memo("Family", 84, 12, 3, style="MEMOOVERRIDEABLE")])
    p.section("Trustees", "The trustees default to the trustors; the successors to the oldest children of age.")
    party(p, "Trustees", 192, "btnTrustees", 81, "Trustees", 157, "Caption")
    p.row([Computed("Primary trustee", text(60), 12)])
    p.row([Computed("Successor trustee", text(61), 6), Computed("Alternate successor trustee", text(62), 6)])
    p.section("Beneficiaries", "The beneficiaries default to the spouse (one trustor) or to the living children; "
              "the descendants the Children worksheet lists for a deceased child take that child's share. Married "
              "trustors: the survivor keeps the whole trust for life and may revoke his or her own part; the "
              "beneficiaries take only after both deaths.")
    party(p, "Beneficiaries", 193, "btnBeneficiaries", 82, "Beneficiaries")
    p.row([Memo("Successor beneficiary", 96, 12, 2, style="MEMOOVERRIDEABLE")])
    p.row([Edit("Age at which a young beneficiary's share is paid", text(108), 6, "twenty-five (25)")])
    p.row([Memo("Contingent successor", 97, 12, 3, style="MEMOOVERRIDEABLE")])
    p.section("Schedule A", "Check each kind of property that the trustors intend to transfer to the trust "
              "later; Schedule A prints a marked box for each.")
    p.row([Check("Real estate, by deed", 110, 4), Check("Bank and credit union accounts", 111, 4),
           Check("Stocks, bonds and brokerage", 112, 4)])
    p.row([Check("Interests in businesses", 113, 4), Check("Tangible personal property", 114, 4),
           Check("Life insurance and annuities", 115, 4)])
    p.section("Signing")
    p.row([Edit("Day", text(178), 2, "____"), Edit("Month", text(179), 3, "December"),
           Edit("Year", text(180), 2, "2026")])
    acknowledgment(p, 150, 151, 152, 153, 181, state=149, heading="Acknowledgment of the trustors")
    acknowledgment(p, 161, 162, 163, 164, 182, state=160, heading="Acknowledgment of the trustees")
    prepared_by(p, 173, 52, 177, 174, 175, 176, 51)
    p.row([Edit("Preparer's line", text(140), 12, "Jane A. Lawyer, Attorney")])
    return p


def page41():
    p = Page(41, "Transfer on Death, Confirmation Affidavit",
             "The affidavit by which the transfer-on-death beneficiaries confirm their title after the owner's "
             "death. Each list holds names with addresses.")
    p.section("Venue")
    p.row([Edit("County (caption)", text(1), 6, "FRANKLIN"), Edit("County where the property lies", text(6), 6,
                                                                  "Franklin")])
    p.section("Parties", "Affiants: the beneficiaries who swear to the affidavit. Deceased owners: the owners "
              "whose death is confirmed. Other beneficiaries: any further beneficiaries of the designation.")
    party(p, "Affiants", 227, "btnListA", 61, "Affiants")
    p.row([Computed("First affiant", text(41), 12)])
    party(p, "Deceased Owners", 229, "btnListC", 63, "Deceased owners")
    party(p, "Other Beneficiaries", 228, "btnListB", 62, "Other beneficiaries")
    p.section("Shares and beneficiaries who did not survive",
              "Share: in the Affiants and Other Beneficiaries dialogs, each surviving beneficiary's share as 1/2, "
              "50% or in words; leave every share empty for equal shares. Name each beneficiary of the "
              "designation who did not survive the owner, one a line, and check Per stirpes when the designation "
              "gave that share to the beneficiary's descendants.")
    p.row([Memo("Beneficiaries who did not survive the owner, one a line", 330, 8, 2, "Carl Oduya"),
           Check("Per stirpes: their shares passed to their descendants", 331, 4)])
    p.section("Dates of death", "The date of death of each deceased owner, in the order of the list.")
    p.row([Edit("Owner %d" % (k + 1), text(5 if k == 0 else 302 + k), 2, DATE if k == 0 else "") for k in range(5)])
    p.row([Edit("Owner %d" % (k + 1), text(302 + k), 2) for k in range(5, 10)])
    p.section("Property", "Parcel: its row on Real Property (1 to 5); left empty, the row whose parcel number "
              "is entered here. The parcel number, county and legal description are then copied from that row, "
              "as the deeds copy them, until you override them.")
    p.row([Edit("Parcel on Real Property", text(301), 2, "1"),
           Edit("Permanent parcel number", text(3), 4, "010-123456-00")])
    p.row([Memo("Legal description", 2, 12, 3, style="MEMOOVERRIDEABLE")])
    p.row([Value("Check", 302, 12)])
    p.row([Edit("Prior instrument reference (empty: the parcel's on Real Property)", text(11), 6,
                "Instrument No. 201501010001234"),
           Edit("Recording of the designation affidavit", text(4), 6, "Instrument No. 202001010004321")])
    p.row([Edit("Beneficiaries' tax-mailing address", text(12), 12, "1234 Main Street, Columbus, Ohio 43215")])
    p.section("Jurat")
    p.row([Edit("Day", text(47), 2, "____"), Edit("Month", text(48), 3, "December"), Edit("Year", text(49), 2, "2026"),
           Edit("Notary public", text(50), 5, "NAME AS SIGNED")])
    prepared_by(p, 52, 192, 56, 53, 54, 55, 191)
    return p


def page42():
    p = Page(42, "Deed, Quit-Claim",
             "One deed for each parcel of the Real Property worksheet. Prior and Next on the tool bar move between "
             "the parcels' deeds; each deed keeps its own answers.")
    p.section("Grantors", "The grantor defaults to the client. Enter M or F for each grantor.\n"
              "Marital status: the words that follow the grantors' names, as Ohio's deed forms ask.")
    party(p, "Grantors", 212, "btnGrantors", 60, "Grantors", 2, "Called")
    p.row([Edit("Grantors' marital status", text(11), 12, "husband and wife; or unmarried; or a married man")])
    p.section("Grantees", "State each grantee's marital status or capacity (the words that follow their names) "
              "and where the tax bills are to be mailed.")
    party(p, "Grantees", 213, "btnGrantees", 61, "Grantees", 10, "Called")
    p.row([Edit("Grantees' marital status", text(25), 12, "husband and wife; or unmarried; or Trustee of ...")])
    p.row([Edit("Grantees' tax-mailing address", text(3), 12, "1234 Main Street, Columbus, Ohio 43215")])
    p.section("Consideration")
    p.row([Edit("Consideration ($)", amount(7), 3, "10.00"), Value("In words", 6, 9)])
    p.section("Property", "Copied from this parcel's row of Real Property until you override it.")
    p.row([Computed("Permanent parcel number", text(21), 3), Edit("Political subdivision", text(17), 3),
           Computed("City, township or village", text(18), 3), Computed("County", text(19), 3)])
    p.row([Memo("Legal description", 20, 12, 3, style="MEMOOVERRIDEABLE")])
    p.row([Edit("Prior instrument reference (empty: the parcel's on Real Property)", text(4), 12,
                "Instrument No. 201501010001234")])
    p.row([Value("Check", 317, 12)])
    p.section("Release of dower", "Each married grantor's spouse who is not a grantor releases dower. The spouse "
              "is the one entered beside the grantor in Grantors..., or the client's spouse on Personal "
              "Information; the deed adds each spouse's signature line and names the spouses in the "
              "acknowledgment.")
    p.row([Check("The grantors' spouses release dower", 69, 6), Computed("Spouses' names", text(64), 6)])
    signing(p, 33, 34, 35, extra=[Edit("County", text(5), 5, "Franklin")])
    acknowledgment(p, 44, 49, 50, 51, 52)
    prepared_by(p, 53, 54, 58, 55, 56, 57, 59)
    return p


def page43():
    p = Page(43, "Trust, Revocation of", "The trustors' revocation of a trust. " + COMPUTED_NOTE)
    p.section("Trustors", "The trustor defaults to the client. Enter M or F for each trustor.")
    party(p, "Trustors", 242, "btnTrustors", 52, "Trustors", 2, "Called")
    p.section("Trustees")
    party(p, "Trustees", 243, "btnTrustees", 51, "Trustees", 31, "Called")
    p.section("Trust revoked")
    p.row([Edit("Name of the trust", text(6), 8, "John Q. Public Trust"),
           Edit("Date of the agreement", text(7), 4, "December 1, 2026")])
    p.row([Memo("Further recital (optional)", 8, 12, 2,
                "John Q. Public, the other trustor, died on March 4, 2022, and I am the surviving trustor.")])
    p.section("Signing")
    place(p, 3, 4, 5)
    p.row([Edit("Day", text(13), 2, "____"), Edit("Month", text(14), 3, "December"), Edit("Year", text(15), 2, "2026")])
    p.section("Acknowledgment")
    place(p, 10, 11, 12)
    p.row([Edit("Day", text(20), 2, "____"), Edit("Month", text(21), 3, "December"), Edit("Year", text(22), 2, "2026"),
           Edit("Notary public", text(23), 5, "NAME AS SIGNED")])
    prepared_by(p, 24, 192, 28, 25, 26, 27, 191)
    return p


def page44():
    p = Page(44, "Affidavit of Surviving Tenant",
             "The affidavit by which the survivor of a survivorship tenancy (R.C. 5302.17) swears to the other "
             "tenant's death and records title as sole owner. It is signed after the death, never at the client's "
             "signing meeting. " + COMPUTED_NOTE)
    p.section("Death", "Choose who died and who survives. The client and the spouse are taken from Personal "
              "Information; for anyone else (a child, for example) choose Another person and type the name and "
              "M or F, which choose he or she and his or her. Left unchosen, the survivor is the client, or the "
              "spouse when the client is the one who died.")
    p.row([Radios("Deceased tenant", [("the client", 10), ("the spouse", 11), ("another person", 12)], 6),
           Edit("Another person: name", text(13), 4, "name as on the deed"), Edit("M or F", text(14), 2, "M or F")])
    p.row([Radios("Surviving tenant (affiant)", [("the client", 15), ("the spouse", 16), ("another person", 17)], 6),
           Edit("Another person: name", text(18), 4, "name as on the deed"), Edit("M or F", text(19), 2, "M or F")])
    p.row([Computed("Deceased tenant", text(104), 6), Computed("Surviving tenant", text(100), 6)])
    p.row([Edit("Date of death", text(5), 3, DATE), Edit("County of death", text(7), 4, "Franklin"),
           Edit("State of death", text(8), 5, "Ohio")])
    p.row([Computed("Affiant's address", text(20), 12)])
    p.section("Property", "Parcel: its row on Real Property (1 to 5); left empty, the row whose parcel number "
              "is entered here. The parcel number, county and legal description are then copied from that row, "
              "as the deeds copy them, until you override them.\n"
              "Prior instrument reference: the recording of the deed that created the survivorship tenancy, "
              "with its county recorder (\"Instrument No. ..., Franklin County Recorder's Office\" or "
              "\"Official Records Volume ..., Page ...\").")
    p.row([Edit("Parcel on Real Property", text(301), 2, "1"),
           Edit("Permanent parcel number", text(3), 4, "010-123456-00"),
           Edit("County where the property lies", text(6), 6, "Franklin")])
    p.row([Memo("Legal description", 2, 12, 3, style="MEMOOVERRIDEABLE")])
    p.row([Value("Check", 302, 12)])
    p.row([Edit("Prior instrument reference (the survivorship deed)", text(4), 12,
                "Instrument No. 201501010001234, Franklin County Recorder's Office")])
    p.row([Edit("Tax-mailing address", text(29), 12, "left empty: the affiant's address")])
    p.section("Medicaid estate recovery", "R.C. 5302.221: the recorder asks whether the deceased (and a spouse "
              "of the deceased who died earlier) had been a Medicaid recipient. Left unchosen, the affidavit "
              "prints the three answers for the affiant to mark.")
    p.row([Radios("The deceased tenant", [("had been a recipient", 21), ("had never been one", 22),
                                          ("the affiant does not know", 23)], 12)])
    p.row([Check("The deceased tenant's spouse died earlier", 24, 5),
           Edit("That spouse's name", text(28), 7, "name")])
    p.row([Radios("That spouse", [("had been a recipient", 25), ("had never been one", 26),
                                  ("the affiant does not know", 27)], 12)])
    p.section("Jurat", "Sworn before a notary after the death. Paste Globals leaves the month and year blank "
              "for the notary to write in.")
    p.row([Edit("County (caption)", text(1), 4, "FRANKLIN"), Edit("Day", text(47), 2, "____"),
           Edit("Month", text(48), 3, ""), Edit("Year", text(49), 3, "")])
    p.row([Edit("Notary public", text(50), 6, "NAME AS SIGNED")])
    prepared_by(p, 52, 192, 56, 53, 54, 55, 191)
    return p


def trust_paper(number, title, intro):
    """The certification and the memorandum of trust: the living trust's name, trustees and addresses."""
    p = Page(number, title, intro + " " + COMPUTED_NOTE)
    p.section("Trust", "The trust exactly as the Revocable Living Trust page names and dates it. Change the name "
              "or the date there; Check names any override here that differs.")
    p.row([Computed("Name of the trust", text(1), 8, "John Q. Public Revocable Living Trust"),
           Computed("Date of the trust agreement", text(2), 4, "December 1, 2026")])
    p.row([Value("Trustors", 3, 12)])
    p.section("Trustees", "The trustees named on the Revocable Living Trust page sign. Each address comes from the "
              "worksheets when the trustee is the client, the spouse or a child; override it to type another.")
    for k in range(5):
        p.row([Value("Trustee %d" % (k + 1), 40 + k, 5),
               Computed("Trustee %d: address" % (k + 1), text(10 + k), 7,
                        "1234 Main Street, Columbus, Ohio 43215" if k == 0 else "")])
    if number == 46:
        p.section("Real property (optional)", "The parcel recorded with this memorandum: its row on Real Property "
                  "(1 to 5), or its parcel number. The parcel number, county and legal description are copied from "
                  "that row until you override them. Left empty, the memorandum describes no parcel.")
        p.row([Edit("Parcel on Real Property", text(50), 2, "1"),
               Edit("Permanent parcel number", text(51), 4, "010-123456-00"),
               Edit("County", text(52), 6, "Franklin")])
        p.row([Memo("Legal description", 53, 12, 3, style="MEMOOVERRIDEABLE")])
        p.row([Value("Check", 54, 12)])
    p.section("Acknowledgment", "The notary writes in the date. Paste Globals fills the county and the notary's "
              "name; left empty, the trust agreement's are used.")
    p.row([Edit("County", text(20), 4, "Franklin"), Edit("Notary public", text(21), 5, "name as signed")])
    prepared_by(p, 30, 31, 35, 32, 33, 34, 36)
    return p


def page45():
    return trust_paper(45, "Trust, Certification of",
                       "What the trustees show a bank or a title company instead of the trust agreement.")


def page46():
    return trust_paper(46, "Trust, Memorandum of",
                       "The trustees' memorandum recorded with a deed into the living trust.")


def page72():
    p = Page(72, "HIPAA Authorization",
             "The client's authorization to release health information to the persons named. " + COMPUTED_NOTE)
    p.section("Patient")
    p.row([Computed("Name", text(1), 6), Computed("Also known as", text(2), 3), Computed("Date of birth", text(3), 3)])
    p.section("Authorization", "Name the persons who may receive the information and, if wanted, an end date.")
    p.row([Memo("Persons who may receive my health information", 4, 12, 3,
                "my spouse, Mary A. Public; my son, James Public")])
    p.row([Edit("Authorization ends", text(5), 6, "two years after my death"),
           Note("Left empty, the authorization expires two years after the client's death.", 6)])
    p.section("Signing", "Paste Globals fills today's date and the preparer.")
    p.row([Edit("Date", text(25), 4, "December 12, 2026")])
    p.row([Edit("Prepared by", text(22), 6, "Jane A. Lawyer"),
           Edit("Address", text(23), 6, "Lawyer & Lawyer LLC, 100 East Broad Street, Columbus, Ohio 43215")])
    return p


PAGES = [page2, page3, page4, page5, page6, page7, page8, page9, page10, page11, page12, page15, page20, page21,
         page22, page23, page24, page25, page26, page27, page28, page29, page30, page31, page32, page33, page34,
         page35, page36, page37, page39, page40, page41, page42, page43, page44, page45, page46, page72]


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
