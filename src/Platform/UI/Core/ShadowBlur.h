#pragma once

#include <QImage>

namespace platform {

// The blur that softens a silhouette into a shadow: three box passes along the rows and
// down the columns of its alpha, which come close to a Gaussian for far less work.
class ShadowBlur
{
public:
    // Blurs the alpha of the premultiplied ARGB `image` in place with boxes of
    // 2 * radius + 1 pixels, the edges' pixels repeated past them, and leaves it black
    // of that alpha.
    static void blur(QImage& image, int radius);
};

} // namespace platform
