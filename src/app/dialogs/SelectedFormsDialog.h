#pragma once
// "Print Selected Forms": one check box per printable page on three tabs.
#include "assembly/Print.h"

#include <QDialog>
#include <QList>

#include <vector>

class QButtonGroup;
class QCheckBox;
class QTabWidget;

namespace arbor7 {

class TfrmSelectedForms : public QDialog {
    Q_OBJECT
public:
    // With a template folder, a page without its template is shown as such and cannot be chosen.
    TfrmSelectedForms(SelectionMode mode, int currentPage, QWidget* parent = nullptr, const QString& templateDir = {});
    // The pages of the checked boxes, in the dialog's order.
    std::vector<int> CheckedPages() const;
    QCheckBox* BoxForPage(int page) const;

    QTabWidget* tabs = nullptr;
    QList<QCheckBox*> boxes;
    // One choice across the tabs: checking a box clears the one checked before.
    QButtonGroup* choice = nullptr;
};

} // namespace arbor7
