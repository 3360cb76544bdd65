#pragma once
// The help pages, shown inside the program: they are local HTML files, so they need no browser and no
// network; links to the Revised Code and other sites open in the user's browser.
#include <QDialog>
#include <QUrl>

class QTextBrowser;

namespace arbor7 {

class THelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit THelpWindow(const QString& helpDir, QWidget* parent = nullptr);
    // "index.html", "page15.html"...; a page without help of its own shows the contents.
    void ShowTopic(const QString& fileName);
    QString CurrentTopic() const;

private:
    void openLink(const QUrl& url);
    QString helpDir_;
    QTextBrowser* browser_;
};

// The help file of a page of the program, or the contents when the page has none.
QString HelpTopicForPage(const QString& helpDir, int page);

} // namespace arbor7
