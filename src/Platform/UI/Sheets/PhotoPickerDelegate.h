#pragma once

#include <QImage>
#include <QList>

namespace platform {

class PhotoPickerController;

// Told once the person has finished choosing, with the edited pictures. Cancelling
// tells it nothing; the picker then closes itself.
class PhotoPickerDelegate
{
public:
    virtual ~PhotoPickerDelegate() = default;
    virtual void photoPickerDidFinishPicking(PhotoPickerController* picker, const QList<QImage>& images) = 0;
};

} // namespace platform
