/*
 * Finds the user's bitmap strip and cuts its top row into equal button images. locate() returns
 * the first match among the folders and load() decodes it; an empty path, like a failed read,
 * gives an empty list, so a caller can pass the result of one to the other unchecked.
 */
#include "UserImagesFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QStandardPaths>

namespace UserImagesFile {

QString fileName()
{
    return QStringLiteral("UserImages.bmp");
}

QStringList searchFolders()
{
    return {QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
            QCoreApplication::applicationDirPath()};
}

QString locate(const QStringList &folders)
{
    for (const QString &folder : folders) {
        // An empty folder would name the current one.
        if (folder.isEmpty())
            continue;
        const QString path = QDir(folder).filePath(fileName());
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

QList<QPixmap> load(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || info.size() > maxFileSize)
        return {};
    QImageReader reader(path, "bmp");
    QImage image = reader.read();
    if (image.isNull() || image.width() < tileSize.width() || image.height() < tileSize.height())
        return {};

    // Asked before the conversion, since ARGB32 has an alpha channel whatever the source had.
    const bool keyOutGrey = !image.hasAlphaChannel();
    image = image.convertToFormat(QImage::Format_ARGB32);
    if (keyOutGrey) {
        const QRgb grey = qRgb(192, 192, 192);
        // Only the rows the tiles use are keyed; the height test above ensures they exist.
        for (int y = 0; y < tileSize.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (line[x] == grey)
                    line[x] = qRgba(0, 0, 0, 0);
            }
        }
    }

    QList<QPixmap> tiles;
    // A remainder narrower than a tile is dropped: 40 pixels give tiles at 0 and 16, not at 32.
    for (int x = 0; x + tileSize.width() <= image.width(); x += tileSize.width())
        tiles << QPixmap::fromImage(image.copy(QRect(QPoint(x, 0), tileSize)));
    return tiles;
}

} // namespace UserImagesFile
