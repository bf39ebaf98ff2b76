#pragma once

#include "Platform/UI/Core/View.h"

namespace platform {

// A translucent material panel, like the phone's blurred backgrounds: what lies
// behind shows through a light or dark veil.
class VisualEffectView : public View
{
    Q_OBJECT

public:
    enum class Material { Light, ExtraLight, Regular, Dark };

    explicit VisualEffectView(QWidget* parent = nullptr);
    explicit VisualEffectView(Material material, QWidget* parent = nullptr);

    Material material() const { return m_material; }
    void setMaterial(Material material);

    static QColor fill(Material material);

private:
    Material m_material = Material::Light;
};

} // namespace platform
