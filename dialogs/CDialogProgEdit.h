#pragma once
// The program dialog: name, type, transponder, service and stream identifiers, service
// type and PIDs of one program record.

#include "db/userdb.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class TpPicker;
class UserPrompts;
namespace dialogfields { class GbkNameEdit; }

// Edits one ProgRecord. The mode comes from EditState::u8EditMode, read once here:
// - EditMode::AddProg starts from a copy of the program whose key (u16ProgIndex) is
//   u32CurIndex, or an all-zero record when there is none; when the tree has a
//   transponder selected (u32FilterTpId is not kFilterAll) that transponder is preset.
// - EditMode::EditProg shows the program whose key is u32CurIndex (all zero if none).
// - Any other mode leaves every field and list empty, and OK is refused.
// The dialog never changes the database; after it ends with OK the caller stores
// m_progRecord.
//
// OK writes the name, type, transponder and numbers into m_progRecord and sets u8Valid;
// u16ProgIndex, u16SatIndex (also when another transponder is chosen) and the reserved
// bytes keep what the starting record held. The audio track is not stored. OK is refused
// with a message, the dialog staying open, when the type is not PROGTYPE_TV or
// PROGTYPE_RADIO (the receiver keeps no other programs), when there is no transponder to
// choose, and when a number is not decimal or does not fit its field.
//
// Fields by objectName (label), column by column:
//   first:  "nameEdit" (Service Name), "progTypeCombo" (TvRadioType), "tpCombo" (Tp Index),
//           "serviceIdEdit" (Service ID), "tsIdEdit" (TS ID)
//   second: "origNetIdEdit" (Oriinal Net ID), "serviceTypeEdit" (Service Type),
//           "videoPidEdit" (Video PID), "audio1PidEdit" (Audio1 PID),
//           "audio1TrackCombo" (Audio1 PID Track)
//   third:  "audio2PidEdit" (Audio2 PID), "pcrPidEdit" (PCR PID), "pmtPidEdit" (PMT PID),
//           "caSystemIdEdit" (CA System ID)
//   "buttonBox" (OK, Cancel).
// Every list entry carries its value as item data: a type code, a transponder's
// u16TpIndex, an audio track code. The transponders come satellite by satellite, and their
// list opens as a tree that narrows as the user types (see TpPicker.h).
class CDialogProgEdit : public QDialog
{
    Q_OBJECT

public:
    CDialogProgEdit(const UserDb &db, const EditState &es, UserPrompts &prompts,
                    QWidget *parent = nullptr);

    // The record shown and, after the dialog ended with OK, the result.
    ProgRecord m_progRecord{};

public slots:
    void accept() override;

private:
    void fill(const UserDb &db);

    UserPrompts &m_prompts;

    dialogfields::GbkNameEdit *m_name = nullptr;
    QComboBox *m_progType = nullptr;
    TpPicker *m_tp = nullptr;
    QLineEdit *m_serviceId = nullptr;
    QLineEdit *m_tsId = nullptr;
    QLineEdit *m_origNetId = nullptr;
    QLineEdit *m_serviceType = nullptr;
    QLineEdit *m_videoPid = nullptr;
    QLineEdit *m_audio1Pid = nullptr;
    QComboBox *m_audio1Track = nullptr;
    QLineEdit *m_audio2Pid = nullptr;
    QLineEdit *m_pcrPid = nullptr;
    QLineEdit *m_pmtPid = nullptr;
    QLineEdit *m_caSystemId = nullptr;
};
