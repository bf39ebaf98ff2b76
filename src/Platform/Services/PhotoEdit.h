#pragma once

#include <QImage>
#include <QList>
#include <QRectF>

namespace platform {

// What a person did to a picture in the photo editor: quarter turns, then a crop,
// then a colour filter. Crops are kept relative (0 to 1) to the turned picture, so
// one edit applies alike to the small preview and to the full picture.
struct PhotoEdit
{
    enum class Filter { Original, Mono, Sepia, Vivid, Cool, Warm, Fade };
    enum class AspectRatio { Free, Original, Square };

    int quarterTurns = 0; // clockwise
    QRectF crop { 0, 0, 1, 1 };
    AspectRatio ratio = AspectRatio::Free;
    Filter filter = Filter::Original;

    static const QList<Filter>& filters();

    // The turned, cropped and filtered picture.
    QImage apply(const QImage& source) const;

    static QImage rotated(const QImage& image, int quarterTurns);
    static QImage filtered(const QImage& image, Filter filter);
    // The largest centred crop of width-over-height `shape` on a picture of `size`;
    // the whole picture for a shape of 0.
    static QRectF centredCrop(double shape, const QSizeF& size);
    // Width over height of a ratio on a picture turned by `quarterTurns`; 0 for a free crop.
    static double aspect(AspectRatio ratio, const QSizeF& originalSize, int quarterTurns);

    bool operator==(const PhotoEdit&) const = default;
};

} // namespace platform
