#pragma once

#include "core/base/files/textcodec.h"
#include "core/base/state/documentlimits.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace qhtml {

// What a recovery file keeps of one document window with unsaved changes: the window's caption
// (its file's path, or the untitled name), how its file is written, and the pane's text.
struct RecoveryRecord
{
    QString path;
    TextEncoding encoding = TextEncoding::Utf8;
    LineEndStyle lineEnds = LineEndStyle::CrLf;
    QString text;

    bool operator==(const RecoveryRecord&) const = default;
};

// The most text bytes a recovery file may hold: the largest document in UTF-8, at most three
// bytes a character.
constexpr qsizetype RecoveryTextByteLimit = 3 * LargeDocumentLimit;

// The file's bytes: a versioned header of "name value" lines, then the text as UTF-8.
QByteArray recoveryFileBytes(const RecoveryRecord& record);

// The record a recovery file holds; nothing when the bytes are not one whole recovery file of a
// version this program reads. Line ends come back as CR LF, as panes hold them.
std::optional<RecoveryRecord> readRecoveryFile(const QByteArray& bytes);

} // namespace qhtml
