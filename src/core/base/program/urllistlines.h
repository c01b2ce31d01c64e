#pragma once

#include "core/base/program/urllist.h"

#include <QStringList>

namespace qhtml {

// Elinks.dat's lines, without the file: each slot's URL, then its description, one line each.
constexpr int UrlLinesPerSlot = 2;

// Reads the lines into the list: the slots the lines reach take what they give, the others keep
// what they held.
void readUrlLines(const QStringList& lines, SavedUrlList& list);

// The lines for the list: every slot's URL and description.
QStringList urlListLines(const SavedUrlList& list);

} // namespace qhtml
