#pragma once
// A UserPrompts that answers from queues filled by the test and records what was asked.

#include "dialogs/UserPrompts.h"

#include <QDialog>
#include <QList>
#include <QQueue>
#include <QString>

#include <functional>

class FakePrompts : public UserPrompts
{
public:
    struct Message
    {
        QString caption;
        QString text;
        bool warning = false; // shown with the warning icon
    };

    // Answers, consumed in order. An empty queue answers "cancel".
    QQueue<QString> openFiles;
    QQueue<QString> saveFiles;
    QQueue<SaveChoice> saveChoices;
    // An empty queue saves anyway, so tests that do not ask about problems save as before.
    QQueue<ProblemChoice> problemChoices;
    // Each handler gets the dialog that would be shown modally; it fills the real widgets
    // and returns the result (typically after calling dialog.accept() or reject()).
    QQueue<std::function<int(QDialog &)>> dialogHandlers;

    // What was asked.
    QList<Message> messages;
    QStringList saveInitialNames;
    QStringList fileFilters; // the filter of every file dialog, in order
    int openAsked = 0;
    int saveAsked = 0;
    int saveChangesAsked = 0;
    int dialogsShown = 0;
    QStringList problemQuestions;
    // The changed-file questions: answers (an empty queue keeps mine) and what was asked.
    QQueue<ChangedFileChoice> changedChoices;
    QQueue<bool> saveOverChoices;
    QStringList changedQuestions;
    QStringList saveOverQuestions;
    // The delete questions: answers (an empty queue cancels) and what was asked.
    QQueue<bool> deleteChoices;
    QStringList deleteQuestions;

    QString getOpenFileName(QWidget *, const QString &filter) override
    {
        ++openAsked;
        fileFilters << filter;
        return openFiles.isEmpty() ? QString() : openFiles.dequeue();
    }
    QString getSaveFileName(QWidget *, const QString &initialName,
                            const QString &filter) override
    {
        ++saveAsked;
        fileFilters << filter;
        saveInitialNames << initialName;
        return saveFiles.isEmpty() ? QString() : saveFiles.dequeue();
    }
    void message(QWidget *, const QString &caption, const QString &text) override
    {
        messages.append({caption, text});
    }
    void warning(QWidget *, const QString &caption, const QString &text) override
    {
        messages.append({caption, text, true});
    }
    SaveChoice askSaveChanges(QWidget *) override
    {
        ++saveChangesAsked;
        return saveChoices.isEmpty() ? SaveChoice::Cancel : saveChoices.dequeue();
    }
    ProblemChoice askSaveWithProblems(QWidget *, const QString &text) override
    {
        problemQuestions << text;
        return problemChoices.isEmpty() ? ProblemChoice::SaveAnyway : problemChoices.dequeue();
    }
    ChangedFileChoice askFileChanged(QWidget *, const QString &text, bool) override
    {
        changedQuestions << text;
        return changedChoices.isEmpty() ? ChangedFileChoice::KeepMine : changedChoices.dequeue();
    }
    bool askSaveOverChanged(QWidget *, const QString &text) override
    {
        saveOverQuestions << text;
        return !saveOverChoices.isEmpty() && saveOverChoices.dequeue();
    }
    bool askDelete(QWidget *, const QString &text) override
    {
        deleteQuestions << text;
        return !deleteChoices.isEmpty() && deleteChoices.dequeue();
    }
    int execDialog(QDialog &dialog) override
    {
        ++dialogsShown;
        if (dialogHandlers.isEmpty())
            return QDialog::Rejected;
        return dialogHandlers.dequeue()(dialog);
    }
};
