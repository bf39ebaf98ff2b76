#include "Controllers/Editors/ZBPhotoPicker.h"

#include "Model/SwiftSandboxer.h"
#include "Platform/Services/Localization.h"
#include "Platform/UI/Screens/Window.h"
#include "Platform/UI/Sheets/PhotoPickerConfiguration.h"
#include "Platform/UI/Sheets/PhotoPickerController.h"

namespace {

// The picker's label keys and the application's keys whose texts fill them.
const std::pair<const char*, const char*> labelKeys[] = {
    { "permission_dialog_title", "t_photo_library" },
    { "permission_dialog_message", "NSPhotoLibraryAddUsageDescription" },
    { "picker_button_cancel", "editor_button_cancel" },
    { "picker_button_select_done", "editor_button_done" },
    { "picker_warning_over_image_select_format", "picker_warning_over_image_select_format" },
    { "picker_warning_over_video_select_format", "picker_warning_over_video_select_format" },
    { "present_title_photo_created_date_format", "present_title_photo_created_date_format" },
    { "present_button_back", "present_button_back" },
    { "present_button_edit_image", "present_button_edit_image" },
    { "editor_button_cancel", "editor_button_cancel" },
    { "editor_button_done", "editor_button_done" },
    { "editor_menu_filter", "editor_menu_filter" },
    { "editor_menu_crop", "editor_menu_crop" },
    { "editor_menu_crop_button_reset", "editor_menu_crop_button_reset" },
    { "editor_menu_crop_button_rotate", "editor_menu_crop_button_rotate" },
    { "editor_crop_ratioCustom", "editor_crop_ratioCustom" },
    { "editor_crop_ratioOrigin", "editor_crop_ratioOrigin" },
    { "editor_crop_ratioSquare", "editor_crop_ratioSquare" },
    { "permission_button_ok", "permission_button_ok" },
    { "permission_button_cancel", "permission_button_cancel" },
    // The filters' names and the refusals of a file that cannot be used.
    { "editor_filter_original", "editor_filter_original" },
    { "editor_filter_mono", "editor_filter_mono" },
    { "editor_filter_sepia", "editor_filter_sepia" },
    { "editor_filter_vivid", "editor_filter_vivid" },
    { "editor_filter_cool", "editor_filter_cool" },
    { "editor_filter_warm", "editor_filter_warm" },
    { "editor_filter_fade", "editor_filter_fade" },
    { "picker_error_not_picture", "picker_error_not_picture" },
    { "picker_error_too_large", "picker_error_too_large" },
    { "picker_error_damaged", "picker_error_damaged" },
};

} // namespace

ZBPhotoPicker& ZBPhotoPicker::shared()
{
    static ZBPhotoPicker picker;
    return picker;
}

void ZBPhotoPicker::setClock(Clock clock)
{
    shared().m_clock = std::move(clock);
}

platform::PhotoPickerConfiguration ZBPhotoPicker::configuration()
{
    platform::PhotoPickerConfiguration configuration;
    for (const auto& [label, key] : labelKeys)
        configuration.labels.insert(QString::fromLatin1(label), platform::localized(key));
    return configuration;
}

void ZBPhotoPicker::pickImage(const QString& title, Completion completion, const QString& file)
{
    shared().completionBlock = std::move(completion);
    auto* picker = new platform::PhotoPickerController(configuration());
    picker->delegate = &shared();
    picker->setTitle(title);
    picker->setInitialFile(file);
    platform::Window* window = platform::Window::keyWindow();
    platform::ViewController* top = window ? window->topViewController() : nullptr;
    if (!top) {
        delete picker;
        return;
    }
    top->present(picker, true);
}

QString ZBPhotoPicker::imageName(const QDateTime& moment)
{
    return SwiftSandboxer::pictureName(moment);
}

void ZBPhotoPicker::photoPickerDidFinishPicking(platform::PhotoPickerController* picker, const QList<QImage>& images)
{
    // A copy, since the completion may start the next pick and replace its own slot.
    const Completion completion = completionBlock;
    if (!images.isEmpty()) {
        const QString name = SwiftSandboxer::unusedPictureName(m_clock ? m_clock() : QDateTime::currentDateTime());
        SwiftSandboxer::saveImage(images.first(), name);
        if (completion)
            completion(name);
    } else if (completion) {
        completion(std::nullopt);
    }
    if (picker)
        picker->dismiss(true);
}
