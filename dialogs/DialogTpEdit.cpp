/*
 * Shows one transponder record in a form and builds the edited record when the user presses OK.
 * The constructor chooses the starting record m_shown from the edit state and fills the boxes from
 * it. accept() gathers the boxes in a RecordValues and returns at the first refused one, which
 * leaves the dialog open. Only when all have passed are the values applied to m_shown and the
 * result put in m_tpRecord, so that member is meaningful only after OK.
 */
#include "DialogTpEdit.h"

#include "DialogFields.h"

#include "db/queries.h"
#include "text/gbk.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

using namespace dialogfields;

namespace {

// Keeps the loops over satellite rows between 0 and kMaxSat whatever the stored count says; a
// count of -3 gives 0.
int satCount(const UserDb &db)
{
    return std::clamp<int>(db.counts.iNumNet, 0, kMaxSat);
}

bool satExists(const UserDb &db, unsigned satIndex)
{
    const int n = satCount(db);
    for (int row = 0; row < n; ++row)
        if (db.sats[row].u16SatIndex == satIndex)
            return true;
    return false;
}

// Row of the transponder with the TP index, or -1. Indexes are 16 bits wide, so a larger
// value names no transponder.
int tpRowOf(const UserDb &db, uint32_t tpIndex)
{
    // The range is tested before the cast, since 0xffffffff would otherwise turn into -1 as an
    // int.
    return tpIndex <= 0xffff ? findTpRow(db, static_cast<int>(tpIndex)) : -1;
}

} // namespace

DialogTpEdit::DialogTpEdit(const UserDb &db, const EditState &es, UserPrompts &prompts,
                           QWidget *parent)
    : QDialog(parent)
    , m_prompts(prompts)
{
    if (es.u8EditMode == EditMode::EditTp) {
        const int row = tpRowOf(db, es.u32CurIndex);
        // When no row has the index, m_shown stays as it was initialised and the form opens on
        // that.
        if (row >= 0)
            m_shown = db.tps[row];
    } else {
        m_shown = defaultTpRecord();
        // The cast keeps the low 16 bits, so the next id has to be at most 65535 to survive
        // unchanged.
        m_shown.u16TpIndex = static_cast<uint16_t>(es.u32NextTpId);
        const int row = tpRowOf(db, es.u32CurIndex);
        // For a new transponder the current index only names one to take the satellite from, so
        // the new record starts on the same satellite. If that satellite is not among the rows in
        // use, the default record's stays.
        if (row >= 0 && satExists(db, db.tps[row].u16SatIndex))
            m_shown.u16SatIndex = db.tps[row].u16SatIndex;
    }

    setWindowTitle(tr("Transponder"));

    m_tpIndex = makeLineEdit(this, QStringLiteral("tpIndexEdit"), 32);
    m_tpIndex->setReadOnly(true);
    m_name = new GbkNameEdit(this);
    m_name->setObjectName(QStringLiteral("nameEdit"));
    m_sat = makeCombo(this, QStringLiteral("satCombo"));
    m_freq = makeLineEdit(this, QStringLiteral("freqEdit"), 32);
    m_symbolRate = makeLineEdit(this, QStringLiteral("symbolRateEdit"), 32);
    m_pol = makeCombo(this, QStringLiteral("polCombo"));
    m_fec = makeLineEdit(this, QStringLiteral("fecEdit"), 32);
    m_emmPid = makeLineEdit(this, QStringLiteral("emmPidEdit"), 32);
    m_netId = makeLineEdit(this, QStringLiteral("netIdEdit"), 32);

    auto *left = new QFormLayout;
    addField(left, tr("TP &Index"), m_tpIndex);
    addField(left, tr("&Name"), m_name);
    addField(left, tr("&Sat index"), m_sat);
    addField(left, tr("&Frequency"), m_freq);
    addField(left, tr("S&ymbol rate"), m_symbolRate);
    auto *right = new QFormLayout;
    addField(right, tr("&Polarization"), m_pol);
    addField(right, tr("F&EC"), m_fec);
    addField(right, tr("E&MMPID"), m_emmPid);
    addField(right, tr("Ne&tID"), m_netId);
    auto *columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);

    auto *buttons = makeButtons(this);
    auto *outer = new QVBoxLayout(this);
    outer->addLayout(columns);
    outer->addWidget(buttons);

    chainTabOrder({m_tpIndex, m_name, m_sat, m_freq, m_symbolRate, m_pol, m_fec, m_emmPid,
                   m_netId, buttons});

    m_tpIndex->setText(QString::number(m_shown.u16TpIndex));
    // Two limits apply: 16 characters for typing, and the array's size in bytes for the encoded
    // name.
    m_name->setStoredName(m_shown.acName, sizeof m_shown.acName, 16);

    const int sats = satCount(db);
    // Added in row order, so position, item data and row are the same number. Sorting or skipping
    // entries would break the selection below and the index that accept() stores.
    for (int row = 0; row < sats; ++row)
        m_sat->addItem(gbk::decodeField(db.sats[row].acName), row);
    // A satellite's index is its row, so the entry at that position is the satellite.
    const unsigned satIndex = m_shown.u16SatIndex;
    // Falls back to the first satellite: with 3 satellites, a stored index of 5 selects entry 0.
    // With none at all, entry 0 does not exist either, the list shows no selection and accept()
    // refuses it.
    selectIndex(m_sat, satIndex < static_cast<unsigned>(sats) && satExists(db, satIndex)
                           ? static_cast<int>(satIndex)
                           : 0);

    m_freq->setText(QString::number(m_shown.u16Freq));
    m_symbolRate->setText(QString::number(m_shown.u16SymbolRate));
    addEntries(m_pol, {{tr("Vertical"), 0},
                       {tr("Horizontal"), 1},
                       {tr("Left_circular"), 2},
                       {tr("Right_circular"), 3}});
    // The stored value serves as the position because the entries carry 0 to 3 in order. A larger
    // value shows no selection, and choice() then leaves it in the record.
    selectIndex(m_pol, m_shown.u8Pol);
    m_fec->setText(QString::number(m_shown.u8Fec));
    m_emmPid->setText(QString::number(m_shown.u16EmmPid));
    m_netId->setText(QString::number(m_shown.u16NetId));
    // The user starts on the name, with the preset selected to be typed over.
    startOn(m_name);
}

