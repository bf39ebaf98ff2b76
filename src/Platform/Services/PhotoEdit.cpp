#include "Platform/Services/PhotoEdit.h"

#include <QTransform>

#include <array>
#include <cmath>

namespace platform {

namespace {

// A colour filter as a 3 x 4 matrix on 0-255 channels: each output channel is a
// weighted sum of red, green and blue plus an offset.
using ColourMatrix = std::array<float, 12>;

ColourMatrix matrixFor(PhotoEdit::Filter filter)
{
    switch (filter) {
    case PhotoEdit::Filter::Original:
        break;
    case PhotoEdit::Filter::Mono:
        return { 0.299f, 0.587f, 0.114f, 0, 0.299f, 0.587f, 0.114f, 0, 0.299f, 0.587f, 0.114f, 0 };
    case PhotoEdit::Filter::Sepia:
        return { 0.393f, 0.769f, 0.189f, 0, 0.349f, 0.686f, 0.168f, 0, 0.272f, 0.534f, 0.131f, 0 };
    case PhotoEdit::Filter::Vivid: {
        // Saturation 1.4 about the luminance, then a little contrast.
        const float s = 1.4f;
        const float c = 1.08f;
        const float lr = 0.299f * (1 - s), lg = 0.587f * (1 - s), lb = 0.114f * (1 - s);
        const float o = 128 * (1 - c);
        return { c * (lr + s), c * lg, c * lb, o, c * lr, c * (lg + s), c * lb, o, c * lr, c * lg, c * (lb + s), o };
    }
    case PhotoEdit::Filter::Cool:
        return { 0.9f, 0, 0, 0, 0, 1.0f, 0, 6, 0, 0, 1.1f, 18 };
    case PhotoEdit::Filter::Warm:
        return { 1.1f, 0, 0, 18, 0, 1.0f, 0, 6, 0, 0, 0.85f, 0 };
    case PhotoEdit::Filter::Fade:
        return { 0.8f, 0, 0, 38, 0, 0.8f, 0, 38, 0, 0, 0.8f, 42 };
    }
    return { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0 };
}

int clampChannel(float value)
{
    return std::clamp(int(std::lround(value)), 0, 255);
}

} // namespace

const QList<PhotoEdit::Filter>& PhotoEdit::filters()
{
    static const QList<Filter> all { Filter::Original, Filter::Mono, Filter::Sepia, Filter::Vivid,
                                     Filter::Cool, Filter::Warm, Filter::Fade };
    return all;
}

QImage PhotoEdit::rotated(const QImage& image, int quarterTurns)
{
    const int turns = ((quarterTurns % 4) + 4) % 4;
    if (turns == 0)
        return image;
    return image.transformed(QTransform().rotate(90.0 * turns));
}

QImage PhotoEdit::filtered(const QImage& image, Filter filter)
{
    if (filter == Filter::Original)
        return image;
    const ColourMatrix m = matrixFor(filter);
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            const float r = qRed(p), g = qGreen(p), b = qBlue(p);
            line[x] = qRgba(clampChannel(m[0] * r + m[1] * g + m[2] * b + m[3]),
                            clampChannel(m[4] * r + m[5] * g + m[6] * b + m[7]),
                            clampChannel(m[8] * r + m[9] * g + m[10] * b + m[11]), qAlpha(p));
        }
    }
    return out;
}

double PhotoEdit::aspect(AspectRatio ratio, const QSizeF& originalSize, int quarterTurns)
{
    switch (ratio) {
    case AspectRatio::Free:
        return 0;
    case AspectRatio::Square:
        return 1;
    case AspectRatio::Original:
        if (originalSize.isEmpty())
            return 0;
        // The original shape keeps to the picture as it was, whichever way it is turned.
        return quarterTurns % 2 == 0 ? originalSize.width() / originalSize.height()
                                     : originalSize.height() / originalSize.width();
    }
    return 0;
}

QRectF PhotoEdit::centredCrop(double shape, const QSizeF& size)
{
    if (shape <= 0 || size.isEmpty())
        return { 0, 0, 1, 1 };
    const double pictureShape = size.width() / size.height();
    if (shape > pictureShape) {
        const double h = pictureShape / shape;
        return { 0, (1 - h) / 2, 1, h };
    }
    const double w = shape / pictureShape;
    return { (1 - w) / 2, 0, w, 1 };
}

QImage PhotoEdit::apply(const QImage& source) const
{
    if (source.isNull())
        return {};
    const QImage turned = rotated(source, quarterTurns);
    const QRectF unit = crop.intersected(QRectF(0, 0, 1, 1));
    const QRect pixels = QRectF(unit.x() * turned.width(), unit.y() * turned.height(), unit.width() * turned.width(),
                                unit.height() * turned.height())
                             .toAlignedRect()
                             .intersected(turned.rect());
    return filtered(pixels.isEmpty() ? turned : turned.copy(pixels), filter);
}

} // namespace platform
