#include "Platform/UI/Core/VisualEffectView.h"

namespace platform {

namespace {
const QColor lightFill { 255, 255, 255, 204 };
const QColor extraLightFill { 255, 255, 255, 235 };
const QColor regularFill { 246, 246, 248, 220 };
const QColor darkFill { 28, 28, 30, 204 };
}

VisualEffectView::VisualEffectView(QWidget* parent)
    : VisualEffectView(Material::Light, parent)
{
}

VisualEffectView::VisualEffectView(Material material, QWidget* parent)
    : View(parent)
{
    setMaterial(material);
}

void VisualEffectView::setMaterial(Material material)
{
    m_material = material;
    setBackgroundColour(fill(material));
}

QColor VisualEffectView::fill(Material material)
{
    switch (material) {
    case Material::Light: return lightFill;
    case Material::ExtraLight: return extraLightFill;
    case Material::Regular: return regularFill;
    case Material::Dark: return darkFill;
    }
    return lightFill;
}

} // namespace platform
