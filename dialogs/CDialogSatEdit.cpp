#include "CDialogSatEdit.h"

#include "DialogFields.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace dialogfields;

CDialogSatEdit::CDialogSatEdit(const UserDb &db, const EditState &es, UserPrompts &prompts,
                               QWidget *parent)
    : QDialog(parent)
    , m_prompts(prompts)
{
    if (es.u8EditMode == EditMode::EditSat)
        m_source = es.u32CurIndex < db.sats.size() ? db.sats[es.u32CurIndex] : SatRecord{};
    else
        m_source = defaultSatRecord();
    m_satRecord = m_source;

    setWindowTitle(tr("Satellite"));

    // Satellite setting
    auto *satGroup = new QGroupBox(tr("Satellite setting"), this);
    satGroup->setObjectName(QStringLiteral("satelliteGroup"));
    auto *satForm = new QFormLayout(satGroup);
    m_name = new GbkNameEdit(satGroup);
    m_name->setObjectName(QStringLiteral("nameEdit"));
    m_longitude = makeLineEdit(satGroup, QStringLiteral("longitudeEdit"), 32);
    m_westEast = makeCombo(satGroup, QStringLiteral("westEastCombo"));
    addField(satForm, tr("&Name"), m_name);
    addField(satForm, tr("&Longtitude"), m_longitude);
    addField(satForm, tr("Position &East/West"), m_westEast);

    // Motor Setting
    auto *motorGroup = new QGroupBox(tr("Motor Setting"), this);
    motorGroup->setObjectName(QStringLiteral("motorGroup"));
    auto *motorForm = new QFormLayout(motorGroup);
    m_motorMode = makeCombo(motorGroup, QStringLiteral("motorModeCombo"));
    m_motorPos = makeLineEdit(motorGroup, QStringLiteral("motorPosEdit"), 8);
    addField(motorForm, tr("&Motor mode"), m_motorMode);
    addField(motorForm, tr("&Position"), m_motorPos);

    // Antenna Setting: the LNB in the left column, the DiSEqC switch in the right one.
    auto *antennaGroup = new QGroupBox(tr("Antenna Setting"), this);
    antennaGroup->setObjectName(QStringLiteral("antennaGroup"));
    auto *antennaColumns = new QHBoxLayout(antennaGroup);
    auto *lnbForm = new QFormLayout;
    auto *diseqcForm = new QFormLayout;
    antennaColumns->addLayout(lnbForm);
    antennaColumns->addLayout(diseqcForm);
    m_lnbType = makeCombo(antennaGroup, QStringLiteral("lnbTypeCombo"));
    m_tone22k = makeCombo(antennaGroup, QStringLiteral("tone22kCombo"));
    m_lnbPower = makeCombo(antennaGroup, QStringLiteral("lnbPowerCombo"));
    m_lnbLowFreq = makeLineEdit(antennaGroup, QStringLiteral("lnbLowFreqEdit"), 16);
    m_lnbHighFreq = makeLineEdit(antennaGroup, QStringLiteral("lnbHighFreqEdit"), 16);
    m_diseqcMode = makeCombo(antennaGroup, QStringLiteral("diseqcModeCombo"));
    m_diseqc10 = makeCombo(antennaGroup, QStringLiteral("diseqc10Combo"));
    m_diseqc11 = makeCombo(antennaGroup, QStringLiteral("diseqc11Combo"));
    m_volt12 = makeCombo(antennaGroup, QStringLiteral("volt12Combo"));
    addField(lnbForm, tr("LNB &TYPE"), m_lnbType);
    addField(lnbForm, tr("&22K"), m_tone22k);
    addField(lnbForm, tr("LNB Po&wer"), m_lnbPower);
    addField(lnbForm, tr("LNB L&ow Freq"), m_lnbLowFreq);
    addField(lnbForm, tr("LNB &High Freq"), m_lnbHighFreq);
    addField(diseqcForm, tr("&DiSEqC Mode"), m_diseqcMode);
    addField(diseqcForm, tr("DiSEqC1.&0"), m_diseqc10);
    addField(diseqcForm, tr("DiSEqC1.&1"), m_diseqc11);
    // The receiver's 12 V output is not offered to the user; its value rides along.
    addField(diseqcForm, tr("12&V"), m_volt12);
    diseqcForm->setRowVisible(m_volt12, false);
    m_volt12->setEnabled(false);

    auto *buttons = makeButtons(this);

    auto *top = new QHBoxLayout;
    top->addWidget(satGroup);
    top->addWidget(motorGroup);
    auto *outer = new QVBoxLayout(this);
    outer->addLayout(top);
    outer->addWidget(antennaGroup);
    outer->addWidget(buttons);

    chainTabOrder({m_name, m_longitude, m_westEast, m_motorMode, m_motorPos, m_lnbType,
                   m_tone22k, m_lnbPower, m_lnbLowFreq, m_lnbHighFreq, m_diseqcMode,
                   m_diseqc10, m_diseqc11, buttons});

    // Lists: entries in this order, each value as item data.
    addEntries(m_lnbType, {{tr("LNB_TYPE_CBAND"), 0},
                           {tr("LNB_TYPE_KUBAND"), 1},
                           {tr("LNB_TYPE_USER"), 2}});
    addEntries(m_lnbPower, {{tr("LNBPOWER_OFF"), 0},
                            {tr("LNBPOWER_ON"), 1}});
    addEntries(m_volt12, {{tr("TONEVolt12_OFF"), 0},
                          {tr("TONEVolt12_ON"), 1}});
    addEntries(m_westEast, {{tr("East"), 0}, {tr("West"), 1}});
    addEntries(m_motorMode, {{tr("Disable"), 0},
                             {tr("USALS"), 1},
                             {tr("DiSEqC 1.2"), 2}});
    addEntries(m_diseqcMode, {{tr("DISEQC_NONE"), 0},
                              {tr("DISEQC_10"), 1},
                              {tr("DISEQC_10_11"), 2}});
    addEntries(m_diseqc10, {{tr("DisEqc_A"), 0},
                            {tr("DisEqc_B"), 1},
                            {tr("DisEqc_C"), 2},
                            {tr("DisEqc_D"), 3}});
    for (int port = 1; port <= 16; ++port)
        //: A DiSEqC 1.1 port; %1 is its number
        m_diseqc11->addItem(tr("DisEqc_%1").arg(port), port - 1);

    // Contents from the source record.
    m_name->setStoredName(m_source.acName, sizeof m_source.acName, 16);
    selectIndex(m_lnbType, m_source.u8LnbType());
    m_lnbLowFreq->setText(QString::number(m_source.u16LnbLowFreq));
    m_lnbHighFreq->setText(QString::number(m_source.u16LnbHighFreq));
    fillTone22k(m_source.u8LnbType());
    selectIndex(m_lnbPower, m_source.u8LnbPower());
    selectIndex(m_volt12, m_source.u8Volt12());
    selectIndex(m_westEast, m_source.u8WestEast());
    selectIndex(m_motorMode, m_source.u8MotorMode());
    selectIndex(m_diseqcMode, m_source.u8DiseqcMode());
    selectIndex(m_diseqc10, m_source.u8Diseqc10Port());
    selectIndex(m_diseqc11, m_source.u8Diseqc11Port());
    m_motorPos->setText(QString::number(m_source.u8MotorPos));
    // Longitudes west of zero are entered as negative numbers; show the bits that way.
    m_longitude->setText(QString::number(static_cast<int32_t>(m_source.u32Longitude)));

    connect(m_lnbType, &QComboBox::activated, this, &CDialogSatEdit::OnCbnSelendokLnbType);
    // The user starts on the name, with the preset selected to be typed over.
    startOn(m_name);
}

