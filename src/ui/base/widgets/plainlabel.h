#pragma once

#include <QLabel>

namespace qhtml {

// A label that shows its text as it is: a tag in a caption, a file name or a value the person typed
// is never taken as markup. Every label of the program that shows such a text is one of these.
class PlainLabel : public QLabel
{
    Q_OBJECT

public:
    explicit PlainLabel(const QString& text = QString(), QWidget* parent = nullptr) : QLabel(text, parent)
    {
        setTextFormat(Qt::PlainText);
    }
};

} // namespace qhtml
