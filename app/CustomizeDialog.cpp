/*
 * Lets the user edit toolbars, their buttons and the button images while the main window stays
 * usable. Edits go straight to ToolbarSet and ButtonImages, and their changed signals lead back to
 * refresh(), which fills the lists again from the bars, so the dialog has nothing to apply or
 * cancel. m_barOrder ties rows to bars for both the combo box and the list of toolbars, and
 * m_listedCommands does so for the commands. m_filling marks the dialog's own refilling, so that
 * it is not taken for input by the user.
 */
#include "CustomizeDialog.h"

#include "dialogs/DialogFields.h"
#include "dialogs/LabelledComboBox.h"
#include "ButtonImages.h"
#include "CommandCatalog.h"
#include "ToolbarSet.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QPushButton *makeButton(const QString &text, const QString &objectName)
{
    auto *button = new QPushButton(text);
    button->setObjectName(objectName);
    return button;
}

QListWidget *makeList(const QString &objectName)
{
    auto *list = new QListWidget;
    list->setObjectName(objectName);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

QString separatorLabel()
{
    //: How a separator between toolbar buttons is listed
    return QCoreApplication::translate("CustomizeDialog", "—— Separator ——");
}

} // namespace

CustomizeDialog::CustomizeDialog(ToolbarSet &bars, const CommandCatalog &commands,
                                 ButtonImages &images, QWidget *parent)
    : QDialog(parent), m_bars(bars), m_commands(commands), m_images(images)
{
    setObjectName(QStringLiteral("customizeDialog"));
    setWindowTitle(tr("Customize"));
    setModal(false);

    // Both pages must be built before the first fill: selecting a category runs updateButtons(),
    // which touches widgets of the Toolbars page too.
    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("customizeTabs"));
    m_tabs->addTab(buildCommandsPage(), tr("Commands"));
    m_tabs->addTab(buildToolbarsPage(), tr("Toolbars"));

    auto *close = new QDialogButtonBox(QDialogButtonBox::Close);
    // A Close button has the reject role, so a click on it arrives as rejected().
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(close);

    connect(&m_bars, &ToolbarSet::changed, this, &CustomizeDialog::refresh);
    connect(&m_images, &ButtonImages::changed, this, &CustomizeDialog::refresh);
    fillCategories();
    fitCommandList();
    fillImages();
    refresh();
}

void CustomizeDialog::fitCommandList()
{
    // Wide enough for the longest entry of any category, so no entry is cut and the list
    // keeps its width when another category is chosen. Each entry's tool tip has it too.
    const QFontMetrics metrics = m_commandList->fontMetrics();
    int widest = 0;
    for (const CommandCatalog::Category &category : m_commands.categories()) {
        // The prefix is cut off just as fillCommands() does it, so the width measured is that of
        // the text really listed.
        const QString prefix = category.title + QStringLiteral(" > ");
        for (QAction *command : category.commands) {
            QString label = m_commands.label(command);
            if (label.startsWith(prefix))
                label = label.mid(prefix.size());
            widest = std::max(widest, metrics.horizontalAdvance(label));
        }
    }
    const int icon = m_commandList->style()->pixelMetric(QStyle::PM_SmallIconSize);
    const int scrollBar = m_commandList->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The text alone is not enough: the icon, a vertical scroll bar, the frame and some padding
    // take room beside it. With a text of 200 pixels, icon and scroll bar of 16 each, a frame of 1
    // and characters averaging 6, the minimum is 200 + 16 + 16 + 4 + 18 = 254.
    m_commandList->setMinimumWidth(widest + icon + scrollBar + 4 * m_commandList->frameWidth()
                                   + metrics.averageCharWidth() * 3);
}

