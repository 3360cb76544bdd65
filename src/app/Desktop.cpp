#include "app/Desktop.h"

#include "app/FileCommands.h"
#include "app/MainWindow.h"
#include "app/Prompts.h"
#include "app/ScreenshotTour.h"
#include "errors/ErrorMessages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <exception>

namespace arbor7 {

namespace {

// Qt does not let an exception through its event loop: one that reaches it ends here.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            ReportCommandFailure("The command", QString::fromLocal8Bit(e.what()));
        } catch (...) {
            ReportCommandFailure("The command", QString());
        }
        return false;
    }
};

} // namespace

int RunDesktop(int argc, char** argv)
{
    QElapsedTimer started;
    started.start();
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Arbor7"));
    QApplication::setOrganizationName(QStringLiteral("Quorvane"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/arbor7.png")));
    QtUserPrompts prompts;
    SetPrompts(&prompts);
    DesktopErrorReporter reporter;
    ScopedErrorReporter reporting(&reporter);
    int result = 1;
    {
        TfrmMain window;
        prompts.SetParent(&window);
        window.show();
        if (qEnvironmentVariableIsSet("ARBOR7_REPORT_STARTUP"))
            QTimer::singleShot(0, [&started] {
                std::fprintf(stderr, "start-up to page 2 shown: %lld ms\n", static_cast<long long>(started.elapsed()));
            });
        for (const QString& argument : QApplication::arguments().mid(1))
            if (argument.endsWith(QStringLiteral(".qv7"), Qt::CaseInsensitive)) {
                QTimer::singleShot(0, &window, [&window, argument] { window.Files().OpenPath(argument); });
                break;
            }
        if (const QString shots = qEnvironmentVariable("ARBOR7_SCREENSHOTS"); !shots.isEmpty())
            QTimer::singleShot(0, &window, [&window, shots] { RunScreenshotTour(window, shots); });
        else if (qEnvironmentVariableIsSet("ARBOR7_MEASURE"))
            QTimer::singleShot(0, &window, [&window] { RunMeasurements(window); });
        result = app.exec();
        prompts.SetParent(nullptr);
    }
    SetPrompts(nullptr);
    return result;
}

} // namespace arbor7
