#pragma once

#include "core/base/commands/modaldialog.h"
#include "core/wizards/homepagewizard.h"
#include "ui/wizards/wizarddialog.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace qhtml {

class UrlBox;

// "Home Page Wizard" (form Homewiz): a home page from a template, in six stages shown one at a
// time. The first stage chooses the template; "&FINISHED" on the last fills it in.
class HomePageWizardDialog : public WizardDialog
{
    Q_OBJECT

public:
    HomePageWizardDialog(Editor& editor, QWidget* parent = nullptr);

    HomePageFields fields() const;
    // The stage shown, from 1.
    int stage() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QGroupBox* newStage();
    QWidget* templateStage();
    QWidget* headingStage();
    QWidget* picturesStage();
    QWidget* textStage();
    QWidget* linksStage();
    QWidget* authorStage();
    QCheckBox* centreBox(const QString& name, QWidget* parent);
    void chooseTemplate();
    void showStage(int stage);
    void cancelStage();
    void finishPage();

    QString m_chosenTemplate; // read without error, offered by "&Next"
    QString m_template;       // the one "&Next" on the first stage took
    QStackedWidget* m_stages;
    QListWidget* m_templates;
    std::array<QLabel*, 3> m_header{};
    QLineEdit* m_title;
    QLineEdit* m_heading;
    QCheckBox* m_centreHeading;
    UrlBox* m_background;
    UrlBox* m_picture;
    QCheckBox* m_centrePicture;
    QPlainTextEdit* m_text;
    QCheckBox* m_centreText;
    std::array<QLineEdit*, HomePageLinkCount> m_linkTexts{};
    std::array<UrlBox*, HomePageLinkCount> m_linkUrls{};
    QCheckBox* m_centreLinks;
    QLineEdit* m_author;
    QLineEdit* m_email;
    QCheckBox* m_centreAuthor;
    QCheckBox* m_updated;
    QPushButton* m_help;
    QPushButton* m_cancel;
    QPushButton* m_back;
    QPushButton* m_next;
    QPushButton* m_finished;
};

// Shows the home page wizard; the page, or nothing when it was cancelled.
DialogResult runHomePageWizard(Editor& editor, QWidget* parent);

} // namespace qhtml