// The widgets start without a parent and come to belong to the page when its layout takes in the
// layouts that hold them. The signals are connected last, when every widget their slots use on
// this page exists.
QWidget *CustomizeDialog::buildCommandsPage()
{
    m_categoryList = makeList(QStringLiteral("categoryList"));
    m_commandList = makeList(QStringLiteral("commandList"));
    m_barCombo = new LabelledComboBox;
    m_barCombo->setObjectName(QStringLiteral("barCombo"));
    m_buttonList = makeList(QStringLiteral("buttonList"));
    m_imageList = makeList(QStringLiteral("imageList"));
    m_imageList->setViewMode(QListView::IconMode);
    m_imageList->setIconSize(QSize(16, 16));
    m_imageList->setGridSize(QSize(26, 26));
    // Icon mode lets the user drag items about by default; Static keeps the images on their grid.
    m_imageList->setMovement(QListView::Static);
    // The chosen image stands out with a filled, framed cell, not just the thin line the
    // styles draw under an icon without text.
    m_imageList->setStyleSheet(QStringLiteral(
        "QListWidget#imageList::item { border: 2px solid transparent; border-radius: 3px; "
        "padding: 1px; }\n"
        "QListWidget#imageList::item:hover { border-color: palette(mid); }\n"
        "QListWidget#imageList::item:selected { background: palette(highlight); "
        "border-color: palette(shadow); }\n"));
    m_imageList->setMaximumHeight(90);

    m_add = makeButton(tr("Add >"), QStringLiteral("addButton"));
    m_addSeparator =
        makeButton(tr("Add Separator"), QStringLiteral("addSeparatorButton"));
    m_remove = makeButton(tr("Remove"), QStringLiteral("removeButton"));
    m_moveUp = makeButton(tr("Move Up"), QStringLiteral("moveUpButton"));
    m_moveDown = makeButton(tr("Move Down"), QStringLiteral("moveDownButton"));
    m_resetBar = makeButton(tr("Reset Toolbar"), QStringLiteral("resetBarButton"));
    m_setImage = makeButton(tr("Set Image"), QStringLiteral("setImageButton"));
    m_defaultImage =
        makeButton(tr("Default Image"), QStringLiteral("defaultImageButton"));

    auto *addColumn = new QVBoxLayout;
    addColumn->addStretch();
    addColumn->addWidget(m_add);
    addColumn->addWidget(m_addSeparator);
    addColumn->addStretch();

    auto *editColumn = new QVBoxLayout;
    editColumn->addWidget(m_remove);
    editColumn->addWidget(m_moveUp);
    editColumn->addWidget(m_moveDown);
    editColumn->addWidget(m_resetBar);
    editColumn->addStretch();

    auto *grid = new QGridLayout;
    // Each list is named by the label above it, as a screen reader announces it.
    const auto labelFor = [](const QString &text, QWidget *field) {
        auto *label = new QLabel(text);
        label->setBuddy(field);
        field->setAccessibleName(dialogfields::plainLabel(text));
        return label;
    };
    grid->addWidget(labelFor(tr("Categories:"), m_categoryList), 0, 0);
    grid->addWidget(labelFor(tr("Commands:"), m_commandList), 0, 1);
    grid->addWidget(labelFor(tr("Toolbar:"), m_barCombo), 0, 3);
    m_buttonList->setAccessibleName(tr("Buttons on the toolbar"));
    // The two lists on the left span rows 1 and 2, so that the toolbar's combo box and the button
    // list below it together take the same height.
    grid->addWidget(m_categoryList, 1, 0, 2, 1);
    grid->addWidget(m_commandList, 1, 1, 2, 1);
    grid->addLayout(addColumn, 1, 2, 2, 1);
    grid->addWidget(m_barCombo, 1, 3);
    grid->addWidget(m_buttonList, 2, 3);
    grid->addLayout(editColumn, 2, 4);

    auto *imageButtons = new QVBoxLayout;
    imageButtons->addWidget(m_setImage);
    imageButtons->addWidget(m_defaultImage);
    imageButtons->addStretch();
    auto *imageRow = new QHBoxLayout;
    imageRow->addWidget(m_imageList, 1);
    imageRow->addLayout(imageButtons);

    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("commandsPage"));
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(grid, 1);
    layout->addWidget(labelFor(tr("Button image:"), m_imageList));
    layout->addLayout(imageRow);

    // The commands are replaced before the buttons are updated, because whether Add is enabled
    // depends on the command selected in the new list.
    connect(m_categoryList, &QListWidget::currentRowChanged, this, [this] {
        fillCommands();
        updateButtons();
    });
    connect(m_commandList, &QListWidget::currentRowChanged, this, &CustomizeDialog::updateButtons);
    connect(m_commandList, &QListWidget::itemDoubleClicked, this, &CustomizeDialog::addCommand);
    connect(m_barCombo, &QComboBox::currentIndexChanged, this, [this] {
        // While fillBarChoices() refills the combo box, clear() sets its index to -1. Reacting to
        // that would empty the button list and lose the selected row before refresh() could
        // restore it.
        if (!m_filling) {
            fillButtons();
            updateButtons();
        }
    });
    connect(m_buttonList, &QListWidget::currentRowChanged, this, &CustomizeDialog::updateButtons);
    connect(m_imageList, &QListWidget::currentRowChanged, this, &CustomizeDialog::updateButtons);
    connect(m_add, &QPushButton::clicked, this, &CustomizeDialog::addCommand);
    connect(m_addSeparator, &QPushButton::clicked, this, &CustomizeDialog::addSeparator);
    connect(m_remove, &QPushButton::clicked, this, &CustomizeDialog::removeSelectedButton);
    connect(m_moveUp, &QPushButton::clicked, this, [this] { moveSelectedButton(-1); });
    connect(m_moveDown, &QPushButton::clicked, this, [this] { moveSelectedButton(1); });
    connect(m_resetBar, &QPushButton::clicked, this, &CustomizeDialog::resetCurrentBar);
    connect(m_setImage, &QPushButton::clicked, this, &CustomizeDialog::setSelectedImage);
    connect(m_defaultImage, &QPushButton::clicked, this, &CustomizeDialog::resetSelectedImage);
    return page;
}

