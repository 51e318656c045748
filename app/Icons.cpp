#include "Icons.h"

#include <QIconEngine>
#include <QList>
#include <QPainter>
#include <QString>

#include <initializer_list>
#include <memory>

// Q_INIT_RESOURCE declares the registration function where it is used, so it must be used
// in the global namespace.
static void initQvtResources()
{
    Q_INIT_RESOURCE(qvt);
}

namespace {

// qvtgui is a static library: its resources are registered only when something asks.
void ensureResources()
{
    static const bool done = [] {
        initQvtResources();
        return true;
    }();
    (void)done;
}

// An icon whose images are read the first time something asks for one. Qt decodes every
// file of an icon as it is added; a start would decode the application icon's seven sizes
// and three of each command's, while the first frame shows only the toolbar's 16 px ones
// (menus show theirs when opened, the window system asks for the application icon when the
// window is mapped, and never on the offscreen platform).
class LazyIconEngine : public QIconEngine
{
public:
    LazyIconEngine(const char *name, std::initializer_list<int> sizes)
        : m_loaded(std::make_shared<Loaded>())
    {
        m_loaded->name = QLatin1String(name);
        m_loaded->sizes = QList<int>(sizes);
    }

    QIconEngine *clone() const override { return new LazyIconEngine(*this); }
    QString key() const override { return QStringLiteral("velorin-lazy"); }
    // The files are in the program's resources; asking would read them.
    bool isNull() override { return false; }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        // The size is in device pixels already: QIcon scales before it asks the engine.
        return icon().pixmap(size, 1.0, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        // Known without reading a file: the window system asks for these first.
        if (!m_loaded->icon.isNull())
            return m_loaded->icon.availableSizes(mode, state);
        if (mode != QIcon::Normal || state != QIcon::Off)
            return {};
        QList<QSize> sizes;
        for (int s : m_loaded->sizes)
            sizes << QSize(s, s);
        return sizes;
    }

private:
    struct Loaded
    {
        QString name;
        QList<int> sizes;
        QIcon icon;
    };

    // Copies of the icon share the images, so each file is read once.
    const QIcon &icon()
    {
        if (m_loaded->icon.isNull()) {
            ensureResources();
            QIcon loaded;
            for (int s : m_loaded->sizes)
                loaded.addFile(QStringLiteral(":/icons/%1-%2.png").arg(m_loaded->name).arg(s),
                               QSize(s, s));
            m_loaded->icon = loaded;
        }
        return m_loaded->icon;
    }

    std::shared_ptr<Loaded> m_loaded;
};

QIcon fromSizes(const char *name, std::initializer_list<int> sizes)
{
    return QIcon(new LazyIconEngine(name, sizes));
}

} // namespace

namespace Icons {

QIcon app()
{
    return fromSizes("velorin", {16, 24, 32, 48, 64, 128, 256});
}

QIcon newDocument()
{
    return fromSizes("new", {16, 24, 32});
}

QIcon open()
{
    return fromSizes("open", {16, 24, 32});
}

QIcon save()
{
    return fromSizes("save", {16, 24, 32});
}

QIcon about()
{
    return fromSizes("about", {16, 24, 32});
}

QIcon undo()
{
    return fromSizes("undo", {16, 24, 32});
}

QIcon redo()
{
    return fromSizes("redo", {16, 24, 32});
}

} // namespace Icons
