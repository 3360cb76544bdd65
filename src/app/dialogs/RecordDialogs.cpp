#include "app/dialogs/RecordDialogs.h"

#include "answers/Answers.h"
#include "answers/GlobalDefaults.h"
#include "dialogs/GlobalsDialog.h"
#include "dialogs/SpecificBequest.h"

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
    setWindowTitle(QStringLiteral("Specific Bequest"));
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
    edtOwnership->setPlaceholderText(kDefaultOwnership);
    form->addRow(QStringLiteral("Ownership"), edtOwnership);
    memTerms = new QPlainTextEdit(this);
    memTerms->setObjectName(QStringLiteral("memTerms"));
    memTerms->setTabChangesFocus(true);
    memTerms->setFixedHeight(56);
    auto* termsLabel = new QLabel(
        QStringLiteral("Optional Terms or Conditions (i.e. \"on the condition that he complete high school\")"), this);
    // Too long for the label column: above the memo, across the dialog, so it is never cut off.
    termsLabel->setWordWrap(true);
    form->addRow(termsLabel);
    form->addRow(memTerms);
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

    const TSpecificBequest b = LoadBequest(list_, base_);
    memDescription->setPlainText(b.Description);
    edtName->setText(b.Name);
    edtRelationship->setText(b.Relationship);
    edtInterest->setText(b.Interest);
    edtOwnership->setText(b.Ownership);
    memTerms->setPlainText(b.Terms);
    rbtnPerStirpes->setChecked(b.PerStirpes);
    rbtnPerCapita->setChecked(b.PerCapita);
    edtContingent->setText(b.ContingentBene);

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
    TSpecificBequest b;
    b.Description = memDescription->toPlainText();
    b.Name = edtName->text();
    b.Relationship = edtRelationship->text();
    b.Interest = edtInterest->text();
    b.Ownership = edtOwnership->text();
    b.Terms = memTerms->toPlainText();
    b.PerStirpes = rbtnPerStirpes->isChecked();
    b.PerCapita = rbtnPerCapita->isChecked();
    b.ContingentBene = edtContingent->text();
    SaveBequest(list_, base_, b);
}

TfrmSelectRealty::TfrmSelectRealty(const std::vector<TParcelChoice>& choices, QWidget* parent, int proposed)
    : QDialog(parent)
    , choices_(choices)
{
    setObjectName(QStringLiteral("frmSelectRealty"));
    setWindowTitle(QStringLiteral("Select the Parcel"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(headline(QStringLiteral("Real Estate Selection"), this));
    layout->addWidget(new QLabel(QStringLiteral("Select Real Estate Parcel:"), this));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    for (const TParcelChoice& choice : choices_)
        ComboBox1->addItem(choice.Text);
    int at = ComboBox1->count() > 0 ? 0 : -1;
    for (size_t i = 0; i < choices_.size(); ++i)
        if (choices_[i].Parcel == proposed)
            at = static_cast<int>(i);
    ComboBox1->setCurrentIndex(at);
    layout->addWidget(ComboBox1);
    layout->addWidget(okCancel(this, nullptr));
    resize(460, 170);
}

int TfrmSelectRealty::SelectedParcel() const
{
    const int i = ComboBox1->currentIndex();
    return i >= 0 && i < int(choices_.size()) ? choices_[static_cast<size_t>(i)].Parcel : 0;
}

TfrmGlobalsDlg::TfrmGlobalsDlg(TGlobalDefaults& globals, QWidget* parent)
    : QDialog(parent)
    , globals_(globals)
{
    setObjectName(QStringLiteral("frmGlobalsDlg"));
    setWindowTitle(QStringLiteral("Global Defaults"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(headline(QStringLiteral("Set Global Values"), this));
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    for (const TGlobalsField& field : GlobalsDialogFields()) {
        auto* edit = new QLineEdit(globals_.*field.Field, this);
        edit->setObjectName(QString::fromLatin1(field.EditName));
        edit->setMinimumWidth(320);
        form->addRow(new QLabel(QString::fromLatin1(field.Label).replace("&&", "&"), this), edit);
        edits.insert(edit->objectName(), edit);
    }
    layout->addLayout(form);
    layout->addWidget(okCancel(this, [this] { Save(); }));
}

void TfrmGlobalsDlg::Save()
{
    for (const TGlobalsField& field : GlobalsDialogFields())
        globals_.*field.Field = edits.value(QString::fromLatin1(field.EditName))->text();
}

} // namespace arbor7
