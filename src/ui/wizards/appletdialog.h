#pragma once

#include "core/wizards/appletwizard.h"
#include "ui/wizards/wizarddialog.h"

class QLineEdit;

namespace qhtml {

class OptionButtons;
class UrlBox;

// "Java Wizard": the name, source, size, attributes and alignment of one APPLET element.
class AppletDialog : public WizardDialog
{
    Q_OBJECT

public:
    AppletDialog(Editor& editor, QWidget* parent = nullptr);

    AppletFields fields() const;

private:
    QLineEdit* m_name;
    UrlBox* m_source;
    QLineEdit* m_height;
    QLineEdit* m_width;
    QLineEdit* m_attributes;
    OptionButtons* m_alignment;
};

// Shows the Java Wizard; the APPLET element, or nothing when it was cancelled.
DialogResult runAppletDialog(Editor& editor, QWidget* parent);

} // namespace qhtml
