#include "app/dialogs/SelectedFormsDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arbor7 {

namespace {
struct Box {
    const char* name;
    const char* caption;
    int page;
};
struct Tab {
    const char* title;
    const char* headline;
    std::vector<Box> boxes;
};
const std::vector<Tab>& tabsTable()
{
    static const std::vector<Tab> table = {
        { "Worksheets", "Worksheets",
            { { "cbxTangible", "Tangible", 4 }, { "cbxPersonal", "Personal", 2 }, { "cbxRetirement", "Retirement", 10 },
                { "cbxBusiness", "Business Interests", 6 }, { "cbxBankAccounts", "Bank Accounts", 7 },
                { "cbxChild", "Child", 3 }, { "cbxRealty", "Real Property", 5 },
                { "cbxMiscellaneous", "Miscellaneous", 11 }, { "cbxInsurance", "Insurance", 9 },
                { "cbxStocks", "Stocks && Bonds", 8 } } },
        { "Estate Planning", "Estate Planning Documents",
            { { "cbxPOA", "Power of Attorney", 29 }, { "cbxHIPPA", "Medical Release (HIPPA)", 72 },
                { "cbxLivingWill", "Living Will Declaration", 28 }, { "cbxDNR", "Do Not Resuscitate (DNR)", 37 },
                { "cbxPOAHealthCare", "Power of Attorney, Health Care", 23 },
                { "cbxTrustQTIP", "Trust, Irrevocable QTIP", 31 },
                { "cbxTrustMarital", "Trust, Credit Shelter (Bypass)", 30 },
                { "cbxTrustDiscretionary", "Trust, Discretionary (RC 5163.21)", 34 },
                { "cbxWillPourOver", "Will, Pour Over", 15 }, { "cbxTrustTestamentary", "Trust, Testamentary", 33 },
                { "cbxTrustRevocable", "Trust, Revocable Living", 39 }, { "cbxWillGeneric", "Will, Generic", 36 },
                { "cbxTrustQualPersRes", "Trust, Qualified Personal Residence", 35 },
                { "cbxTrustRevocation", "Trust, Revocation of", 43 }, { "cbxTrustMedicaid", "Trust, Medicaid", 40 },
                { "cbxTrustLifeIns", "Trust, Life Insurance", 32 } } },
        { "Transfer", "Transfer Forms",
            { { "cbxGiftAnatomical", "Gift, Anatomical", 12 }, { "cbxGiftAcceptance", "Gift, Acceptance of", 26 },
                { "cbxBillOfTransfer", "Bill Of Transfer", 20 }, { "cbxDeedQuitClaim", "Deed, Quit-Claim", 42 },
                { "cbxWarrantyDeed", "Deed, Warranty with Survivorship", 22 },
                { "cbxTODSuccession", "Transfer on Death Succession Affidavit", 41 },
                { "cbxTODDesignation", "Transfer on Death Designation Affidavit", 21 },
                { "cbxInterVivosGift", "Gift, Inter Vivos", 24 },
                { "cbxGiftRenunciation", "Gift, Renunciation of", 27 }, { "cbxDeedOfGift", "Gift, Deed of", 25 } } },
    };
    return table;
}
} // namespace

TfrmSelectedForms::TfrmSelectedForms(int mode, int currentPage, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSelectedForms"));
    const char* captions[] = { "Preview and Print", "Modify Template", "Check Template" };
    const char* okTexts[] = { "Preview/Print", "Modify", "Check" };
    const int m = mode >= 0 && mode <= 2 ? mode : 0;
    setWindowTitle(QString::fromLatin1(captions[m]));
    auto* layout = new QVBoxLayout(this);
    tabs = new QTabWidget(this);
    layout->addWidget(tabs);
    int frontTab = 2;
    QCheckBox* current = nullptr;
    for (size_t t = 0; t < tabsTable().size(); ++t) {
        const Tab& tab = tabsTable()[t];
        auto* page = new QWidget(tabs);
        auto* grid = new QGridLayout(page);
        auto* headline = new QLabel(QString::fromLatin1(tab.headline), page);
        QFont f = headline->font();
        f.setPointSizeF(f.pointSizeF() * 1.4);
        f.setBold(true);
        headline->setFont(f);
        grid->addWidget(headline, 0, 0, 1, 2);
        auto* note = new QLabel(QStringLiteral("You May Select and Print Only One Document At A Time"), page);
        note->setStyleSheet(QStringLiteral("color: #dc143c; font-weight: 600;"));
        grid->addWidget(note, 1, 0, 1, 2);
        const int rows = int(tab.boxes.size() + 1) / 2;
        for (size_t i = 0; i < tab.boxes.size(); ++i) {
            const Box& b = tab.boxes[i];
            auto* box = new QCheckBox(QString::fromLatin1(b.caption).replace("&&", "&&"), page);
            box->setObjectName(QString::fromLatin1(b.name));
            box->setProperty("Tag", b.page);
            grid->addWidget(box, 2 + int(i) % rows, int(i) / rows);
            boxes.append(box);
            if (b.page == currentPage && b.page != 40) {
                current = box;
                frontTab = int(t);
            }
        }
        grid->setRowStretch(2 + rows, 1);
        tabs->addTab(page, QString::fromLatin1(tab.title));
    }
    if (current)
        current->setChecked(true);
    tabs->setCurrentIndex(frontTab);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QString::fromLatin1(okTexts[m]), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setDefault(true);
    buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::RejectRole)->setObjectName("Cancelbtn1");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(620, 420);
}

int TfrmSelectedForms::SelectedPage() const
{
    int page = 0;
    for (const QCheckBox* box : boxes)
        if (box->isChecked())
            page = box->property("Tag").toInt();
    return page;
}

QCheckBox* TfrmSelectedForms::BoxForPage(int page) const
{
    for (QCheckBox* box : boxes)
        if (box->property("Tag").toInt() == page)
            return box;
    return nullptr;
}

} // namespace arbor7
