#include "Platform/UI/Core/LayerTransform.h"

#include <cmath>

namespace platform {

LayerTransform LayerTransform::interpolated(const LayerTransform& to, double t) const
{
    auto mix = [t](double a, double b) { return a + (b - a) * t; };
    return { mix(scaleX, to.scaleX), mix(scaleY, to.scaleY), mix(rotation, to.rotation),
             mix(translateX, to.translateX), mix(translateY, to.translateY) };
}

QTransform LayerTransform::matrix(double width, double height) const
{
    QTransform m;
    m.translate(width / 2 + translateX, height / 2 + translateY);
    m.rotateRadians(rotation);
    m.scale(scaleX, scaleY);
    m.translate(-width / 2, -height / 2);
    return m;
}

} // namespace platform
