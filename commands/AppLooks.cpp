#include "AppLooks.h"

#include "text/MenuText.h"
#include "settings/Settings.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include <array>

namespace {

struct LookDefinition
{
    int id;
    const char *menuText; // null: no menu entry; translated in the context AppLooks
    const char16_t *styleName;
    // Window, window text, button, button text, highlight, highlighted text, toolbar top,
    // toolbar bottom, toolbar border, toolbar text, menu bar, menu bar text, menu, menu text,
    // hot, hot border, hot text, status bar, status text.
    std::array<QRgb, 19> rgb;
};

// The Windows style draws the square bevels of the classic looks; Fusion the rounded, flat
// controls of the later ones. Both are built into Qt Widgets, so no look needs a plugin.
constexpr std::array<LookDefinition, 11> lookTable{{
    {AppLooks::windows2000, QT_TRANSLATE_NOOP("AppLooks", "Windows 2000(&2)"), u"Windows",
     {0xd4d0c8, 0x000000, 0xd4d0c8, 0x000000, 0x0a246a, 0xffffff, 0xd4d0c8, 0xd4d0c8, 0x808080,
      0x000000, 0xd4d0c8, 0x000000, 0xd4d0c8, 0x000000, 0x0a246a, 0x0a246a, 0xffffff, 0xd4d0c8,
      0x000000}},
    {AppLooks::officeXp, QT_TRANSLATE_NOOP("AppLooks", "Office XP(&X)"), u"Windows",
     {0xe3e2e6, 0x000000, 0xf1f0f3, 0x000000, 0xb6bdd2, 0x000000, 0xfafafb, 0xfafafb, 0x8e8d93,
      0x000000, 0xe3e2e6, 0x000000, 0xffffff, 0x000000, 0xb6bdd2, 0x0a246a, 0x000000, 0xe3e2e6,
      0x000000}},
    {AppLooks::windowsXp, QT_TRANSLATE_NOOP("AppLooks", "Windows XP(&W)"), u"Fusion",
     {0xece9d8, 0x000000, 0xf4f3ee, 0x000000, 0x316ac5, 0xffffff, 0xfbfaf6, 0xd8d2bd, 0xa59f85,
      0x000000, 0xece9d8, 0x000000, 0xffffff, 0x000000, 0x316ac5, 0x0a246a, 0xffffff, 0xe2ddc8,
      0x000000}},
    {AppLooks::office2003, QT_TRANSLATE_NOOP("AppLooks", "Office 2003(&3)"), u"Fusion",
     {0xc4dafa, 0x000000, 0xd7e6fb, 0x000000, 0x316ac5, 0xffffff, 0xddecfe, 0x81a9e2, 0x3b619c,
      0x000000, 0x9ebef5, 0x000000, 0xf6f6f6, 0x000000, 0xffeec2, 0x000080, 0x000000, 0xa6c4ee,
      0x000000}},
    {AppLooks::visualStudio2005, QT_TRANSLATE_NOOP("AppLooks", "Visual Studio 200&5"), u"Fusion",
     {0xd9d5c3, 0x000000, 0xefede4, 0x000000, 0x6b5e2e, 0xffffff, 0xffffff, 0xc6c1a4, 0x8a8468,
      0x000000, 0xf3f1e8, 0x000000, 0xfcfbf7, 0x000000, 0xffe49c, 0x8a6d1c, 0x000000, 0x7a7457,
      0xffffff}},
    {AppLooks::visualStudio2008, QT_TRANSLATE_NOOP("AppLooks", "Visual Studio 200&8"), u"Fusion",
     {0xdfe4ec, 0x000000, 0xedf0f5, 0x000000, 0x3a6ea5, 0xffffff, 0xfafbfd, 0xc2cbda, 0x8594ad,
      0x000000, 0xeceff4, 0x000000, 0xf6f7f9, 0x000000, 0xc1d2ee, 0x316ac5, 0x000000, 0x4b5f82,
      0xffffff}},
    {AppLooks::office2007Blue, QT_TRANSLATE_NOOP("AppLooks", "Blue Style(&B)"), u"Fusion",
     {0xbfdbff, 0x15428b, 0xd5e5fb, 0x15428b, 0x3166a6, 0xffffff, 0xe3efff, 0xafd2ff, 0x6593cf,
      0x15428b, 0xd0e3fc, 0x15428b, 0xfafafa, 0x000000, 0xffe7a2, 0xffbd69, 0x000000, 0xa9c8ee,
      0x15428b}},
    {AppLooks::office2007Black, QT_TRANSLATE_NOOP("AppLooks", "Black Style(&L)"), u"Fusion",
     {0x535353, 0xffffff, 0x6a6a6a, 0xffffff, 0xf6b54c, 0x000000, 0xe6e6e6, 0xb9b9b9, 0x4c4c4c,
      0x000000, 0x3c3c3c, 0xffffff, 0xfafafa, 0x000000, 0xffe7a2, 0xffbd69, 0x000000, 0x3c3c3c,
      0xffffff}},
    {AppLooks::office2007Silver, QT_TRANSLATE_NOOP("AppLooks", "Silvery Style(&S)"), u"Fusion",
     {0xd0d4dd, 0x2f3439, 0xe4e7ec, 0x2f3439, 0x5c6778, 0xffffff, 0xf9f9fa, 0xc5cad2, 0xa6abb3,
      0x2f3439, 0xe6e8ec, 0x2f3439, 0xfafafa, 0x000000, 0xffe7a2, 0xffbd69, 0x000000, 0xc4c8d0,
      0x2f3439}},
    {AppLooks::office2007Aqua, QT_TRANSLATE_NOOP("AppLooks", "Aqua Green(&A)"), u"Fusion",
     {0xb7ddd5, 0x1f4b4f, 0xd3ece7, 0x1f4b4f, 0x1d6b62, 0xffffff, 0xe6f4f1, 0xa5d2c9, 0x7fb3a9,
      0x1f4b4f, 0xd2ebe6, 0x1f4b4f, 0xfafafa, 0x000000, 0xffe7a2, 0xffbd69, 0x000000, 0x8fc7bc,
      0x123b36}},
    {AppLooks::windows7, nullptr, u"Fusion",
     {0xf0f0f0, 0x000000, 0xf0f0f0, 0x000000, 0x1e62c2, 0xffffff, 0xfdfeff, 0xdfe9f5, 0xb6bccc,
      0x000000, 0xf5f8fc, 0x000000, 0xf0f0f0, 0x000000, 0xdcebfc, 0x7da2ce, 0x000000, 0xf1f5fb,
      0x000000}},
}};

const LookDefinition *findLook(int id)
{
    for (const LookDefinition &look : lookTable) {
        if (look.id == id)
            return &look;
    }
    return nullptr;
}

int schemeLookId(AppLooks::Office2007Scheme scheme)
{
    switch (scheme) {
    case AppLooks::Office2007Scheme::Black:
        return AppLooks::office2007Black;
    case AppLooks::Office2007Scheme::Aqua:
        return AppLooks::office2007Aqua;
    case AppLooks::Office2007Scheme::Silver:
        return AppLooks::office2007Silver;
    case AppLooks::Office2007Scheme::Blue:
        break;
    }
    return AppLooks::office2007Blue;
}

// What an id draws: its own row, or for an unknown id the Office 2007 row of the scheme in
// force.
const LookDefinition &resolve(int id, AppLooks::Office2007Scheme inForce)
{
    if (const LookDefinition *look = findLook(id))
        return *look;
    return *findLook(schemeLookId(inForce));
}

// The property of the application that names the style a look set, so that the style
// (which repolishes every widget) is replaced only when it changes.
constexpr const char *kAppliedStyle = "qvtAppliedStyle";

// Dimmed text: a third of the way from the background to the text colour.
QColor mix(const QColor &text, const QColor &background)
{
    return QColor((text.red() + background.red() * 2) / 3,
                  (text.green() + background.green() * 2) / 3,
                  (text.blue() + background.blue() * 2) / 3);
}

QString cssColour(const QColor &colour)
{
    return colour.name(QColor::HexRgb);
}

// Shows the wait cursor for as long as it lives, even if the work returns early.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace


QList<int> AppLooks::lookIds()
{
    QList<int> ids;
    for (const LookDefinition &look : lookTable)
        ids << look.id;
    return ids;
}

bool AppLooks::isKnownLook(int id)
{
    return findLook(id) != nullptr;
}

QString AppLooks::menuText(int id)
{
    const LookDefinition *look = findLook(id);
    return look && look->menuText ? QCoreApplication::translate("AppLooks", look->menuText)
                                  : QString();
}

std::optional<AppLooks::Office2007Scheme> AppLooks::schemeOf(int id)
{
    switch (id) {
    case office2007Blue:
        return Office2007Scheme::Blue;
    case office2007Black:
        return Office2007Scheme::Black;
    case office2007Silver:
        return Office2007Scheme::Silver;
    case office2007Aqua:
        return Office2007Scheme::Aqua;
    default:
        return std::nullopt;
    }
}

QString AppLooks::styleName(int id, Office2007Scheme inForce)
{
    return QString::fromUtf16(resolve(id, inForce).styleName);
}

LookColours AppLooks::colours(int id, Office2007Scheme inForce)
{
    const auto &c = resolve(id, inForce).rgb;
    return LookColours{QColor(c[0]),  QColor(c[1]),  QColor(c[2]),  QColor(c[3]),
                       QColor(c[4]),  QColor(c[5]),  QColor(c[6]),  QColor(c[7]),
                       QColor(c[8]),  QColor(c[9]),  QColor(c[10]), QColor(c[11]),
                       QColor(c[12]), QColor(c[13]), QColor(c[14]), QColor(c[15]),
                       QColor(c[16]), QColor(c[17]), QColor(c[18])};
}

QPalette AppLooks::palette(int id, Office2007Scheme inForce)
{
    const LookColours c = colours(id, inForce);
    // Views keep black text on white in every look, as the document area of each of these
    // looks does; a view that sets only its own background (the program list) then still
    // draws readable text.
    const QColor base(Qt::white);
    const QColor text(Qt::black);

    QPalette p(c.button, c.window);
    p.setColor(QPalette::Window, c.window);
    p.setColor(QPalette::WindowText, c.windowText);
    p.setColor(QPalette::Button, c.button);
    p.setColor(QPalette::ButtonText, c.buttonText);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, c.button.lighter(106));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Highlight, c.highlight);
    p.setColor(QPalette::HighlightedText, c.highlightedText);
    p.setColor(QPalette::ToolTipBase, QColor(0xffffe1));
    p.setColor(QPalette::ToolTipText, Qt::black);
    p.setColor(QPalette::PlaceholderText, QColor(0x6d6d6d));
    p.setColor(QPalette::Link, QColor(0x0645ad));
    p.setColor(QPalette::Light, c.button.lighter(150));
    p.setColor(QPalette::Midlight, c.button.lighter(115));
    p.setColor(QPalette::Mid, c.button.darker(130));
    p.setColor(QPalette::Dark, c.button.darker(160));
    p.setColor(QPalette::Shadow, Qt::black);

    // Disabled text is the text colour halfway to its background, still legible but plainly
    // dimmed.
    const auto halfway = [](const QColor &a, const QColor &b) {
        return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2,
                      (a.blue() + b.blue()) / 2);
    };
    p.setColor(QPalette::Disabled, QPalette::WindowText, halfway(c.windowText, c.window));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, halfway(c.buttonText, c.button));
    p.setColor(QPalette::Disabled, QPalette::Text, halfway(text, base));
    p.setColor(QPalette::Disabled, QPalette::Highlight, c.button.darker(120));
    return p;
}

