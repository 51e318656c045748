#include "ToolbarCustomizer.h"

#include "CustomizeDialog.h"
#include "Settings.h"

#include <QAction>
#include <QApplication>
#include <QChildEvent>
#include <QDrag>
#include <QDropEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolBar>

namespace {

const char toolBarIdProperty[] = "toolBarId";

QString separatorToken()
{
    return QStringLiteral("-");
}

QString commandRefPrefix()
{
    return QStringLiteral("command:");
}

QString userRefPrefix()
{
    return QStringLiteral("user:");
}

// A menu text as a list shows it: "Open(&O)...\tCtrl+O" becomes "Open...".
QString plainText(QString text)
{
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    if (tab >= 0)
        text.truncate(tab);
    static const QRegularExpression mnemonicInBrackets(QStringLiteral("\\(&[^)]\\)"));
    text.remove(mnemonicInBrackets);
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text.trimmed();
}

bool findMenuPath(const QMenu *menu, const QAction *target, QStringList &path)
{
    const auto actions = menu->actions();
    for (QAction *action : actions) {
        if (action == target)
            return true;
        if (QMenu *sub = action->menu()) {
            path << plainText(action->text());
            if (findMenuPath(sub, target, path))
                return true;
            path.removeLast();
        }
    }
    return false;
}

void collectCommands(const QMenu *menu, const QAction *exclude, QList<QAction *> &out)
{
    const auto actions = menu->actions();
    for (QAction *action : actions) {
        if (action->isSeparator())
            continue;
        if (QMenu *sub = action->menu())
            collectCommands(sub, exclude, out);
        else if (action != exclude && !action->objectName().isEmpty()
                 && !action->property(ToolbarCustomizer::notACommandProperty).toBool()
                 && !out.contains(action))
            out << action;
    }
}

// A short bar over a downward arrow, as drop-down "add or remove buttons" buttons look; the
// light outline keeps it visible on dark toolbars too.
QIcon customizeIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1));
    painter.setBrush(QColor(0x20, 0x20, 0x20));
    painter.drawRect(QRectF(4.5, 4.5, 7, 2));
    QPolygonF arrow;
    arrow << QPointF(3.5, 8.5) << QPointF(12.5, 8.5) << QPointF(8, 13);
    painter.drawPolygon(arrow);
    return QIcon(pixmap);
}

QStatusBar *existingStatusBar(const QMainWindow *window)
{
    return window->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

QString ToolbarCustomizer::buttonMimeType()
{
    return QStringLiteral("application/x-velorin-toolbar-button");
}

ToolbarCustomizer::ToolbarCustomizer(QMainWindow *window,
                                     const QList<QAction *> &defaultStandardButtons,
                                     QToolBar *standardBar)
    : QObject(window), m_window(window), m_customize(new QAction(this)),
      m_standard(standardBar), m_defaultStandard(defaultStandardButtons)
{
    m_customize->setObjectName(QStringLiteral("actionCustomize"));
    m_customize->setText(QStringLiteral("自定义..."));
    m_customize->setToolTip(QStringLiteral("自定义..."));
    m_customize->setIcon(customizeIcon());
    connect(m_customize, &QAction::triggered, this, [this] { showCustomizeDialog(); });

    const QString title = QStringLiteral("标准");
    if (m_standard) {
        m_standard->setWindowTitle(title);
        if (m_standard->objectName().isEmpty())
            m_standard->setObjectName(QStringLiteral("standardToolBar"));
        m_standard->setProperty(toolBarIdProperty, standardToolBarId);
        setUpBar(m_standard);
    } else {
        m_standard = addBar(title, QStringLiteral("standardToolBar"), standardToolBarId);
    }
    {
        const QSignalBlocker quiet(this);
        setButtons(m_standard, m_defaultStandard);
    }

    m_userImages = loadUserImages(QStringLiteral("UserImages.bmp"));
}

ToolbarCustomizer::~ToolbarCustomizer() = default;

// ---- bars -------------------------------------------------------------------------------

QList<QToolBar *> ToolbarCustomizer::userToolBars() const
{
    QList<QToolBar *> bars;
    for (const QPointer<QToolBar> &bar : m_user) {
        if (bar)
            bars << bar.data();
    }
    return bars;
}

QList<QToolBar *> ToolbarCustomizer::toolBars() const
{
    return QList<QToolBar *>{m_standard} + userToolBars();
}

bool ToolbarCustomizer::isUserToolBar(const QToolBar *bar) const
{
    return bar && userToolBars().contains(const_cast<QToolBar *>(bar));
}

int ToolbarCustomizer::toolBarId(const QToolBar *bar)
{
    return bar ? bar->property(toolBarIdProperty).toInt() : 0;
}

QToolBar *ToolbarCustomizer::addBar(const QString &title, const QString &objectName, int id)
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

void ToolbarCustomizer::setUpBar(QToolBar *bar)
{
    bar->setAllowedAreas(Qt::AllToolBarAreas);
    bar->setFloatable(true);
    bar->setMovable(true);
    bar->setIconSize(QSize(16, 16));
    bar->setAcceptDrops(true);
    bar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(bar, &QWidget::customContextMenuRequested, this,
            [this, bar](const QPoint &pos) { showBarsMenu(bar, pos); });
    // The bar hides itself on its toggle action's triggered(), after toggled() was sent.
    connect(bar->toggleViewAction(), &QAction::triggered, this, &ToolbarCustomizer::changed);
    connect(bar, &QToolBar::visibilityChanged, this, &ToolbarCustomizer::changed);
    bar->installEventFilter(this);
    keepCustomizeLast(bar);
    watchButtons(bar);
}

void ToolbarCustomizer::watchButtons(QToolBar *bar)
{
    const auto children = bar->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children)
        child->installEventFilter(this);
}

