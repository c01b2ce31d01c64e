#pragma once

#include "core/base/commands/modaldialog.h"
#include "core/base/state/pagecolours.h"
#include "core/wizards/documentwizard.h"
#include "ui/wizards/wizarddialog.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace qhtml {

class ColourBars;
class ColourSample;
class UrlBox;

// "Document Wizard" (form docwiz): the active document's title, META tags, background and page
// colours, on two tab pages, with the stored colour schemes. OK gives the rewritten document.
class DocumentWizardDialog : public WizardDialog
{
    Q_OBJECT

public:
    DocumentWizardDialog(Editor& editor, QWidget* parent = nullptr);

    DocumentFields fields() const;
    ColourElement editedElement() const { return m_edited; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* titleAndMetaPage();
    QWidget* coloursPage();
    QWidget* colourEditor();
    QWidget* schemesBox();
    void showFields(const DocumentFields& fields);
    void fillSchemes();
    void editElement(ColourElement element);
    void barsChanged();
    void paintPreview();
    void chooseColour();
    void chooseScheme(int row);
    void normalScheme();
    void restoreScheme();
    void saveScheme();
    void ok();

    PageColours m_colours{};
    PageColours m_openingColours{};
    ColourElement m_edited = ColourElement::Background;
    bool m_showing = false; // the bars are being set, not moved by the person
    QLineEdit* m_title;
    QPlainTextEdit* m_meta;
    UrlBox* m_background;
    QCheckBox* m_fixed;
    ColourSample* m_preview;
    std::array<QLabel*, ColourElementCount - 1> m_samples{};
    QGroupBox* m_editor;
    ColourBars* m_bars;
    QLabel* m_value;
    QCheckBox* m_bold;
    QCheckBox* m_hex;
    QLabel* m_schemesLabel;
    QListWidget* m_schemes;
};

// Shows the document wizard on the active document; the rewritten document, or nothing when it
// was cancelled.
DialogResult runDocumentWizard(Editor& editor, QWidget* parent);

} // namespace qhtml