QWidget *CustomizeDialog::buildToolbarsPage()
{
    m_barList = makeList(QStringLiteral("barList"));
    // A name is edited in place after the platform's edit key or a call of editItem(), not after a
    // double click. Which rows accept it at all is decided by the item flags set in fillBarList().
    m_barList->setEditTriggers(QAbstractItemView::EditKeyPressed);
    m_newBar = makeButton(tr("New..."), QStringLiteral("newBarButton"));
    m_renameBar = makeButton(tr("Rename..."), QStringLiteral("renameBarButton"));
    m_deleteBar = makeButton(tr("Delete"), QStringLiteral("deleteBarButton"));
    m_resetListBar = makeButton(tr("Reset"), QStringLiteral("resetBarsButton"));

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_newBar);
    buttons->addWidget(m_renameBar);
    buttons->addWidget(m_deleteBar);
    buttons->addWidget(m_resetListBar);
    buttons->addStretch();

    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("toolbarsPage"));
    auto *layout = new QHBoxLayout(page);
    auto *listColumn = new QVBoxLayout;
    auto *barsLabel = new QLabel(tr("Toolbars:"));
    barsLabel->setBuddy(m_barList);
    m_barList->setAccessibleName(dialogfields::plainLabel(barsLabel->text()));
    listColumn->addWidget(barsLabel);
    listColumn->addWidget(m_barList);
    layout->addLayout(listColumn, 1);
    layout->addLayout(buttons);

    connect(m_barList, &QListWidget::currentRowChanged, this, &CustomizeDialog::updateButtons);
    // One signal reports both a changed check mark and a changed name; barItemChanged() finds out
    // which it was.
    connect(m_barList, &QListWidget::itemChanged, this, &CustomizeDialog::barItemChanged);
    connect(m_newBar, &QPushButton::clicked, this, &CustomizeDialog::newBar);
    connect(m_renameBar, &QPushButton::clicked, this, &CustomizeDialog::renameBar);
    connect(m_deleteBar, &QPushButton::clicked, this, &CustomizeDialog::deleteBar);
    connect(m_resetListBar, &QPushButton::clicked, this, &CustomizeDialog::resetListBar);
    return page;
}

void CustomizeDialog::showEvent(QShowEvent *event)
{
    // The menus may have changed since the dialog was last open.
    fillCategories();
    fillImages();
    refresh();
    QDialog::showEvent(event);
}

QToolBar *CustomizeDialog::currentBar() const
{
    // value() gives the default for an index out of range, so an empty combo box, whose index is
    // -1, yields null. Callers must expect that.
    return m_barOrder.value(m_barCombo->currentIndex(), nullptr);
}

void CustomizeDialog::setCurrentBar(QToolBar *bar)
{
    // A bar that is not listed leaves the choice as it is. A new index refills the button list
    // through the combo box's signal.
    const int index = int(m_barOrder.indexOf(bar));
    if (index >= 0)
        m_barCombo->setCurrentIndex(index);
}

// ---- filling ----------------------------------------------------------------------------

