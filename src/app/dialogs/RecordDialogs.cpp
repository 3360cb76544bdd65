#include "app/dialogs/RecordDialogs.h"

#include "answers/Answers.h"
#include "answers/GlobalDefaults.h"
#include "pages/PageBinding.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace arbor7 {

namespace {

const QString kOwnershipDefault = QStringLiteral("absolutely and in fee simple");
const QString kChecked = QStringLiteral("X");

QLabel* headline(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setPointSizeF(f.pointSizeF() * 1.4);
    f.setBold(true);
    label->setFont(f);
    return label;
}

QDialogButtonBox* okCancel(QDialog* dialog, std::function<void()> onOk)
{
    auto* buttons = new QDialogButtonBox(dialog);
    QPushButton* ok = buttons->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setDefault(true);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole)->setObjectName("btnCancel");
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, [dialog, onOk] {
        if (onOk)
            onOk();
        dialog->accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

} // namespace

TfrmSpecBeqDlg::TfrmSpecBeqDlg(TAnswerList& list, int base, QWidget* parent)
    : QDialog(parent)
    , list_(list)
    , base_(base)
{
    setObjectName(QStringLiteral("frmSpecBeqDlg"));
    setWindowTitle(QStringLiteral("Specific Bequest Dialog"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(headline(QStringLiteral("Specific Bequest"), this));
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    memDescription = new QPlainTextEdit(this);
    memDescription->setObjectName(QStringLiteral("memDescription"));
    memDescription->setTabChangesFocus(true);
    memDescription->setFixedHeight(70);
    form->addRow(QStringLiteral("Describe the property bequested"), memDescription);
    edtName = new QLineEdit(this);
    edtName->setObjectName(QStringLiteral("edtName"));
    form->addRow(QStringLiteral("Name(s)"), edtName);
    edtRelationship = new QLineEdit(this);
    edtRelationship->setObjectName(QStringLiteral("edtRelationship"));
    edtRelationship->setPlaceholderText(QStringLiteral("son"));
    form->addRow(QStringLiteral("Relationship"), edtRelationship);
    edtInterest = new QLineEdit(this);
    edtInterest->setObjectName(QStringLiteral("edtInterest"));
    edtInterest->setPlaceholderText(QStringLiteral("an undivided one-half interest"));
    form->addRow(QStringLiteral("Optional Interest"), edtInterest);
    edtOwnership = new QLineEdit(this);
    edtOwnership->setObjectName(QStringLiteral("edtOwnership"));
    edtOwnership->setPlaceholderText(kOwnershipDefault);
    form->addRow(QStringLiteral("Ownership"), edtOwnership);
    memTerms = new QPlainTextEdit(this);
    memTerms->setObjectName(QStringLiteral("memTerms"));
    memTerms->setTabChangesFocus(true);
    memTerms->setFixedHeight(56);
    auto* termsLabel = new QLabel(
        QStringLiteral("Optional Terms or Conditions (i.e. \"on the condition that he complete high school\")"), this);
    termsLabel->setWordWrap(true);
    termsLabel->setMaximumWidth(220);
    form->addRow(termsLabel, memTerms);
    auto* lapse = new QHBoxLayout;
    rbtnPerStirpes = new QRadioButton(QStringLiteral("per stirpes"), this);
    rbtnPerStirpes->setObjectName(QStringLiteral("rbtnPerStirpes"));
    rbtnPerCapita = new QRadioButton(QStringLiteral("per capita"), this);
    rbtnPerCapita->setObjectName(QStringLiteral("rbtnPerCapita"));
    auto* group = new QButtonGroup(this);
    group->addButton(rbtnPerStirpes);
    group->addButton(rbtnPerCapita);
    lapse->addWidget(rbtnPerStirpes);
    lapse->addWidget(rbtnPerCapita);
    lapse->addWidget(new QLabel(QStringLiteral("OR"), this));
    lapse->addStretch(1);
    form->addRow(QStringLiteral("If predeceased, bequest shall pass:"), lapse);
    edtContingent = new QLineEdit(this);
    edtContingent->setObjectName(QStringLiteral("edtContingent"));
    form->addRow(QStringLiteral("To contingent beneficiary"), edtContingent);
    layout->addLayout(form);
    layout->addWidget(okCancel(this, [this] { Save(); }));

    memDescription->setPlainText(list_.Get(base_));
    edtName->setText(list_.Get(base_ + 1));
    edtRelationship->setText(list_.Get(base_ + 2));
    edtInterest->setText(list_.Get(base_ + 3));
    const QString ownership = list_.Get(base_ + 4);
    edtOwnership->setText(ownership.isEmpty() ? kOwnershipDefault : ownership);
    memTerms->setPlainText(list_.Get(base_ + 5));
    rbtnPerStirpes->setChecked(list_.Get(base_ + 6) == kChecked);
    rbtnPerCapita->setChecked(list_.Get(base_ + 7) == kChecked);
    edtContingent->setText(list_.Get(base_ + 8));

    // Either per stirpes, or per capita, or a named contingent beneficiary.
    connect(edtContingent, &QLineEdit::textEdited, this, [group, this] {
        group->setExclusive(false);
        rbtnPerStirpes->setChecked(false);
        rbtnPerCapita->setChecked(false);
        group->setExclusive(true);
    });
    for (QRadioButton* b : { rbtnPerStirpes, rbtnPerCapita })
        connect(b, &QRadioButton::clicked, this, [this] { edtContingent->clear(); });
    resize(640, 460);
}

void TfrmSpecBeqDlg::Save()
{
    list_.Put(base_, MemoToAnswer(memDescription->toPlainText()));
    list_.Put(base_ + 1, edtName->text());
    list_.Put(base_ + 2, edtRelationship->text());
    list_.Put(base_ + 3, edtInterest->text());
    list_.Put(base_ + 4, edtOwnership->text());
    list_.Put(base_ + 5, MemoToAnswer(memTerms->toPlainText()));
    list_.Put(base_ + 6, rbtnPerStirpes->isChecked() ? kChecked : QString());
    list_.Put(base_ + 7, rbtnPerCapita->isChecked() ? kChecked : QString());
    list_.Put(base_ + 8, edtContingent->text());
}

TfrmSelectRealty::TfrmSelectRealty(const TAnswer& answers, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSelectRealty"));
    setWindowTitle(QStringLiteral("Global Variables"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(headline(QStringLiteral("Real Estate Selection"), this));
    layout->addWidget(new QLabel(QStringLiteral("Select Real Estate Parcel:"), this));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    for (int k = 0; k < answers.NoOfDeeds; ++k)
        ComboBox1->addItem(answers.Get(5, 9 * k + 1));
    ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? 0 : -1);
    layout->addWidget(ComboBox1);
    layout->addWidget(okCancel(this, nullptr));
    resize(460, 170);
}

int TfrmSelectRealty::SelectedParcel() const
{
    return ComboBox1->currentIndex();
}

TfrmGlobalsDlg::TfrmGlobalsDlg(TGlobalDefaults& globals, QWidget* parent)
    : QDialog(parent)
    , globals_(globals)
{
    setObjectName(QStringLiteral("frmGlobalsDlg"));
    setWindowTitle(QStringLiteral("Global Variables"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(headline(QStringLiteral("Set Global Values"), this));
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    const std::pair<const char*, QString TGlobalDefaults::*> rows[] = {
        { "Attorney's Name", &TGlobalDefaults::AttorneyName },
        { "Building or Designation", &TGlobalDefaults::BuildingDesignation },
        { "Street Address", &TGlobalDefaults::StreetAddress },
        { "City, State && ZIP", &TGlobalDefaults::CityStateZip },
        { "Telephone/FAX No.", &TGlobalDefaults::TelephoneFax },
        { "EMail Address", &TGlobalDefaults::EMail },
        { "Supreme Court Reg No.", &TGlobalDefaults::SupremeCtRegNo },
        { "Default Political Subdivision", &TGlobalDefaults::PoliticalSubdivision },
        { "Default City", &TGlobalDefaults::City },
        { "Default County", &TGlobalDefaults::County },
        { "Default State", &TGlobalDefaults::State },
        { "Default Month", &TGlobalDefaults::Month },
        { "Default Year", &TGlobalDefaults::Year },
        { "Default Notary Signature", &TGlobalDefaults::Notary },
    };
    const char* names[] = { "edtAttorneyName", "edtBuildingDesignation", "edtStreetAddress", "edtCityStateZip",
        "edtTelephoneFax", "edtEMail", "edtSupremeCtRegNo", "edtPoliticalSubdivision", "edtCity", "edtCounty",
        "edtState", "edtMonth", "edtYear", "edtNotary" };
    int i = 0;
    for (const auto& [label, field] : rows) {
        auto* edit = new QLineEdit(globals_.*field, this);
        edit->setObjectName(QString::fromLatin1(names[i]));
        edit->setMinimumWidth(320);
        edit->setProperty("field", i);
        QString text = QString::fromLatin1(label);
        auto* caption = new QLabel(text.replace("&&", "&"), this);
        form->addRow(caption, edit);
        edits.insert(edit->objectName(), edit);
        ++i;
    }
    layout->addLayout(form);
    layout->addWidget(okCancel(this, [this] { Save(); }));
}

void TfrmGlobalsDlg::Save()
{
    globals_.AttorneyName = edits.value("edtAttorneyName")->text();
    globals_.BuildingDesignation = edits.value("edtBuildingDesignation")->text();
    globals_.StreetAddress = edits.value("edtStreetAddress")->text();
    globals_.CityStateZip = edits.value("edtCityStateZip")->text();
    globals_.TelephoneFax = edits.value("edtTelephoneFax")->text();
    globals_.EMail = edits.value("edtEMail")->text();
    globals_.SupremeCtRegNo = edits.value("edtSupremeCtRegNo")->text();
    globals_.PoliticalSubdivision = edits.value("edtPoliticalSubdivision")->text();
    globals_.City = edits.value("edtCity")->text();
    globals_.County = edits.value("edtCounty")->text();
    globals_.State = edits.value("edtState")->text();
    globals_.Month = edits.value("edtMonth")->text();
    globals_.Year = edits.value("edtYear")->text();
    globals_.Notary = edits.value("edtNotary")->text();
}

} // namespace arbor7
