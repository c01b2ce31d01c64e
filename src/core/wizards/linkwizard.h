#pragma once

#include "core/base/commands/modaldialog.h"

#include <QString>

#include <functional>

namespace qhtml {

struct Editor;

// What the person filled in on the Link Wizard, as typed.
struct LinkFields
{
    QString linkText;    // the selected text when the wizard opens
    QString destination; // the URL the link points at
};

inline const QString LinkWizardCaption = QStringLiteral("Link Wizard");
// Shown beside a destination that is a place inside the page.
inline const QString InternalLinkLabel = QStringLiteral("( Internal )");
// What "&Quick" gives: an empty link.
inline const QString QuickLink = QStringLiteral("<a href=\"\"></a>");

// The fields as the wizard opens: the link text is the selection of the active pane.
LinkFields OpeningLinkFields(const Editor& editor);

// Whether a destination is a place inside the page ("#name").
bool isInternalLink(const QString& destination);

// The link element, before the tag case. The destination is written as a well-formed URL; the
// link text goes in as it is.
QString BuildLink(const LinkFields& fields);

// What "&OK" gives: the link, after its destination was remembered in the saved URL list.
QString AcceptLink(Editor& editor, const LinkFields& fields);

// What "Link to US!" gives: a credit line linking to the program's home page, dated with the
// short date, between a line end and three lines each ended by CR LF.
QString LinkToUs(const QString& shortDate);

namespace Dialog {
struct LinkWizard
{
    using Show = std::function<DialogResult(Editor&)>;
};
} // namespace Dialog

// Runs the Link Wizard: its link replaces the selection in the tag case, and TagPair is emptied
// afterwards. False when it was cancelled.
bool RunLinkWizard(Editor& editor, const std::function<DialogResult()>& show);

} // namespace qhtml
