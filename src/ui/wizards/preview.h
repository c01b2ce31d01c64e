#pragma once

#include "ui/base/centreddialog.h"

class QPlainTextEdit;

namespace qhtml {

// "Code Preview": the text a wizard would insert, to read before it goes into the page.
class Preview : public CentredDialog
{
    Q_OBJECT

public:
    // text is what previewText gives: in the tag case, lines ended by CR LF.
    Preview(const QString& text, QWidget* parent = nullptr);

    QString shownText() const;

private:
    QPlainTextEdit* m_text;
};

} // namespace qhtml
