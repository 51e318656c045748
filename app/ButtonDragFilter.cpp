/*
 * Turns presses on toolbar buttons into drags, through an event filter installed on each bar of
 * the set and on the bar's child widgets. A qualifying press is held back by buttonEvent, and once
 * the mouse has moved far enough startDrag runs the drag in a nested event loop. A drop inside
 * that loop comes back through eventFilter to handleDrop, which only notes the target in m_dropBar
 * and m_dropIndex; startDrag makes the change when the loop has ended. A drop that arrives while
 * m_dragging is false is applied at once.
 */
#include "ButtonDragFilter.h"

#include "ToolbarSet.h"

#include <QAction>
#include <QApplication>
#include <QChildEvent>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolBar>

QString ButtonDragFilter::mimeType()
{
    return QStringLiteral("application/x-velorin-toolbar-button");
}

ButtonDragFilter::ButtonDragFilter(ToolbarSet &bars, std::function<bool()> customizing,
                                   QObject *parent)
    : QObject(parent), m_bars(bars), m_customizing(std::move(customizing))
{
    for (QToolBar *bar : m_bars.toolBars())
        watch(bar);
    connect(&m_bars, &ToolbarSet::userToolBarCreated, this, &ButtonDragFilter::watch);
}

void ButtonDragFilter::watch(QToolBar *bar)
{
    // Qt keeps a filter once per object, so installing it again on a widget already watched does
    // not deliver events twice.
    bar->installEventFilter(this);
    // Buttons added later announce themselves to the bar as new children.
    const auto children = bar->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children)
        child->installEventFilter(this);
}

int ButtonDragFilter::dropIndex(const QToolBar *bar, const QPoint &pos) const
{
    const QList<QAction *> list = m_bars.buttons(bar);
    const bool horizontal = bar->orientation() == Qt::Horizontal;
    // A hidden button is skipped but keeps its place in i, so the result indexes the full button
    // list. With centres at x 12, 36 and 60, a drop at x 40 gives 2 and one at x 70 gives 3.
    for (int i = 0; i < list.size(); ++i) {
        const QWidget *button = bar->widgetForAction(list.at(i));
        if (!button || button->isHidden())
            continue;
        const QPoint centre = button->geometry().center();
        if (horizontal ? pos.x() < centre.x() : pos.y() < centre.y())
            return i;
    }
    return int(list.size());
}

bool ButtonDragFilter::quickCustomizing(Qt::KeyboardModifiers modifiers) const
{
    // An empty function counts as not customising; calling it would throw.
    return modifiers.testFlag(Qt::AltModifier) || (m_customizing && m_customizing());
}

// Writes *index only when it returns a bar; on nullptr the caller's value is untouched.
QToolBar *ButtonDragFilter::barOfButton(const QWidget *button, int *index) const
{
    auto *bar = qobject_cast<QToolBar *>(button->parentWidget());
    if (!bar || ToolbarSet::toolBarId(bar) == 0)
        return nullptr;
    // The customise button is not among the buttons, so it never starts a drag.
    const QList<QAction *> list = m_bars.buttons(bar);
    for (int i = 0; i < list.size(); ++i) {
        if (bar->widgetForAction(list.at(i)) == button) {
            *index = i;
            return bar;
        }
    }
    return nullptr;
}

// With buttons A B C D in one bar, dragging A (from 0) to just before D gives insertAt 3 but to 2,
// because the others shift when A is taken out. An insertAt of from or from + 1 both give to equal
// to from. Between two bars insertAt is used as it is.
void ButtonDragFilter::moveToDropPosition(QToolBar *source, int from, QToolBar *target,
                                          int insertAt)
{
    // insertAt counts the button itself when it moves within its bar.
    const int to = source == target && insertAt > from ? insertAt - 1 : insertAt;
    m_bars.moveButton(source, from, target, to);
}

