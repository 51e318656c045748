#include "MenuText.h"

#include <QRegularExpression>

QString plainMenuText(QString text)
{
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    if (tab >= 0)
        text.truncate(tab);
    // Chinese menus carry their mnemonic as "(&O)" after the text; without the letter the
    // brackets would be left empty.
    static const QRegularExpression mnemonicInBrackets(QStringLiteral("\\(&[^)]\\)"));
    text.remove(mnemonicInBrackets);
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text.trimmed();
}
