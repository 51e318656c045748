/*
 * Asks for a sort key and a direction and leaves the sorting to the caller. The constructor sets
 * the widgets to the given start values, and key() and descending() read them back, so the widgets
 * are the one place the choice is kept. The program count serves the introduction text alone.
 */
#include "SortProgramsDialog.h"

#include "LabelledComboBox.h"
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

SortProgramsDialog::SortProgramsDialog(int programs, ProgSortKey key, bool descending,
                                       QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("sortProgramsDialog"));
    setWindowTitle(tr("Sort Programs"));

    auto *intro = new QLabel(
        tr("Puts the %n program(s) the list shows in a new channel order. Programs the list "
           "does not show keep their places. Edit > Undo takes it back.",
           nullptr, programs),
        this);
    intro->setWordWrap(true);

    m_key = new LabelledComboBox(this);
    m_key->setObjectName(QStringLiteral("sortKey"));
    // Each item carries its enum value as data, which key() casts back. Items can be reordered or
    // reworded without touching key().
    m_key->addItem(tr("Name"), int(ProgSortKey::Name));
    m_key->addItem(tr("Service ID"), int(ProgSortKey::ServiceId));
    m_key->addItem(tr("Transponder (satellite, frequency, polarization)"),
                   int(ProgSortKey::Transponder));
    m_key->addItem(tr("Type (TV before radio)"), int(ProgSortKey::Type));
    // The start key is looked up by that data, not by its row. A key with no item gives -1, which
    // leaves the box without a choice.
    m_key->setCurrentIndex(m_key->findData(int(key)));

    // Radio buttons with the same parent exclude each other, so checking one of the two is enough
    // to set the direction, and descending() needs to look at one button.
    m_ascending = new QRadioButton(tr("&Ascending"), this);
    m_ascending->setObjectName(QStringLiteral("sortAscending"));
    m_descending = new QRadioButton(tr("&Descending"), this);
    m_descending->setObjectName(QStringLiteral("sortDescending"));
    (descending ? m_descending : m_ascending)->setChecked(true);
    auto *direction = new QVBoxLayout;
    direction->addWidget(m_ascending);
    direction->addWidget(m_descending);

    auto *form = new QFormLayout;
    // The buddy sends the label's mnemonic to the key box.
    auto *keyLabel = new QLabel(tr("Sort &by:"), this);
    keyLabel->setBuddy(m_key);
    form->addRow(keyLabel, m_key);
    form->addRow(tr("Order:"), direction);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Sort"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // The key box gets the focus, so the arrow keys change the key as soon as the dialog opens.
    m_key->setFocus();
}

ProgSortKey SortProgramsDialog::key() const
{
    return static_cast<ProgSortKey>(m_key->currentData().toInt());
}

bool SortProgramsDialog::descending() const
{
    return m_descending->isChecked();
}
