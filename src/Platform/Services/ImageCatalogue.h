#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace platform {

// Built-in pictures by name ("im_theme_fb", "ic_close"), embedded under ":/Images".
// Vector pictures are rendered at the size asked for, times the device pixel ratio.
class ImageCatalogue
{
public:
    static bool contains(const QString& name);
    // The picture at its natural size (vector pictures at their view box, times scale).
    static QImage image(const QString& name, qreal scale = 1.0);
    // The picture rendered to fill `size` logical points at `scale` pixels per point.
    static QImage image(const QString& name, const QSize& size, qreal scale = 1.0);
    // The natural size in points, or an empty size for an unknown name.
    static QSize naturalSize(const QString& name);
};

} // namespace platform
