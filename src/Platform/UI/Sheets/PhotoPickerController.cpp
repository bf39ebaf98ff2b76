/*
 * Builds the picker's screen and takes one picture from choice to hand-over. The first appearance
 * opens the initial file or asks for one, and open() keeps the full-size picture, a smaller
 * preview and a fresh edit record. Crop, turn and filter change only that record, and applyEdit()
 * redraws the canvas from the untouched preview, so edits do not pile up on the pixels. finish()
 * applies the record once to the full-size picture. showEditor() decides which parts are visible
 * and relies on the widgets that loadView() creates. The replaceable file chooser is shared by all
 * pickers.
 */
#include "Platform/UI/Sheets/PhotoPickerController.h"

#include "Platform/Services/DebugLog.h"
#include "Platform/Services/PictureFileReader.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/TapGestureRecognizer.h"
#include "Platform/UI/Core/SystemFont.h"
#include "Platform/UI/Lists/ScrollView.h"
#include "Platform/UI/Screens/Window.h"
#include "Platform/UI/Sheets/PhotoCropView.h"
#include "Platform/UI/Sheets/PhotoPickerDelegate.h"
#include "Platform/UI/Sheets/PhotoPickerLook.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLocale>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace platform {

using namespace photoPickerLook;

namespace {

// The user's pictures folder, or the home folder when there is none: the file dialog
// would otherwise fall back to the working folder, which means nothing to a person.
QString startFolder()
{
    // The system can name a pictures folder that does not exist, so the path is used only once it
    // proves to be a folder.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

// The file dialog, laid inside the picker so that it stays in the phone's window.
void chooseWithFileDialog(QWidget* host, const QStringList& nameFilters, std::function<void(const QString&)> chosen)
{
    // The host owns the dialog, so it goes when the host goes, even if nobody has answered it.
    auto* dialog = new QFileDialog(host);
    // A native dialog would be a window of its own and could not be laid inside the host.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    // QFileDialog is a top-level window by default, even with a parent. Plain widget flags turn it
    // into an ordinary child, placed in the host's coordinates.
    dialog->setWindowFlags(Qt::Widget);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // Joined by spaces, the patterns make a single filter that shows every accepted kind at once,
    // instead of one entry per kind in a drop-down.
    dialog->setNameFilter(nameFilters.join(QLatin1Char(' ')));
    dialog->setDirectory(startFolder());
    // Below the status bar and above the home indicator, like the rest of the picker.
    const auto* window = qobject_cast<const Window*>(host->window());
    dialog->setGeometry(window ? host->rect().marginsRemoved(window->safeAreaInsets()) : host->rect());
    // Both handlers below share this one callback. Whichever runs first empties it before calling
    // it, so the person's answer is passed on at most once, even if the call leads to the other
    // signal.
    auto done = std::make_shared<std::function<void(const QString&)>>(std::move(chosen));
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [dialog, done](const QString& path) {
        // The dialog is still sending its signal here, so it can only be deleted later, from the
        // event loop.
        dialog->deleteLater();
        if (*done)
            std::exchange(*done, {})(path);
    });
    // Closing without a choice is reported as an empty path, which chooseFile() turns into a
    // cancel.
    QObject::connect(dialog, &QFileDialog::rejected, dialog, [dialog, done] {
        dialog->deleteLater();
        if (*done)
            std::exchange(*done, {})(QString());
    });
    dialog->show();
    // The host already has children, such as the bar and the canvas, and the dialog must lie above
    // them.
    dialog->raise();
}

// Holds the one chooser behind all pickers. It is returned by reference so that setFileChooser()
// can replace it, and it starts empty, which means the built-in file dialog.
PhotoPickerController::FileChooser& fileChooser()
{
    static PhotoPickerController::FileChooser chooser;
    return chooser;
}

// Cuts the largest centred square out of the picture and shrinks it for the filter tiles. A 1600
// by 1200 preview gives a side of 1200 cut from x = 200, y = 0, then scaled to 120 by 120. The
// aspect ratio can be ignored in scaling because the cut is already square.
QImage squareThumbnail(const QImage& image)
{
    const int side = std::min(image.width(), image.height());
    const QImage square = image.copy((image.width() - side) / 2, (image.height() - side) / 2, side, side);
    return square.scaled(thumbnailSide, thumbnailSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

PhotoPickerController::PhotoPickerController(PhotoPickerConfiguration configuration, QObject* parent)
    : ViewController(parent)
    , m_configuration(std::move(configuration))
{
}

// Takes effect the next time any picker asks for a file; a chooser already on show is not
// affected.
void PhotoPickerController::setFileChooser(FileChooser chooser)
{
    fileChooser() = std::move(chooser);
}

QString PhotoPickerController::message() const
{
    // isHidden() tells whether the panel itself was hidden, so the message is also reported while
    // the picker as a whole is not on screen yet. The pointers are null until loadView() has run,
    // which gives an empty text.
    return m_messagePanel && !m_messagePanel->isHidden() && m_message ? m_message->text() : QString();
}

// The shared look of the picker's text buttons. The button has no parent at first; it gets one
// when the layout it is added to belongs to a widget.
Button* PhotoPickerController::makeButton(const QString& name, const QString& labelKey, double fontSize)
{
    auto* button = new Button;
    button->setObjectName(name);
    button->setTitle(m_configuration.label(labelKey));
    button->setTitleFont(SystemFont::regular(fontSize));
    button->setTitleColour(barText);
    button->setTitleColour(secondaryText, Button::State::Disabled);
    button->setTitleColour(selectedText, Button::State::Selected);
    button->setMinimumHeight(toolRowHeight);
    return button;
}

// Stacks the parts from top to bottom. The canvas and the refusal panel have the same stretch and
// are not shown together, so each fills the space between the bar and the tools.
void PhotoPickerController::loadView(View* view)
{
    view->setBackgroundColour(background);
    auto* root = new QVBoxLayout(view);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(bar());
    m_canvas = new PhotoCropView;
    m_canvas->setObjectName(QStringLiteral("cropView"));
    root->addWidget(m_canvas, 1);
    root->addWidget(refusalPanel(), 1);
    root->addWidget(cropTools());
    root->addWidget(filterTools());
    root->addWidget(toolTabs());
    // Must come last, because it touches widgets made by every builder above. The picker starts
    // with the editor hidden and Done disabled.
    showEditor(false);
}

// Cancel, the title with the picture's date under it, done.
QWidget* PhotoPickerController::bar()
{
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(sideMargin, 0, sideMargin, 0);
    m_cancel = makeButton(QStringLiteral("buttonCancel"), QStringLiteral("editor_button_cancel"), barFontSize);
    m_cancel->onTap = [this] { cancel(); };
    m_done = makeButton(QStringLiteral("buttonDone"), QStringLiteral("editor_button_done"), barFontSize);
    m_done->setTitleFont(SystemFont::semibold(barFontSize));
    m_done->onTap = [this] { finish(); };
    m_done->setEnabled(false);
    bar->addWidget(m_cancel);
    bar->addLayout(titles(), 1);
    bar->addWidget(m_done);
    auto* barView = new View;
    barView->setFixedHeight(barHeight);
    // Setting the layout also makes barView the parent of the buttons and labels in it.
    barView->setLayout(bar);
    return barView;
}

QLayout* PhotoPickerController::titles()
{
    auto* titles = new QVBoxLayout;
    titles->setSpacing(0);
    m_title = new Label;
    m_title->setObjectName(QStringLiteral("labelTitle"));
    m_title->setFont(SystemFont::semibold(barFontSize));
    m_title->setTextColour(barText);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setText(title());
    // The title may change after the view is loaded, so the label follows it; the text set above
    // covers a title given earlier.
    connect(this, &ViewController::titleChanged, m_title, &Label::setText);
    m_subtitle = new Label;
    m_subtitle->setFont(SystemFont::regular(subtitleFontSize));
    m_subtitle->setTextColour(secondaryText);
    m_subtitle->setAlignment(Qt::AlignCenter);
    m_subtitle->hide();
    titles->addStretch();
    titles->addWidget(m_title);
    titles->addWidget(m_subtitle);
    titles->addStretch();
    return titles;
}

// Shown instead of the editor when a file is refused.
QWidget* PhotoPickerController::refusalPanel()
{
    m_messagePanel = new View;
    auto* panel = new QVBoxLayout(m_messagePanel);
    panel->setContentsMargins(sideMargin * 2, 0, sideMargin * 2, 0);
    m_message = new Label;
    m_message->setObjectName(QStringLiteral("labelMessage"));
    m_message->setFont(SystemFont::regular(messageFontSize));
    m_message->setTextColour(messageText);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setNumberOfLines(0);
    auto* back = makeButton(QStringLiteral("buttonBack"), QStringLiteral("present_button_back"), barFontSize);
    back->setTitleColour(selectedText);
    // Asks for another file. Cancelling that choice closes the whole picker, as it does the first
    // time.
    back->onTap = [this] { chooseFile(); };
    panel->addStretch();
    panel->addWidget(m_message);
    panel->addWidget(back);
    panel->addStretch();
    m_messagePanel->hide();
    return m_messagePanel;
}

// The three shapes, then turn and reset.
QWidget* PhotoPickerController::cropTools()
{
    m_cropTools = new View;
    auto* cropRows = new QVBoxLayout(m_cropTools);
    cropRows->setContentsMargins(sideMargin, 0, sideMargin, 0);
    cropRows->setSpacing(0);
    cropRows->addLayout(shapeButtons());
    cropRows->addLayout(turnAndResetButtons());
    // Two rows of 44 and a gap of 10 make 98, the same height as the filter strip, so the canvas
    // keeps its size when the tabs switch.
    m_cropTools->setFixedHeight(2 * toolRowHeight + tileSpacing);
    return m_cropTools;
}

QLayout* PhotoPickerController::shapeButtons()
{
    auto* ratios = new QHBoxLayout;
    // The order matters: updateSelection() compares a button's position with the number of the
    // ratio, so it must match the order of the AspectRatio values. The object names below follow
    // the same order.
    const std::pair<const char*, PhotoEdit::AspectRatio> shapes[] = {
        { "editor_crop_ratioCustom", PhotoEdit::AspectRatio::Free },
        { "editor_crop_ratioOrigin", PhotoEdit::AspectRatio::Original },
        { "editor_crop_ratioSquare", PhotoEdit::AspectRatio::Square },
    };
    const char* ratioNames[] = { "buttonRatioCustom", "buttonRatioOrigin", "buttonRatioSquare" };
    for (int i = 0; i < 3; ++i) {
        Button* button = makeButton(QString::fromLatin1(ratioNames[i]), QString::fromLatin1(shapes[i].first), toolFontSize);
        // Copied into a local so that the handler keeps its own value after the loop and the array
        // are gone.
        const PhotoEdit::AspectRatio ratio = shapes[i].second;
        button->onTap = [this, ratio] { setAspectRatio(ratio); };
        ratios->addWidget(button);
        m_ratioButtons.append(button);
    }
    return ratios;
}

QLayout* PhotoPickerController::turnAndResetButtons()
{
    auto* actions = new QHBoxLayout;
    Button* rotateButton = makeButton(QStringLiteral("buttonRotate"), QStringLiteral("editor_menu_crop_button_rotate"), toolFontSize);
    rotateButton->onTap = [this] { rotate(); };
    Button* resetButton = makeButton(QStringLiteral("buttonReset"), QStringLiteral("editor_menu_crop_button_reset"), toolFontSize);
    resetButton->onTap = [this] { reset(); };
    actions->addWidget(rotateButton);
    actions->addWidget(resetButton);
    return actions;
}

// Filled with a tile per filter once there is a picture to show through them.
QWidget* PhotoPickerController::filterTools()
{
    m_filterTools = new ScrollView;
    m_filterTools->setObjectName(QStringLiteral("filterTools"));
    m_filterTools->setFixedHeight(2 * toolRowHeight + tileSpacing);
    m_filterTools->setShowsHorizontalScrollIndicator(false);
    m_filterTools->setAlwaysBounceHorizontal(true);
    m_filterTools->hide();
    return m_filterTools;
}

QWidget* PhotoPickerController::toolTabs()
{
    m_tabs = new View;
    auto* tabs = new QHBoxLayout(m_tabs);
    tabs->setContentsMargins(sideMargin, 0, sideMargin, 0);
    Button* cropTab = makeButton(QStringLiteral("buttonMenuCrop"), QStringLiteral("editor_menu_crop"), toolFontSize);
    cropTab->onTap = [this] { showCropTools(); };
    Button* filterTab = makeButton(QStringLiteral("buttonMenuFilter"), QStringLiteral("editor_menu_filter"), toolFontSize);
    filterTab->onTap = [this] { showFilterTools(); };
    tabs->addWidget(cropTab);
    tabs->addWidget(filterTab);
    // updateSelection() expects exactly these two, crop first.
    m_tabButtons = { cropTab, filterTab };
    return m_tabs;
}

void PhotoPickerController::viewDidLayoutSubviews()
{
    ViewController::viewDidLayoutSubviews();
    const QMargins insets = safeAreaInsets();
    // Margins are set only when the insets have changed, since setting them invalidates the layout
    // and asks for another pass.
    if (view()->layout() && view()->layout()->contentsMargins() != QMargins(0, insets.top(), 0, insets.bottom()))
        view()->layout()->setContentsMargins(0, insets.top(), 0, insets.bottom());
}

// The view can appear more than once, but the picker starts by itself only the first time. The
// flag is set before choosing, so another appearance while the chooser is open does not start a
// second one.
void PhotoPickerController::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    if (m_choseOnce)
        return;
    m_choseOnce = true;
    if (m_initialFile.isEmpty())
        chooseFile();
    else
        open(m_initialFile);
}

void PhotoPickerController::chooseFile()
{
    // A chooser may answer long after this call, when the picker is already gone; the guarded
    // pointer then makes the answer do nothing.
    QPointer<PhotoPickerController> self = this;
    auto chosen = [self](const QString& path) {
        if (!self)
            return;
        if (path.isEmpty())
            self->cancel();
        else
            self->open(path);
    };
    const FileChooser& chooser = fileChooser();
    if (chooser)
        chooser(view(), PictureFileReader::nameFilters(), chosen);
    else
        chooseWithFileDialog(view(), PictureFileReader::nameFilters(), chosen);
}

// Loads a file into the editor, or shows why it was refused. Each failure returns early through
// refuse(), so the code after the switch runs only with a readable picture.
void PhotoPickerController::open(const QString& path)
{
    const PictureFileReader::Result result = PictureFileReader::read(path);
    switch (result.failure) {
    case PictureFileReader::Failure::None:
        break;
    case PictureFileReader::Failure::NotAPicture:
        DebugLog::write(QStringLiteral("Photo picker refused a file that is not a picture: ") + result.detail);
        return refuse(m_configuration.label(QStringLiteral("picker_error_not_picture")));
    case PictureFileReader::Failure::TooLarge:
        DebugLog::write(QStringLiteral("Photo picker refused a picture too large to edit: ") + result.detail);
        return refuse(m_configuration.label(QStringLiteral("picker_error_too_large")));
    case PictureFileReader::Failure::Damaged:
        DebugLog::write(QStringLiteral("Photo picker refused a damaged picture: ") + result.detail);
        return refuse(m_configuration.label(QStringLiteral("picker_error_damaged")));
    }
    m_source = result.image;
    // The preview is shrunk only if a side exceeds 1600, and is never enlarged: 4000 by 3000
    // becomes 1600 by 1200, while 800 by 600 stays as it is. Crops are stored as fractions, so the
    // same record fits both the preview and the source.
    m_preview = m_source.width() > previewSide || m_source.height() > previewSide
        ? m_source.scaled(previewSide, previewSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        : m_source;
    // Nothing carries over from an earlier picture: turns, crop, ratio and filter start again.
    m_edit = PhotoEdit();
    // The date under the title is when the file was last changed, written in a format that is
    // itself one of the labels.
    const QDateTime taken = QFileInfo(path).lastModified();
    m_subtitle->setText(QLocale().toString(taken, m_configuration.label(QStringLiteral("present_title_photo_created_date_format"))));
    m_subtitle->setVisible(taken.isValid());
    // The tiles must exist before applyEdit(), which ends by marking the chosen one.
    buildFilterTiles();
    showEditor(true);
    applyEdit();
}

// Drops any earlier picture as well, so finish() has nothing to hand on while the message is
// shown.
void PhotoPickerController::refuse(const QString& message)
{
    m_source = QImage();
    m_preview = QImage();
    m_message->setText(message);
    m_subtitle->hide();
    showEditor(false);
    // Has to follow showEditor(), which hides this panel whatever its argument.
    m_messagePanel->show();
}

// Sets the visibility of all parts in one place. Of the two tool strips, only the one for the
// current tab is shown, and neither without the editor.
void PhotoPickerController::showEditor(bool shown)
{
    m_canvas->setVisible(shown);
    m_messagePanel->setVisible(false);
    m_cropTools->setVisible(shown && m_showingCropTools);
    m_filterTools->setVisible(shown && !m_showingCropTools);
    m_tabs->setVisible(shown);
    m_done->setEnabled(shown);
    updateSelection();
}

void PhotoPickerController::cancel()
{
    dismiss(true);
}

void PhotoPickerController::finish()
{
    if (m_source.isNull())
        return;
    // The edit is applied to the full-size source here, not to the preview on the canvas.
    const QList<QImage> images { m_edit.apply(m_source) };
    // With a delegate the picker stays open until the delegate closes it; without one it closes
    // itself.
    if (delegate)
        delegate->photoPickerDidFinishPicking(this, images);
    else
        dismiss(true);
}

void PhotoPickerController::rotate()
{
    if (m_source.isNull())
        return;
    // The crop turns with the picture, clockwise.
    const QRectF c = m_edit.crop;
    // A point (x, y) moves to (1 - y, x), so the old bottom edge decides the new left edge, and
    // width and height swap. A crop at (0.1, 0.2) sized 0.3 by 0.4 has its bottom at 0.6 and
    // becomes (0.4, 0.1) sized 0.4 by 0.3.
    m_edit.crop = QRectF(1 - c.bottom(), c.left(), c.height(), c.width());
    m_edit.quarterTurns = (m_edit.quarterTurns + 1) % 4;
    applyEdit();
}

// Undoes turns, crop and ratio but leaves the filter, which belongs to the other tab.
void PhotoPickerController::reset()
{
    m_edit.quarterTurns = 0;
    m_edit.crop = QRectF(0, 0, 1, 1);
    m_edit.ratio = PhotoEdit::AspectRatio::Free;
    applyEdit();
}

void PhotoPickerController::setAspectRatio(PhotoEdit::AspectRatio ratio)
{
    if (m_source.isNull())
        return;
    m_edit.ratio = ratio;
    // The crop is relative to the turned picture, so an odd number of quarter turns swaps the
    // sides: 4000 by 3000 is treated as 3000 by 4000.
    const QSizeF turned = m_edit.quarterTurns % 2 ? m_source.size().transposed() : m_source.size();
    // A positive shape replaces the crop with a centred one of that shape; otherwise the current
    // crop stays.
    const double shape = PhotoEdit::aspect(ratio, m_source.size(), m_edit.quarterTurns);
    if (shape > 0)
        m_edit.crop = PhotoEdit::centredCrop(shape, turned);
    applyEdit();
}

void PhotoPickerController::setFilter(PhotoEdit::Filter filter)
{
    m_edit.filter = filter;
    applyEdit();
}

void PhotoPickerController::showCropTools()
{
    m_showingCropTools = true;
    showEditor(!m_source.isNull());
}

void PhotoPickerController::showFilterTools()
{
    m_showingCropTools = false;
    showEditor(!m_source.isNull());
}

// Redraws the canvas from the edit record; every change to the record made by a button or tile
// ends here. Without a picture it does nothing.
void PhotoPickerController::applyEdit()
{
    if (m_preview.isNull())
        return;
    // Turning and filtering start from the preview each time, so going back to another filter or
    // angle loses no quality.
    m_canvas->setImage(PhotoEdit::filtered(PhotoEdit::rotated(m_preview, m_edit.quarterTurns), m_edit.filter));
    // The shape comes from the source's size, as the preview's sides may have been rounded in
    // scaling.
    m_canvas->setShape(PhotoEdit::aspect(m_edit.ratio, m_source.size(), m_edit.quarterTurns));
    m_canvas->setCrop(m_edit.crop);
    // This method runs after each edit, so the old connection is removed first; otherwise every
    // run would add one more handler.
    disconnect(m_canvas, &PhotoCropView::cropChanged, this, nullptr);
    connect(m_canvas, &PhotoCropView::cropChanged, this, [this](const QRectF& crop) { m_edit.crop = crop; });
    updateSelection();
}

QString PhotoPickerController::filterLabelKey(PhotoEdit::Filter filter) const
{
    // There is no default case, so compilers can warn when a filter is added without a key.
    switch (filter) {
    case PhotoEdit::Filter::Original: return QStringLiteral("editor_filter_original");
    case PhotoEdit::Filter::Mono: return QStringLiteral("editor_filter_mono");
    case PhotoEdit::Filter::Sepia: return QStringLiteral("editor_filter_sepia");
    case PhotoEdit::Filter::Vivid: return QStringLiteral("editor_filter_vivid");
    case PhotoEdit::Filter::Cool: return QStringLiteral("editor_filter_cool");
    case PhotoEdit::Filter::Warm: return QStringLiteral("editor_filter_warm");
    case PhotoEdit::Filter::Fade: return QStringLiteral("editor_filter_fade");
    }
    return {};
}

// Replaces the strip for a newly opened picture, showing each filter on a thumbnail of it.
void PhotoPickerController::buildFilterTiles()
{
    // The list holds guarded pointers, so a tile that is already gone reads as null, and deleting
    // null does nothing.
    for (const QPointer<View>& tile : std::as_const(m_filterTiles))
        delete tile;
    m_filterTiles.clear();
    auto* content = new View;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(sideMargin, tileSpacing / 2, sideMargin, 0);
    row->setSpacing(tileSpacing);
    const QImage thumbnail = squareThumbnail(m_preview);
    for (const PhotoEdit::Filter filter : PhotoEdit::filters()) {
        auto* tile = new View;
        tile->setObjectName(QStringLiteral("filter%1").arg(int(filter)));
        auto* stack = new QVBoxLayout(tile);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(4);
        auto* picture = new ImageView;
        picture->setFixedSize(tileSize, tileSize);
        picture->setCornerRadius(tileCornerRadius);
        picture->setClipsToBounds(true);
        picture->setImage(PhotoEdit::filtered(thumbnail, filter));
        auto* name = new Label;
        name->setFont(SystemFont::regular(tileFontSize));
        name->setTextColour(secondaryText);
        name->setAlignment(Qt::AlignCenter);
        name->setText(m_configuration.label(filterLabelKey(filter)));
        stack->addWidget(picture);
        stack->addWidget(name);
        new TapGestureRecognizer(tile, [this, filter] { setFilter(filter); });
        row->addWidget(tile);
        // The position in this list is later compared with the filter's number, so filters() has
        // to list them in the order of their values.
        m_filterTiles.append(tile);
    }
    row->addStretch();
    const int count = int(PhotoEdit::filters().size());
    m_filterTools->setContentView(content);
    // The width adds both side margins, the tiles and the gaps between them. Seven tiles would
    // give 2 * 16 + 7 * 60 + 6 * 10 = 512.
    m_filterTools->setContentSize(QSizeF(2 * sideMargin + count * tileSize + (count - 1) * tileSpacing,
                                         m_filterTools->height()));
}

// Marks the current ratio, tab and filter from the edit record and the tab flag. It also runs
// before any tiles exist, when the last loop has nothing to do.
void PhotoPickerController::updateSelection()
{
    for (int i = 0; i < m_ratioButtons.size(); ++i)
        if (m_ratioButtons[i])
            m_ratioButtons[i]->setSelected(int(m_edit.ratio) == i);
    if (m_tabButtons.size() == 2) {
        m_tabButtons[0]->setSelected(m_showingCropTools);
        m_tabButtons[1]->setSelected(!m_showingCropTools);
    }
    for (int i = 0; i < m_filterTiles.size(); ++i) {
        // Each tile holds one picture and one label, so searching by type finds the right child.
        auto* picture = m_filterTiles[i] ? m_filterTiles[i]->findChild<ImageView*>() : nullptr;
        if (picture)
            picture->setBorder(int(m_edit.filter) == i ? tileSelectedBorder : 0, selectedText);
        auto* name = m_filterTiles[i] ? m_filterTiles[i]->findChild<Label*>() : nullptr;
        if (name)
            name->setTextColour(int(m_edit.filter) == i ? selectedText : secondaryText);
    }
}

} // namespace platform
