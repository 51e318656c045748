#pragma once

#include <QComboBox>

// A combo box that a screen reader names by its label, as it does every other control.
// Qt's own accessible combo box on Linux hands out its current entry as its name and drops
// the name it was given, so "Case: Upper case" is heard as "Upper case" and the user cannot
// tell which list the entry belongs to. This one is named by its accessible name, else by
// the label whose buddy it is; the entry stays its value.
class LabelledComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit LabelledComboBox(QWidget *parent = nullptr);
};
