#pragma once
// Before a document is printed: what it is missing, each with "Go to", and "Print anyway". The
// blanks left to be written in at the signing are listed apart, under "To complete at the signing".
#include "assembly/Holes.h"

#include <QDialog>

#include <vector>

namespace arbor7 {

class TfrmMissingItems : public QDialog {
    Q_OBJECT
public:
    TfrmMissingItems(const QString& document, const std::vector<THole>& holes, QWidget* parent = nullptr);

    enum Choice { Cancel, PrintAnyway, GoTo };
    Choice Chosen() const { return choice_; }
    // The hole whose "Go to" was pressed; -1 otherwise.
    int GoToIndex() const { return goTo_; }

    // For tests: the lines of the faults and of the blanks for the signing as shown, and pressing a
    // line's "Go to" (by the hole's index) or "Print anyway".
    QStringList Lines() const;
    QStringList SigningLines() const;
    void ChooseGoTo(int index);
    void ChoosePrintAnyway();

private:
    Choice choice_ = Cancel;
    int goTo_ = -1;
    QStringList lines_;
    QStringList signingLines_;
};

} // namespace arbor7
