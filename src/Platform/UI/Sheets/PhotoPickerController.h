#pragma once

#include "Platform/Services/PhotoEdit.h"
#include "Platform/UI/Screens/ViewController.h"
#include "Platform/UI/Sheets/PhotoPickerConfiguration.h"

#include <QImage>
#include <QPointer>

#include <functional>

namespace platform {

class Button;
class Label;
class PhotoCropView;
class PhotoPickerDelegate;
class ScrollView;

// The photo picker: a file chooser for one still picture, then an editor that crops
// (free, the picture's own shape, square), turns, resets and filters it. Done hands
// the edited picture to the delegate, whose business it is to close the picker;
// cancelling closes it and tells nobody. A file that cannot be read safely is
// refused with a message inside the picker and nothing is handed on.
class PhotoPickerController : public ViewController
{
    Q_OBJECT

public:
    // Asks the person for one file, showing it inside `host`, and calls `chosen` once
    // with its path, or with an empty path when they cancel.
    using FileChooser = std::function<void(QWidget* host, const QStringList& nameFilters,
                                           std::function<void(const QString& path)> chosen)>;

    explicit PhotoPickerController(PhotoPickerConfiguration configuration, QObject* parent = nullptr);

    // Replaces how every picker chooses its file; an empty chooser restores the file dialog.
    static void setFileChooser(FileChooser chooser);

    PhotoPickerDelegate* delegate = nullptr;
    const PhotoPickerConfiguration& configuration() const { return m_configuration; }

    QImage sourceImage() const { return m_source; }
    PhotoEdit edit() const { return m_edit; }
    // The refusal on show; empty while a picture is being edited.
    QString message() const;

    // Starts on this file instead of asking for one (a picture dropped or pasted);
    // it goes through the same checks as a chosen one.
    void setInitialFile(const QString& path) { m_initialFile = path; }

    void chooseFile();
    void cancel();
    void finish();
    void rotate();
    void reset();
    void setAspectRatio(PhotoEdit::AspectRatio ratio);
    void setFilter(PhotoEdit::Filter filter);
    void showCropTools();
    void showFilterTools();

    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

protected:
    void loadView(View* view) override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    QWidget* bar();
    QLayout* titles();
    QWidget* refusalPanel();
    QWidget* cropTools();
    QLayout* shapeButtons();
    QLayout* turnAndResetButtons();
    QWidget* filterTools();
    QWidget* toolTabs();
    void open(const QString& path);
    void refuse(const QString& message);
    void showEditor(bool shown);
    void applyEdit();
    void buildFilterTiles();
    void updateSelection();
    Button* makeButton(const QString& name, const QString& labelKey, double fontSize);
    QString filterLabelKey(PhotoEdit::Filter filter) const;

    PhotoPickerConfiguration m_configuration;
    QImage m_source;
    QImage m_preview;
    PhotoEdit m_edit;
    bool m_choseOnce = false;
    QString m_initialFile;
    bool m_showingCropTools = true;

    QPointer<Label> m_title;
    QPointer<Label> m_subtitle;
    QPointer<Button> m_cancel;
    QPointer<Button> m_done;
    QPointer<PhotoCropView> m_canvas;
    QPointer<View> m_messagePanel;
    QPointer<Label> m_message;
    QPointer<View> m_cropTools;
    QPointer<ScrollView> m_filterTools;
    QPointer<View> m_tabs;
    QList<QPointer<Button>> m_ratioButtons;
    QList<QPointer<Button>> m_tabButtons;
    QList<QPointer<View>> m_filterTiles;
};

} // namespace platform
