#pragma once
// The party dialog: a grid of the parties of one role on the page shown, titled by the role.
#include "dialogs/PartyDialog.h"

#include <QDialog>

class QLabel;
class QFrame;
class QTableWidget;
class QPushButton;

namespace arbor7 {

class TfrmPartyID : public QDialog {
    Q_OBJECT
public:
    // role: who the table holds ("Grantors", "Executors"); it titles the dialog.
    explicit TfrmPartyID(const TPartyDialogParams& params, QWidget* parent = nullptr, const QString& role = {});

    // Ok: the grid into the party block and the name list into its slot of the page shown.
    void Save();
    void ResetClick();
    void DeleteRowClick();
    QString Cell(int row, int col) const;
    void SetCell(int row, int col, const QString& text);
    TPartyRows Rows() const;

    QTableWidget* StringGrid1 = nullptr;
    QPushButton* cbtnReset = nullptr;
    QPushButton* crnbtnDeleteRow = nullptr;
    QPushButton* crnbtnOk = nullptr;
    QPushButton* crnbtnCancel = nullptr;
    QPushButton* btnHelp = nullptr;
    QFrame* CalloutPanel = nullptr;
    QLabel* CalloutLabel = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void applyLayout();
    void showRows(const TPartyRows& rows);
    void checkGender(int row, int col);

    TPartyDialogParams p_;
};

} // namespace arbor7
