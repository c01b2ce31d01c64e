#pragma once

#include "core/base/state/tagtables.h"
#include "ui/base/widgets/centreddialog.h"

#include <optional>

class QLineEdit;

namespace qhtml {

class Ui;
struct Editor;

// "Add A Custom Tag" (form Addcustom): the four fields of one custom tag. OK needs a caption and a
// start tag; Cancel, Escape and the close box give nothing.
class AddCustomTagDialog : public CentredDialog
{
    Q_OBJECT

public:
    AddCustomTagDialog(Ui& ui, const CustomTag& fields, QWidget* parent = nullptr);

    CustomTag fields() const;

private:
    void confirm();

    Ui& m_ui;
    QLineEdit* m_caption;
    QLineEdit* m_description;
    QLineEdit* m_startTag;
    QLineEdit* m_closingTag;
};

// The fields as confirmed; nothing when cancelled.
std::optional<CustomTag> runAddCustomTagDialog(Editor& editor, const CustomTag& fields, QWidget* parent);

} // namespace qhtml
