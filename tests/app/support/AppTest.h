#pragma once
// Shared by the desktop tests: answers to every modal question, a temporary home folder,
// United States English and a fixed today.
#include "answers/AppState.h"
#include "app/Prompts.h"
#include "assembly/WordProcessor.h"
#include "errors/ErrorMessages.h"
#include "text/Clock.h"
#include "text/Locale.h"

#include <QDialog>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <deque>
#include <functional>
#include <memory>

namespace arbor7::test {

// Answers questions and dialogs from queues; a question nobody expected is answered with
// the last button and recorded, so a test sees it instead of waiting on it.
class ScriptedPrompts : public IUserPrompts {
public:
    ScriptedPrompts() { SetPrompts(this); }
    ~ScriptedPrompts() override { SetPrompts(nullptr); }

    std::deque<PromptButton> answers;
    std::deque<QString> fileNames;
    std::deque<QString> folderNames;
    std::deque<std::function<int(QDialog&)>> dialogs;
    QStringList asked;
    QStringList unexpected;
    QStringList opened;

    PromptButton Ask(PromptIcon, const QString&, const QString& text, const QList<PromptButton>& buttons) override
    {
        asked.append(text);
        if (answers.empty()) {
            unexpected.append(text);
            return buttons.isEmpty() ? PromptButton::Ok : buttons.last();
        }
        const PromptButton b = answers.front();
        answers.pop_front();
        return b;
    }
    QString OpenFileName(const QString& title, const QString&, const QString&) override { return next(title); }
    QString SaveFileName(const QString& title, const QString&, const QString&, const QString&) override
    {
        return next(title);
    }
    QString FolderName(const QString& title, const QString&) override
    {
        if (folderNames.empty()) {
            unexpected.append(title);
            return {};
        }
        QString f = folderNames.front();
        folderNames.pop_front();
        return f;
    }
    int Exec(QDialog& dialog) override
    {
        if (dialogs.empty()) {
            unexpected.append(dialog.objectName());
            return QDialog::Rejected;
        }
        auto f = dialogs.front();
        dialogs.pop_front();
        return f(dialog);
    }
    bool OpenUrl(const QString& url) override
    {
        opened.append(url);
        return true;
    }

private:
    QString next(const QString& title)
    {
        if (fileNames.empty()) {
            unexpected.append(title);
            return {};
        }
        QString f = fileNames.front();
        fileNames.pop_front();
        return f;
    }
};

// Collects the numbered messages shown while it lives.
class CodeRecorder : public IErrorReporter {
public:
    CodeRecorder()
        : scope_(this)
    {
    }
    void Show(int code, const QString& text) override
    {
        codes.append(code);
        texts.append(text);
    }
    QList<int> codes;
    QStringList texts;

private:
    ScopedErrorReporter scope_;
};

// Records program starts instead of starting anything.
class RecordingLauncher : public IProcessLauncher {
public:
    bool StartDetached(const LaunchRequest& request) override
    {
        requests.push_back(request);
        return true;
    }
    std::vector<LaunchRequest> requests;
};

// A fresh home folder for one test function, and the settings every test pins.
class AppEnvironment {
public:
    AppEnvironment()
        : clock_(QDate(2024, 3, 15))
    {
        qputenv("HOME", home_.path().toLocal8Bit());
        SetAppLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        SetAnimationsEnabled(false);
        ResetAppState();
    }
    QString Home() const { return home_.path(); }

private:
    QTemporaryDir home_;
    ScopedClock clock_;
};

} // namespace arbor7::test
