#pragma once
// "Party Identification Dialog": a grid of parties of the page shown.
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
    explicit TfrmPartyID(const TPartyDialogParams& params, QWidget* parent = nullptr);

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
