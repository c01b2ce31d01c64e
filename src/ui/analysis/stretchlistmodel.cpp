/*
 * Serves a list view from stored text stretches: setEntries swaps the whole list inside a model
 * reset, and data builds a row's string only when the view asks for its display text.
 */
#include "ui/analysis/stretchlistmodel.h"

namespace qhtml {

StretchListModel::StretchListModel(QObject* parent) : QAbstractListModel(parent)
{
}

void StretchListModel::setEntries(TextStretches entries)
{
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

int StretchListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant StretchListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return QVariant();
    return m_entries.at(index.row()).toString();
}

} // namespace qhtml
