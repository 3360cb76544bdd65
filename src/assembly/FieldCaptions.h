#pragma once
// The captions of a page's fields as the page shows them, read from its page definition, so that a
// hole names "Residuary beneficiaries" where the user looks, not the answer's number.
#include <QHash>
#include <QString>

namespace arbor7 {

struct TFieldCaption {
    QString caption; // empty when the page shows no caption for the field
    QString control; // the control's object name, for Go To; empty when the page has none
    QString heading; // the heading of the part of the page the field is in ("Signing"); empty when none
    QString label; // the field's own caption ("Day"), without the heading or a row's number
};
// Every field a page shows, by slot.
using TPageFields = QHash<int, TFieldCaption>;

// Where the page definitions are read from; the program sets it once at start.
void SetPageDefinitionFolder(const QString& folder);
QString PageDefinitionFolder();

// The field of the page bound to the slot, as the page shows it.
TFieldCaption FieldCaption(int page, int slot);
// The same from a page definition's text.
TFieldCaption FieldCaptionIn(const QString& pageDefinitionText, int slot);
// All the fields of the page, and the same from a page definition's text.
TPageFields PageFields(int page);
TPageFields PageFieldsIn(const QString& pageDefinitionText);

} // namespace arbor7