QToolBar *ToolbarCustomizer::createUserToolBar(const QString &name)
{
    for (int slot = 0; slot < maxUserToolBars; ++slot) {
        if (!m_user[slot])
            return createUserToolBarAt(slot, name);
    }
    return nullptr;
}

QToolBar *ToolbarCustomizer::createUserToolBarAt(int slot, const QString &name)
{
    const QString title = name.trimmed().isEmpty()
        ? QStringLiteral("Custom %1").arg(slot + 1)
        : name.trimmed();
    QToolBar *bar = addBar(title, QStringLiteral("userToolBar%1").arg(slot),
                           firstUserToolBarId + slot);
    m_user[slot] = bar;
    emit userToolBarCreated(bar);
    emit changed();
    return bar;
}

bool ToolbarCustomizer::renameUserToolBar(QToolBar *bar, const QString &name)
{
    if (!isUserToolBar(bar) || name.trimmed().isEmpty())
        return false;
    bar->setWindowTitle(name.trimmed());
    emit changed();
    return true;
}

bool ToolbarCustomizer::deleteUserToolBar(QToolBar *bar)
{
    for (QPointer<QToolBar> &slot : m_user) {
        if (slot && slot == bar) {
            slot = nullptr;
            m_window->removeToolBar(bar);
            delete bar;
            emit changed();
            return true;
        }
    }
    return false;
}

void ToolbarCustomizer::resetToolBar(QToolBar *bar)
{
    if (bar == m_standard)
        setButtons(bar, m_defaultStandard);
    else if (isUserToolBar(bar))
        setButtons(bar, {});
}

// ---- buttons ----------------------------------------------------------------------------

QList<QAction *> ToolbarCustomizer::buttons(const QToolBar *bar) const
{
    QList<QAction *> list = bar ? bar->actions() : QList<QAction *>();
    list.removeAll(m_customize);
    return list;
}

void ToolbarCustomizer::keepCustomizeLast(QToolBar *bar)
{
    const auto actions = bar->actions();
    if (actions.isEmpty() || actions.last() != m_customize) {
        bar->removeAction(m_customize);
        bar->addAction(m_customize);
    }
}

void ToolbarCustomizer::insertAt(QToolBar *bar, int index, QAction *command)
{
    // QWidget holds an action once; taking it out first makes the index refer to the bar
    // as it will be without it.
    bar->removeAction(command);
    const QList<QAction *> list = buttons(bar);
    QAction *before = index >= 0 && index < list.size() ? list.at(index) : m_customize;
    bar->insertAction(before, command);
    keepCustomizeLast(bar);
}

