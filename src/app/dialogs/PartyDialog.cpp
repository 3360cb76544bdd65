#include "app/dialogs/PartyDialog.h"

#include "answers/AppState.h"
#include "app/Prompts.h"
#include "errors/ErrorMessages.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace arbor7 {

namespace {

constexpr int kGridRows = 20;

struct Layout {
    int mode;
    const char* col0;
    double w0;
    const char* col1;
    double w1;
    const char* col2;
    double w2;
    const char* help;
};

const Layout* layoutFor(int mode)
{
    static const Layout layouts[] = {
        { 0, "Name", 6.5, "Gender (M/F or blank)", 1.5, "Marital Status", 2,
            "These three fields are typically used in deeds for the grantor or grantee. The gender field is used to "
            "select gender-specific pronouns, etc. An \"M:\" or \"F\" in this field suffices. The marital status field "
            "is appropriate or necessary for indicating the marital status of the party. The marital status you enter "
            "will appear after the name separated by a comma. \"Husband\" and \"Wife\" are customary for married "
            "parties and would appear as \"James J. Smith, Husband, and Mary J. Smith, Wife.\"" },
        { 1, "Name", 3.3, "Undivided Interest", 3.3, "Tenancy", 3.3,
            "These three fields are used exclusively for beneficiaries in the Transfer on Death Designation Affidavit. "
            "The Undivided Interest field refers to \"share\" a beneficiary will receive, i.e., \"an undivided "
            "one-half "
            "interest\". The Tenancy field is the actual interest, i.e., \"fee simple\" or \"life estate\"." },
        { 2, "Name", 3.3, "Address", 6.6, nullptr, 0,
            "These two fields are self explanatory. Enter the complete name in the first field and the complete "
            "address, i.e. number, street, city, state, and ZIP, in the second field." },
        { 5, "Name", 8.5, "M/F or blank", 1.5, nullptr, 0,
            "These two fields are used in deeds and other documents to identify parties. The gender field is used to "
            "select gender-specific parts of speech. An \"M:\" or \"F\" in this field suffices." },
        { 7, "Name", 10, nullptr, 0, nullptr, 0,
            "This name field is in any document which includes the name of one or more persons. Gender, title, and "
            "other information is not required or relevant." },
        { 9, "Name", 5, "Relationship (use lower case)", 4.9, nullptr, 0,
            "These two fields are used to obtain name and relationship. The relationship field is used to preface the "
            "name of the individual such as my \"brother\" or \"friend.\"" },
        { 10, "Name", 3.3, "M/F or blank", 3.3, "Relationship (use lower case)", 3.3,
            "These three fields are used to obtain name, gender and relationship. The gender field is used to select "
            "gender-specific parts of speech and designations such as \"Executor\" vs. \"Executrix.\" An \"M:\" or "
            "\"F\" in this field suffices. The relationship field is used to preface the name of the individual such "
            "as my \"brother\" or \"friend.\"" },
    };
    for (const Layout& l : layouts)
        if (l.mode == mode)
            return &l;
    return &layouts[3];
}

} // namespace

QString BuildPartyNameList(const QList<QStringList>& rows, int gridMode, bool relationshipStyle)
{
    QList<const QStringList*> named;
    for (const QStringList& row : rows)
        if (!row.value(0).isEmpty())
            named.append(&row);
    const int n = int(named.size());
    QString text;
    for (int i = 0; i < n; ++i) {
        const QStringList& row = *named[i];
        const QString name = row.value(0);
        const bool only = n == 1;
        const bool last = i == n - 1;
        if (!relationshipStyle) {
            const QString suffix
                = gridMode == 0 && !row.value(2).isEmpty() ? QStringLiteral(", ") + row.value(2) : QString();
            const QString bold = QStringLiteral("\\b ") + name + QStringLiteral("\\b0 ") + suffix;
            if (only || i == 0)
                text += bold;
            else if (last)
                text += QStringLiteral(" and ") + bold;
            else
                text += QStringLiteral(", ") + bold;
        } else {
            const QString relationship = row.value(gridMode == 10 ? 2 : 1);
            const QString prefix = relationship.isEmpty() ? QString() : QStringLiteral("my ") + relationship;
            const QString bold = QStringLiteral(", \\b ") + name + QStringLiteral("\\b0 ");
            if (only)
                text += prefix + bold;
            else if (last)
                text += QStringLiteral("and ") + prefix + bold;
            else
                text += prefix + bold + QStringLiteral(", ");
        }
    }
    if (text.startsWith(QChar(',')))
        text.remove(0, 2);
    return text;
}

