#pragma once
// The about box: "About QVT", the application icon, the version line and "OK".

#include <QDialog>

class CAboutDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget *parent = nullptr);
};