QString AppLooks::styleSheet(int id, Office2007Scheme inForce)
{
    const LookColours c = colours(id, inForce);
    // Only the bars are named: a rule for views or plain widgets would override the palettes
    // that views set for themselves.
    return QStringLiteral(
               "QToolBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
               "stop:0 %1, stop:1 %2); border: 1px solid %3; spacing: 2px; padding: 1px; }\n"
               "QToolBar QToolButton { color: %4; background: transparent; "
               "border: 1px solid transparent; padding: 2px; }\n"
               "QToolBar QToolButton:hover { background: %5; border-color: %6; color: %7; }\n"
               "QToolBar QToolButton:pressed, QToolBar QToolButton:checked "
               "{ background: %5; border-color: %6; color: %7; }\n"
               "QToolBar::separator { background: %3; width: 1px; height: 1px; margin: 3px; }\n"
               "QMenuBar { background: %8; color: %9; }\n"
               "QMenuBar::item { background: transparent; padding: 3px 8px; }\n"
               "QMenuBar::item:selected, QMenuBar::item:pressed "
               "{ background: %5; color: %7; }\n")
               .arg(cssColour(c.barTop), cssColour(c.barBottom), cssColour(c.barBorder),
                    cssColour(c.barText), cssColour(c.hot), cssColour(c.hotBorder),
                    cssColour(c.hotText), cssColour(c.menuBar), cssColour(c.menuBarText))
        + QStringLiteral(
              "QMenu { background: %1; color: %2; border: 1px solid %3; }\n"
              "QMenu::item { padding: 4px 24px 4px 26px; background: transparent; }\n"
              "QMenu::item:selected { background: %4; color: %5; border: 1px solid %6; }\n"
              "QMenu::item:disabled { color: %7; }\n"
              "QMenu::separator { height: 1px; background: %3; margin: 3px 4px 3px 26px; }\n"
              "QMenu::indicator { width: 14px; height: 14px; left: 6px; }\n"
              // A look entry is one of a group: a round mark, not a tick.
              "QMenu::indicator:exclusive:checked { background: %2; width: 6px; height: 6px; "
              "margin: 4px; border-radius: 3px; }\n"
              "QMenu::indicator:exclusive:checked:selected { background: %5; }\n"
              "QStatusBar { background: %8; color: %9; }\n"
              "QStatusBar QLabel { color: %9; }\n"
              "QStatusBar QLabel:disabled { color: %10; }\n")
              .arg(cssColour(c.menu), cssColour(c.menuText), cssColour(c.barBorder),
                   cssColour(c.hot), cssColour(c.hotText), cssColour(c.hotBorder),
                   cssColour(mix(c.menuText, c.menu)),
                   cssColour(c.statusBar), cssColour(c.statusText),
                   cssColour(mix(c.statusText, c.statusBar)));
}

