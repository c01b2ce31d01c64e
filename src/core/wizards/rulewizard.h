#pragma once

#include "core/wizards/htmlattributes.h"
#include "core/wizards/wizardframe.h"

#include <QString>
#include <QStringList>

namespace qhtml {

struct Editor;

inline const QString NoRuleAlignment = QStringLiteral("None");

// What the person chose on the horizontal rule dialog, as typed or chosen.
struct RuleFields
{
    QString width;
    SizeUnit unit = SizeUnit::Percent;
    QString alignment = NoRuleAlignment; // one of RuleAlignments
    QString thickness;
    bool noShading = false;
};

inline const QString RuleWizardCaption = QStringLiteral("Horizontal Rule");
// The alignment list and the thickness list, in the order the dialog offers them.
inline const QStringList RuleAlignments = {NoRuleAlignment, QStringLiteral("Left"), QStringLiteral("Center"),
                                           QStringLiteral("Right")};
inline const QStringList RuleThicknesses = QStringList{QString()} + numberItems(1, 10);
// What "&Quick" gives; the launcher's tag case folds it.
inline const QString QuickRule = QStringLiteral("<HR>");

namespace Dialog {
struct Rule
{
    using Show = std::function<DialogResult(Editor&)>;
};
} // namespace Dialog

// The HR tag, before the tag case.
QString BuildRule(const RuleFields& fields);


} // namespace qhtml