TfrmPartyID::TfrmPartyID(const PartyDialogParams& params, TAnswerList& list, QWidget* parent)
    : QDialog(parent)
    , p_(params)
    , list_(list)
{
    setObjectName(QStringLiteral("frmPartyID"));
    setWindowTitle(QStringLiteral("Party Identification Dialog"));
    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    auto* caption = new QLabel(QStringLiteral("Party Identification Dialog"), this);
    QFont f = caption->font();
    f.setPointSizeF(f.pointSizeF() * 1.4);
    f.setBold(true);
    caption->setFont(f);
    head->addWidget(caption, 1);
    btnHelp = new QPushButton(QStringLiteral("?"), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnHelp->setFixedSize(26, 26);
    btnHelp->setStyleSheet(QStringLiteral("QPushButton { background: #3d6fb4; color: white; font-weight: bold; "
                                          "border-radius: 13px; border: none; }"));
    head->addWidget(btnHelp);
    layout->addLayout(head);

    CalloutPanel = new QFrame(this);
    CalloutPanel->setObjectName(QStringLiteral("CalloutPanel"));
    CalloutPanel->setStyleSheet(QStringLiteral("QFrame#CalloutPanel { background: #fffbe0; border: 1px solid "
                                               "#c9b458; border-radius: 6px; }"));
    auto* calloutLayout = new QVBoxLayout(CalloutPanel);
    CalloutLabel = new QLabel(CalloutPanel);
    CalloutLabel->setObjectName(QStringLiteral("CalloutLabel"));
    CalloutLabel->setWordWrap(true);
    calloutLayout->addWidget(CalloutLabel);
    CalloutPanel->hide();
    layout->addWidget(CalloutPanel);

    StringGrid1 = new QTableWidget(kGridRows, 3, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->verticalHeader()->setDefaultSectionSize(26);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->horizontalHeader()->setStretchLastSection(false);
    layout->addWidget(StringGrid1, 1);

    auto* row = new QHBoxLayout;
    cbtnReset = new QPushButton(QStringLiteral("Reset"), this);
    cbtnReset->setObjectName(QStringLiteral("cbtnReset"));
    crnbtnDeleteRow = new QPushButton(QStringLiteral("Delete Row"), this);
    crnbtnDeleteRow->setObjectName(QStringLiteral("crnbtnDeleteRow"));
    crnbtnOk = new QPushButton(QStringLiteral("Ok"), this);
    crnbtnOk->setObjectName(QStringLiteral("crnbtnOk"));
    crnbtnOk->setDefault(true);
    crnbtnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    crnbtnCancel->setObjectName(QStringLiteral("crnbtnCancel"));
    for (QPushButton* b : { cbtnReset, crnbtnDeleteRow, crnbtnOk, crnbtnCancel })
        b->setAutoDefault(false);
    row->addWidget(cbtnReset);
    row->addWidget(crnbtnDeleteRow);
    row->addStretch(1);
    row->addWidget(crnbtnOk);
    row->addWidget(crnbtnCancel);
    layout->addLayout(row);

    connect(btnHelp, &QPushButton::clicked, this, [this] { CalloutPanel->setVisible(CalloutPanel->isHidden()); });
    connect(crnbtnOk, &QPushButton::clicked, this, [this] {
        Save();
        accept();
    });
    connect(crnbtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cbtnReset, &QPushButton::clicked, this, [this] { ResetClick(); });
    connect(crnbtnDeleteRow, &QPushButton::clicked, this, [this] { DeleteRowClick(); });
    connect(StringGrid1, &QTableWidget::currentCellChanged, this,
        [this](int, int, int previousRow, int previousCol) { checkGender(previousRow, previousCol); });

    resize(720, 460);
    applyLayout();
    for (int r = 0; r < p_.MaxParties && r < kGridRows; ++r)
        for (int c = 0; c < 3; ++c)
            SetCell(r, c, list_.Get(p_.TheFirstPartyTag + 3 * r + c));
    StringGrid1->setCurrentCell(0, 0);
}

void TfrmPartyID::applyLayout()
{
    const Layout* l = layoutFor(p_.GridMode);
    const int u = (width() - 16) / 10;
    const char* titles[] = { l->col0, l->col1, l->col2 };
    const double widths[] = { l->w0, l->w1, l->w2 };
    for (int c = 0; c < 3; ++c) {
        StringGrid1->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::fromLatin1(titles[c] ? titles[c] : "")));
        StringGrid1->setColumnHidden(c, titles[c] == nullptr);
        if (titles[c])
            StringGrid1->setColumnWidth(c, int(widths[c] * u) - 4);
    }
    CalloutLabel->setText(QString::fromLatin1(l->help));
}

