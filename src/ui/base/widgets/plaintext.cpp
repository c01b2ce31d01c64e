/*
 * Rewrites the marks Qt would act on so that they show as ordinary characters.
 */
#include "ui/base/widgets/plaintext.h"

#include <QTextDocument>

namespace qhtml {

QString plainWindowTitle(const QString& text)
{
    return QString(text).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

QString plainToolTip(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    // Markup folds runs of spaces and line breaks; white-space:pre keeps them.
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

QString plainMenuText(const QString& text)
{
    return QString(text).replace(u'&', QStringLiteral("&&"));
}

} // namespace qhtml
