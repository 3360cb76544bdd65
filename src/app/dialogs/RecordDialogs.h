#pragma once
// The specific bequest, the select realty and the global defaults dialogs.
#include "dialogs/SelectRealty.h"

#include <QDialog>
#include <QMap>

#include <vector>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace arbor7 {

class TAnswer;
class TAnswerList;
struct TGlobalDefaults;

class TfrmSpecBeqDlg : public QDialog {
    Q_OBJECT
public:
    // The nine slots of the bequest start at base in the list.
    TfrmSpecBeqDlg(TAnswerList& list, int base, QWidget* parent = nullptr);
    void Save();

    QPlainTextEdit* memDescription = nullptr;
    QLineEdit* edtName = nullptr;
    QLineEdit* edtRelationship = nullptr;
    QLineEdit* edtInterest = nullptr;
    QLineEdit* edtOwnership = nullptr;
    QPlainTextEdit* memTerms = nullptr;
    QRadioButton* rbtnPerStirpes = nullptr;
    QRadioButton* rbtnPerCapita = nullptr;
    QLineEdit* edtContingent = nullptr;

private:
    TAnswerList& list_;
    int base_;
};

class TfrmSelectRealty : public QDialog {
    Q_OBJECT
public:
    // proposed: the parcel chosen when the dialog opens (the one shown on a deed page).
    explicit TfrmSelectRealty(const std::vector<TParcelChoice>& choices, QWidget* parent = nullptr, int proposed = 0);
    // The parcel chosen: its row on the Real Property worksheet.
    int SelectedParcel() const;
    QComboBox* ComboBox1 = nullptr;

private:
    std::vector<TParcelChoice> choices_;
};

class TfrmGlobalsDlg : public QDialog {
    Q_OBJECT
public:
    TfrmGlobalsDlg(TGlobalDefaults& globals, QWidget* parent = nullptr);
    void Save();
    QMap<QString, QLineEdit*> edits;

private:
    TGlobalDefaults& globals_;
};

} // namespace arbor7