bool ToolbarCustomizer::insertButton(QToolBar *bar, int index, QAction *command)
{
    if (!bar || !command || command == m_customize || command->isSeparator())
        return false;
    insertAt(bar, index, command);
    emit changed();
    return true;
}

void ToolbarCustomizer::insertSeparator(QToolBar *bar, int index)
{
    const QList<QAction *> list = buttons(bar);
    bar->insertSeparator(index >= 0 && index < list.size() ? list.at(index) : m_customize);
    keepCustomizeLast(bar);
    emit changed();
}

void ToolbarCustomizer::removeAt(QToolBar *bar, int index)
{
    QAction *action = buttons(bar).at(index);
    bar->removeAction(action);
    // Separators are the bar's own actions; commands belong to the window.
    if (action->isSeparator() && action->parent() == bar)
        delete action;
}

bool ToolbarCustomizer::removeButton(QToolBar *bar, int index)
{
    if (!bar || index < 0 || index >= buttons(bar).size())
        return false;
    removeAt(bar, index);
    emit changed();
    return true;
}

bool ToolbarCustomizer::moveButton(QToolBar *from, int fromIndex, QToolBar *to, int toIndex)
{
    if (!from || !to || fromIndex < 0 || fromIndex >= buttons(from).size())
        return false;
    QAction *action = buttons(from).at(fromIndex);
    if (action->isSeparator()) {
        removeAt(from, fromIndex);
        insertSeparator(to, toIndex);
    } else {
        from->removeAction(action);
        insertButton(to, toIndex, action);
    }
    return true;
}

void ToolbarCustomizer::setButtons(QToolBar *bar, const QList<QAction *> &commands)
{
    {
        const QSignalBlocker quiet(this);
        for (int i = int(buttons(bar).size()) - 1; i >= 0; --i)
            removeAt(bar, i);
        for (QAction *command : commands) {
            if (command)
                insertAt(bar, -1, command);
            else
                insertSeparator(bar, -1);
        }
    }
    emit changed();
}

