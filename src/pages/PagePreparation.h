#pragma once
// Makes a freshly read page live: looks, handlers, read-only states, prompts, captions.
#include <QPoint>

class QAbstractButton;
class QObject;
class QWidget;

namespace arbor7 {

// What page controls call back into: the main window implements it.
class IPageEvents {
public:
    virtual ~IPageEvents() = default;
    // Receives focus in and out, double clicks, keys and context-menu requests of page controls.
    virtual QObject* ControlEventFilter() = 0;
    virtual void ControlChange() = 0;
    virtual void DialogDispatch(QAbstractButton* button) = 0;
    virtual void CalloutDispatch(QAbstractButton* button) = 0;
};

struct PrepareOptions {
    int page = -1;
    bool ghostPrompts = true;
    bool shrinkFonts = false;
};

void PreparePage(QWidget* container, IPageEvents& events, const PrepareOptions& options);

// A help button's callout panels, shown and hidden by CalloutDispatch.
QList<QWidget*> CalloutsOf(QAbstractButton* button);
// Toggles a help button's callouts; a callout shown comes to the front.
void ToggleCallouts(QAbstractButton* button);

// The caption of specific bequest k (1..21) from its Name(s) slot.
QString BequestCaption(const QString& name, int k);
// Bequest number of a button Tag on the two will pages, or 0.
int BequestNumber(int tag);

// Controls marked during preparation.
inline constexpr const char* kOverridableProperty = "a7Overridable";
inline constexpr const char* kCalloutsProperty = "a7Callouts";

} // namespace arbor7
