#pragma once
// The satellite dialog: name, longitude and direction, motor, and antenna settings of one
// satellite record.

#include "db/userdb.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class UserPrompts;
namespace dialogfields { class GbkNameEdit; }

// Edits one SatRecord. The mode comes from EditState::u8EditMode, read once here:
// EditMode::EditSat edits the satellite table's row u32CurIndex; any other mode starts
// from defaultSatRecord() (a new satellite). The dialog never changes the database; after
// it ends with OK the caller stores m_satRecord.
//
// OK packs the fields into m_satRecord: name, longitude, direction, motor mode and
// position, LNB type, 22 kHz tone, LNB power, LNB frequencies, DiSEqC mode and ports, and
// the hidden 12 V value; it sets u8EditedFlag and u8Valid. Every other bit and byte
// (reserved bits, au8Reserved21, u8Reserved33, u16SatIndex) keeps what the record held.
// A list that shows no selection, because the record holds a value without an entry,
// keeps that value. Numbers that are not decimal or do not fit their field are refused
// with a message and the dialog stays open.
//
// Fields by objectName (label):
//   "nameEdit" (Name)                    "longitudeEdit" (Longtitude)
//   "westEastCombo" (Position East/West) "motorModeCombo" (Motor mode)
//   "motorPosEdit" (Position)            "lnbTypeCombo" (LNB TYPE)
//   "tone22kCombo" (22K)                 "lnbPowerCombo" (LNB Power)
//   "lnbLowFreqEdit" (LNB Low Freq)      "lnbHighFreqEdit" (LNB High Freq)
//   "diseqcModeCombo" (DiSEqC Mode)      "diseqc10Combo" (DiSEqC1.0)
//   "diseqc11Combo" (DiSEqC1.1)          "volt12Combo" (12V, hidden and disabled)
//   group boxes "satelliteGroup", "motorGroup", "antennaGroup"; "buttonBox" (OK, Cancel).
// Every list entry carries its stored value as item data.
class CDialogSatEdit : public QDialog
{
    Q_OBJECT

public:
    CDialogSatEdit(const UserDb &db, const EditState &es, UserPrompts &prompts,
                   QWidget *parent = nullptr);

    // The result; valid for the caller after the dialog ended with OK.
    SatRecord m_satRecord{};

public slots:
    void accept() override;

private:
    // The end of a selection in the LNB type list, also when the same type is chosen
    // again: the 22 kHz list is rebuilt for the chosen type.
    void OnCbnSelendokLnbType(int index);
    void fillTone22k(unsigned lnbType);

    UserPrompts &m_prompts;
    // The record the dialog opened with; the 22 kHz list always returns to its tone.
    SatRecord m_source{};

    dialogfields::GbkNameEdit *m_name = nullptr;
    QLineEdit *m_longitude = nullptr;
    QComboBox *m_westEast = nullptr;
    QComboBox *m_motorMode = nullptr;
    QLineEdit *m_motorPos = nullptr;
    QComboBox *m_lnbType = nullptr;
    QComboBox *m_tone22k = nullptr;
    QComboBox *m_lnbPower = nullptr;
    QLineEdit *m_lnbLowFreq = nullptr;
    QLineEdit *m_lnbHighFreq = nullptr;
    QComboBox *m_diseqcMode = nullptr;
    QComboBox *m_diseqc10 = nullptr;
    QComboBox *m_diseqc11 = nullptr;
    QComboBox *m_volt12 = nullptr;
};
