#pragma once
// "Print Selected Forms": one check box per printable page on three tabs.
#include "assembly/Print.h"

#include <QDialog>
#include <QList>

#include <vector>

class QCheckBox;
class QTabWidget;

namespace arbor7 {

class TfrmSelectedForms : public QDialog {
    Q_OBJECT
public:
    TfrmSelectedForms(SelectionMode mode, int currentPage, QWidget* parent = nullptr);
    // The pages of the checked boxes, in the dialog's order.
    std::vector<int> CheckedPages() const;
    QCheckBox* BoxForPage(int page) const;

    QTabWidget* tabs = nullptr;
    QList<QCheckBox*> boxes;
};

} // namespace arbor7
