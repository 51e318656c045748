#pragma once
// The application object: owner of the document (which holds the one channel database and
// its edit state) and of the way the editor asks the user questions.
//
// It sits beside QApplication (which must exist first) rather than deriving from it, so
// tests can make a fresh CQVTApp for every case inside one QApplication.

#include "doc/CQVTDoc.h"

#include "db/userdb.h"

#include <QObject>

#include <memory>

class UserPrompts;

class CQVTApp : public QObject
{
    Q_OBJECT

public:
    explicit CQVTApp(QObject *parent = nullptr);
    ~CQVTApp() override;

    // Sets the organisation and application names that choose the settings place. Call it
    // before the first QSettings is made; the constructor calls it too.
    static void setApplicationInfo();

public: // the shared state
    UserDb &db() { return m_doc.db(); }
    const UserDb &db() const { return m_doc.db(); }
    EditState &editState() { return m_doc.editState(); }
    const EditState &editState() const { return m_doc.editState(); }
    CQVTDoc &doc() { return m_doc; }

public: // questions to the user
    // Every file dialog, message box and modal dialog run goes through this. It stays the
    // same object when setPrompts() replaces what answers, so the commands may keep it.
    UserPrompts &prompts();
    // Replaces the prompts (tests install FakePrompts). The caller keeps ownership and must
    // keep the object alive while this application uses it; nullptr restores the widgets.
    void setPrompts(UserPrompts *prompts);

private:
    CQVTDoc m_doc;
    std::unique_ptr<UserPrompts> m_widgetPrompts;
    UserPrompts *m_prompts = nullptr;
    std::unique_ptr<UserPrompts> m_forward;
};
