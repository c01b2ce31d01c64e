#pragma once

#include "core/managers/urlmanager.h"
#include "ui/wizards/wizarddialog.h"

class QLineEdit;
class QListWidget;

namespace qhtml {

class UrlBox;

// "URL Manager": the saved URLs with their descriptions, one line each. Entries are added from
// the URL and description typed (the URL Wizard and a file can fill the URL), deleted, cleared
// or imported from the links of a page or bookmark file. OK stores the list in the saved URL list;
// Cancel after a change asks before it drops the changes; the close box drops them at once.
class UrlManagerDialog : public WizardDialog
{
    Q_OBJECT

public:
    UrlManagerDialog(Editor& editor, QWidget* parent = nullptr);

    // The working list as it stands.
    const UrlEntries& entries() const { return m_entries; }

private:
    QWidget* storedUrls();
    QLayout* newEntry();
    void addEntries(const UrlEntries& entries);
    void addTypedEntry();
    void deleteSelected();
    void clearAll();
    void store();

    UrlEntries m_entries;
    QListWidget* m_list;
    UrlBox* m_url;
    QLineEdit* m_description;
};

// Shows the URL manager; after OK the URL of the last entry stored, nothing when it was cancelled
// or left the list empty.
DialogResult runUrlManager(Editor& editor, QWidget* parent);

} // namespace qhtml
