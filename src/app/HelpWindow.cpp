#include "app/HelpWindow.h"

#include "app/Prompts.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace arbor7 {

QString HelpTopicForPage(const QString& helpDir, int page)
{
    const QString name = QStringLiteral("page%1.html").arg(page);
    return QFileInfo::exists(QDir(helpDir).filePath(name)) ? name : QStringLiteral("index.html");
}

THelpWindow::THelpWindow(const QString& helpDir, QWidget* parent)
    : QDialog(parent)
    , helpDir_(helpDir)
    , browser_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Arbor7 Help"));
    setModal(false);
    resize(760, 720);
    browser_->setObjectName(QStringLiteral("brwHelp"));
    browser_->setOpenLinks(false);
    browser_->setSearchPaths({ helpDir });
    connect(browser_, &QTextBrowser::anchorClicked, this, &THelpWindow::openLink);

    auto* back = new QPushButton(QStringLiteral("&Back"), this);
    auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    back->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(contents, &QPushButton::clicked, this, [this] { ShowTopic(QStringLiteral("index.html")); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(contents);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_);
    layout->addLayout(buttons);
}

void THelpWindow::ShowTopic(const QString& fileName)
{
    const QString path = QDir(helpDir_).filePath(fileName);
    if (!QFileInfo::exists(path)) {
        browser_->setHtml(QStringLiteral("<h2>Help</h2><p>The help pages were not found in \"%1\". "
                                         "Reinstall Arbor7 to restore them.</p>")
                              .arg(QDir::toNativeSeparators(helpDir_).toHtmlEscaped()));
        return;
    }
    browser_->setSource(QUrl::fromLocalFile(path));
}

QString THelpWindow::CurrentTopic() const
{
    return QFileInfo(browser_->source().toLocalFile()).fileName();
}

void THelpWindow::openLink(const QUrl& url)
{
    const QUrl resolved = browser_->source().resolved(url);
    if (resolved.isLocalFile()) {
        browser_->setSource(resolved);
        return;
    }
    if (!Prompts().OpenUrl(resolved.toString()))
        ShowWarning(QStringLiteral("Could not open %1: no web browser could be started. Install one (for example with "
                                   "\"apt-get install firefox-esr\") or open the address by hand.")
                        .arg(resolved.toString()));
}

} // namespace arbor7
