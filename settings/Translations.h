#pragma once
// The interface language. The editor's own translations are built into the program
// (":/i18n/velorin_<language>.qm"); Qt's translation of its own dialogs and buttons
// ("qtbase_<language>.qm") comes from Qt's translations folder, in the same language as the
// editor's, so a window never mixes two languages.
//
// The language is the one stored in the settings (chosen in the View menu) or, while none is,
// the first of the system's languages (LANGUAGE, LC_ALL, LANG) that has a translation. It is
// applied once at start: the widgets take their texts when they are built.

#include <QLatin1StringView>
#include <QString>

namespace Translations {

// The languages the View menu offers besides following the system, as the settings store them.
inline constexpr QLatin1StringView english{"en"};
inline constexpr QLatin1StringView simplifiedChinese{"zh_CN"};

// Replaces the translations installed before by those for choice (a language such as
// "zh_CN", or empty for the system's languages); a language without a translation, the C
// locale included, gets the English one. Returns the language of the editor's translation
// loaded, or an empty string when none could be loaded and the source texts show.
QString install(const QString &choice);
// What the program does at start: install() with the language stored in the settings.
QString installChosen();
// Removes what install() put in place: the source texts show again.
void remove();

} // namespace Translations
