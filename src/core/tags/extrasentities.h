#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <vector>

namespace qhtml {

// One button of the extras bar's "Extended" tab: the entity it inserts and the character it shows.
struct CharacterButton
{
    QString entity;
    QChar shown;
};

// The 83 character buttons in their order on the tab.
const std::vector<CharacterButton>& CharacterButtons();

// How wide the entity name stands at the start of an entity line, blanks included.
inline constexpr int EntityNameWidth = 9;

// The 73 entity lines (the name padded to EntityNameWidth, then a description), in the order
// they are added to the list.
const QStringList& EntityLines();
// The same lines as the list shows them: sorted without regard to case, equal lines in the order
// they were added.
QStringList sortedEntityLines();
// The entity a line inserts: its name without the padding, then ";" ("&lt      Less than <" gives
// "&lt;").
QString entityOfLine(const QString& line);

} // namespace qhtml
