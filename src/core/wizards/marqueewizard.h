#pragma once

#include "core/base/commands/modaldialog.h"
#include "core/base/text/colournumber.h"
#include "core/wizards/htmlattributes.h"
#include "core/wizards/wizardframe.h"

#include <QString>
#include <QStringList>

namespace qhtml {

struct Editor;

// The colours the marquee wizard starts from and writes no attribute for.
constexpr ColourNumber DefaultMarqueeBackground = colourNumber(192, 192, 192);
constexpr ColourNumber DefaultMarqueeText = colourNumber(0, 0, 0);
// No behaviour chosen yet.
constexpr int NoMarqueeBehaviour = -1;

enum class MarqueeDirection { Left, Right };

// What the person filled in on the marquee wizard, as typed or chosen.
struct MarqueeFields
{
    QString text;
    BoxAlignment alignment = BoxAlignment::None;
    int behaviour = NoMarqueeBehaviour; // an index of MarqueeBehaviours
    QString loop;
    MarqueeDirection direction = MarqueeDirection::Left;
    QString step;
    QString delay;
    QString height;
    QString width;
    SizeUnit unit = SizeUnit::Pixels;
    QString horizontalSpace;
    QString verticalSpace;
    ColourNumber background = DefaultMarqueeBackground;
    ColourNumber textColour = DefaultMarqueeText;
};

inline const QString MarqueeWizardCaption = QStringLiteral("Marquee Wizard");
inline const QString MarqueeCancelQuestion = QStringLiteral("Quit Marquee Wizard ?");
inline const QString UnlimitedLoop = QStringLiteral("Unlimited");
inline const QStringList MarqueeBehaviours = {QStringLiteral("Scroll off the page"),
                                              QStringLiteral("Scroll to the edge of the page"),
                                              QStringLiteral("Scroll back and forth in the page")};
inline const QStringList MarqueeLoops = QStringList{UnlimitedLoop} + numberItems(1, 10);
inline const QStringList MarqueeDirections = {QStringLiteral("Left"), QStringLiteral("Right")};

namespace Dialog {
struct MarqueeWizard
{
    using Show = std::function<DialogResult(Editor&)>;
};
} // namespace Dialog

// The fields as the wizard opens: the scroll text is the selection of the active pane.
MarqueeFields OpeningMarqueeFields(const Editor& editor);

// The MARQUEE element around the scroll text, before the tag case.
QString BuildMarquee(const MarqueeFields& fields);

// Runs the marquee wizard: its element replaces the selection in the tag case and the caret
// stands at its start, or the element is selected with KeepSelectedText. TagPair is emptied
// afterwards. False when it was cancelled.
bool RunMarqueeWizard(Editor& editor, const std::function<DialogResult()>& show);

} // namespace qhtml
