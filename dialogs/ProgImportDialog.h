#pragma once
// The preview of "Import Programs...": every service of a scan file with a check box and
// its mark ("new", "already in the list", "repeated in the file": a repeat has no box to
// tick), filters (TV, radio or both; free to air only; a find field), the satellite for
// files that name no position (at first one of the services' band, or none with a note
// saying why: never one of the other band unless the user chooses it),
// where the file names positions the list has no satellite of the services' band for, the
// offer to create those satellites with the import (off at first: the services there are
// marked and left out),
// the place (the end, or before the current row of the list), how many satellites and
// transponders will be created, and the limit message that keeps OK off until the checked
// services fit.
// Nothing changes here: the caller imports batch() with cmd::importPrograms.

#include "db/prog_import.h"
#include "db/userdb.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;

class ProgImportDialog : public QDialog
{
    Q_OBJECT

public:
    // satRow: the satellite chosen in the tree (-1: none); currentKey: the key of the list's
    // current program (-1: none), where "before the current row" puts them.
    ProgImportDialog(const UserDb &db, int satRow, std::vector<ScanService> services,
                     int skipped, const QString &fileName, int currentKey,
                     QWidget *parent = nullptr);

    // The checked services that the filters show, with the transponders they need.
    ProgBatch batch() const;
    // -1: at the end; else the key of the program they go before.
    int beforeKey() const;
    const ProgImportPreview &preview() const { return m_preview; }

public: // for tests and the caller
    QTableWidget *table() const { return m_table; }
    QComboBox *satelliteBox() const { return m_sat; }
    QComboBox *typeBox() const { return m_type; }
    QCheckBox *freeToAirBox() const { return m_freeToAir; }
    QLineEdit *findField() const { return m_find; }
    QRadioButton *beforeCurrentButton() const { return m_beforeCurrent; }
    QLabel *summaryLabel() const { return m_summary; }
    QLabel *limitLabel() const { return m_limit; }
    QLabel *bandNote() const { return m_bandNote; }
    // Shown only when the file names positions the list lacks a satellite for.
    QCheckBox *createSatellitesBox() const { return m_createSats; }
    QLabel *missingSatellitesLabel() const { return m_missingSats; }
    // Checks (or clears) the item's box.
    void setChecked(int item, bool on);
    bool isChecked(int item) const;

private:
    void rebuild();
    void applyFilters();
    void updateSummary();
    void updateBandNote();
    void updateCreateSatellites();
    int chosenSatellite() const;
    std::vector<bool> chosen() const;

    const UserDb &m_db;
    std::vector<ScanService> m_services;
    ProgImportPreview m_preview;
    ScanTarget m_target;
    int m_currentKey;
    bool m_filling = false;

    QComboBox *m_sat = nullptr;
    QComboBox *m_type = nullptr;
    QCheckBox *m_freeToAir = nullptr;
    QCheckBox *m_createSats = nullptr;
    QLabel *m_missingSats = nullptr;
    QLineEdit *m_find = nullptr;
    QTableWidget *m_table = nullptr;
    QRadioButton *m_atEnd = nullptr;
    QRadioButton *m_beforeCurrent = nullptr;
    QLabel *m_summary = nullptr;
    QLabel *m_limit = nullptr;
    QLabel *m_bandNote = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};
