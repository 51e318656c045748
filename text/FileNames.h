#pragma once
// File names as the file system keeps them: bytes, in any encoding. A QString holds them
// without loss: bytes that form UTF-8 (the system's encoding) become their characters, and
// every other byte b becomes the lone surrogate U+DC00 + b, which no decoded text holds.
// For names that are UTF-8 this is QFile::decodeName and QFile::encodeName; those two drop
// every other byte, and so does Qt wherever it turns a name into a QString by itself
// (arguments(), QFileInfo::absoluteFilePath(), QUrl::toLocalFile()).

#include <QByteArray>
#include <QString>
#include <QStringList>

class QUrl;

namespace FileNames {

QString fromLocal(const QByteArray &bytes);
QByteArray toLocal(const QString &name);
// Whether the name is text in the system's encoding (holds no byte of its own).
bool isText(const QString &name);
// The name for messages and menus: every byte that is not text shown as U+FFFD.
QString shown(const QString &name);

// The program's arguments after argv[0], as the names they are.
QStringList arguments(int argc, char **argv);
// The file a file dialog chose: the percent-encoded bytes of a local URL are its name.
// Empty for an empty or non-local URL.
QString fromUrl(const QUrl &url);
// The name against the current folder and cleaned, as QFileInfo::absoluteFilePath() but
// without its lossy detour through the encoding.
QString absolute(const QString &name);
bool exists(const QString &name);

} // namespace FileNames
