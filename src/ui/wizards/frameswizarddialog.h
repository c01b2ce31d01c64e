#pragma once

#include "core/base/commands/modaldialog.h"
#include "core/wizards/frameswizard.h"
#include "ui/wizards/wizarddialog.h"

#include <array>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QWidget;

namespace qhtml {

class UrlBox;

// "Frame Wizard" (form Frame): a frameset page from a page title, one of twelve layouts shown as
// pictures, and each frame's source and scrolling. Only the rows of the frames the chosen layout
// has are shown; the hidden ones keep their texts.
class FramesWizardDialog : public WizardDialog
{
    Q_OBJECT

public:
    FramesWizardDialog(Editor& editor, QWidget* parent = nullptr);

    FramesFields fields() const;

private:
    QWidget* stylesBox();
    void chooseStyle(int style);

    QLineEdit* m_title;
    QButtonGroup* m_styles;
    std::array<QWidget*, FrameCount> m_rows{};
    std::array<UrlBox*, FrameCount> m_urls{};
    std::array<QComboBox*, FrameCount> m_scrolling{};
};

// Shows the frames wizard; the frameset page, or nothing when it was cancelled.
DialogResult runFramesWizard(Editor& editor, QWidget* parent);

} // namespace qhtml