void AppLooks::applyLook(int id, QWidget *mainWindow, Office2007Scheme inForce)
{
    WaitCursor wait;
    // Replacing the style repolishes every widget, so do it only when the style changes.
    const QString style = styleName(id, inForce);
    if (style != qApp->property(kAppliedStyle).toString()) {
        if (QStyle *created = QStyleFactory::create(style))
            QApplication::setStyle(created);
        qApp->setProperty(kAppliedStyle, style);
    }
    QApplication::setPalette(palette(id, inForce));
    // Trees draw their branch arrows in the window text colour but on the white view
    // background; in a look with light window text (Black Style) the arrows would vanish.
    QPalette trees = palette(id, inForce);
    trees.setColor(QPalette::WindowText, trees.color(QPalette::Text));
    trees.setColor(QPalette::Disabled, QPalette::WindowText,
                   trees.color(QPalette::Disabled, QPalette::Text));
    QApplication::setPalette(trees, "QTreeView");
    qApp->setStyleSheet(styleSheet(id, inForce));

    // Palette and style sheet changes reach each widget as its own event; redraw the window
    // with all its bars and panes in one pass so no half-changed frame stays on screen.
    if (mainWindow) {
        const auto children = mainWindow->findChildren<QWidget *>();
        for (QWidget *child : children)
            child->update();
        if (mainWindow->isVisible())
            mainWindow->repaint();
        else
            mainWindow->update();
    }

    Settings::setApplicationLook(id);
}