void TfrmPartyID::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    applyLayout();
}

QString TfrmPartyID::Cell(int row, int col) const
{
    const QTableWidgetItem* item = StringGrid1->item(row, col);
    return item ? item->text() : QString();
}

void TfrmPartyID::SetCell(int row, int col, const QString& text)
{
    if (QTableWidgetItem* item = StringGrid1->item(row, col))
        item->setText(text);
    else
        StringGrid1->setItem(row, col, new QTableWidgetItem(text));
}

void TfrmPartyID::checkGender(int row, int col)
{
    if (p_.GridMode != 0 || col != 1 || row < 0)
        return;
    const QString text = Cell(row, col);
    if (text.isEmpty())
        return;
    const QChar first = text.at(0).toUpper();
    if (first == 'F' || first == 'M')
        SetCell(row, col, QString(first));
    else
        ReportError(16010, text);
}

void TfrmPartyID::Save()
{
    // An edit still open in the grid counts.
    if (QWidget* editor = StringGrid1->focusWidget(); editor && editor != StringGrid1)
        StringGrid1->setFocus();
    checkGender(StringGrid1->currentRow(), StringGrid1->currentColumn());
    App().AnswersChanged = true;
    QList<QStringList> rows;
    for (int r = 0; r < p_.MaxParties && r < StringGrid1->rowCount(); ++r)
        rows.append({ Cell(r, 0), Cell(r, 1), Cell(r, 2) });
    list_.Put(p_.TheEditTag, BuildPartyNameList(rows, p_.GridMode, p_.RelationshipListMode));
    for (int r = 0; r < p_.MaxParties; ++r)
        for (int c = 0; c < 3; ++c)
            list_.Put(p_.TheFirstPartyTag + 3 * r + c, r < StringGrid1->rowCount() ? Cell(r, c) : QString());
}

void TfrmPartyID::ResetClick()
{
    const PromptButton answer = Prompts().Ask(PromptIcon::Warning, windowTitle(),
        QStringLiteral("Do you want to reset the table?"), { PromptButton::Yes, PromptButton::No });
    if (answer == PromptButton::Yes) {
        for (int r = 0; r < p_.MaxParties && r < StringGrid1->rowCount(); ++r)
            for (int c = 0; c < 3; ++c)
                SetCell(r, c, QString());
        Save();
    }
    done(QDialog::Accepted);
}

void TfrmPartyID::DeleteRowClick()
{
    if (StringGrid1->rowCount() <= 1)
        return;
    const int row = std::max(0, StringGrid1->currentRow());
    const PromptButton answer = Prompts().Ask(PromptIcon::Warning, windowTitle(),
        QStringLiteral("Do you want to delete/clear the selected row?"), { PromptButton::Yes, PromptButton::No });
    if (answer != PromptButton::Yes)
        return;
    StringGrid1->removeRow(row);
    StringGrid1->setCurrentCell(std::min(row, StringGrid1->rowCount() - 1), 0);
}

} // namespace arbor7
