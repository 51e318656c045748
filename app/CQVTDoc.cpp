/*
 * Keeps the document's path and modified mark, and signals a change only after storing a value
 * that really differs.
 */
#include "CQVTDoc.h"

CQVTDoc::CQVTDoc(QObject *parent)
    : QObject(parent)
{
}

void CQVTDoc::setFilePath(const QString &path)
{
    if (path == m_filePath)
        return;
    m_filePath = path;
    emit filePathChanged(path);
}

void CQVTDoc::setModified(bool modified)
{
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}