void CDialogSatEdit::fillTone22k(unsigned lnbType)
{
    m_tone22k->clear();
    if (const std::optional<unsigned> tone = recedit::forcedTone22K(lnbType)) {
        // The LNB type leaves no choice (a universal Ku-band LNB switches its band with
        // the tone): the list offers that tone alone.
        addEntries(m_tone22k, {{tr("TONE22K_AUTO"), static_cast<int>(*tone)}});
        selectIndex(m_tone22k, 0);
        return;
    }
    addEntries(m_tone22k, {{tr("TONE22K_ON"), 0},
                           {tr("TONE22K_OFF"), 1},
                           {tr("TONE22K_AUTO"), static_cast<int>(recedit::kToneAuto)}});
    selectIndex(m_tone22k, m_source.u8Tone22K());
}

void CDialogSatEdit::OnCbnSelendokLnbType(int index)
{
    // Back to the stored tone, not the one last picked: leaving Ku band and coming back
    // must not invent a tone the record never had.
    fillTone22k(m_lnbType->itemData(index).toUInt());
}

void CDialogSatEdit::accept()
{
    // Check in the order the fields are visited, so the first bad one gets the focus.
    RecordValues v(recedit::RecordType::Satellite, m_prompts, this);
    if (!v.name(m_name) || !v.number(m_longitude, "u32Longitude")
        || !v.number(m_motorPos, "u8MotorPos") || !v.number(m_lnbLowFreq, "u16LnbLowFreq")
        || !v.number(m_lnbHighFreq, "u16LnbHighFreq"))
        return;
    v.choice(m_lnbType, "u8LnbType");
    v.choice(m_tone22k, "u8Tone22K");
    v.choice(m_lnbPower, "u8LnbPower");
    v.choice(m_westEast, "u8WestEast");
    v.choice(m_motorMode, "u8MotorMode");
    v.choice(m_diseqcMode, "u8DiseqcMode");
    v.choice(m_diseqc10, "u8Diseqc10Port");
    v.choice(m_diseqc11, "u8Diseqc11Port");
    // The hidden 12 V list only shows the stored value, which the record keeps.
    m_satRecord = recedit::satAfterEdit(m_satRecord, v.values());
    QDialog::accept();
}