void CustomizeDialog::refresh()
{
    // The order matters: fillBarChoices() renews m_barOrder and the current bar, which the two
    // fills after it read, and updateButtons() judges the selections they leave behind.
    fillBarChoices();
    fillButtons();
    fillBarList();
    updateButtons();
}

void CustomizeDialog::fillCategories()
{
    // The row is read before clear() loses it and then kept within the new list: row 4 becomes 2
    // when three categories remain, and the -1 of the first fill becomes 0.
    const int row = m_categoryList->currentRow();
    m_categoryList->clear();
    for (const CommandCatalog::Category &category : m_commands.categories())
        m_categoryList->addItem(category.title);
    if (m_categoryList->count() > 0)
        m_categoryList->setCurrentRow(qBound(0, row, m_categoryList->count() - 1));
    // Needed even though selecting a row fills the commands as well: without any category no row
    // gets selected, and the old commands must still go.
    fillCommands();
}

void CustomizeDialog::fillCommands()
{
    const auto categories = m_commands.categories();
    const int category = m_categoryList->currentRow();
    m_commandList->clear();
    // Row n of the command list stands for entry n here, which selectedCommand() relies on, so the
    // two are always replaced together. Without a chosen category both end up empty.
    m_listedCommands = category >= 0 && category < categories.size()
        ? categories.at(category).commands
        : QList<QAction *>();
    // Within its menu's category a command needs only the submenus it sits in.
    const QString prefix = m_categoryList->currentItem()
        ? m_categoryList->currentItem()->text() + QStringLiteral(" > ")
        : QString();
    for (QAction *command : std::as_const(m_listedCommands)) {
        QString label = m_commands.label(command);
        // Under "View", the label "View > Office 2007 > Blue Style" is listed as "Office 2007 >
        // Blue Style". A command that label() finds first in another top-level menu keeps its
        // whole path.
        if (!prefix.isEmpty() && label.startsWith(prefix))
            label = label.mid(prefix.size());
        auto *item = new QListWidgetItem(command->icon(), label);
        item->setToolTip(label);
        m_commandList->addItem(item);
    }
}

void CustomizeDialog::fillBarChoices()
{
    // Must come before m_barOrder is replaced, since the combo box's index counts in the old
    // order. Remembering the bar rather than its index keeps it chosen when its place changes; if
    // it is gone, the first bar is chosen. The pointer is only compared here, as its bar may no
    // longer exist.
    QToolBar *current = currentBar();
    m_filling = true;
    m_barOrder = m_bars.toolBars();
    m_barCombo->clear();
    for (QToolBar *bar : std::as_const(m_barOrder))
        m_barCombo->addItem(bar->windowTitle());
    const int index = int(m_barOrder.indexOf(current));
    m_barCombo->setCurrentIndex(index >= 0 ? index : 0);
    m_filling = false;
}

void CustomizeDialog::fillButtons()
{
    const int row = m_buttonList->currentRow();
    m_buttonList->clear();
    QToolBar *bar = currentBar();
    if (!bar)
        return;
    for (QAction *button : m_bars.buttons(bar)) {
        if (button->isSeparator())
            m_buttonList->addItem(separatorLabel());
        else
            m_buttonList->addItem(new QListWidgetItem(button->icon(), m_commands.label(button)));
    }
    // Keeps the row number, not the button: after the last of five buttons is removed, row 4
    // becomes 3. Code that moves or inserts a button therefore selects the new row itself
    // afterwards.
    if (m_buttonList->count() > 0 && row >= 0)
        m_buttonList->setCurrentRow(qMin(row, m_buttonList->count() - 1));
}

void CustomizeDialog::fillImages()
{
    // Clearing drops the chosen image, which is why refresh() leaves this list alone: the choice
    // then survives edits to the bars and can be given to several buttons in turn.
    m_imageList->clear();
    for (const ButtonImages::Choice &image : m_images.choices()) {
        auto *item = new QListWidgetItem(image.icon, QString());
        // setSelectedImage() reads the reference back from this role; the item has no text of its
        // own.
        item->setData(Qt::UserRole, image.ref);
        item->setToolTip(image.ref);
        m_imageList->addItem(item);
    }
}

