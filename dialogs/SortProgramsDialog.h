#pragma once
// "Sort Programs": asks for the key and the direction the programs of the view are put in.

#include "db/progsort.h"

#include <QDialog>

class QComboBox;
class QRadioButton;

class SortProgramsDialog : public QDialog
{
    Q_OBJECT

public:
    // Starts with the key and direction given (the list's column sort, when it has one).
    SortProgramsDialog(int programs, ProgSortKey key, bool descending, QWidget *parent = nullptr);

    ProgSortKey key() const;
    bool descending() const;

private:
    QComboBox *m_key = nullptr;
    QRadioButton *m_ascending = nullptr;
    QRadioButton *m_descending = nullptr;
};