bool DialogTpEdit::selectSatellite(int position)
{
    // Searches the item data, which holds the satellite's row. A row not in the list returns false
    // and leaves the selection alone.
    const int entry = m_sat->findData(position);
    if (entry < 0)
        return false;
    m_sat->setCurrentIndex(entry);
    return true;
}

void DialogTpEdit::accept()
{
    // Created anew for each OK, so values gathered before a refusal do not carry over into the
    // next try.
    RecordValues v(recedit::RecordType::Transponder, m_prompts, this);
    if (!v.name(m_name))
        return;
    const std::optional<int> satIndex = selectedValue(m_sat);
    if (!satIndex) {
        refuse(m_prompts, this, m_sat,
               tr("There is no satellite for the transponder. Add a satellite first."));
        return;
    }
    v.set("u16SatIndex", *satIndex);
    // The chain stops at the first number refused, so the user gets one message at a time, with
    // the focus on that box.
    if (!v.number(m_freq, "u16Freq") || !v.number(m_symbolRate, "u16SymbolRate")
        || !v.number(m_fec, "u8Fec") || !v.number(m_emmPid, "u16EmmPid")
        || !v.number(m_netId, "u16NetId"))
        return;
    v.choice(m_pol, "u8Pol");
    // The index box is read-only: the record keeps the index it was shown with.
    m_tpRecord = recedit::tpAfterEdit(m_shown, v.values());
    // Ends the dialog as accepted, so it must follow the assignment of m_tpRecord, which the
    // caller reads next.
    QDialog::accept();
}
