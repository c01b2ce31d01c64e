#pragma once

#include "core/wizards/imagewizard.h"
#include "ui/wizards/wizarddialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;

namespace qhtml {

class OptionButtons;
class UrlBox;

// "Image Wizard": one picture tag with its addresses, size, spacing, alignment and link, on two
// pages, "Image" and "Advanced". A picture chosen with "Browse" gives its width and height.
class ImageDialog : public WizardDialog
{
    Q_OBJECT

public:
    ImageDialog(Editor& editor, QWidget* parent = nullptr);

    ImageFields fields() const;

private:
    QWidget* imagePage();
    QWidget* advancedPage();
    // The main picture's "Browse" fills the width and height from the picture chosen.
    void takeSize(const QString& picture);

    QTabWidget* m_pages;
    UrlBox* m_source;
    QLineEdit* m_alternative;
    OptionButtons* m_kind;
    QCheckBox* m_imageMap;
    UrlBox* m_lowSource;
    UrlBox* m_link;
    QComboBox* m_alignment;
    QComboBox* m_border;
    QComboBox* m_clear;
    QComboBox* m_units;
    QLineEdit* m_width;
    QLineEdit* m_height;
    QLineEdit* m_horizontalSpace;
    QLineEdit* m_verticalSpace;
};

// Shows the image wizard; the tag, or nothing when it was cancelled.
DialogResult runImageDialog(Editor& editor, QWidget* parent);

} // namespace qhtml
