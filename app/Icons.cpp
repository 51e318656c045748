#include "Icons.h"

#include <QString>

#include <initializer_list>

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

QIcon fromSizes(const char *name, std::initializer_list<int> sizes)
{
    ensureResources();
    QIcon icon;
    for (int s : sizes)
        icon.addFile(QStringLiteral(":/icons/%1-%2.png").arg(QLatin1String(name)).arg(s),
                     QSize(s, s));
    return icon;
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
