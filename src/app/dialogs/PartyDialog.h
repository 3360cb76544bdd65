#pragma once
// "Party Identification Dialog": a grid of parties written to a block of answer slots,
// with the name list built from it.
#include <QDialog>

class QLabel;
class QFrame;
class QTableWidget;
class QPushButton;

namespace arbor7 {

class TAnswerList;

struct PartyDialogParams {
    int MaxParties = 5;
    int GridMode = 5;
    int TheEditTag = 0;
    int TheFirstPartyTag = 0;
    bool RelationshipListMode = false;
};

class TfrmPartyID : public QDialog {
    Q_OBJECT
public:
    TfrmPartyID(const PartyDialogParams& params, TAnswerList& list, QWidget* parent = nullptr);

    // Writes the grid into the party block and the name list into its slot.
    void Save();
    void ResetClick();
    void DeleteRowClick();
    // The cell text of the grid (empty for an empty cell).
    QString Cell(int row, int col) const;
    void SetCell(int row, int col, const QString& text);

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

private:
    void applyLayout();
    void checkGender(int row, int col);

    PartyDialogParams p_;
    TAnswerList& list_;
};

// The name list of the rows (column 0 names), in the plain or the relationship style.
QString BuildPartyNameList(const QList<QStringList>& rows, int gridMode, bool relationshipStyle);

} // namespace arbor7
