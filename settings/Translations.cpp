#include "Translations.h"

#include "Settings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <vector>

namespace Translations {

namespace {

std::vector<std::unique_ptr<QTranslator>> &installed()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

bool installOne(const QLocale &locale, const QString &name, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, name, QStringLiteral("_"), folder))
        return false;
    QCoreApplication::installTranslator(translator.get());
    installed().push_back(std::move(translator));
    return true;
}

} // namespace

QString install(const QString &choice)
{
    remove();
    // QTranslator tries each of the locale's UI languages in turn, each also without its
    // region ("zh-Hans-CN", "zh-CN", "zh"), so a system set to "en_GB" gets the English one.
    const QLocale locale = choice.isEmpty() ? QLocale::system() : QLocale(choice);
    // A language without a translation of its own (the C or POSIX locale many systems
    // start in, French, ...) gets the English one: the source texts are partly Chinese and
    // keep the spellings and plurals the English translation mends.
    if (!installOne(locale, QStringLiteral("velorin"), QStringLiteral(":/i18n"))
        && !installOne(QLocale(QLocale::English), QStringLiteral("velorin"),
                       QStringLiteral(":/i18n")))
        return {};
    const QString language = installed().back()->language();
    // Qt's texts follow the editor's language: an English editor with Chinese buttons (or the
    // reverse) is harder to use than either alone. Missing files (no qtbase_en.qm: Qt's
    // source texts are English) leave Qt's texts as they are.
    installOne(QLocale(language), QStringLiteral("qtbase"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return language;
}

QString installChosen()
{
    return install(Settings::language());
}

void remove()
{
    // Deleting a translator takes it out of the application.
    installed().clear();
}

} // namespace Translations
