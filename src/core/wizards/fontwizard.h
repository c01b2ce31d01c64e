#pragma once

#include "core/base/commands/modaldialog.h"
#include "core/base/text/colournumber.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace qhtml {

struct Editor;

// The character styles of the font wizard, in the order their tags open.
inline const QStringList FontStyleNames = {
    QStringLiteral("Bold"),     QStringLiteral("Italics"),     QStringLiteral("Underlined"), QStringLiteral("Emphasised"),
    QStringLiteral("Strong"),   QStringLiteral("Blinking"),    QStringLiteral("Superscript"), QStringLiteral("Subscript"),
    QStringLiteral("Big"),      QStringLiteral("Small")};
enum class FontStyle { Bold, Italics, Underlined, Emphasised, Strong, Blinking, Superscript, Subscript, Big, Small };
constexpr int FontStyleCount = 10;

inline const QString NormalFontSize = QStringLiteral("Norm");
inline const QString NormalFontFace = QStringLiteral("Normal");
inline const QStringList FontSizes = {
    QStringLiteral("-7"), QStringLiteral("-6"), QStringLiteral("-5"), QStringLiteral("-4"), QStringLiteral("-3"),
    QStringLiteral("-2"), QStringLiteral("-1"), NormalFontSize,       QStringLiteral("+1"), QStringLiteral("+2"),
    QStringLiteral("+3"), QStringLiteral("+4"), QStringLiteral("+5"), QStringLiteral("+6"), QStringLiteral("+7")};

// What the person chose on the font wizard, as typed or chosen.
struct FontFields
{
    QString size = NormalFontSize;
    std::array<bool, FontStyleCount> styles{};
    QString face = NormalFontFace;
    ColourNumber colour = colourNumber(0, 0, 0);
    QString backgroundCode; // the code of the background colour, once one was chosen
    QString text;

    bool has(FontStyle style) const { return styles[std::size_t(style)]; }
};

inline const QString FontWizardCaption = QStringLiteral("Font Wizard");
// What "&Quick" gives: the selection is wrapped in these as it stands.
inline const TagPair QuickFont = {QStringLiteral("<FONT>"), QStringLiteral("</FONT>")};

// What the font wizard gives: the tags, and whether the selection stays between them (Quick) or
// the tags hold the text themselves (OK).
struct FontResult
{
    TagPair tags;
    bool keepsSelection = false;
};

// A font chosen in the font dialog: its family as the dialog lists it and whether it is bold or
// italic. Where two foundries make a family of one name, the dialog lists each with its foundry
// in brackets ("P052 [urw]").
struct ChosenFont
{
    QString family;
    bool bold = false;
    bool italic = false;

    bool operator==(const ChosenFont&) const = default;
};

// The face a chosen family gives FACE: the family's name without the foundry ("P052"), as
// browsers name fonts.
QString fontFaceOf(const QString& family);

namespace Dialog {
// The font dialog of the screen fonts, for "&Change"; nothing when cancelled.
struct FontChooser
{
    using Show = std::function<std::optional<ChosenFont>(Editor&)>;
};

struct FontWizard
{
    using Show = std::function<std::optional<FontResult>(Editor&)>;
};
} // namespace Dialog

// The fields as the wizard opens: the text is the selection of the active pane.
FontFields OpeningFontFields(const Editor& editor);

// The FONT and style tags before the text (the text included) and the end tags in reverse order,
// before the tag case.
TagPair BuildFont(const FontFields& fields);

// Runs the font wizard: after OK its tags and text replace the selection, after Quick its tags
// wrap the selection, in the tag case either way; TagPair is emptied before and after and the
// pane takes the focus. False when it was cancelled.
bool RunFontWizard(Editor& editor, const std::function<std::optional<FontResult>()>& show);

} // namespace qhtml
