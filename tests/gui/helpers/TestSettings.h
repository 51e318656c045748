#pragma once
// Points every default-constructed QSettings of the test at a fresh temporary folder. Create
// one before anything makes a QSettings (typically as a member of the test object, or first
// thing in initTestCase()); the folder lives as long as this object.

#include "settings/Settings.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

class TestSettings
{
public:
    TestSettings()
    {
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
        Settings::setApplicationIdentity();
    }

    QString folder() const { return m_dir.path(); }
    // Forgets everything stored, as on a first run.
    void clear() const { QSettings().clear(); }

private:
    QTemporaryDir m_dir;
};
