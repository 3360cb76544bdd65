// A merge left half done shows as conflict markers in a text file; none may reach a build or a reader.
#include "BuildPaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

TEST(RepositoryText, NoFileHoldsAMergeConflictMarker)
{
    const QDir root(QDir::cleanPath(QStringLiteral(ARBOR7_SOURCE_DATA_DIR "/..")));
    static const QRegularExpression marker(QStringLiteral("^(<<<<<<< |>>>>>>> |=======\\r?$)"),
        QRegularExpression::MultilineOption);
    static const QStringList texts = { "*.cpp", "*.h", "*.txt", "*.md", "*.py", "*.rtf", "*.psf", "*.html", "*.sh",
        "*.cmake", "*.qrc", "*.css", "*.desktop", "*.xml", "*.1", "run", "test", "build", "deps", "sanitize", "fuzz",
        "changelog", "copyright" };
    int read = 0;
    QStringList found;
    for (const char* folder : { "src", "tests", "data", "scripts", "cmake", "bench", "fuzz", ".ci" }) {
        QDirIterator it(root.filePath(QString::fromLatin1(folder)), texts, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            ++read;
            if (marker.match(QString::fromLatin1(file.readAll())).hasMatch())
                found << root.relativeFilePath(file.fileName());
        }
    }
    for (const char* file : { "README.md", "CMakeLists.txt" }) {
        QFile f(root.filePath(QString::fromLatin1(file)));
        if (f.open(QIODevice::ReadOnly) && marker.match(QString::fromLatin1(f.readAll())).hasMatch())
            found << QString::fromLatin1(file);
    }
    EXPECT_GT(read, 100) << "the tree was not found beside the data folder";
    EXPECT_TRUE(found.isEmpty()) << found.join(", ").toStdString();
}