int AppLooks::storedLook()
{
    return Settings::applicationLook();
}

int AppLooks::initialLook()
{
    const int id = storedLook();
    Settings::setApplicationLook(id);
    return id;
}

void AppLooks::checkLookActions(const QList<QAction *> &actions, int id)
{
    for (QAction *action : actions)
        action->setChecked(action->data().toInt() == id);
}

LookCommands::LookCommands(QWidget *mainWindow)
    : QObject(mainWindow), m_window(mainWindow), m_group(new QActionGroup(this))
{
    // None stays checked while a look without a menu entry (219, unknown ids) is in force.
    m_group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (int id : AppLooks::lookIds()) {
        if (AppLooks::menuText(id).isEmpty())
            continue;
        auto *action = new QAction(AppLooks::menuText(id), this);
        action->setObjectName(QStringLiteral("actionLook%1").arg(id));
        action->setData(id);
        action->setCheckable(true);
        //: %1 is the look's name
        action->setStatusTip(tr("将应用程序外观设为“%1”")
                                 .arg(plainMenuText(AppLooks::menuText(id))));
        m_group->addAction(action);
        m_actions << action;
        connect(action, &QAction::triggered, this, [this, id] { setLook(id); });
    }
}

QAction *LookCommands::action(int id) const
{
    for (QAction *action : m_actions) {
        if (action->data().toInt() == id)
            return action;
    }
    return nullptr;
}

void LookCommands::populateMenu(QMenu *menu) const
{
    QMenu *office2007 = nullptr;
    for (QAction *action : m_actions) {
        if (AppLooks::schemeOf(action->data().toInt())) {
            if (!office2007) {
                office2007 = menu->addMenu(tr("Office 2007(&7)"));
                office2007->setObjectName(QStringLiteral("menuOffice2007"));
            }
            office2007->addAction(action);
        } else {
            menu->addAction(action);
        }
    }
}

void LookCommands::applyInitialLook()
{
    setLook(AppLooks::initialLook());
}

int LookCommands::currentLook() const
{
    return m_current != 0 ? m_current : AppLooks::storedLook();
}

void LookCommands::setLook(int id)
{
    m_current = id;
    if (const auto scheme = AppLooks::schemeOf(id))
        m_scheme = *scheme;
    AppLooks::applyLook(id, m_window, m_scheme);
    AppLooks::checkLookActions(m_actions, id);
}
