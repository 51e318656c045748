/*
 * Offers two exclusive radio buttons and turns the checked one into a scope for a bulk command.
 */
#include "BulkScope.h"

#include <QHBoxLayout>
#include <QRadioButton>

BulkScopeChoice::BulkScopeChoice(std::vector<uint32_t> selection, int shown, QWidget *parent)
    : QWidget(parent)
    , m_selection(std::move(selection))
{
    // Two selected programs start on the selection; one leaves that button enabled but starts on
    // the view; none disables it.
    const int selected = static_cast<int>(m_selection.size());
    m_selected = new QRadioButton(tr("S&elected programs (%n)", nullptr, selected), this);
    m_selected->setObjectName(QStringLiteral("scopeSelected"));
    m_selected->setEnabled(selected > 0);
    m_shown = new QRadioButton(tr("All s&hown programs (%n)", nullptr, shown), this);
    m_shown->setObjectName(QStringLiteral("scopeShown"));
    (selected > 1 ? m_selected : m_shown)->setChecked(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_selected);
    layout->addWidget(m_shown);
    layout->addStretch(1);
    // Watching one button is enough, as each switch toggles both; watching both would emit
    // changed() twice.
    connect(m_selected, &QRadioButton::toggled, this, &BulkScopeChoice::changed);
}

cmd::ProgScope BulkScopeChoice::scope() const
{
    return m_selected->isChecked() ? cmd::ProgScope::selected(m_selection)
                                   : cmd::ProgScope::shown();
}
