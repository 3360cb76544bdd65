#include "app/Desktop.h"

#include <QApplication>
#include <QLabel>

namespace arbor7 {

int RunDesktop(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Arbor7"));
    label.resize(400, 200);
    label.show();
    return app.exec();
}

} // namespace arbor7
