#pragma once
// The "Move to" dialog: asks for the place a satellite, a transponder or the selected
// programs move to.

#include "db/commands.h"
#include "db/userdb.h"

#include <QDialog>

#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;
class UserPrompts;

// Asks for a target position. The mode comes from EditState::u8EditMode, read once here,
// and sets the range shown as a hint beside the label and the edit's first text:
//   EditMode::MoveSat   "1-<iNumNet>", "1"
//   EditMode::MoveTp    "0-<u32CurTpCount - 1>", "0"
//   EditMode::MoveProg  "1-<countViewPrograms>", "1"
//   any other mode      no hint, an empty edit; any number 0..4294967295 is taken.
// OK takes only a decimal number inside the shown range (a message names the range and
// the dialog stays open otherwise) and leaves it in m_u32MoveTo. A caller that can say
// whether the move can be done from there (the core's can… check) gives it as the place
// check: a refused place, such as the item's own place, is refused in the dialog, which
// stays open with the number selected for another try.
//
// Fields by objectName: "moveToEdit" (Move to :), "rangeLabel" (the hint), "buttonBox".
class CDialogMove : public QDialog
{
    Q_OBJECT

public:
    CDialogMove(const UserDb &db, const EditState &es, UserPrompts &prompts,
                QWidget *parent = nullptr);

    // The chosen position; valid for the caller after the dialog ended with OK.
    uint32_t m_u32MoveTo = 0;

    // Asked on OK with a position inside the range; a refused verdict keeps the dialog open.
    using PlaceCheck = std::function<cmd::Verdict(uint32_t moveTo)>;
    void setPlaceCheck(PlaceCheck check) { m_placeCheck = std::move(check); }

public slots:
    void accept() override;

private:
    QString placeRefusal(const cmd::Verdict &verdict, qint64 place) const;

    UserPrompts &m_prompts;
    QLabel *m_rangeLabel = nullptr;
    QLineEdit *m_moveTo = nullptr;
    qint64 m_min = 0;
    qint64 m_max = 0xffffffff;
    uint8_t m_mode = 0;
    PlaceCheck m_placeCheck;
};