void CustomizeDialog::fillBarList()
{
    // Setting an item's flags, text or check mark can emit itemChanged, which barItemChanged()
    // would otherwise take for an edit by the user.
    m_filling = true;
    const int row = m_barList->currentRow();
    // Rebuilt only when bars come or go, so that an item being edited is never deleted from
    // under its own signal.
    if (m_barList->count() != m_barOrder.size()) {
        m_barList->clear();
        for (int i = 0; i < m_barOrder.size(); ++i)
            m_barList->addItem(new QListWidgetItem);
    }
    for (int i = 0; i < m_barOrder.size(); ++i) {
        QToolBar *bar = m_barOrder.at(i);
        QListWidgetItem *item = m_barList->item(i);
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
        // Only bars made by the user can be renamed, so the names of the others cannot be edited
        // in the list.
        if (m_bars.isUserToolBar(bar))
            flags |= Qt::ItemIsEditable;
        item->setFlags(flags);
        item->setText(bar->windowTitle());
        // isHidden() tells whether the bar itself was hidden. isVisible() would also be false for
        // every bar while the main window is not on screen, and would clear all the check marks.
        item->setCheckState(bar->isHidden() ? Qt::Unchecked : Qt::Checked);
    }
    if (m_barList->count() > 0 && row >= 0)
        m_barList->setCurrentRow(qMin(row, m_barList->count() - 1));
    m_filling = false;
}

void CustomizeDialog::updateButtons()
{
    const int button = selectedButton();
    const QList<QAction *> buttons = m_bars.buttons(currentBar());
    // selectedButton() has already checked the row against the bar's buttons, so at() stays in
    // range.
    QAction *action = button >= 0 ? buttons.at(button) : nullptr;
    m_add->setEnabled(currentBar() && selectedCommand());
    m_addSeparator->setEnabled(currentBar());
    m_remove->setEnabled(action);
    // With four buttons, Move Up is enabled for rows 1 to 3 and Move Down for rows 0 to 2,
    // matching the range check in moveSelectedButton().
    m_moveUp->setEnabled(button > 0);
    m_moveDown->setEnabled(action && button < buttons.size() - 1);
    m_resetBar->setEnabled(currentBar());
    // A separator can be moved and removed like a button, but it has no image to set or reset.
    const bool command = action && !action->isSeparator();
    m_setImage->setEnabled(command && m_imageList->currentItem());
    m_defaultImage->setEnabled(command && !m_images.imageOf(action).isEmpty());

    QToolBar *listBar = selectedListBar();
    m_newBar->setEnabled(m_bars.userToolBars().size() < ToolbarSet::maxUserToolBars);
    m_renameBar->setEnabled(m_bars.isUserToolBar(listBar));
    m_deleteBar->setEnabled(m_bars.isUserToolBar(listBar));
    m_resetListBar->setEnabled(listBar);
}

// ---- selections -------------------------------------------------------------------------

QAction *CustomizeDialog::selectedCommand() const
{
    // No selected row gives -1 and so null, as in currentBar().
    return m_listedCommands.value(m_commandList->currentRow(), nullptr);
}

int CustomizeDialog::selectedButton() const
{
    const int row = m_buttonList->currentRow();
    // Checked against the bar itself, because the list may still show the old buttons between a
    // change and the next fill.
    return row >= 0 && row < m_bars.buttons(currentBar()).size() ? row : -1;
}

QToolBar *CustomizeDialog::selectedListBar() const
{
    // Depends on the Toolbars page alone: the bar selected there need not be the one chosen in the
    // combo box of the Commands page.
    return m_barOrder.value(m_barList->currentRow(), nullptr);
}

// ---- commands page ----------------------------------------------------------------------

void CustomizeDialog::addCommand()
{
    QAction *command = selectedCommand();
    QToolBar *bar = currentBar();
    if (!command || !bar)
        return;
    // The new button goes after the selected one, or last.
    const int selected = selectedButton();
    int index = selected >= 0 ? selected + 1 : int(m_bars.buttons(bar).size());
    const int existing = int(m_bars.buttons(bar).indexOf(command));
    // The place is counted without the command's old button on this bar. With buttons A B C D and
    // C selected, the index is 3; adding A, which stands before it, lowers it to 2, the place
    // right after C in B C D.
    if (existing >= 0 && existing < index)
        --index;
    // The row is looked up again from the bar, which gives the button's actual place. A refused
    // insertion leaves the selection unchanged.
    if (m_bars.insertButton(bar, index, command))
        m_buttonList->setCurrentRow(int(m_bars.buttons(bar).indexOf(command)));
}

