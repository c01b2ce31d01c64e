#pragma once

#include "core/wizards/soundwizard.h"
#include "ui/wizards/wizarddialog.h"

class QComboBox;

namespace qhtml {

class UrlBox;

// "Background Sound": the sound file and its loop count of one BGSOUND tag. Cancel never asks.
class SoundDialog : public WizardDialog
{
    Q_OBJECT

public:
    SoundDialog(Editor& editor, QWidget* parent = nullptr);

    SoundFields fields() const;

private:
    UrlBox* m_file;
    QComboBox* m_loop;
};

// Shows the background sound dialog; the tag, or nothing when it was cancelled.
DialogResult runSoundDialog(Editor& editor, QWidget* parent);

} // namespace qhtml
