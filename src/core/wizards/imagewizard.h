#pragma once

#include "core/base/commands/modaldialog.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace qhtml {

struct Editor;

inline const QString DefaultImageAlignment = QStringLiteral("Default");
inline const QString DefaultImageBorder = QStringLiteral("2");
inline const QString NoImageBorder = QStringLiteral("None");

// What the person filled in on the image wizard, as typed or chosen.
struct ImageFields
{
    QString source;
    QString alternative;
    bool figure = false; // "Figure" rather than "Image"
    bool imageMap = false;
    QString lowSource;
    QString link;
    QString alignment = DefaultImageAlignment; // one of ImageAlignments
    QString border = DefaultImageBorder;
    QString clear; // one of ImageClears
    QString units; // one of ImageUnits
    QString width;
    QString height;
    QString horizontalSpace;
    QString verticalSpace;
};

inline const QString ImageWizardCaption = QStringLiteral("Image Wizard");
inline const QString ImageCancelQuestion = QStringLiteral("Quit Image Wizard ?");
inline const QString ImageWizardInfo =
    QStringLiteral("Use the Advanced tab to give more complicated  attributes to your new picture. ");
inline const QStringList ImageAlignments = {
    DefaultImageAlignment,     QStringLiteral("absbottom"), QStringLiteral("absmiddle"), QStringLiteral("baseline"),
    QStringLiteral("bleedleft"), QStringLiteral("bleedright"), QStringLiteral("bottom"),    QStringLiteral("left"),
    QStringLiteral("middle"),    QStringLiteral("right"),     QStringLiteral("text"),      QStringLiteral("top")};
inline const QStringList ImageBorders = {NoImageBorder,      QStringLiteral("1"), QStringLiteral("2"),
                                         QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                                         QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")};
inline const QStringList ImageClears = {QString(), QStringLiteral("all"), QStringLiteral("left"), QStringLiteral("right")};
inline const QStringList ImageUnits = {QString(), QStringLiteral("default"), QStringLiteral("inch"), QStringLiteral("pixels")};
// What "&Quick" gives.
inline const QString QuickImage = QStringLiteral("<IMG SRC=\"\" ALT=\"_IMAGE_\">");

namespace Dialog {
struct ImageWizard
{
    using Show = std::function<DialogResult(Editor&)>;
};
} // namespace Dialog

// The IMG (or FIG) tag, in a link when one is given, before the tag case. SRC is always written;
// the addresses are written as well-formed URLs. The border "2" is the default and writes
// nothing, "None" writes BORDER=0.
QString BuildImage(const ImageFields& fields);

// What "&OK" gives: the tag, after the picture, low resolution picture and link addresses were
// remembered in the saved URL list.
QString AcceptImage(Editor& editor, const ImageFields& fields);

} // namespace qhtml
