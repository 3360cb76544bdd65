#include "app/dialogs/MissingItemsDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace arbor7 {

TfrmMissingItems::TfrmMissingItems(const QString& document, const std::vector<THole>& holes, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMissingItems"));
    setWindowTitle(QStringLiteral("Missing Items"));
    const bool faults = std::any_of(holes.begin(), holes.end(), [](const THole& h) { return !h.AtSigning; });
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(faults ? QStringLiteral("%1 is not ready to sign. Complete these entries, or print it "
                                                     "anyway and fill the blanks by hand.")
                                          .arg(document)
                                    : QStringLiteral("%1 is ready to sign; the blanks below are written in by hand at "
                                                     "the signing.")
                                          .arg(document),
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* area = new QScrollArea(this);
    area->setWidgetResizable(true);
    auto* list = new QWidget(area);
    auto* grid = new QGridLayout(list);
    int row = 0;
    const auto addLine = [&](size_t i, const QString& line) {
        const THole& h = holes[i];
        auto* label = new QLabel(line, list);
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        grid->addWidget(label, row, 0);
        auto* go = new QPushButton(QStringLiteral("Go to"), list);
        go->setObjectName(QStringLiteral("btnGoTo%1").arg(i));
        go->setEnabled(h.Slot >= 0 || !h.Control.isEmpty());
        go->setToolTip(h.Slot >= 0 || !h.Control.isEmpty() ? QStringLiteral("Open the page and the field")
                                                           : QStringLiteral("The words are in the template itself"));
        const int index = static_cast<int>(i);
        connect(go, &QPushButton::clicked, this, [this, index] { ChooseGoTo(index); });
        grid->addWidget(go, row, 1);
        ++row;
    };
    for (size_t i = 0; i < holes.size(); ++i) {
        const THole& h = holes[i];
        if (h.AtSigning)
            continue;
        const QString what = h.Wrong ? h.Label
            : h.Excerpt.isEmpty()    ? QStringLiteral("Missing: %1").arg(h.Label)
                                     : QStringLiteral("%1: \u201C%2\u201D").arg(h.Label, h.Excerpt);
        const QString line = QStringLiteral("%1 (%2)").arg(what, h.Where());
        lines_ << line;
        addLine(i, line);
    }
    // Blanks the document leaves on purpose: the user is reminded of them, not asked to fill them.
    if (std::any_of(holes.begin(), holes.end(), [](const THole& h) { return h.AtSigning; })) {
        auto* heading = new QLabel(QStringLiteral("To complete at the signing"), list);
        heading->setObjectName(QStringLiteral("lblAtSigning"));
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        grid->addWidget(heading, row++, 0, 1, 2);
        for (size_t i = 0; i < holes.size(); ++i) {
            const THole& h = holes[i];
            if (!h.AtSigning)
                continue;
            QString name = h.SigningBlank;
            if (!name.isEmpty())
                name[0] = name[0].toUpper();
            const QString line = QStringLiteral("%1 (%2)").arg(name, h.Where());
            signingLines_ << line;
            addLine(i, line);
        }
    }
    grid->setRowStretch(row, 1);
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

QStringList TfrmMissingItems::SigningLines() const
{
    return signingLines_;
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