int ToolbarCustomizer::dropIndex(const QToolBar *bar, const QPoint &pos) const
{
    const QList<QAction *> list = buttons(bar);
    const bool horizontal = bar->orientation() == Qt::Horizontal;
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

// ---- commands and images ----------------------------------------------------------------

QList<ToolbarCustomizer::Category> ToolbarCustomizer::commandCategories() const
{
    QList<Category> categories;
    const auto *menuBar = qobject_cast<const QMenuBar *>(m_window->menuWidget());
    if (!menuBar)
        return categories;
    const auto tops = menuBar->actions();
    for (QAction *top : tops) {
        QMenu *menu = top->menu();
        if (!menu)
            continue;
        Category category{plainText(top->text()), {}};
        collectCommands(menu, m_customize, category.commands);
        if (!category.commands.isEmpty())
            categories << category;
    }
    return categories;
}

QString ToolbarCustomizer::commandLabel(const QAction *command) const
{
    if (const auto *menuBar = qobject_cast<const QMenuBar *>(m_window->menuWidget())) {
        const auto tops = menuBar->actions();
        for (QAction *top : tops) {
            QStringList path{plainText(top->text())};
            if (top->menu() && findMenuPath(top->menu(), command, path)) {
                path << plainText(command->text());
                return path.join(QStringLiteral(" > "));
            }
        }
    }
    return plainText(command->text());
}

QAction *ToolbarCustomizer::findCommand(const QString &objectName) const
{
    if (objectName.isEmpty())
        return nullptr;
    for (const Category &category : commandCategories()) {
        for (QAction *command : category.commands) {
            if (command->objectName() == objectName)
                return command;
        }
    }
    for (QAction *command : m_defaultStandard) {
        if (command && command->objectName() == objectName)
            return command;
    }
    return m_window->findChild<QAction *>(objectName);
}

QList<ToolbarCustomizer::ButtonImage> ToolbarCustomizer::imageList() const
{
    QList<QAction *> commands;
    for (const Category &category : commandCategories())
        commands += category.commands;
    for (QAction *command : m_defaultStandard) {
        if (command && !commands.contains(command))
            commands << command;
    }

    QList<ButtonImage> images;
    QStringList seen;
    for (QAction *command : commands) {
        const QString name = command->objectName();
        if (name.isEmpty() || seen.contains(name))
            continue;
        seen << name;
        const QIcon icon = m_ownIcons.value(name, command->icon());
        if (!icon.isNull())
            images.append({commandRefPrefix() + name, icon});
    }
    for (int i = 0; i < m_userImages.size(); ++i)
        images.append({userRefPrefix() + QString::number(i), QIcon(m_userImages.at(i))});
    return images;
}

QIcon ToolbarCustomizer::resolveImage(const QString &ref) const
{
    if (ref.startsWith(commandRefPrefix())) {
        const QString name = ref.mid(commandRefPrefix().size());
        if (const QAction *command = findCommand(name))
            return m_ownIcons.value(name, command->icon());
    } else if (ref.startsWith(userRefPrefix())) {
        bool ok = false;
        const int index = ref.mid(userRefPrefix().size()).toInt(&ok);
        if (ok && index >= 0 && index < m_userImages.size())
            return QIcon(m_userImages.at(index));
    }
    return QIcon();
}

bool ToolbarCustomizer::setButtonImage(QAction *command, const QString &ref)
{
    if (!command || command->objectName().isEmpty())
        return false;
    const QIcon icon = resolveImage(ref);
    if (icon.isNull())
        return false;
    const QString name = command->objectName();
    if (!m_ownIcons.contains(name))
        m_ownIcons.insert(name, command->icon());
    command->setIcon(icon);
    m_images.insert(name, ref);
    emit changed();
    return true;
}

void ToolbarCustomizer::resetButtonImage(QAction *command)
{
    if (!command || !m_images.contains(command->objectName()))
        return;
    command->setIcon(m_ownIcons.value(command->objectName()));
    m_images.remove(command->objectName());
    emit changed();
}

QString ToolbarCustomizer::buttonImage(const QAction *command) const
{
    return command ? m_images.value(command->objectName()) : QString();
}

QList<QPixmap> ToolbarCustomizer::loadUserImages(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > maxUserImagesFileSize)
        return {};
    QImageReader reader(path, "bmp");
    QImage image = reader.read();
    if (image.isNull() || image.width() < userImageSize.width()
        || image.height() < userImageSize.height())
        return {};

    const bool keyOutGrey = !image.hasAlphaChannel();
    image = image.convertToFormat(QImage::Format_ARGB32);
    if (keyOutGrey) {
        const QRgb grey = qRgb(192, 192, 192);
        for (int y = 0; y < userImageSize.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (line[x] == grey)
                    line[x] = qRgba(0, 0, 0, 0);
            }
        }
    }

    QList<QPixmap> tiles;
    for (int x = 0; x + userImageSize.width() <= image.width(); x += userImageSize.width())
        tiles << QPixmap::fromImage(image.copy(QRect(QPoint(x, 0), userImageSize)));
    return tiles;
}

// ---- menus and dialog -------------------------------------------------------------------

void ToolbarCustomizer::populateBarsMenu(QMenu *menu) const
{
    for (QToolBar *bar : toolBars())
        menu->addAction(bar->toggleViewAction());
    if (m_statusBarAction) {
        menu->addAction(m_statusBarAction);
    } else if (QStatusBar *statusBar = existingStatusBar(m_window)) {
        QAction *toggle = menu->addAction(QStringLiteral("Status Bar"));
        toggle->setObjectName(QStringLiteral("actionToggleStatusBar"));
        toggle->setCheckable(true);
        toggle->setChecked(!statusBar->isHidden());
        connect(toggle, &QAction::toggled, statusBar, &QWidget::setVisible);
    }
    menu->addSeparator();
    menu->addAction(m_customize);
}

QMenu *ToolbarCustomizer::createBarsMenu(QWidget *parent) const
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("barsMenu"));
    populateBarsMenu(menu);
    return menu;
}

