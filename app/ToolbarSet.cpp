/*
 * Keeps the bars' actions in order while buttons are added, moved and removed. The customise
 * action ends each bar set up here, and button indices count the list from buttons(), which leaves
 * that action out. insertAt() and removeAt() change a bar without a signal; the public calls
 * around them emit changed(), and setButtons() folds a whole refill into one signal. User bars sit
 * in fixed slots, and the slot determines a bar's object name and id.
 */
#include "ToolbarSet.h"

#include <QAction>
#include <QMainWindow>
#include <QSignalBlocker>
#include <QToolBar>

namespace {

const char toolBarIdProperty[] = "toolBarId";

} // namespace

ToolbarSet::ToolbarSet(QMainWindow *window, QAction *customize,
                       const QList<QAction *> &defaultStandardButtons, QToolBar *standardBar,
                       QObject *parent)
    : QObject(parent), m_window(window), m_customize(customize), m_standard(standardBar),
      m_defaultStandard(defaultStandardButtons)
{
    //: The standard toolbar's title
    const QString title = tr("标准");
    if (m_standard) {
        m_standard->setWindowTitle(title);
        if (m_standard->objectName().isEmpty())
            m_standard->setObjectName(QStringLiteral("standardToolBar"));
        m_standard->setProperty(toolBarIdProperty, standardToolBarId);
        setUpBar(m_standard);
    } else {
        m_standard = addBar(title, QStringLiteral("standardToolBar"), standardToolBarId);
    }
    // setButtons() puts back the blocked state it found, so its closing changed() stays silent
    // here too. It also clears whatever buttons an adopted bar came with.
    const QSignalBlocker quiet(this);
    setButtons(m_standard, m_defaultStandard);
}

// ---- bars -------------------------------------------------------------------------------

QList<QToolBar *> ToolbarSet::userToolBars() const
{
    // Empty slots are skipped, so a position in the list is not a slot: with slots 0 and 3 in use,
    // entry 1 is slot 3.
    QList<QToolBar *> bars;
    for (const QPointer<QToolBar> &bar : m_user) {
        if (bar)
            bars << bar.data();
    }
    return bars;
}

QList<QToolBar *> ToolbarSet::toolBars() const
{
    return QList<QToolBar *>{m_standard} + userToolBars();
}

bool ToolbarSet::isUserToolBar(const QToolBar *bar) const
{
    return bar && userToolBars().contains(const_cast<QToolBar *>(bar));
}

QToolBar *ToolbarSet::toolBarByName(const QString &objectName) const
{
    for (QToolBar *bar : toolBars()) {
        if (bar->objectName() == objectName)
            return bar;
    }
    return nullptr;
}

// A bar without the property gives an invalid variant, which toInt() reads as 0.
int ToolbarSet::toolBarId(const QToolBar *bar)
{
    return bar ? bar->property(toolBarIdProperty).toInt() : 0;
}

QToolBar *ToolbarSet::addBar(const QString &title, const QString &objectName, int id)
{
    auto *bar = new QToolBar(title, m_window);
    bar->setObjectName(objectName);
    bar->setProperty(toolBarIdProperty, id);
    setUpBar(bar);
    m_window->addToolBar(Qt::TopToolBarArea, bar);
    // A bar made while the window is on screen appears at once, not on the next layout pass.
    bar->show();
    return bar;
}

void ToolbarSet::setUpBar(QToolBar *bar)
{
    bar->setAllowedAreas(Qt::AllToolBarAreas);
    bar->setFloatable(true);
    bar->setMovable(true);
    bar->setIconSize(QSize(16, 16));
    bar->setAcceptDrops(true);
    bar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(bar, &QWidget::customContextMenuRequested, this,
            [this, bar](const QPoint &pos) { emit contextMenuRequested(bar, pos); });
    // The bar hides itself on its toggle action's triggered(), after toggled() was sent.
    connect(bar->toggleViewAction(), &QAction::triggered, this, &ToolbarSet::changed);
    // triggered() comes from activating the action, not from the window showing or hiding the bar,
    // which visibilityChanged() reports as well. One toggle can therefore emit changed() more than
    // once.
    connect(bar->toggleViewAction(), &QAction::triggered, this, &ToolbarSet::barToggledByUser);
    connect(bar, &QToolBar::visibilityChanged, this, &ToolbarSet::changed);
    keepCustomizeLast(bar);
}

QToolBar *ToolbarSet::createUserToolBar(const QString &name)
{
    for (int slot = 0; slot < maxUserToolBars; ++slot) {
        if (!m_user[slot])
            return createUserToolBarAt(slot, name);
    }
    return nullptr;
}

