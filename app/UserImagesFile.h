#pragma once
// The user's own button images: one bitmap, "UserImages.bmp", of 16x15 tiles side by side,
// as classic toolbar bitmaps are drawn.
//
// It is looked for in the user's data folder, then next to the program; the first file found
// is the one used, so a user's own file hides one installed with the program. The folder the
// program happened to be started from is never searched: what the toolbars show must not
// depend on how the program was launched.

#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

namespace UserImagesFile {

inline constexpr qint64 maxFileSize = 819200;
inline constexpr QSize tileSize{16, 15};

QString fileName();
// The user's data folder (QStandardPaths::AppDataLocation), then the program's folder.
QStringList searchFolders();
// The path of the file in the first of folders that has one; empty when none has.
QString locate(const QStringList &folders = searchFolders());

// The tiles of the bitmap at path, left to right; empty when the file is missing, larger
// than maxFileSize, not a readable BMP or narrower or lower than one tile. Light grey
// (192, 192, 192), the classic toolbar background, becomes transparent unless the bitmap
// has an alpha channel of its own.
QList<QPixmap> load(const QString &path);

} // namespace UserImagesFile
