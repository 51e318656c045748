#pragma once
// "Print Channel Guide...": how the guide is laid out (a table per satellite or per type,
// rows by number or by name, the larger print) and where it goes: to the print preview,
// which prints to a printer or a PDF file, or straight to a PDF file, which needs no
// printer. Without Qt's print support the preview is not offered.
//
// Widgets by objectName: "groupCombo", "sortCombo", "largeCheck", "previewButton",
// "pdfButton", "buttonBox".

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;

class PrintGuideDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Group { Satellite, Type };
    enum class Sort { Number, Name };
    enum class Target { Preview, Pdf };

    explicit PrintGuideDialog(bool canPreview, QWidget *parent = nullptr);

    Group group() const;
    Sort sort() const;
    bool large() const;
    // The button the dialog was accepted with.
    Target target() const { return m_target; }

    // Presets, as the user left them last time.
    void setChoices(Group group, Sort sort, bool large);

private:
    QComboBox *m_group = nullptr;
    QComboBox *m_sort = nullptr;
    QCheckBox *m_large = nullptr;
    Target m_target = Target::Preview;
};
