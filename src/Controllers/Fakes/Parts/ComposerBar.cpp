#include "Controllers/Fakes/Parts/ComposerBar.h"

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"

#include <QBoxLayout>

namespace {
QHBoxLayout* flatRow(QWidget* owner, const QMargins& margins)
{
    auto* row = new QHBoxLayout(owner);
    row->setContentsMargins(margins);
    row->setSpacing(0);
    return row;
}
} // namespace

ComposerBar::ComposerBar(QWidget* parent)
    : View(parent)
{
    setStyle({});
}

// The bar is rebuilt whole from the record: a look's composer has no parts to keep.
void ComposerBar::setStyle(const ComposerStyle& style)
{
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        delete child;
    delete layout();

    QHBoxLayout* row = flatRow(this, style.margins);
    m_avatar = new platform::ImageView(this);
    m_avatar->setFixedSize(style.avatarSize, style.avatarSize);
    m_avatar->setImageName(style.avatarName);
    m_avatar->setCornerRadius(style.avatarSize / 2.0);
    m_avatar->setClipsToBounds(true);
    row->addWidget(m_avatar);
    row->addSpacing(style.avatarGap);

    QWidget* textOwner = style.pillHeight > 0 ? buildPill(style) : this;
    QHBoxLayout* textRow = textOwner == this ? row : flatRow(textOwner, style.pillPadding);
    if (textOwner != this)
        row->addWidget(textOwner);
    m_placeholder = new platform::Label(textOwner);
    m_placeholder->setProperty("textStyle", style.placeholderStyle);
    m_placeholder->setProperty("textKey", style.placeholderKey);
    textRow->addWidget(m_placeholder);
    textRow->addStretch();
    for (qsizetype i = 0; i < style.icons.size(); ++i) {
        if (i > 0)
            textRow->addSpacing(style.iconGap);
        const ComposerStyle::Icon& record = style.icons.at(i);
        auto* icon = new platform::ImageView(textOwner);
        icon->setFixedSize(record.size, record.size);
        icon->setImageName(record.imageName);
        icon->setProperty("tintRole", record.tintRole);
        textRow->addWidget(icon);
    }
}

QWidget* ComposerBar::buildPill(const ComposerStyle& style)
{
    auto* pill = new platform::View(this);
    pill->setMinimumHeight(style.pillHeight);
    pill->setMaximumHeight(style.pillHeight);
    pill->setCornerRadius(style.pillHeight / 2.0);
    pill->setBorderWidth(style.pillBorderWidth);
    pill->setProperty("backgroundRole", style.pillFillRole);
    pill->setProperty("borderRole", style.pillBorderRole);
    return pill;
}