void ButtonDragFilter::startDrag(QToolBar *bar, int index, QWidget *button)
{
    // The nested loop can run code that deletes the bar or the action; these pointers then become
    // null and the drag ends without a change.
    QPointer<QToolBar> source(bar);
    QPointer<QAction> action(m_bars.buttons(bar).at(index));

    auto *mime = new QMimeData;
    mime->setData(mimeType(), QStringLiteral("%1\n%2").arg(bar->objectName()).arg(index).toUtf8());
    auto *drag = new QDrag(button);
    drag->setMimeData(mime);
    drag->setPixmap(button->grab());
    drag->setHotSpot(m_pressPos);

    // Reset before exec, since the bar events that set these members arrive while exec is running.
    m_dragging = true;
    m_dragOverBar = false;
    m_dropBar = nullptr;
    m_dropIndex = -1;
    const Qt::DropAction result = drag->exec(Qt::MoveAction);
    m_dragging = false;
    delete drag;

    // The bars change only now, after the drag's own event loop has ended, so that no button
    // is deleted while an event of it is still being handled.
    if (!source || !action)
        return;
    // The button is looked up again because its index may have changed during the drag; -1 means
    // it has left the bar.
    const int from = int(m_bars.buttons(source).indexOf(action.data()));
    if (from < 0)
        return;
    // A noted drop comes first. Otherwise the button goes only if no target took the drag and the
    // last drag event did not leave m_dragOverBar set.
    if (m_dropBar)
        moveToDropPosition(source, from, m_dropBar, m_dropIndex);
    else if (result == Qt::IgnoreAction && !m_dragOverBar)
        m_bars.removeButton(source, from); // dropped away from every bar
}

bool ButtonDragFilter::handleDrop(QToolBar *bar, QEvent *event)
{
    auto *drop = static_cast<QDropEvent *>(event);
    if (!drop->mimeData()->hasFormat(mimeType()))
        return false;
    const QStringList parts =
        QString::fromUtf8(drop->mimeData()->data(mimeType())).split(QLatin1Char('\n'));
    // Data without exactly two parts, with an unknown bar name or with an index that is not a
    // number is refused, and the event goes on to its usual handling.
    QToolBar *source = parts.size() == 2 ? m_bars.toolBarByName(parts.at(0)) : nullptr;
    bool ok = false;
    const int from = parts.size() == 2 ? parts.at(1).toInt(&ok) : -1;
    if (!source || !ok)
        return false;

    const int insertAt = dropIndex(bar, drop->position().toPoint());
    drop->setDropAction(Qt::MoveAction);
    drop->accept();
    // During our own drag, from is not used: startDrag finds the button's current index itself.
    if (m_dragging) {
        m_dropBar = bar;
        m_dropIndex = insertAt;
    } else {
        moveToDropPosition(source, from, bar, insertAt);
    }
    return true;
}

bool ButtonDragFilter::barEvent(QToolBar *bar, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        // The child may still be under construction here, so it is handled only as a QObject.
        // Whether it is a button is decided at press time by barOfButton.
        static_cast<QChildEvent *>(event)->child()->installEventFilter(this);
        break;
    case QEvent::DragEnter:
    // An enter event is also a QDragMoveEvent, so one cast serves both.
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (drag->mimeData()->hasFormat(mimeType())) {
            m_dragOverBar = true;
            drag->setDropAction(Qt::MoveAction);
            drag->accept();
            return true;
        }
        break;
    }
    case QEvent::DragLeave:
        m_dragOverBar = false;
        break;
    case QEvent::Drop:
        return handleDrop(bar, event);
    default:
        break;
    }
    return false;
}

bool ButtonDragFilter::buttonEvent(QWidget *button, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        int index = -1;
        if (mouse->button() == Qt::LeftButton && quickCustomizing(mouse->modifiers())
            && barOfButton(button, &index)) {
            m_pressed = button;
            m_pressPos = mouse->position().toPoint();
            return true; // the button must not run its command
        }
        break;
    }
    case QEvent::MouseMove:
        if (m_pressed == button) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            // With a start distance of 10, a press at (5, 5) and a move to (11, 9) give 6 + 4 =
            // 10, which starts the drag.
            if ((mouse->position().toPoint() - m_pressPos).manhattanLength()
                >= QApplication::startDragDistance()) {
                // Cleared before startDrag, whose event loop would otherwise find a press still
                // pending.
                m_pressed = nullptr;
                int index = -1;
                if (QToolBar *source = barOfButton(button, &index))
                    startDrag(source, index, button);
            }
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // The button never saw the press, so it must not see the matching release either.
        if (m_pressed == button) {
            m_pressed = nullptr;
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

bool ButtonDragFilter::eventFilter(QObject *watched, QEvent *event)
{
    auto *bar = qobject_cast<QToolBar *>(watched);
    // A toolbar with id 0 falls through to buttonEvent like other widgets, where barOfButton finds
    // no bar for it unless its parent is one.
    if (bar && ToolbarSet::toolBarId(bar) != 0) {
        if (barEvent(bar, event))
            return true;
    } else if (watched->isWidgetType()) {
        if (buttonEvent(static_cast<QWidget *>(watched), event))
            return true;
    }
    return QObject::eventFilter(watched, event);
}
