#pragma once

#include <QString>

namespace qhtml {

struct Editor;

// What a file too large for a page is wanted for.
enum class LargeDocumentUse { Open, Import };

// Why a file is too large for a page: its characters when they are more than a page holds, else
// its bytes.
QString fileTooLargeReason(const QString& path, qint64 characters, qint64 bytes);
// Why an import is too large for the page it goes into.
QString importTooLargeReason(const QString& path, qint64 pageCharacters);

// The question asked, while large documents are off, about something larger than a page may be.
QString largeDocumentQuestion(const QString& reason, LargeDocumentUse use);

// Asks it; Yes turns large documents on (and keeps the setting), No leaves everything as it was.
// True for Yes.
bool MayTakeAsLargeDocument(Editor& editor, const QString& reason, LargeDocumentUse use);

} // namespace qhtml
