#pragma once
// The main window as the desktop tests drive it: on a pretend screen, active, and closed
// without the question about unsaved answers.
#include "answers/AppState.h"
#include "app/MainWindow.h"
#include "app/PageNavigator.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace arbor7::test {

inline void CloseWindow(std::unique_ptr<TfrmMain>& w)
{
    if (!w)
        return;
    App().AnswersChanged = false;
    w->close();
    w.reset();
}

// Replaces any window already open; false when the new one never became active.
[[nodiscard]] inline bool StartWindow(std::unique_ptr<TfrmMain>& w, int width = 1920, int height = 1080)
{
    CloseWindow(w);
    w = std::make_unique<TfrmMain>(DesktopOptions { {}, width, height });
    w->show();
    QApplication::setActiveWindow(w.get());
    return QTest::qWaitForWindowActive(w.get());
}

inline QLineEdit* EditByTag(TfrmMain& w, int tag)
{
    return qobject_cast<QLineEdit*>(w.ControlByTag(tag));
}

inline void ShowPage(TfrmMain& w, int page)
{
    w.Navigator().DisplayAPage(page);
}

inline void FocusByTab(QWidget* control)
{
    QVERIFY(control);
    control->setFocus(Qt::TabFocusReason);
    QVERIFY(control->hasFocus());
}

// As a user types: focus by Tab, select what is there, the keys, then Enter.
inline void TypeInto(TfrmMain& w, int tag, const QString& text)
{
    QLineEdit* e = EditByTag(w, tag);
    QVERIFY2(e, qPrintable(QStringLiteral("no edit box with Tag %1").arg(tag)));
    FocusByTab(e);
    e->selectAll();
    QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Return);
}

} // namespace arbor7::test