QToolBar *ToolbarSet::createUserToolBarAt(int slot, const QString &name)
{
    if (slot < 0 || slot >= maxUserToolBars || m_user[slot])
        return nullptr;
    const QString title = name.trimmed().isEmpty()
        //: Default name of a toolbar the user makes; %1 is its number
        ? tr("Custom %1").arg(slot + 1)
        : name.trimmed();
    // Slot 3 gives "userToolBar3", id 0xE82B and, without a name, "Custom 4".
    QToolBar *bar = addBar(title, QStringLiteral("userToolBar%1").arg(slot),
                           firstUserToolBarId + slot);
    // Filled before the signals below, so their listeners already find the bar in userToolBars().
    m_user[slot] = bar;
    emit userToolBarCreated(bar);
    emit changed();
    return bar;
}

bool ToolbarSet::renameUserToolBar(QToolBar *bar, const QString &name)
{
    if (!isUserToolBar(bar) || name.trimmed().isEmpty())
        return false;
    bar->setWindowTitle(name.trimmed());
    emit changed();
    return true;
}

bool ToolbarSet::deleteUserToolBar(QToolBar *bar)
{
    for (QPointer<QToolBar> &slot : m_user) {
        // The null test keeps a null bar from matching an empty slot.
        if (slot && slot == bar) {
            // Emptied first, because taking the bar out of the window can hide it and emit
            // changed() while the removal is still under way.
            slot = nullptr;
            m_window->removeToolBar(bar);
            delete bar;
            emit changed();
            return true;
        }
    }
    return false;
}

void ToolbarSet::resetToolBar(QToolBar *bar)
{
    if (bar == m_standard)
        setButtons(bar, m_defaultStandard);
    else if (isUserToolBar(bar))
        setButtons(bar, {});
}

// ---- buttons ----------------------------------------------------------------------------

QList<QAction *> ToolbarSet::buttons(const QToolBar *bar) const
{
    QList<QAction *> list = bar ? bar->actions() : QList<QAction *>();
    list.removeAll(m_customize);
    return list;
}

void ToolbarSet::keepCustomizeLast(QToolBar *bar)
{
    const auto actions = bar->actions();
    if (actions.isEmpty() || actions.last() != m_customize) {
        bar->removeAction(m_customize);
        bar->addAction(m_customize);
    }
}

void ToolbarSet::insertAt(QToolBar *bar, int index, QAction *command)
{
    // QWidget holds an action once; taking it out first makes the index refer to the bar
    // as it will be without it.
    bar->removeAction(command);
    const QList<QAction *> list = buttons(bar);
    // An index outside the list means last. On a bar with A, B and C, moving A to 2 finds only B
    // and C left, so A goes before the customise action: B, C, A.
    QAction *before = index >= 0 && index < list.size() ? list.at(index) : m_customize;
    bar->insertAction(before, command);
    keepCustomizeLast(bar);
}

bool ToolbarSet::insertButton(QToolBar *bar, int index, QAction *command)
{
    if (!bar || !command || command == m_customize || command->isSeparator())
        return false;
    insertAt(bar, index, command);
    emit changed();
    return true;
}

void ToolbarSet::insertSeparator(QToolBar *bar, int index)
{
    const QList<QAction *> list = buttons(bar);
    bar->insertSeparator(index >= 0 && index < list.size() ? list.at(index) : m_customize);
    keepCustomizeLast(bar);
    emit changed();
}

// index must be valid; the callers check it or count within the list.
void ToolbarSet::removeAt(QToolBar *bar, int index)
{
    QAction *action = buttons(bar).at(index);
    bar->removeAction(action);
    // Separators are the bar's own actions; commands belong to the window.
    if (action->isSeparator() && action->parent() == bar)
        delete action;
}

bool ToolbarSet::removeButton(QToolBar *bar, int index)
{
    if (!bar || index < 0 || index >= buttons(bar).size())
        return false;
    removeAt(bar, index);
    emit changed();
    return true;
}

bool ToolbarSet::moveButton(QToolBar *from, int fromIndex, QToolBar *to, int toIndex)
{
    if (!from || !to || fromIndex < 0 || fromIndex >= buttons(from).size())
        return false;
    QAction *action = buttons(from).at(fromIndex);
    // A separator belongs to its bar and is not carried over: it is taken out and a new one made.
    // The removal comes first in both branches, so toIndex counts the bar without the button.
    if (action->isSeparator()) {
        removeAt(from, fromIndex);
        insertSeparator(to, toIndex);
    } else {
        from->removeAction(action);
        insertButton(to, toIndex, action);
    }
    return true;
}

void ToolbarSet::setButtons(QToolBar *bar, const QList<QAction *> &commands)
{
    {
        const QSignalBlocker quiet(this);
        // Backwards, so that the indices still to come stay valid as buttons leave.
        for (int i = int(buttons(bar).size()) - 1; i >= 0; --i)
            removeAt(bar, i);
        // A command listed twice ends up at its later place, since insertAt() takes it out first:
        // A, B, A becomes B, A.
        for (QAction *command : commands) {
            if (command)
                insertAt(bar, -1, command);
            else
                insertSeparator(bar, -1);
        }
    }
    // The blocker above must be gone by now, or this signal would be lost too.
    emit changed();
}
