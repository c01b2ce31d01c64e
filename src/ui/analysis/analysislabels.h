#pragma once

#include "ui/base/widgets/plainlabel.h"

namespace qhtml {

// The bold "File : " line the checker and the statistics dialog head with.
inline PlainLabel* boldFileLabel(const QString& text, const QString& name, QWidget* parent)
{
    auto* label = new PlainLabel(text, parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace qhtml
