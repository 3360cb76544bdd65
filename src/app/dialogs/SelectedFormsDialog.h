#pragma once
// "Print Selected Forms": one check box per printable page on three tabs.
#include <QDialog>
#include <QList>

class QCheckBox;
class QTabWidget;

namespace arbor7 {

class TfrmSelectedForms : public QDialog {
    Q_OBJECT
public:
    // mode: 0 print, 1 modify template, 2 check template.
    TfrmSelectedForms(int mode, int currentPage, QWidget* parent = nullptr);
    // The page of the last checked box in the dialog's order, or 0.
    int SelectedPage() const;
    QCheckBox* BoxForPage(int page) const;

    QTabWidget* tabs = nullptr;
    QList<QCheckBox*> boxes;
};

} // namespace arbor7
