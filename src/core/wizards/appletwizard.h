#pragma once

#include "core/base/commands/modaldialog.h"
#include "core/wizards/htmlattributes.h"

#include <QString>

#include <functional>
#include <optional>

namespace qhtml {

class Ui;
struct Editor;

// What the person filled in on the Java Wizard, as typed or chosen.
struct AppletFields
{
    QString name;
    QString source;
    QString height;
    QString width;
    QString attributes;
    BoxAlignment alignment = BoxAlignment::None;
};

inline const QString JavaWizardCaption = QStringLiteral("Java Wizard");
inline const QString JavaCancelQuestion = QStringLiteral("Quit Java Wizard ?");

namespace Dialog {
struct JavaWizard
{
    using Show = std::function<DialogResult(Editor&)>;
};
} // namespace Dialog

// The APPLET element, before the tag case; the source is written as a well-formed URL.
QString BuildApplet(const AppletFields& fields);

// The "..." of the source: a class or Java file as a file URL; nothing when cancelled.
std::optional<QString> BrowseForAppletSource(Ui& ui);

} // namespace qhtml
