#pragma once
// The user guide, read offline: a window of its own beside the editor (not modal, so the
// user can follow the steps in the window behind it) that shows the guide's HTML pages
// with their pictures. Links within the guide open in it; links to the web go to the
// system's browser.
//
// The guide is built into the program as resources (":/guide/<language>/index.html"), so
// it shows the same from the build folder, an installed package and a copied folder.

#include <QDialog>
#include <QUrl>

class QTextBrowser;

class GuideWindow : public QDialog
{
    Q_OBJECT

public:
    // language as the guide's folders are named: "en", "zh_CN"; one without a guide of its
    // own gets the English one.
    explicit GuideWindow(const QString &language, QWidget *parent = nullptr);

    QTextBrowser *browser() const { return m_browser; }
    // The page shown first: the guide's contents.
    QUrl homePage() const { return m_home; }
    // The guide's first page for language, English where the language has none.
    static QUrl guidePage(const QString &language);

private:
    QTextBrowser *m_browser = nullptr;
    QUrl m_home;
};
