#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;

namespace qhtml {

struct Editor;

// A URL field in one row with the buttons that fill it, as the link dialogs have it: "URL" opens
// the URL Wizard from the field's text (PickUrl), and picker buttons ("...", "Browse", "&Anchor")
// put what they give into the field. The buttons stand in the order they are added. The field is
// a list of the saved URLs with free text (Field::SavedUrls) or a plain text box (Field::Text);
// it has the object name given, so tests find it.
class UrlBox : public QWidget
{
    Q_OBJECT

public:
    enum class Field { SavedUrls, Text };
    // What a picker button gives for the field; nothing leaves the field as it was.
    using Pick = std::function<std::optional<QString>()>;

    UrlBox(Editor& editor, const QString& name, Field field, QWidget* parent);

    QString text() const;
    void setText(const QString& text);
    // The field itself, for a label's buddy or its colours.
    QWidget* field() const;

    // The button that opens the URL Wizard, "URL" unless the dialog names it otherwise.
    QPushButton* addUrlButton(const QString& text = QStringLiteral("URL"));
    // A picker button with its object name.
    QPushButton* addPickButton(const QString& text, const QString& name, const Pick& pick);
    // A picker button for a picture (BrowseForPicture): its link goes into the field, then
    // pictureChosen tells its path and its folder is offered as the pictures folder.
    QPushButton* addPictureButton(const QString& text, const QString& name);
    // Offers the saved URL list again, the text kept (after the URL manager changed the list).
    void refillSavedUrls();

Q_SIGNALS:
    // The text changed: typed, chosen from the list or given by a button.
    void changed(const QString& text);
    // Enter was pressed in the field.
    void returnPressed();
    // A picture button put the link of the picture at this path into the field.
    void pictureChosen(const QString& path);

private:
    QPushButton* addButton(const QString& text, const QString& name);

    Editor& m_editor;
    QComboBox* m_list = nullptr;
    QLineEdit* m_line = nullptr;
    QHBoxLayout* m_row;
};

} // namespace qhtml
