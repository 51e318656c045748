#pragma once
// The transponder dialog: name, satellite, frequency, symbol rate, polarization, FEC,
// EMM PID and network id of one transponder record; its TP index is shown read-only.

#include "db/userdb.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class UserPrompts;
namespace dialogfields { class GbkNameEdit; }

// Edits one TpRecord. The mode comes from EditState::u8EditMode, read once here:
// - EditMode::EditTp shows the transponder whose u16TpIndex is u32CurIndex.
// - Any other mode shows defaultTpRecord() as a new transponder with the TP index
//   u32NextTpId (low 16 bits). Its satellite is preselected from u32CurIndex read as a
//   TP index: the satellite of that transponder when both exist, else the first one.
//   selectSatellite() preselects a satellite directly.
// The dialog never changes the database; after it ends with OK the caller checks and
// stores m_tpRecord.
//
// OK builds m_tpRecord afresh: every field from the dialog, u8Reserved26 and
// au8Reserved32 zero, u8Valid 1. A polarization that has no entry is kept as stored.
// OK is refused with a message when there is no satellite to choose, and when a number is
// not decimal or does not fit its field; the dialog then stays open.
//
// Fields by objectName (label), left column then right column:
//   "tpIndexEdit" (TP Index, read-only)  "polCombo" (Polarization)
//   "nameEdit" (Name)                    "fecEdit" (FEC)
//   "satCombo" (Sat index)               "emmPidEdit" (EMMPID)
//   "freqEdit" (Frequency)               "netIdEdit" (NetID)
//   "symbolRateEdit" (Symbol rate)
//   "buttonBox" (OK, Cancel).
// Every list entry carries its stored value as item data: a satellite's table position,
// a polarization code.
class DialogTpEdit : public QDialog
{
    Q_OBJECT

public:
    DialogTpEdit(const UserDb &db, const EditState &es, UserPrompts &prompts,
                 QWidget *parent = nullptr);

    // Selects the satellite at table position `position`; false when there is none.
    bool selectSatellite(int position);

    // The result; valid for the caller after the dialog ended with OK.
    TpRecord m_tpRecord{};

public slots:
    void accept() override;

private:
    UserPrompts &m_prompts;
    // The record the dialog shows; OK takes from it what no field edits.
    TpRecord m_shown{};

    QLineEdit *m_tpIndex = nullptr;
    dialogfields::GbkNameEdit *m_name = nullptr;
    QComboBox *m_sat = nullptr;
    QLineEdit *m_freq = nullptr;
    QLineEdit *m_symbolRate = nullptr;
    QComboBox *m_pol = nullptr;
    QLineEdit *m_fec = nullptr;
    QLineEdit *m_emmPid = nullptr;
    QLineEdit *m_netId = nullptr;
};
