#pragma once
// "Keyboard Shortcuts": a table of the editor's commands and their keys, as the caller
// gathered them from the commands themselves, so the list says what the keys do today.

#include <QDialog>
#include <QList>
#include <QString>

class QTableWidget;

class ShortcutsDialog : public QDialog
{
    Q_OBJECT

public:
    struct Entry
    {
        QString command;   // as the menu names it, without its mnemonic
        QString keys;      // every key of the command, in the platform's words
    };

    ShortcutsDialog(const QList<Entry> &entries, QWidget *parent = nullptr);

    QTableWidget *table() const { return m_table; }

private:
    QTableWidget *m_table = nullptr;
};
