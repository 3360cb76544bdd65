#include "app/dialogs/PartyDialog.h"

#include "answers/AppState.h"
#include "app/Prompts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace arbor7 {

TfrmPartyID::TfrmPartyID(const TPartyDialogParams& params, QWidget* parent, const QString& role)
    : QDialog(parent)
    , p_(params)
{
    setObjectName(QStringLiteral("frmPartyID"));
    const QString title = role.isEmpty() ? QStringLiteral("Parties") : role;
    setWindowTitle(title + QStringLiteral(" - Arbor7"));
    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    auto* caption = new QLabel(title, this);
    QFont f = caption->font();
    f.setPointSizeF(f.pointSizeF() * 1.4);
    f.setBold(true);
    caption->setFont(f);
    head->addWidget(caption, 1);
    btnHelp = new QPushButton(QStringLiteral("?"), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnHelp->setFixedSize(26, 26);
    btnHelp->setAutoDefault(false);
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

    StringGrid1 = new QTableWidget(kPartyGridRows, kPartyColumns, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->verticalHeader()->setDefaultSectionSize(26);
    StringGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    StringGrid1->setTextElideMode(Qt::ElideRight);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(StringGrid1, 1);

    auto* row = new QHBoxLayout;
    cbtnReset = new QPushButton(QStringLiteral("Reset"), this);
    cbtnReset->setObjectName(QStringLiteral("cbtnReset"));
    crnbtnDeleteRow = new QPushButton(QStringLiteral("Delete Row"), this);
    crnbtnDeleteRow->setObjectName(QStringLiteral("crnbtnDeleteRow"));
    crnbtnOk = new QPushButton(QStringLiteral("Ok"), this);
    crnbtnOk->setObjectName(QStringLiteral("crnbtnOk"));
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

    resize(860, 480);
    applyLayout();
    showRows(LoadParties(CurrentAnswerList(), p_));
    StringGrid1->setCurrentCell(0, 0);
}

void TfrmPartyID::applyLayout()
{
    const TGridLayout layout = PartyGridLayout(p_.GridMode);
    // The grid's own width, so that the columns fit beside its row numbers and scroll bar.
    const int u = std::max(10, StringGrid1->viewport()->width() - 2) / 10;
    for (int c = 0; c < kPartyColumns; ++c) {
        const TGridColumn& column = layout.Columns[static_cast<size_t>(c)];
        auto* header = new QTableWidgetItem(column.Title);
        header->setToolTip(column.Title);
        StringGrid1->setHorizontalHeaderItem(c, header);
        StringGrid1->setColumnHidden(c, !column.Visible);
        if (column.Visible)
            StringGrid1->setColumnWidth(c, std::max(40, int(column.Width * u)));
    }
    CalloutLabel->setText(layout.HelpText);
}

void TfrmPartyID::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    applyLayout();
}

void TfrmPartyID::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    applyLayout();
}

void TfrmPartyID::showRows(const TPartyRows& rows)
{
    StringGrid1->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < kPartyColumns; ++c)
            SetCell(r, c, rows[static_cast<size_t>(r)][static_cast<size_t>(c)]);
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

TPartyRows TfrmPartyID::Rows() const
{
    TPartyRows rows(static_cast<size_t>(StringGrid1->rowCount()));
    for (int r = 0; r < StringGrid1->rowCount(); ++r)
        for (int c = 0; c < kPartyColumns; ++c)
            rows[static_cast<size_t>(r)][static_cast<size_t>(c)] = Cell(r, c);
    return rows;
}

void TfrmPartyID::checkGender(int row, int col)
{
    if (row < 0 || col != GenderColumn(p_.GridMode))
        return;
    SetCell(row, col, CheckGenderCell(Cell(row, col)));
}

void TfrmPartyID::Save()
{
    // A cell still being edited counts.
    if (QWidget* editor = StringGrid1->focusWidget(); editor && editor != StringGrid1)
        StringGrid1->setFocus();
    CommitParties(Rows(), p_);
}

void TfrmPartyID::ResetClick()
{
    if (Prompts().Ask(PromptIcon::Warning, windowTitle(), QString::fromLatin1(kResetQuestion),
            { PromptButton::Yes, PromptButton::No })
        == PromptButton::Yes) {
        TPartyRows rows = Rows();
        ClearParties(rows, p_);
        CommitParties(rows, p_);
    }
    done(QDialog::Accepted);
}

void TfrmPartyID::DeleteRowClick()
{
    if (StringGrid1->rowCount() <= 1)
        return;
    if (Prompts().Ask(PromptIcon::Warning, windowTitle(), QString::fromLatin1(kDeleteRowQuestion),
            { PromptButton::Yes, PromptButton::No })
        != PromptButton::Yes)
        return;
    TPartyRows rows = Rows();
    const int select = DeletePartyRow(rows, std::max(0, StringGrid1->currentRow()));
    showRows(rows);
    StringGrid1->setCurrentCell(select, 0);
}

} // namespace arbor7
