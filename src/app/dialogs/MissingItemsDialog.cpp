#include "app/dialogs/MissingItemsDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace arbor7 {

TfrmMissingItems::TfrmMissingItems(const QString& document, const std::vector<THole>& holes, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMissingItems"));
    setWindowTitle(QStringLiteral("Missing Items"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(QStringLiteral("%1 is not ready to sign. Complete these entries, or print it anyway "
                                            "and fill the blanks by hand.")
                                 .arg(document),
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* area = new QScrollArea(this);
    area->setWidgetResizable(true);
    auto* list = new QWidget(area);
    auto* grid = new QGridLayout(list);
    for (size_t i = 0; i < holes.size(); ++i) {
        const THole& h = holes[i];
        const QString what = h.Wrong         ? h.Label
            : h.Excerpt.isEmpty() ? QStringLiteral("Missing: %1").arg(h.Label)
                                                 : QStringLiteral("%1: \u201C%2\u201D").arg(h.Label, h.Excerpt);
        const QString line = QStringLiteral("%1 (%2)").arg(what, h.Where());
        lines_ << line;
        auto* label = new QLabel(line, list);
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        grid->addWidget(label, static_cast<int>(i), 0);
        auto* go = new QPushButton(QStringLiteral("Go to"), list);
        go->setObjectName(QStringLiteral("btnGoTo%1").arg(i));
        go->setEnabled(h.Slot >= 0 || !h.Control.isEmpty());
        go->setToolTip(h.Slot >= 0 || !h.Control.isEmpty() ? QStringLiteral("Open the page and the field")
                                                           : QStringLiteral("The words are in the template itself"));
        const int index = static_cast<int>(i);
        connect(go, &QPushButton::clicked, this, [this, index] { ChooseGoTo(index); });
        grid->addWidget(go, static_cast<int>(i), 1);
    }
    grid->setRowStretch(static_cast<int>(holes.size()), 1);
    area->setWidget(list);
    layout->addWidget(area, 1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* anyway = buttons->addButton(QStringLiteral("Print anyway"), QDialogButtonBox::AcceptRole);
    anyway->setObjectName(QStringLiteral("btnPrintAnyway"));
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setDefault(true);
    connect(anyway, &QPushButton::clicked, this, [this] { ChoosePrintAnyway(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(640, 360);
}

QStringList TfrmMissingItems::Lines() const
{
    return lines_;
}

void TfrmMissingItems::ChooseGoTo(int index)
{
    choice_ = GoTo;
    goTo_ = index;
    accept();
}

void TfrmMissingItems::ChoosePrintAnyway()
{
    choice_ = PrintAnyway;
    goTo_ = -1;
    accept();
}

} // namespace arbor7
