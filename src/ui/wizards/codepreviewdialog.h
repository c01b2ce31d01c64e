#pragma once

#include "ui/base/widgets/centreddialog.h"

class QPlainTextEdit;

namespace qhtml {

// "Code Preview": the text a wizard would insert, to read before it goes into the page.
class CodePreviewDialog : public CentredDialog
{
    Q_OBJECT

public:
    // text is what PreviewText gives: in the tag case, lines ended by CR LF.
    CodePreviewDialog(const QString& text, QWidget* parent = nullptr);

    QString shownText() const;

private:
    QPlainTextEdit* m_text;
};

} // namespace qhtml
