#pragma once

#include "Platform/UI/Sheets/PhotoPickerDelegate.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace platform {
struct PhotoPickerConfiguration;
}

// Lets the person choose and edit a picture, stores it in the picture files and hands
// back its name. One pick at a time: each pickImage replaces the completion.
class ZBPhotoPicker : public platform::PhotoPickerDelegate
{
public:
    using Completion = std::function<void(std::optional<QString>)>;
    using Clock = std::function<QDateTime()>;

    static ZBPhotoPicker& shared();

    Completion completionBlock;

    // Presents the picker over the top-most screen with `title` (already localised).
    // With `file`, the picker starts on that file instead of asking for one.
    static void pickImage(const QString& title, Completion completion, const QString& file = QString());

    // The name of a picture stored at `moment`: "MMddy_HHmmss" in local time.
    static QString imageName(const QDateTime& moment);
    // What "now" is when a name is made; an empty clock restores the real one.
    static void setClock(Clock clock);
    // The picker's texts, by its label keys, from the application's own.
    static platform::PhotoPickerConfiguration configuration();

    void photoPickerDidFinishPicking(platform::PhotoPickerController* picker, const QList<QImage>& images) override;

private:
    ZBPhotoPicker() = default;

    Clock m_clock;
};
