#pragma once

#include "core/analysis/textstretches.h"

#include <QAbstractListModel>

namespace qhtml {

// A list box's entries as stretches of one text, read as they are shown.
class StretchListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit StretchListModel(QObject* parent = nullptr);

    void setEntries(TextStretches entries);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    TextStretches m_entries;
};

} // namespace qhtml
