#include "Controllers/Fakes/Parts/CountPill.h"

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"

#include <QBoxLayout>

CountPill::CountPill(QWidget* parent)
    : View(parent)
    , m_icon(new platform::ImageView(this))
    , m_count(new platform::Label(this))
{
    auto* row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->addWidget(m_icon);
    row->addSpacing(0);
    row->addWidget(m_count);
    setStyle({});
}

QString CountPill::imageName() const
{
    return m_icon->imageName();
}

void CountPill::setImageName(const QString& name)
{
    m_icon->setImageName(name);
}

QString CountPill::iconOutlet() const
{
    return m_icon->objectName();
}

void CountPill::setIconOutlet(const QString& name)
{
    m_icon->setObjectName(name);
}

QString CountPill::countOutlet() const
{
    return m_count->objectName();
}

void CountPill::setCountOutlet(const QString& name)
{
    m_count->setObjectName(name);
}

void CountPill::setStyle(const CountPillStyle& style)
{
    setMinimumHeight(style.height);
    setMaximumHeight(style.height);
    setCornerRadius(style.height / 2.0);
    setBorderWidth(style.borderWidth);
    setProperty("backgroundRole", style.backgroundRole);
    setProperty("borderRole", style.borderRole);
    if (style.shadow)
        setShadow(*style.shadow);
    m_icon->setFixedSize(style.iconSize, style.iconSize);
    m_icon->setProperty("tintRole", style.iconRole);
    m_count->setProperty("textStyle", style.countStyle);
    auto* row = static_cast<QHBoxLayout*>(layout());
    row->setContentsMargins(style.padding);
    // The icon, the gap, the count: the gap is the spacer between them.
    if (QSpacerItem* gap = row->itemAt(1)->spacerItem())
        gap->changeSize(style.gap, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    row->invalidate();
}
