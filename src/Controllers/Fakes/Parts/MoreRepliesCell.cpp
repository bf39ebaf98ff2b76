#include "Controllers/Fakes/Parts/MoreRepliesCell.h"

#include <QBoxLayout>

namespace {
constexpr int verticalPadding = 6;
}

MoreRepliesCell::MoreRepliesCell(QWidget* parent)
    : TableViewCell(parent)
    , label(new platform::Label(contentView()))
{
    setBackgroundColour(Qt::transparent);
    contentView()->setBackgroundColour(Qt::transparent);
    auto* row = new QHBoxLayout(contentView());
    row->setContentsMargins(0, verticalPadding, 0, verticalPadding);
    row->addWidget(label);
    setSelectionStyle(SelectionStyle::None);
}

void MoreRepliesCell::show(int leadingInset, const QString& words)
{
    QMargins margins = contentView()->layout()->contentsMargins();
    margins.setLeft(leadingInset);
    contentView()->layout()->setContentsMargins(margins);
    label->setText(words);
}
