/*
 * Asks how the printed channel guide is laid out and which of two outputs it goes to. Each output
 * button records its target and then accepts the dialog, so one click both chooses and confirms;
 * the getters read the widgets afterwards. The combo boxes carry no item data, so the order in
 * which their entries are added is a contract shared by group(), sort() and setChoices().
 */
#include "PrintGuideDialog.h"

#include "DialogFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PrintGuideDialog::PrintGuideDialog(bool canPreview, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("printGuideDialog"));
    setWindowTitle(tr("Print Channel Guide"));

    auto *intro = new QLabel(
        tr("A list to keep by the receiver: each TV and radio program with the number the "
           "receiver shows it under, its name, its satellite or type, and whether it is "
           "free-to-air."),
        this);
    intro->setWordWrap(true);

    m_group = dialogfields::makeCombo(this, QStringLiteral("groupCombo"));
    m_group->addItem(tr("By satellite"));
    m_group->addItem(tr("TV, then radio"));
    m_sort = dialogfields::makeCombo(this, QStringLiteral("sortCombo"));
    m_sort->addItem(tr("By number"));
    m_sort->addItem(tr("By name"));
    m_large = new QCheckBox(tr("&Larger print"), this);
    m_large->setObjectName(QStringLiteral("largeCheck"));

    auto *form = new QFormLayout;
    dialogfields::addField(form, tr("&Group:"), m_group);
    dialogfields::addField(form, tr("&Order in each group:"), m_sort);
    form->addRow(QString(), m_large);

    auto *buttons = new QDialogButtonBox(this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    auto *preview = buttons->addButton(tr("Pre&view and Print..."),
                                       QDialogButtonBox::AcceptRole);
    preview->setObjectName(QStringLiteral("previewButton"));
    auto *pdf = buttons->addButton(tr("Save as &PDF..."), QDialogButtonBox::AcceptRole);
    pdf->setObjectName(QStringLiteral("pdfButton"));
    buttons->addButton(QDialogButtonBox::Cancel);
    // The preview button is built even when it cannot be offered, so the connections below need no
    // check. The default, which Enter presses, then goes to the PDF button.
    preview->setVisible(canPreview);
    (canPreview ? preview : pdf)->setDefault(true);
    connect(preview, &QPushButton::clicked, this, [this] {
        // Stored before accept(), which emits accepted(): a slot that reads target() must find the
        // button that was pressed.
        m_target = Target::Preview;
        accept();
    });
    connect(pdf, &QPushButton::clicked, this, [this] {
        m_target = Target::Pdf;
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *outer = new QVBoxLayout(this);
    outer->addWidget(intro);
    outer->addLayout(form);
    outer->addWidget(buttons);
    dialogfields::chainTabOrder({m_group, m_sort, m_large});
    m_group->setFocus(Qt::OtherFocusReason);
}

PrintGuideDialog::Group PrintGuideDialog::group() const
{
    // Row 1 is "TV, then radio". Row 0 reads as by satellite, and so does an empty selection (-1).
    return m_group->currentIndex() == 1 ? Group::Type : Group::Satellite;
}

PrintGuideDialog::Sort PrintGuideDialog::sort() const
{
    return m_sort->currentIndex() == 1 ? Sort::Name : Sort::Number;
}

bool PrintGuideDialog::large() const
{
    return m_large->isChecked();
}

void PrintGuideDialog::setChoices(Group group, Sort sort, bool large)
{
    m_group->setCurrentIndex(group == Group::Type ? 1 : 0);
    m_sort->setCurrentIndex(sort == Sort::Name ? 1 : 0);
    m_large->setChecked(large);
}
