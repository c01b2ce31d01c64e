#pragma once

#include "core/wizards/newdocumentwizard.h"
#include "ui/wizards/wizarddialog.h"

#include <optional>

class QCheckBox;
class QLineEdit;

namespace qhtml {

// "Web Page Setup Wizard": the skeleton a new page starts with, from six tag and line choices and
// its title, base address and comment. OK gives the built page, "&Blank" an empty one; the
// caller opens the window.
class NewDocumentDialog : public WizardDialog
{
    Q_OBJECT

public:
    NewDocumentDialog(Editor& editor, QWidget* parent = nullptr);

    NewDocumentFields fields() const;
    // The page OK or "&Blank" gave, once the dialog closed; nothing after Cancel.
    const std::optional<NewDocument>& page() const { return m_page; }

private:
    QCheckBox* checkBox(const QString& text, const QString& name, bool ticked);
    void finishWith(const NewDocument& page);

    QCheckBox* m_htmlTags;
    QCheckBox* m_bodyTags;
    QCheckBox* m_headTags;
    QCheckBox* m_addressTags;
    QCheckBox* m_dateCreated;
    QCheckBox* m_netscapeHeader;
    QLineEdit* m_pageTitle;
    QLineEdit* m_baseUrl;
    QLineEdit* m_comments;
    std::optional<NewDocument> m_page;
};

// Shows the new-document dialog; the new page's text and caret, or nothing when it was cancelled.
std::optional<NewDocument> runNewDocumentDialog(Editor& editor, QWidget* parent);

} // namespace qhtml
