#include "FileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cerrno>
#include <vector>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

// The length of the valid UTF-8 sequence at p, or 0 when the byte there starts none
// (overlong forms, encoded surrogates and values past U+10FFFF are not valid).
qsizetype utf8Length(const uchar *p, qsizetype left)
{
    const uchar c = p[0];
    if (c < 0x80)
        return 1;
    qsizetype n = 0;
    if (c >= 0xC2 && c < 0xE0)
        n = 2;
    else if (c >= 0xE0 && c < 0xF0)
        n = 3;
    else if (c >= 0xF0 && c < 0xF5)
        n = 4;
    if (n == 0 || left < n)
        return 0;
    for (qsizetype k = 1; k < n; ++k) {
        if ((p[k] & 0xC0) != 0x80)
            return 0;
    }
    if ((c == 0xE0 && p[1] < 0xA0) || (c == 0xED && p[1] >= 0xA0)
        || (c == 0xF0 && p[1] < 0x90) || (c == 0xF4 && p[1] >= 0x90))
        return 0;
    return n;
}

// Whether name[i] stands for a byte: a low surrogate of the escape range that is not the
// second half of a pair.
bool isEscape(const QString &name, qsizetype i)
{
    const char16_t c = name.at(i).unicode();
    if (c < kEscapeBase + 0x80 || c > kEscapeBase + 0xFF)
        return false;
    return i == 0 || !name.at(i - 1).isHighSurrogate();
}

} // namespace

namespace FileNames {

QString fromLocal(const QByteArray &bytes)
{
    if (QUtf8StringView(bytes).isValidUtf8())
        return QFile::decodeName(bytes);
    QString name;
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype size = bytes.size();
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < size;) {
        const qsizetype n = utf8Length(p + i, size - i);
        if (n > 0) {
            i += n;
            continue;
        }
        name += QString::fromUtf8(bytes.constData() + runStart, i - runStart);
        name += QChar(char16_t(kEscapeBase + p[i]));
        runStart = ++i;
    }
    name += QString::fromUtf8(bytes.constData() + runStart, size - runStart);
    return name;
}

QByteArray toLocal(const QString &name)
{
    QByteArray bytes;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!isEscape(name, i))
            continue;
        bytes += QFile::encodeName(name.mid(runStart, i - runStart));
        bytes += char(name.at(i).unicode() - kEscapeBase);
        runStart = i + 1;
    }
    bytes += QFile::encodeName(name.mid(runStart));
    return bytes;
}

bool isText(const QString &name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (isEscape(name, i))
            return false;
    }
    return true;
}

QString shown(const QString &name)
{
    QString text = name;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isEscape(name, i))
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

QStringList arguments(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << fromLocal(QByteArray(argv[i]));
    return args;
}

QString fromUrl(const QUrl &url)
{
    if (!url.isLocalFile())
        return {};
#ifdef Q_OS_WIN
    // Names are UTF-16 there, nothing to lose; and a URL's path puts a '/' before the
    // drive ("/C:/..."), which names no file.
    return url.toLocalFile();
#else
    return fromLocal(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
#endif
}

QString absolute(const QString &name)
{
#ifdef Q_OS_WIN
    // Names are UTF-16 on Windows, as Qt keeps them: no bytes of a local encoding to keep.
    return QDir::cleanPath(QDir::current().absoluteFilePath(name));
#else
    if (name.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(name);
    std::vector<char> cwd(4096);
    while (!::getcwd(cwd.data(), cwd.size())) {
        if (errno != ERANGE)
            return QDir::cleanPath(name);
        cwd.resize(cwd.size() * 2);
    }
    return QDir::cleanPath(fromLocal(QByteArray(cwd.data())) + QLatin1Char('/') + name);
#endif
}

bool exists(const QString &name)
{
#ifdef Q_OS_WIN
    return QFileInfo::exists(name);
#else
    struct stat st{};
    return ::stat(toLocal(name).constData(), &st) == 0;
#endif
}

} // namespace FileNames
