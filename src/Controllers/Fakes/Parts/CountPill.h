#pragma once

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Core/LayerEffect.h"
#include "Platform/UI/Core/View.h"

#include <QMargins>
#include <QPointer>
#include <QString>

#include <optional>

// How a look draws a count in a pill: Facebook's reaction count on a comment's
// corner, Dribbble's likes and comments under a shot.
struct CountPillStyle
{
    int height = 20;
    QMargins padding;
    int iconSize = 16;
    int gap = 3;
    // Palette roles; an empty one leaves that colour out (a reaction picture keeps
    // its own colours, a pill without an outline has no border).
    QString backgroundRole;
    QString borderRole;
    double borderWidth = 0;
    QString iconRole;
    QString countStyle;
    std::optional<platform::LayerShadow> shadow;
};

// An icon and a count in a round-ended pill. Screens show, hide and fill it through
// its outlets: the pill itself and the count's label.
class CountPill : public platform::View
{
    Q_OBJECT
    Q_PROPERTY(QString imageName READ imageName WRITE setImageName)
    // Object names of the icon and the count, for the screens' outlets.
    Q_PROPERTY(QString iconOutlet READ iconOutlet WRITE setIconOutlet)
    Q_PROPERTY(QString countOutlet READ countOutlet WRITE setCountOutlet)
    // Which of the look's pill records sizes this pill.
    Q_PROPERTY(QString partStyle READ partStyle WRITE setPartStyle)

public:
    explicit CountPill(QWidget* parent = nullptr);

    platform::ImageView* icon() const { return m_icon; }
    platform::Label* count() const { return m_count; }

    QString imageName() const;
    void setImageName(const QString& name);
    QString iconOutlet() const;
    void setIconOutlet(const QString& name);
    QString countOutlet() const;
    void setCountOutlet(const QString& name);
    QString partStyle() const { return m_partStyle; }
    void setPartStyle(const QString& name) { m_partStyle = name; }

    void setStyle(const CountPillStyle& style);

private:
    QPointer<platform::ImageView> m_icon;
    QPointer<platform::Label> m_count;
    QString m_partStyle;
};
