#pragma once
// The choice of programs a bulk command works on: the selected programs or all the list
// shows.

#include "db/bulk.h"

#include <QWidget>

#include <cstdint>
#include <vector>

class QRadioButton;

class BulkScopeChoice : public QWidget
{
    Q_OBJECT

public:
    // Starts on the selection when more than one program is selected, else on the view.
    BulkScopeChoice(std::vector<uint32_t> selection, int shown, QWidget *parent = nullptr);

    cmd::ProgScope scope() const;
    QRadioButton *selectedButton() const { return m_selected; }
    QRadioButton *shownButton() const { return m_shown; }

signals:
    void changed();

private:
    std::vector<uint32_t> m_selection;
    QRadioButton *m_selected = nullptr;
    QRadioButton *m_shown = nullptr;
};
