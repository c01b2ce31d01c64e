#pragma once

#include "core/base/state/appsettings.h"

#include <QString>

namespace qhtml {

struct Editor;

// Offers a folder just used (a page opened or saved, a picture chosen) as the HTML or pictures
// folder: with AutosaveHomeFolder on it is taken without a question, else the person is asked when
// it differs. A folder taken is saved with the settings at once.
void OfferFolder(Editor& editor, QString AppSettings::*setting, const QString& folder, const QString& question,
                 const QString& title);

} // namespace qhtml
