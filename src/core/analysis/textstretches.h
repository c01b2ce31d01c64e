#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace qhtml {

// The entries of a list, each a stretch of one text. Stretches may overlap and run long (every
// stray ">" lists the text from the last "<"), so they are kept as positions, never as copies: a
// page of 30000 characters can never make the list hold more than the page.
class TextStretches
{
public:
    explicit TextStretches(QString text = QString()) : m_text(std::move(text)) {}

    void add(qsizetype start, qsizetype length) { m_stretches.push_back({start, length}); }
    qsizetype size() const { return qsizetype(m_stretches.size()); }
    bool isEmpty() const { return m_stretches.empty(); }
    QStringView at(qsizetype index) const;
    QStringList toStringList() const;

private:
    struct Stretch
    {
        qsizetype start;
        qsizetype length;
    };

    QString m_text;
    std::vector<Stretch> m_stretches;
};

} // namespace qhtml
