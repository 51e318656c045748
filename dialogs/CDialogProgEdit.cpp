/*
 * Edits a private copy of one program record. The constructor builds the fields, picks the
 * starting record by edit mode and has fill() show it; accept() collects the fields into a
 * RecordValues and merges them into m_progRecord only when all have passed. The caller's database
 * is read during construction and not kept.
 */
#include "CDialogProgEdit.h"

#include "DialogFields.h"
#include "TpPicker.h"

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

CDialogProgEdit::CDialogProgEdit(const UserDb &db, const EditState &es,
                                 UserPrompts &prompts, QWidget *parent)
    : QDialog(parent)
    , m_prompts(prompts)
{
    setWindowTitle(tr("Program"));

    m_name = new GbkNameEdit(this);
    m_name->setObjectName(QStringLiteral("nameEdit"));
    m_name->setMaxLength(16);
    m_progType = makeCombo(this, QStringLiteral("progTypeCombo"));
    m_tp = new TpPicker(this);
    m_tp->setObjectName(QStringLiteral("tpCombo"));
    m_serviceId = makeLineEdit(this, QStringLiteral("serviceIdEdit"), 32);
    m_tsId = makeLineEdit(this, QStringLiteral("tsIdEdit"), 32);
    m_origNetId = makeLineEdit(this, QStringLiteral("origNetIdEdit"), 32);
    m_serviceType = makeLineEdit(this, QStringLiteral("serviceTypeEdit"), 32);
    m_videoPid = makeLineEdit(this, QStringLiteral("videoPidEdit"), 32);
    m_audio1Pid = makeLineEdit(this, QStringLiteral("audio1PidEdit"), 32);
    m_audio1Track = makeCombo(this, QStringLiteral("audio1TrackCombo"));
    m_audio2Pid = makeLineEdit(this, QStringLiteral("audio2PidEdit"), 32);
    m_pcrPid = makeLineEdit(this, QStringLiteral("pcrPidEdit"), 32);
    m_pmtPid = makeLineEdit(this, QStringLiteral("pmtPidEdit"), 32);
    m_caSystemId = makeLineEdit(this, QStringLiteral("caSystemIdEdit"), 32);

    auto *first = new QFormLayout;
    addField(first, tr("Service &Name"), m_name);
    addField(first, tr("Tv&RadioType"), m_progType);
    addField(first, tr("&Tp Index"), m_tp);
    addField(first, tr("Service &ID"), m_serviceId);
    addField(first, tr("T&S ID"), m_tsId);
    auto *second = new QFormLayout;
    addField(second, tr("&Oriinal Net ID"), m_origNetId);
    addField(second, tr("Service T&ype"), m_serviceType);
    addField(second, tr("&Video PID"), m_videoPid);
    addField(second, tr("&Audio1 PID"), m_audio1Pid);
    addField(second, tr("Audio1 PID Trac&k"), m_audio1Track);
    auto *third = new QFormLayout;
    addField(third, tr("A&udio2 PID"), m_audio2Pid);
    addField(third, tr("P&CR PID"), m_pcrPid);
    addField(third, tr("P&MT PID"), m_pmtPid);
    addField(third, tr("CA System I&D"), m_caSystemId);
    // A long transponder text must not squeeze the other columns: the list keeps a
    // moderate width and its popup shows the whole entries.
    m_tp->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_tp->setMinimumContentsLength(20);
    // Every number box keeps room for the widest value it takes, however narrow the
    // screen, instead of collapsing in the last column.
    const int numberWidth = fontMetrics().horizontalAdvance(QStringLiteral("-2147483648")) +
                            fontMetrics().averageCharWidth() * 2;
    // The sample text is the lowest signed 32-bit number, the longest that the service type can
    // show. The 16-bit fields need at most five digits but get the same width, so the columns look
    // even.
    for (QLineEdit *e : {m_serviceId, m_tsId, m_origNetId, m_serviceType, m_videoPid,
                         m_audio1Pid, m_audio2Pid, m_pcrPid, m_pmtPid, m_caSystemId})
        e->setMinimumWidth(numberWidth);
    auto *columns = new QHBoxLayout;
    columns->addLayout(first, 1);
    columns->addLayout(second, 1);
    columns->addLayout(third, 1);

    auto *buttons = makeButtons(this);
    auto *outer = new QVBoxLayout(this);
    outer->addLayout(columns);
    outer->addWidget(buttons);

    // Follows the columns from top to bottom, left to right. accept() checks its fields in the
    // same order, so the first bad one a user meets is the first one reported.
    chainTabOrder({m_name, m_progType, m_tp, m_serviceId, m_tsId, m_origNetId,
                   m_serviceType, m_videoPid, m_audio1Pid, m_audio1Track, m_audio2Pid,
                   m_pcrPid, m_pmtPid, m_caSystemId, buttons});

    // Leaving here skips fill(), so the lists have no entries and m_progRecord stays all zero.
    if (es.u8EditMode != EditMode::AddProg && es.u8EditMode != EditMode::EditProg)
        return;

    // Program keys are 16 bits wide, so a larger value names no program.
    if (es.u32CurIndex <= 0xffff)
        getProgram(db, static_cast<int>(es.u32CurIndex), m_progRecord);
    // Replaces the transponder that came with the copied program: with transponder 12 selected,
    // the new program starts on 12 whatever the copy held. kFilterAll stands for no single
    // transponder, so then the copy's own value stays.
    if (es.u8EditMode == EditMode::AddProg && es.u32FilterTpId != kFilterAll)
        m_progRecord.u16TpIndex = static_cast<uint16_t>(es.u32FilterTpId);
    // Must come after the record is complete, because fill() reads the preset transponder from it.
    fill(db);
    // The user starts on the name, with the preset selected to be typed over.
    startOn(m_name);
}

