#pragma once

#include <QTransform>

namespace platform {

// A view's transform about its centre: scale, then rotation, then translation.
struct LayerTransform
{
    double scaleX = 1.0;
    double scaleY = 1.0;
    double rotation = 0.0; // radians
    double translateX = 0.0;
    double translateY = 0.0;

    static LayerTransform identity() { return {}; }
    static LayerTransform scale(double sx, double sy) { return { sx, sy, 0, 0, 0 }; }
    static LayerTransform translation(double tx, double ty) { return { 1, 1, 0, tx, ty }; }

    bool isIdentity() const { return *this == LayerTransform {}; }
    LayerTransform interpolated(const LayerTransform& to, double t) const;
    // The matrix for a view of the given size, pivoting about its centre.
    QTransform matrix(double width, double height) const;

    bool operator==(const LayerTransform&) const = default;
};

} // namespace platform
