#pragma once

#include "ui/base/widgets/centreddialog.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace qhtml {

class SpellCheckSession;
struct Editor;

// "Check Spelling" (SpellCheck): the misspelt word in its line, what to change it to and the
// dictionary's suggestions, and the usual buttons: Ignore, Ignore All, Add (to the personal word
// list), Replace, Replace All and Close. Each button deals with the word and goes on to the next;
// the dialog closes after the last.
class SpellCheckDialog : public CentredDialog
{
    Q_OBJECT

public:
    SpellCheckDialog(Editor& editor, SpellCheckSession& session, QWidget* parent = nullptr);

private:
    void showCurrent();
    // Does what a button asks with the current word and goes on to the next.
    void goOn(const std::function<void()>& action);

    Editor& m_editor;
    SpellCheckSession& m_session;
    QPlainTextEdit* m_context;
    QLineEdit* m_changeTo;
    QListWidget* m_suggestions;
    QLabel* m_dictionary;
};

void runSpellCheckDialog(Editor& editor, SpellCheckSession& session, QWidget* parent);

} // namespace qhtml
