#include "cli/Cli.h"

#include "assembly/FieldCaptions.h"

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/Office.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cstring>
#include <new>
#include <exception>
#include <memory>

namespace arbor7 {

namespace {
const char* const kOverview
    = "usage: arbor7 [COMMAND [ARGUMENTS]]\n"
      "\n"
      "Without a command the desktop program starts.\n"
      "\n"
      "Commands:\n"
      "  calc ANSWERS --page N          run a page's calculation and save the answers\n"
      "  paste-globals ANSWERS --page N paste the attorney's defaults into a page\n"
      "  assemble ANSWERS --page N      assemble one document as RTF or PDF\n"
      "  assemble ANSWERS --all         assemble every document of a client\n"
      "  check ANSWERS [--page N]       list the holes of a client's documents, writing none\n"
      "  check-template FILE.rtf        list a template's placeholders and what breaks a merge\n"
      "  fix-template FILE.rtf          repair placeholders split by RTF codes (keeps a backup)\n"
      "  spouse ANSWERS --out FILE.qv7  write the spouse's answer file from a married client's\n"
      "\n"
      "\"arbor7 COMMAND --help\" shows a command's options.\n"
      "Exit status: 0 done, 1 failed, 2 wrong usage.";

struct Command {
    const char* name;
    int (*run)(const QStringList&);
};
constexpr Command kCommands[] = {
    { "calc", cli::RunCalc },
    { "paste-globals", cli::RunPasteGlobals },
    { "assemble", cli::RunAssemble },
    { "check", cli::RunCheck },
    { "check-template", cli::RunCheckTemplate },
    { "fix-template", cli::RunFixTemplate },
    { "spouse", cli::RunSpouse },
};

int dispatch(int argc, char** argv)
{
    if (argc < 2) {
        cli::Err(QString::fromUtf8(kOverview));
        return cli::kWrongUsage;
    }
    const QString name = QString::fromLocal8Bit(argv[1]);
    if (name == "--version") {
        cli::Out(QStringLiteral("arbor7 " ARBOR7_VERSION));
        return cli::kDone;
    }
    if (name == "--help" || name == "-h" || name == "help") {
        cli::Out(QString::fromUtf8(kOverview));
        return cli::kDone;
    }
    QStringList args;
    for (int i = 2; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    for (const Command& command : kCommands)
        if (name == QLatin1String(command.name))
            return command.run(args);
    cli::Err(QStringLiteral("error: unknown command \"%1\"").arg(name));
    cli::Err(QString::fromUtf8(kOverview));
    return cli::kWrongUsage;
}
} // namespace

bool IsCommandLine(int argc, char** argv)
{
    if (argc < 2)
        return false;
    const char* first = argv[1];
    // An answer file given by a file manager or typed after the program's name opens in the window.
    const size_t length = std::strlen(first);
    if (length > 4 && QByteArray(first + length - 4).toLower() == ".qv7")
        return false;
    // Options such as "-platform" belong to the desktop toolkit.
    return first[0] != '-' || std::strcmp(first, "--help") == 0 || std::strcmp(first, "-h") == 0
        || std::strcmp(first, "--version") == 0;
}

int RunCommandLine(int argc, char** argv)
{
    try {
        // Some of Qt's services (processes, standard paths) expect an application object.
        // It gets the program's name only, so that no argument is taken as one of Qt's.
        int appArgc = 1;
        std::unique_ptr<QCoreApplication> app;
        if (!QCoreApplication::instance())
            app = std::make_unique<QCoreApplication>(appArgc, argv);
        // Holes name fields by the captions of the shipped pages.
        if (const QString data = cli::ShippedDataDir(); !data.isEmpty())
            SetPageDefinitionFolder(QDir(data).filePath(QStringLiteral("psf")));
        return dispatch(argc, argv);
    } catch (const std::bad_alloc&) {
        // Named by what the command was working on, not by the library's word for it.
        QString file;
        for (int i = 2; i < argc && file.isEmpty(); ++i)
            if (argv[i][0] != '-' && QFileInfo(QString::fromLocal8Bit(argv[i])).isFile())
                file = QStringLiteral("\"%1\"").arg(QString::fromLocal8Bit(argv[i]));
        return cli::Fail(QStringLiteral("there is not enough memory to work on %1; nothing was changed. Close other "
                                        "programs, or look at the file's size.")
                             .arg(file.isEmpty() ? QStringLiteral("this command") : file));
    } catch (const std::exception& e) {
        return cli::Fail(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        return cli::Fail(QStringLiteral("unexpected failure"));
    }
}

} // namespace arbor7
