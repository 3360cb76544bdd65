#include "assembly/Print.h"

#include "errors/ErrorMessages.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>

namespace arbor7 {

const std::vector<SelectablePage>& SelectablePages()
{
    static const std::vector<SelectablePage> pages = {
        { 0, "cbxTangible", "Tangible", 4 },
        { 0, "cbxPersonal", "Personal", 2 },
        { 0, "cbxRetirement", "Retirement", 10 },
        { 0, "cbxBusiness", "Business Interests", 6 },
        { 0, "cbxBankAccounts", "Bank Accounts", 7 },
        { 0, "cbxChild", "Child", 3 },
        { 0, "cbxRealty", "Real Property", 5 },
        { 0, "cbxMiscellaneous", "Miscellaneous", 11 },
        { 0, "cbxInsurance", "Insurance", 9 },
        { 0, "cbxStocks", "Stocks && Bonds", 8 },
        { 1, "cbxPOA", "Power of Attorney", 29 },
        { 1, "cbxHIPPA", "Medical Release (HIPAA)", 72 },
        { 1, "cbxLivingWill", "Living Will Declaration", 28 },
        { 1, "cbxDNR", "Do Not Resuscitate (DNR)", 37 },
        { 1, "cbxPOAHealthCare", "Power of Attorney, Health Care", 23 },
        { 1, "cbxTrustQTIP", "Trust, Irrevocable QTIP", 31 },
        { 1, "cbxTrustMarital", "Trust, Credit Shelter (Bypass)", 30 },
        { 1, "cbxTrustDiscretionary", "Trust, Discretionary (RC 5163.21)", 34 },
        { 1, "cbxWillPourOver", "Will, Pour Over", 15 },
        { 1, "cbxTrustTestamentary", "Trust, Testamentary", 33 },
        { 1, "cbxTrustRevocable", "Trust, Revocable Living", 39 },
        { 1, "cbxWillGeneric", "Will, Generic", 36 },
        { 1, "cbxTrustQualPersRes", "Trust, Qualified Personal Residence", 35 },
        { 1, "cbxTrustRevocation", "Trust, Revocation of", 43 },
        { 1, "cbxTrustMedicaid", "Trust, Medicaid", 40 },
        { 1, "cbxTrustLifeIns", "Trust, Life Insurance", 32 },
        { 1, "cbxTrustCertification", "Trust, Certification of", 45 },
        { 1, "cbxTrustMemorandum", "Trust, Memorandum of", 46 },
        { 2, "cbxGiftAnatomical", "Gift, Anatomical", 12 },
        { 2, "cbxGiftAcceptance", "Gift, Acceptance of", 26 },
        { 2, "cbxBillOfTransfer", "Bill Of Transfer", 20 },
        { 2, "cbxDeedQuitClaim", "Deed, Quit-Claim", 42 },
        { 2, "cbxWarrantyDeed", "Deed, Warranty with Survivorship", 22 },
        { 2, "cbxTODSuccession", "Transfer on Death Succession Affidavit", 41 },
        { 2, "cbxTODDesignation", "Transfer on Death Designation Affidavit", 21 },
        { 2, "cbxSurvivingTenant", "Affidavit of Surviving Tenant", 44 },
        { 2, "cbxInterVivosGift", "Gift, Inter Vivos", 24 },
        { 2, "cbxGiftRenunciation", "Gift, Renunciation of", 27 },
        { 2, "cbxDeedOfGift", "Gift, Deed of", 25 },
    };
    return pages;
}

int SelectedPageFromChecks(const std::vector<int>& checkedPages, int previous)
{
    int selected = previous;
    for (const SelectablePage& p : SelectablePages())
        for (int checked : checkedPages)
            if (checked == p.page)
                selected = p.page;
    return selected;
}

QString SelectionCaption(SelectionMode mode)
{
    switch (mode) {
    case SelectionMode::ModifyTemplate:
        return QStringLiteral("Modify Template");
    case SelectionMode::CheckTemplate:
        return QStringLiteral("Check Template");
    case SelectionMode::Print:
        break;
    }
    return QStringLiteral("Preview and Print");
}

QString SelectionOkText(SelectionMode mode)
{
    switch (mode) {
    case SelectionMode::ModifyTemplate:
        return QStringLiteral("Modify");
    case SelectionMode::CheckTemplate:
        return QStringLiteral("Check");
    case SelectionMode::Print:
        break;
    }
    return QStringLiteral("Preview/Print");
}

void WarnIfWordForcedButMissing(const TAppState& state)
{
    if (!state.WordFound && state.ForceWord)
        ReportError(11500);
}

PrintOutcome PreviewPrint(TAppState& state, IPageSelection* selection, IParcelChooser* parcels, IPageView* view,
    HostOs os, IHoleReview* review)
{
    PrintOutcome outcome;
    TAnswer& answers = *state.TheAnswers;
    const bool quick = MergeState().QuickPrintMode;
    int page = state.CurrentPage;
    int cont = state.CurrentContNo < 0 ? 0 : state.CurrentContNo;
    if (!quick) {
        const std::optional<int> chosen = selection ? selection->SelectPage(SelectionMode::Print) : std::nullopt;
        if (!chosen) {
            outcome.status = MergeStatus::Cancelled;
            return outcome;
        }
        page = *chosen;
        cont = 0;
        if (view)
            view->Components2Answers();
        answers.CalculatePage(page, 0);
    } else {
        answers.Calculate(state.CurrentPage, state.CurrentContNo, true, view);
    }

    AssembleRequest request;
    request.page = page;
    request.cont = cont;
    request.templateDir = state.TemplateDir;
    request.parcelChooser = parcels;
    request.quickPrint = quick;
    request.slotFormats = MergeState().SlotFormats;
    const AssembleResult assembled = AssembleClientDocument(answers, request);
    outcome.status = assembled.status;
    outcome.message = assembled.message;
    if (!assembled.ok())
        return outcome;
    // The parcel chosen for the print was calculated in the document's copy; the answers shown
    // and the check below take its words too.
    if (HasContinuations(page) && parcels && !quick)
        answers.CalculatePage(page, MergeState().SelectedParcel);

    if (review) {
        const int parcel = HasContinuations(page) ? MergeState().SelectedParcel : 0;
        const QString templatePath = QDir(state.TemplateDir).filePath(TemplateFileName(page));
        const std::vector<THole> holes = DocumentHoles(answers, page, parcel, assembled.rtf, [&] {
            QFile file(templatePath);
            return file.open(QIODevice::ReadOnly) ? DecodeTemplateBytes(file.readAll()) : QString();
        });
        review->DocumentChecked(page, parcel, holes);
        // Blanks left for the signing alone do not stop the print: the document is as it should be.
        if (!Faults(holes).empty() && !review->ReviewHoles(page, parcel, holes)) {
            outcome.status = MergeStatus::Cancelled;
            return outcome;
        }
    }

    const int parcel = HasContinuations(page) ? MergeState().SelectedParcel : 0;
    const TempDocumentResult written = WriteClientDocument(state.SendToWordDir,
        ClientDocumentName(answers, state.CurrentFileName, page, parcel), assembled.rtf);
    if (!written.ok) {
        outcome.message = written.message;
        return outcome;
    }
    outcome.written = true;
    outcome.path = written.path;
    outcome.kept = written.kept;
    outcome.launched = LaunchWordProcessor(state, QFileInfo(written.path).absolutePath(), written.path, os);
    return outcome;
}

PrintOutcome QuickPrint(TAppState& state, IPageView* view, HostOs os, IHoleReview* review)
{
    TMergeState& st = MergeState();
    st.QuickPrintMode = true;
    PrintOutcome outcome;
    try {
        outcome = PreviewPrint(state, nullptr, nullptr, view, os, review);
    } catch (...) {
        st.QuickPrintMode = false;
        throw;
    }
    st.QuickPrintMode = false;
    return outcome;
}

} // namespace arbor7