void CustomizeDialog::addSeparator()
{
    QToolBar *bar = currentBar();
    if (!bar)
        return;
    const int selected = selectedButton();
    const int index = selected >= 0 ? selected + 1 : int(m_bars.buttons(bar).size());
    m_bars.insertSeparator(bar, index);
    // Comes after the insertion so that the list has been refilled by then. Selecting the
    // separator makes the next command added land right behind it.
    m_buttonList->setCurrentRow(index);
}

void CustomizeDialog::removeSelectedButton()
{
    const int selected = selectedButton();
    // The refill keeps the row number, so the button that followed the removed one becomes
    // selected, and repeated clicks remove one after the other.
    if (selected >= 0)
        m_bars.removeButton(currentBar(), selected);
}

void CustomizeDialog::moveSelectedButton(int step)
{
    const int selected = selectedButton();
    // step is -1 for up and 1 for down. From row 2 of three buttons a step down gives 3, which is
    // out of range and changes nothing.
    const int target = selected + step;
    if (selected < 0 || target < 0 || target >= m_bars.buttons(currentBar()).size())
        return;
    m_bars.moveButton(currentBar(), selected, currentBar(), target);
    // The selection follows the moved button, so that it can be moved on by clicking again.
    m_buttonList->setCurrentRow(target);
}

void CustomizeDialog::resetCurrentBar()
{
    if (QToolBar *bar = currentBar())
        m_bars.resetToolBar(bar);
}

void CustomizeDialog::setSelectedImage()
{
    const int selected = selectedButton();
    const QListWidgetItem *image = m_imageList->currentItem();
    if (selected < 0 || !image)
        return;
    // Separators are not checked for here; updateButtons() keeps Set Image disabled while one is
    // selected.
    m_images.setImage(m_bars.buttons(currentBar()).at(selected),
                                 image->data(Qt::UserRole).toString());
}

void CustomizeDialog::resetSelectedImage()
{
    const int selected = selectedButton();
    if (selected >= 0)
        m_images.resetImage(m_bars.buttons(currentBar()).at(selected));
}

// ---- toolbars page ----------------------------------------------------------------------

void CustomizeDialog::newBar()
{
    QToolBar *bar = m_bars.createUserToolBar();
    if (!bar)
        return;
    // The bar starts with its default name, ready to be typed over.
    const int row = int(m_barOrder.indexOf(bar));
    // Needs refresh() to have run through ToolbarSet::changed by now, since only fillBarChoices()
    // brings a new bar into m_barOrder.
    m_barList->setCurrentRow(row);
    m_barList->editItem(m_barList->item(row));
}

void CustomizeDialog::renameBar()
{
    // Only opens the editor in the list. The new name arrives later in barItemChanged(), as it
    // does for a bar just created.
    if (m_bars.isUserToolBar(selectedListBar()))
        m_barList->editItem(m_barList->currentItem());
}

void CustomizeDialog::deleteBar()
{
    QToolBar *bar = selectedListBar();
    // bar is not used after this call; the refill that follows the change works from the new list
    // of bars.
    if (m_bars.isUserToolBar(bar))
        m_bars.deleteUserToolBar(bar);
}

void CustomizeDialog::resetListBar()
{
    if (QToolBar *bar = selectedListBar())
        m_bars.resetToolBar(bar);
}

void CustomizeDialog::barItemChanged(QListWidgetItem *item)
{
    if (m_filling)
        return;
    QToolBar *bar = m_barOrder.value(m_barList->row(item), nullptr);
    if (!bar)
        return;
    const bool shown = item->checkState() == Qt::Checked;
    // The two being equal means a mismatch: checked while hidden, or unchecked while shown. A mere
    // change of name therefore leaves the bar's visibility alone.
    if (shown == bar->isHidden())
        bar->setVisible(shown);
    // A name that ToolbarSet refuses is replaced in the list by the bar's present one. m_filling
    // is set meanwhile, as setText() would otherwise call this slot again.
    if (item->text() != bar->windowTitle() && !m_bars.renameUserToolBar(bar, item->text())) {
        m_filling = true;
        item->setText(bar->windowTitle());
        m_filling = false;
    }
    // Showing or hiding a bar of a window that is not on screen sends no signal of its own.
    refresh();
}
