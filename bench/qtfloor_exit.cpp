// Ends the floor program (qtfloor.cpp, kept as given) at the same point as the editor's
// QVT_EXIT_AFTER_FIRST_FRAME ends the editor: once the table's first paint pass is done.
// The hook runs as the application object is built, so the floor's own code stays unchanged.

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

class ExitAfterFirstFrame : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || m_seen)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        auto *view = widget ? qobject_cast<QAbstractItemView *>(widget->parentWidget()) : nullptr;
        // The table's viewport, as the editor waits for its program list's viewport.
        if (!view || view->viewport() != widget || !view->inherits("QTableView"))
            return false;
        m_seen = true;
        QTimer::singleShot(0, [] {
            std::fflush(nullptr);
            std::_Exit(0);
        });
        return false;
    }

private:
    bool m_seen = false;
};

void installExitHook()
{
    if (qEnvironmentVariableIsEmpty("QVT_EXIT_AFTER_FIRST_FRAME"))
        return;
    QCoreApplication::instance()->installEventFilter(new ExitAfterFirstFrame);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installExitHook)
