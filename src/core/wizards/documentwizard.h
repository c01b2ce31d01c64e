#pragma once

#include "core/base/commands/modaldialog.h"
#include "core/base/state/pagecolours.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace qhtml {

struct Editor;

// The document wizard edits the page-wide settings of the active document in place: its title,
// its META tags and the attributes of its BODY tag.

// What the wizard shows and the person edits. The Meta box holds the attribute text of one META
// tag per line.
struct DocumentFields
{
    QString title;
    QString meta;
    QString background; // the background picture
    bool fixed = false; // the background does not scroll
    PageColours colours{};
    // The colours as the wizard opened: a colour the page names in a way the wizard cannot read
    // (a name such as navy) stays as written while its colour is as it opened.
    PageColours openingColours{};
};

inline const QString DocumentWizardCaption = QStringLiteral("Document Wizard");
inline const QString DocumentCancelQuestion = QStringLiteral("Quit Document Wizard and lose all changes ?");
inline const QString LongDocumentQuestion = QStringLiteral("This may take a while .. are you sure ?");
inline const QString NormalSchemeQuestion = QStringLiteral("Change Colour Scheme To Normal ?");
inline const QString RestoreSchemeQuestion = QStringLiteral("Restore To Curent Document Colour Scheme ?");
inline const QString SchemeDescriptionPrompt = QStringLiteral("Enter a small description");
inline const QString SchemeDescriptionTitle = QStringLiteral("Save Scheme As ?");
inline const QString UserDefinedScheme = QStringLiteral("User Defined");
// A document longer than this is rewritten only after a question.
constexpr int LongDocumentLength = 8000;

// The colour editor's caption for each colour element, and the preview's sample texts of the
// elements after the background.
inline const std::array<QString, ColourElementCount> EditingCaptions = {
    QStringLiteral("Editing Background Colour"), QStringLiteral("Editing Document Text Colour"),
    QStringLiteral("Editing Standard Link Colour"), QStringLiteral("Editing Visited Link Colour"),
    QStringLiteral("Editing Active Link Colour")};
inline const std::array<QString, ColourElementCount - 1> ColourSampleTexts = {
    QStringLiteral("Document Text"), QStringLiteral("Standard Link"), QStringLiteral("Visited Link"),
    QStringLiteral("Active Link")};

// What a document says of its own settings: its title, the attribute texts of its META tags (in
// order), its background picture, whether the background is fixed, and the colour code (six
// upper-case hexadecimal digits) of each colour element its BODY tag names as a code: "#" and six
// or three digits (#fff is #FFFFFF), quoted or not.
struct DocumentSettings
{
    QString title;
    QStringList metas;
    QString background;
    bool fixed = false;
    std::array<std::optional<QString>, ColourElementCount> colourCodes;
};

// Reads the settings out of a document: the head up to and including its BODY tag. Comments are
// passed over.
DocumentSettings ScanDocument(const QString& text);

// The colours with the codes the document names put in.
PageColours coloursOf(const DocumentSettings& settings, PageColours colours);

// The six upper-case digits of a colour attribute's value as written ("#fff", "\"#FF8000\""), or
// nothing when the value is not such a code.
std::optional<QString> colourCodeOfValue(const QString& value);

// The BODY tag's attributes for the fields, each with a leading blank: the background picture,
// the fixed background, then each colour that differs from the normal scheme.
QString BodyAttributes(const DocumentFields& fields);

// The document with the fields in place of its title, META tags and BODY attributes; what the
// wizard does not set stays as it was, attributes of the BODY tag the wizard knows nothing of
// included, and so does a colour attribute it cannot read whose colour is as it opened. A page
// without such a tag gets one. New tags are in the tag case given (upper case
// when upper is set).
QString RewriteDocument(const QString& text, const DocumentFields& fields, bool upper);

// The colour editor's value label: " 192, 192, 192", or with hex "C0,C0,C0".
QString colourValueText(const ColourComponentValues& colour, bool hex);

// The fields as the wizard opens: the stored schemes read again, the page colours updated from
// the active document and the rest read out of it.
DocumentFields OpeningDocumentFields(Editor& editor);

// What OK gives: the active document rewritten with the fields, or nothing when the person does
// not want a long document rewritten. The page colours keep the fields' colours.
std::optional<QString> AcceptDocument(Editor& editor, const DocumentFields& fields);

// "&Meta Wizard": the Meta box with the meta wizard's attribute text on a line of its own after
// what it held, or nothing when the meta wizard was cancelled.
std::optional<QString> MetaBoxWithWizardLine(Editor& editor, const QString& box);

namespace Dialog {
struct DocumentWizard
{
    using Show = std::function<DialogResult(Editor&)>;
};
} // namespace Dialog

// Runs the document wizard: its text replaces the active document's, coloured when AutoColourHtml
// is on, and the caret goes back where the selection started. False when it was cancelled.
bool RunDocumentWizard(Editor& editor, const std::function<DialogResult()>& show);

} // namespace qhtml
