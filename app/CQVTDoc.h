#pragma once
// The document: which file the channel list came from and whether it has changed since.
// It holds no channel data; the database lives in CQVTApp.

#include <QObject>
#include <QString>

class CQVTDoc : public QObject
{
    Q_OBJECT

public:
    explicit CQVTDoc(QObject *parent = nullptr);

public: // queries
    // The file last opened or saved; empty before the first one.
    QString filePath() const { return m_filePath; }
    // Whether the tables changed since the last open or save. The edit commands set it; open
    // and save clear it.
    bool isModified() const { return m_modified; }

public: // edits
    void setFilePath(const QString &path);
    void setModified(bool modified);

signals:
    void modifiedChanged(bool modified);
    void filePathChanged(const QString &path);

private:
    QString m_filePath;
    bool m_modified = false;
};
