/*
 * Walks a freshly loaded page once and wires each control to the main window through IPageEvents:
 * change signals go to ControlChange, clicks go to DialogDispatch or CalloutDispatch, and most
 * controls get the window's event filter. Upper-cased style names decide focus policy, read-only
 * state and the overridable mark. Help buttons take over their callout frames, which
 * ToggleCallouts later shows and hides by name. On the two will pages, bequest buttons get their
 * captions from the answer list. The lambdas hold events by reference, so the object behind it
 * must outlive the page's controls.
 */
#include "pages/PagePreparation.h"

#include "answers/AppState.h"
#include "errors/ErrorMessages.h"
#include "pages/Controls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QWidget>

namespace arbor7 {

namespace {

bool isHelpName(const QObject* o)
{
    // The match ignores case: names such as btnHelp1 and HelpTax both count.
    return o->objectName().toUpper().contains(QStringLiteral("HELP"));
}

// Callout panels inside a help button would be clipped by it: they move up to the
// button's parent, at the same place, and the button remembers them by name.
void adoptCallouts(QAbstractButton* button)
{
    QStringList names = button->property(kCalloutsProperty).toStringList();
    // A Callout property names a frame kept elsewhere; it is added to the list once, alongside the
    // frames found inside the button.
    const QString named = button->property("Callout").toString();
    if (!named.isEmpty() && !names.contains(named))
        names.append(named);
    QWidget* host = button->parentWidget();
    int n = 0;
    for (QObject* child : button->children()) {
        // Without a parent there is nowhere to move a frame, so the button's own callouts stay
        // where they are.
        if (!child->isWidgetType() || KindOf(child) != ControlKind::Callout || !host)
            continue;
        auto* frame = static_cast<QWidget*>(child);
        if (frame->objectName().isEmpty())
            frame->setObjectName(button->objectName() + QStringLiteral("_callout") + QString::number(n++));
        // The position is mapped before reparenting, while it is still relative to the button, so
        // the frame keeps its place on screen.
        const QPoint at = button->mapTo(host, frame->pos());
        frame->setParent(host);
        frame->move(at);
        names.append(frame->objectName());
    }
    // Every named frame starts hidden; the lookup covers the whole window because a named frame
    // may sit anywhere in it.
    for (const QString& name : names)
        if (QWidget* frame = host ? host->window()->findChild<QWidget*>(name) : nullptr)
            frame->hide();
    button->setProperty(kCalloutsProperty, names);
}

void prepareLabel(QLabel* label, const PrepareOptions& options)
{
    label->setWordWrap(true);
    if (options.shrinkFonts) {
        QFont f = label->font();
        // Each shrink takes half a point off, so 9 pt becomes 8.5 pt; sizes of 1 pt or below, and
        // pixel-sized fonts that report -1, are left as they are.
        if (f.pointSizeF() > 1)
            f.setPointSizeF(f.pointSizeF() - 0.5);
        label->setFont(f);
    }
}

void prepareMemo(QWidget* memo, IPageEvents& events)
{
    if (auto* plain = qobject_cast<QPlainTextEdit*>(memo)) {
        plain->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        plain->setTabChangesFocus(true);
        // Using the memo as the connection's context ends the connection when the memo is
        // destroyed.
        QObject::connect(plain, &QPlainTextEdit::textChanged, memo, [&events] { events.ControlChange(); });
    } else if (auto* rich = qobject_cast<QTextEdit*>(memo)) {
        rich->setLineWrapMode(QTextEdit::WidgetWidth);
        rich->setTabChangesFocus(true);
        rich->setAcceptRichText(false);
        QObject::connect(rich, &QTextEdit::textChanged, memo, [&events] { events.ControlChange(); });
    }
    // Memos take the fields' font and size from the style book, so they grow with the zoom.
    const QString style = StyleOf(memo);
    // An overridable memo is read-only until its override is set and stays in the tab order; a
    // read-only memo takes no focus at all.
    if (style == "MEMOOVERRIDEABLE" || style == "MEMOOVERRIDDEN") {
        memo->setProperty(kOverridableProperty, true);
        SetReadOnly(memo, style == "MEMOOVERRIDEABLE");
        memo->setFocusPolicy(Qt::StrongFocus);
    } else if (style == "MEMOREADONLY") {
        memo->setFocusPolicy(Qt::NoFocus);
        SetReadOnly(memo, true);
    }
    memo->installEventFilter(events.ControlEventFilter());
    // Mouse events of a scroll area go to its viewport, so the filter is installed there too, to
    // see double clicks and context menus.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(memo))
        area->viewport()->installEventFilter(events.ControlEventFilter());
}

void prepareButton(QAbstractButton* button, IPageEvents& events, const PrepareOptions& options)
{
    if (isHelpName(button)) {
        adoptCallouts(button);
        QObject::connect(
            button, &QAbstractButton::clicked, button, [&events, button] { events.CalloutDispatch(button); });
    } else {
        QObject::connect(
            button, &QAbstractButton::clicked, button, [&events, button] { events.DialogDispatch(button); });
    }
    button->installEventFilter(events.ControlEventFilter());
    // On pages 33 and 36, Tag 303 gives bequest 3, whose name sits in slot 76 + 9 * 2 = 94; an
    // empty name gives the caption "Specific Bequest 3".
    if (options.page == 33 || options.page == 36) {
        const int k = BequestNumber(TagOf(button));
        if (k > 0) {
            const QString name = App().TheAnswers->AnswerList(options.page).Get(76 + 9 * (k - 1));
            button->setText(BequestCaption(name, k));
        }
    }
}

void prepareEdit(QLineEdit* edit, IPageEvents& events, const PrepareOptions& options)
{
    if (isHelpName(edit)) {
        // A help edit box carries its help buttons as children; each one takes over its callouts
        // and dispatches clicks like a help button.
        for (QObject* child : edit->children())
            if (auto* b = qobject_cast<QAbstractButton*>(child)) {
                adoptCallouts(b);
                QObject::connect(b, &QAbstractButton::clicked, b, [&events, b] { events.CalloutDispatch(b); });
            }
    }
    const QString style = StyleOf(edit);
    if (style == "EDITOVERRIDEABLE" || style == "EDITOVERRIDDEN") {
        edit->setProperty(kOverridableProperty, true);
        edit->setFocusPolicy(Qt::StrongFocus);
        // As with memos, an overridable edit box is read-only until it is overridden.
        edit->setReadOnly(style == "EDITOVERRIDEABLE");
    } else if (style == "EDITREADONLY") {
        edit->setFocusPolicy(Qt::NoFocus);
        edit->setReadOnly(true);
    }
    QObject::connect(edit, &QLineEdit::textChanged, edit, [&events] { events.ControlChange(); });
    edit->installEventFilter(events.ControlEventFilter());
    // With ghost prompts off, the placeholder text from the page definition is removed.
    if (!options.ghostPrompts)
        edit->setPlaceholderText(QString());
}

void prepareCheckBox(QCheckBox* box, IPageEvents& events)
{
    box->setFocusPolicy(Qt::StrongFocus);
    const QString style = StyleOf(box);
    // Check boxes stay editable here; only the overridable mark is set, and ApplyOverrideStyle
    // later changes just their style.
    if (style == "CHECKBOXOVERRIDEABLE" || style == "CHECKBOXOVERRIDDEN")
        box->setProperty(kOverridableProperty, true);
    QObject::connect(box, &QCheckBox::toggled, box, [&events] { events.ControlChange(); });
    box->installEventFilter(events.ControlEventFilter());
}

void prepareWalk(QWidget* container, IPageEvents& events, const PrepareOptions& options)
{
    try {
        // Callouts may be moved up while we walk: take the list first.
        const QObjectList children = container->children();
        for (QObject* child : children) {
            if (!child->isWidgetType())
                continue;
            auto* w = static_cast<QWidget*>(child);
            // Style names are compared upper-cased; keep them so for the style book.
            if (w->property(kStyleProperty).isValid())
                w->setProperty(kStyleProperty, StyleOf(w));
            const ControlKind kind = KindOf(w);
            // Containers are walked before their own case is handled, so their children are
            // prepared first; Other and Callout then fall to the default case below.
            if (kind == ControlKind::Other || kind == ControlKind::Callout)
                prepareWalk(w, events, options);
            switch (kind) {
            case ControlKind::Label:
                prepareLabel(static_cast<QLabel*>(w), options);
                break;
            case ControlKind::Memo:
                prepareMemo(w, events);
                break;
            case ControlKind::Button:
                prepareButton(static_cast<QAbstractButton*>(w), events, options);
                break;
            case ControlKind::EditBox:
                prepareEdit(static_cast<QLineEdit*>(w), events, options);
                break;
            case ControlKind::CheckBox:
                prepareCheckBox(static_cast<QCheckBox*>(w), events);
                break;
            case ControlKind::RadioButton:
                // A choice between radio buttons is an answer too: closing must ask to save it.
                QObject::connect(
                    static_cast<QRadioButton*>(w), &QRadioButton::toggled, w, [&events] { events.ControlChange(); });
                break;
            default:
                break;
            }
        }
    } catch (const std::exception&) {
        // A failure ends this container's walk; the parent's walk continues after the report.
        ReportError(14030, QStringLiteral("Display Controls"));
    }
}

} // namespace

void PreparePage(QWidget* container, IPageEvents& events, const PrepareOptions& options)
{
    if (container)
        prepareWalk(container, events, options);
}

QList<QWidget*> CalloutsOf(QAbstractButton* button)
{
    QList<QWidget*> frames;
    QWidget* top = button->window();
    // Names whose frame is no longer found in the window are skipped.
    for (const QString& name : button->property(kCalloutsProperty).toStringList())
        if (QWidget* frame = top->findChild<QWidget*>(name))
            frames.append(frame);
    return frames;
}

void ToggleCallouts(QAbstractButton* button)
{
    for (QWidget* frame : CalloutsOf(button)) {
        // Each frame flips on its own: a hidden one is shown and raised, and a visible one is
        // hidden.
        const bool show = frame->isHidden();
        frame->setVisible(show);
        if (show)
            frame->raise();
    }
}

QString BequestCaption(const QString& name, int k)
{
    // An empty name falls back to the numbered caption, such as "Specific Bequest 4" for k = 4.
    return name.isEmpty() ? QStringLiteral("Specific Bequest ") + QString::number(k) : name;
}

int BequestNumber(int tag)
{
    // Tags 301 to 321 and 401 to 421 both map to bequests 1 to 21, so 415 gives 15; any other Tag
    // gives 0.
    if (tag >= 301 && tag <= 321)
        return tag - 300;
    if (tag >= 401 && tag <= 421)
        return tag - 400;
    return 0;
}

} // namespace arbor7
