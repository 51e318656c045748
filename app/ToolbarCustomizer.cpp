#include "ToolbarCustomizer.h"

#include "ButtonDragFilter.h"
#include "CustomizeDialog.h"
#include "settings/Settings.h"
#include "ToolbarPersistence.h"
#include "UserImagesFile.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QPolygonF>
#include <QStatusBar>
#include <QToolBar>

namespace {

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
    return ButtonDragFilter::mimeType();
}

ToolbarCustomizer::ToolbarCustomizer(QMainWindow *window,
                                     const QList<QAction *> &defaultStandardButtons,
                                     QToolBar *standardBar)
    : QObject(window), m_customize(new QAction(this))
{
    m_customize->setObjectName(QStringLiteral("actionCustomize"));
    //: The command that opens the toolbar customisation dialog
    m_customize->setText(tr("自定义..."));
    m_customize->setToolTip(tr("自定义..."));
    m_customize->setIcon(customizeIcon());
    connect(m_customize, &QAction::triggered, this, [this] { showCustomizeDialog(); });

    m_bars = new ToolbarSet(window, m_customize, defaultStandardButtons, standardBar, this);
    m_commands = std::make_unique<CommandCatalog>(window, m_customize, defaultStandardButtons);
    m_images = new ButtonImages(*m_commands, UserImagesFile::load(UserImagesFile::locate()),
                                this);
    m_dragFilter = new ButtonDragFilter(
        *m_bars, [this] { return m_dialog && m_dialog->isVisible(); }, this);

    connect(m_bars, &ToolbarSet::changed, this, &ToolbarCustomizer::changed);
    connect(m_images, &ButtonImages::changed, this, &ToolbarCustomizer::changed);
    connect(m_bars, &ToolbarSet::userToolBarCreated, this,
            &ToolbarCustomizer::userToolBarCreated);
    // A bar the user shows or hides is kept with the window's layout at once.
    connect(m_bars, &ToolbarSet::barToggledByUser, this, [this] {
        if (m_savesOnChange)
            Settings::saveWindowState(this->window());
    });
    connect(m_bars, &ToolbarSet::contextMenuRequested, this, &ToolbarCustomizer::showBarsMenu);
}

ToolbarCustomizer::~ToolbarCustomizer()
{
    // The dialog works on the parts, which go with this object; the window would delete the
    // dialog only after them.
    delete m_dialog;
}

int ToolbarCustomizer::dropIndex(const QToolBar *bar, const QPoint &pos) const
{
    return m_dragFilter->dropIndex(bar, pos);
}

void ToolbarCustomizer::populateBarsMenu(QMenu *menu) const
{
    for (QToolBar *bar : toolBars())
        menu->addAction(bar->toggleViewAction());
    if (m_statusBarAction) {
        menu->addAction(m_statusBarAction);
    } else if (QStatusBar *statusBar = existingStatusBar(window())) {
        QAction *toggle = menu->addAction(tr("Status Bar"));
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
    QMenu *menu = createBarsMenu(window());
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
        m_dialog = new CustomizeDialog(*m_bars, *m_commands, *m_images, window());
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
    return m_dialog;
}

void ToolbarCustomizer::save() const
{
    ToolbarPersistence::save(*m_bars, *m_images);
    m_stored = ToolbarPersistence::customisations(*m_bars, *m_images);
}

bool ToolbarCustomizer::restore()
{
    // Restoring makes changes of its own, which are what is stored already.
    const bool restored = ToolbarPersistence::restore(*m_bars, *m_images, *m_commands);
    m_stored = ToolbarPersistence::customisations(*m_bars, *m_images);
    if (!m_savesOnChange) {
        m_savesOnChange = true;
        // Every customisation is kept the moment it is made, so a crash loses none; the
        // write waits for the change to be complete (a drag, a dialog step).
        connect(m_bars, &ToolbarSet::changed, this, &ToolbarCustomizer::scheduleSave);
        connect(m_images, &ButtonImages::changed, this, &ToolbarCustomizer::scheduleSave);
    }
    return restored;
}

void ToolbarCustomizer::scheduleSave()
{
    if (m_savePending)
        return;
    m_savePending = true;
    QMetaObject::invokeMethod(this, &ToolbarCustomizer::saveCustomisations, Qt::QueuedConnection);
}

void ToolbarCustomizer::saveCustomisations()
{
    m_savePending = false;
    // Showing or hiding a bar reports a change too (the dialog lists the bars' states), and
    // the window's first show does so for every bar; the settings file is rewritten and
    // synced to disk only when the buttons, bars or images differ from what it holds.
    QStringList now = ToolbarPersistence::customisations(*m_bars, *m_images);
    if (now == m_stored)
        return;
    ToolbarPersistence::saveCustomisations(*m_bars, *m_images);
    m_stored = std::move(now);
}