void ToolbarCustomizer::showBarsMenu(QToolBar *bar, const QPoint &pos)
{
    QMenu *menu = createBarsMenu(m_window);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(bar->mapToGlobal(pos));
}

CustomizeDialog *ToolbarCustomizer::customizeDialog() const
{
    return m_dialog;
}

CustomizeDialog *ToolbarCustomizer::showCustomizeDialog()
{
    if (!m_dialog)
        m_dialog = new CustomizeDialog(this, m_window);
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
    return m_dialog;
}

// ---- quick customisation ----------------------------------------------------------------

bool ToolbarCustomizer::quickCustomizing(Qt::KeyboardModifiers modifiers) const
{
    // While the customisation dialog is open buttons move without Alt, as users expect from
    // customisation mode.
    return modifiers.testFlag(Qt::AltModifier) || (m_dialog && m_dialog->isVisible());
}

QToolBar *ToolbarCustomizer::barOfButton(const QWidget *button, int *index) const
{
    auto *bar = qobject_cast<QToolBar *>(button->parentWidget());
    if (!bar || toolBarId(bar) == 0)
        return nullptr;
    const QList<QAction *> list = buttons(bar);
    for (int i = 0; i < list.size(); ++i) {
        if (bar->widgetForAction(list.at(i)) == button) {
            *index = i;
            return bar;
        }
    }
    return nullptr;
}

QToolBar *ToolbarCustomizer::barByName(const QString &objectName) const
{
    for (QToolBar *bar : toolBars()) {
        if (bar->objectName() == objectName)
            return bar;
    }
    return nullptr;
}

void ToolbarCustomizer::moveToDropPosition(QToolBar *source, int from, QToolBar *target,
                                           int insertAt)
{
    // insertAt counts the button itself when it moves within its bar.
    const int to = source == target && insertAt > from ? insertAt - 1 : insertAt;
    moveButton(source, from, target, to);
}

void ToolbarCustomizer::startDrag(QToolBar *bar, int index, QWidget *button)
{
    QPointer<QToolBar> source(bar);
    QPointer<QAction> action(buttons(bar).at(index));

    auto *mime = new QMimeData;
    mime->setData(buttonMimeType(),
                  QStringLiteral("%1\n%2").arg(bar->objectName()).arg(index).toUtf8());
    auto *drag = new QDrag(button);
    drag->setMimeData(mime);
    drag->setPixmap(button->grab());
    drag->setHotSpot(m_pressPos);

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
    const int from = int(buttons(source).indexOf(action.data()));
    if (from < 0)
        return;
    if (m_dropBar)
        moveToDropPosition(source, from, m_dropBar, m_dropIndex);
    else if (result == Qt::IgnoreAction && !m_dragOverBar)
        removeButton(source, from); // dropped away from every bar
}

bool ToolbarCustomizer::handleDrop(QToolBar *bar, QEvent *event)
{
    auto *drop = static_cast<QDropEvent *>(event);
    if (!drop->mimeData()->hasFormat(buttonMimeType()))
        return false;
    const QStringList parts =
        QString::fromUtf8(drop->mimeData()->data(buttonMimeType())).split(QLatin1Char('\n'));
    QToolBar *source = parts.size() == 2 ? barByName(parts.at(0)) : nullptr;
    bool ok = false;
    const int from = parts.size() == 2 ? parts.at(1).toInt(&ok) : -1;
    if (!source || !ok)
        return false;

    const int insertAt = dropIndex(bar, drop->position().toPoint());
    drop->setDropAction(Qt::MoveAction);
    drop->accept();
    if (m_dragging) {
        m_dropBar = bar;
        m_dropIndex = insertAt;
    } else {
        moveToDropPosition(source, from, bar, insertAt);
    }
    return true;
}

