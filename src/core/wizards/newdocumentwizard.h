#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace qhtml {

struct Editor;

// What the person chose on the new-document dialog: which tag pairs and lines the page starts
// with, and its title, base address and comment.
struct NewDocumentFields
{
    bool htmlTags = true;
    bool bodyTags = true;
    bool headTags = true;
    bool addressTags = true;
    bool dateCreated = true;
    bool netscapeHeader = false;
    QString pageTitle;
    QString baseUrl;
    QString comments;
};

// A new page's text (before the tag case) and where its caret goes.
struct NewDocument
{
    QString text;
    int caret = 0;

    bool operator==(const NewDocument&) const = default;
};

inline const QString NewDocumentWizardCaption = QStringLiteral("Web Page Setup Wizard");
inline const QString NewDocumentCancelQuestion = QStringLiteral("Cancel New Document ?");

// The page skeleton, dated with the short date. The caret stands on the empty line inside the
// body, or without body tags at the end of the last line before the address lines.
NewDocument BuildNewDocument(const NewDocumentFields& fields, const QString& shortDate);

// What "&Blank" gives: an empty page.
NewDocument blankNewDocument();

// The new-document dialog: the page it made, nothing when cancelled.
namespace Dialog {
struct NewDocument
{
    using Show = std::function<std::optional<qhtml::NewDocument>(Editor&)>;
};
} // namespace Dialog

// Runs the new-document dialog; unless it was cancelled, the page opens in a new untitled window,
// unchanged, and the bars are laid out again. True when a window was opened.
bool RunNewDocumentWizard(Editor& editor, const std::function<std::optional<NewDocument>()>& show);

} // namespace qhtml
