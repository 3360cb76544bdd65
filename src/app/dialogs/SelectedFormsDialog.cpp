#include "app/dialogs/SelectedFormsDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arbor7 {

TfrmSelectedForms::TfrmSelectedForms(SelectionMode mode, int currentPage, QWidget* parent, const QString& templateDir)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSelectedForms"));
    setWindowTitle(SelectionCaption(mode));
    auto* layout = new QVBoxLayout(this);
    tabs = new QTabWidget(this);
    layout->addWidget(tabs);
    const char* titles[] = { "Worksheets", "Estate Planning", "Transfer" };
    const char* headlines[] = { "Worksheets", "Estate Planning Documents", "Transfer Forms" };
    QList<QGridLayout*> grids;
    QList<int> counts = { 0, 0, 0 };
    for (const SelectablePage& p : SelectablePages())
        ++counts[p.tab];
    for (int t = 0; t < 3; ++t) {
        auto* page = new QWidget(tabs);
        auto* grid = new QGridLayout(page);
        grid->setVerticalSpacing(8);
        auto* headline = new QLabel(QString::fromLatin1(headlines[t]), page);
        QFont f = headline->font();
        f.setPointSizeF(f.pointSizeF() * 1.4);
        f.setBold(true);
        headline->setFont(f);
        grid->addWidget(headline, 0, 0, 1, 2);
        auto* note = new QLabel(QStringLiteral("You May Select and Print Only One Document At A Time"), page);
        note->setStyleSheet(QStringLiteral("color: #dc143c; font-weight: 600;"));
        grid->addWidget(note, 1, 0, 1, 2);
        grid->setRowStretch(2 + (counts[t] + 1) / 2, 1);
        grids.append(grid);
        tabs->addTab(page, QString::fromLatin1(titles[t]));
    }
    choice = new QButtonGroup(this);
    choice->setExclusive(true);
    int frontTab = 2;
    QList<int> placed = { 0, 0, 0 };
    for (const SelectablePage& p : SelectablePages()) {
        const int rows = (counts[p.tab] + 1) / 2;
        auto* box = new QCheckBox(QString::fromLatin1(p.caption), tabs->widget(p.tab));
        box->setObjectName(QString::fromLatin1(p.name));
        box->setProperty("Tag", p.page);
        grids[p.tab]->addWidget(box, 2 + placed[p.tab] % rows, placed[p.tab] / rows);
        ++placed[p.tab];
        boxes.append(box);
        choice->addButton(box);
        const bool missing
            = !templateDir.isEmpty() && !QFileInfo::exists(QDir(templateDir).filePath(TemplateFileName(p.page)));
        if (missing) {
            box->setText(box->text() + QStringLiteral(" (no template)"));
            box->setToolTip(QStringLiteral("There is no template \"%1\" in the template folder.")
                                .arg(TemplateFileName(p.page)));
            box->setEnabled(false);
        }
        if (p.page == currentPage && !missing) {
            box->setChecked(true);
            frontTab = p.tab;
        }
    }
    tabs->setCurrentIndex(frontTab);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(SelectionOkText(mode), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setDefault(true);
    buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::RejectRole)->setObjectName("Cancelbtn1");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(640, 420);
}

std::vector<int> TfrmSelectedForms::CheckedPages() const
{
    std::vector<int> pages;
    for (const QCheckBox* box : boxes)
        if (box->isChecked())
            pages.push_back(box->property("Tag").toInt());
    return pages;
}

QCheckBox* TfrmSelectedForms::BoxForPage(int page) const
{
    for (QCheckBox* box : boxes)
        if (box->property("Tag").toInt() == page)
            return box;
    return nullptr;
}

} // namespace arbor7