bool ToolbarCustomizer::eventFilter(QObject *watched, QEvent *event)
{
    auto *bar = qobject_cast<QToolBar *>(watched);
    if (bar && toolBarId(bar) != 0) {
        switch (event->type()) {
        case QEvent::ChildAdded:
            // A new button: watch it for quick customisation.
            static_cast<QChildEvent *>(event)->child()->installEventFilter(this);
            break;
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto *drag = static_cast<QDragMoveEvent *>(event);
            if (drag->mimeData()->hasFormat(buttonMimeType())) {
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
        return QObject::eventFilter(watched, event);
    }

    if (!watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto *widget = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        int index = -1;
        if (mouse->button() == Qt::LeftButton && quickCustomizing(mouse->modifiers())
            && barOfButton(widget, &index)) {
            m_pressed = widget;
            m_pressPos = mouse->position().toPoint();
            return true; // the button must not run its command
        }
        break;
    }
    case QEvent::MouseMove:
        if (m_pressed == widget) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if ((mouse->position().toPoint() - m_pressPos).manhattanLength()
                >= QApplication::startDragDistance()) {
                m_pressed = nullptr;
                int index = -1;
                if (QToolBar *source = barOfButton(widget, &index))
                    startDrag(source, index, widget);
            }
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        if (m_pressed == widget) {
            m_pressed = nullptr;
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// ---- persistence ------------------------------------------------------------------------

QStringList ToolbarCustomizer::buttonNames(const QToolBar *bar) const
{
    QStringList names;
    for (const QAction *action : buttons(bar)) {
        if (action->isSeparator())
            names << separatorToken();
        else if (!action->objectName().isEmpty())
            names << action->objectName();
    }
    return names;
}

void ToolbarCustomizer::setButtonNames(QToolBar *bar, const QStringList &names)
{
    QList<QAction *> commands;
    for (const QString &name : names) {
        if (name == separatorToken())
            commands << nullptr;
        else if (QAction *command = findCommand(name))
            commands << command;
        // A command the program no longer has is dropped.
    }
    setButtons(bar, commands);
}

void ToolbarCustomizer::save() const
{
    QSettings settings;
    settings.setValue(Settings::Key::standardToolBarButtons, buttonNames(m_standard));

    settings.remove(Settings::Key::userToolBars);
    const QList<QToolBar *> users = userToolBars();
    settings.beginWriteArray(Settings::Key::userToolBars, int(users.size()));
    for (int i = 0; i < users.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(Settings::Key::userToolBarSlot,
                          toolBarId(users.at(i)) - firstUserToolBarId);
        settings.setValue(Settings::Key::userToolBarName, users.at(i)->windowTitle());
        settings.setValue(Settings::Key::userToolBarButtons, buttonNames(users.at(i)));
    }
    settings.endArray();

    settings.remove(Settings::Key::buttonImages);
    settings.beginGroup(Settings::Key::buttonImages);
    for (auto it = m_images.cbegin(); it != m_images.cend(); ++it)
        settings.setValue(it.key(), it.value());
    settings.endGroup();

    Settings::saveWindowState(m_window);
}

bool ToolbarCustomizer::restore()
{
    QSettings settings;
    if (settings.contains(Settings::Key::standardToolBarButtons)) {
        setButtonNames(m_standard,
                       settings.value(Settings::Key::standardToolBarButtons).toStringList());
    }

    for (QToolBar *bar : userToolBars())
        deleteUserToolBar(bar);
    struct StoredBar
    {
        int slot;
        QString name;
        QStringList buttons;
    };
    QList<StoredBar> stored;
    const int count = settings.beginReadArray(Settings::Key::userToolBars);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        bool ok = false;
        const int slot = settings.value(Settings::Key::userToolBarSlot).toInt(&ok);
        if (ok && slot >= 0 && slot < maxUserToolBars) {
            stored.append({slot, settings.value(Settings::Key::userToolBarName).toString(),
                           settings.value(Settings::Key::userToolBarButtons).toStringList()});
        }
    }
    settings.endArray();
    for (const StoredBar &bar : stored) {
        if (!m_user[bar.slot])
            setButtonNames(createUserToolBarAt(bar.slot, bar.name), bar.buttons);
    }

    settings.beginGroup(Settings::Key::buttonImages);
    const QStringList commands = settings.childKeys();
    for (const QString &name : commands) {
        if (QAction *command = findCommand(name))
            setButtonImage(command, settings.value(name).toString());
    }
    settings.endGroup();

    // The layout names bars by object name, so every bar must exist before it is applied.
    return Settings::restoreWindowState(m_window);
}
