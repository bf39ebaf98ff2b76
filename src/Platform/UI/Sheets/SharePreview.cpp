#include "Platform/UI/Sheets/SharePreview.h"

#include "Platform/UI/Sheets/ShareSheetLook.h"

#include <QBuffer>

namespace platform {

SharePreview SharePreview::make(const QList<ShareItem>& items)
{
    SharePreview preview;
    for (const ShareItem& item : items) {
        if (item.kind() != ShareItem::Kind::Picture || item.picture().isNull())
            continue;
        const QImage& picture = item.picture();
        QBuffer buffer(&preview.encodedPicture);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        if (&item == &items.first()) {
            const int side = int(shareSheetLook::thumbnailSide * shareSheetLook::thumbnailRenderScale);
            preview.thumbnail = picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        break;
    }
    return preview;
}

} // namespace platform