// Shows m_progRecord in the fields. Each list gets its entries before selectIndex() looks for the
// stored value among them.
void CDialogProgEdit::fill(const UserDb &db)
{
    const ProgRecord &s = m_progRecord;
    m_name->setStoredName(s.acName, sizeof s.acName, 16);

    // All four types are listed so that a stored one can be shown as it is, although accept() lets
    // only TV and radio through.
    addEntries(m_progType, {{tr("PROGTYPE_OTHER"), 0},
                            {tr("PROGTYPE_TV"), 1},
                            {tr("PROGTYPE_RADIO"), 2},
                            {tr("PROGTYPE_ALL"), 3}});
    selectIndex(m_progType, s.u8ProgType);

    // Up to 2500 transponders: grouped by satellite, and searchable when the list opens.
    m_tp->setTransponders(db, s.u16TpIndex);

    // The 16-bit fields are shown unsigned, 0 to 65535. The service type below is the exception: a
    // stored 0xFFFFFFFF appears as -1.
    m_serviceId->setText(QString::number(s.u16ServiceId));
    m_tsId->setText(QString::number(s.u16TsId));
    m_origNetId->setText(QString::number(s.u16OrigNetId));
    // The program list shows the service type as a signed number; so does the dialog.
    m_serviceType->setText(QString::number(static_cast<int32_t>(s.u32ServiceType)));
    m_videoPid->setText(QString::number(s.u16VideoPid));
    m_audio1Pid->setText(QString::number(s.u16Audio1Pid));
    // No record field holds the audio track: the list always opens on stereo.
    addEntries(m_audio1Track, {{tr("STEREO_TYPE"), 0},
                               {tr("LEFT_TYPE"), 1},
                               {tr("RIGHT_TYPE"), 2}});
    selectIndex(m_audio1Track, 0);
    m_audio2Pid->setText(QString::number(s.u16Audio2Pid));
    m_pcrPid->setText(QString::number(s.u16PcrPid));
    m_pmtPid->setText(QString::number(s.u16PmtPid));
    m_caSystemId->setText(QString::number(s.u16CaSystemId));
}

// Each check that fails returns before m_progRecord is touched, so after a refusal the user can
// correct the field or cancel with the starting record intact.
void CDialogProgEdit::accept()
{
    RecordValues v(recedit::RecordType::Program, m_prompts, this);
    if (!v.name(m_name))
        return;
    const std::optional<int> type = selectedValue(m_progType);
    // Covers both an empty list, where there is no value, and a listed type that the field does
    // not accept, such as 0 or 3.
    if (!type || !v.field("u8ProgType").accepts(*type)) {
        refuse(m_prompts, this, m_progType,
               //: Name the two entries as the type list shows them
               tr("A program must be a TV or a radio program: "
                  "choose PROGTYPE_TV or PROGTYPE_RADIO."));
        return;
    }
    v.set("u8ProgType", *type);
    const std::optional<int> tpIndex = selectedValue(m_tp);
    if (!tpIndex) {
        refuse(m_prompts, this, m_tp,
               tr("There is no transponder for the program. Add a transponder first."));
        return;
    }
    v.set("u16TpIndex", *tpIndex);
    // Ties each number box to the record field that sets its limits and receives its value. A new
    // number box needs a row here, or what is typed in it never reaches the record.
    const std::pair<QLineEdit *, const char *> numbers[] = {
        {m_serviceId, "u16ServiceId"}, {m_tsId, "u16TsId"},
        {m_origNetId, "u16OrigNetId"}, {m_serviceType, "u32ServiceType"},
        {m_videoPid, "u16VideoPid"},   {m_audio1Pid, "u16Audio1Pid"},
        {m_audio2Pid, "u16Audio2Pid"}, {m_pcrPid, "u16PcrPid"},
        {m_pmtPid, "u16PmtPid"},       {m_caSystemId, "u16CaSystemId"},
    };
    for (const auto &[edit, field] : numbers) {
        if (!v.number(edit, field))
            return;
    }
    // The old record is passed in as the base, so whatever has no value in v, such as the
    // program's key, carries over. The audio track is not put into v, so changing that list leaves
    // the result the same.
    m_progRecord = recedit::progAfterEdit(m_progRecord, v.values());
    QDialog::accept();
}
