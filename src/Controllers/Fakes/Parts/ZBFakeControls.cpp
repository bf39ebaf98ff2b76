#include "Controllers/Fakes/Parts/ZBFakeControls.h"

#include "Controllers/Fakes/Parts/LookStyle.h"
#include "Platform/Services/Localization.h"
#include "Themes/ZBColours.h"
#include "Views/ZBButtonAdd.h"

#include "ui_ZBFakeControls.h"

#include <QEvent>
#include <QGridLayout>
#include <QMap>

namespace {
constexpr int closeIconSize = 14;

// The row is the application's own, not the look's: the same colours over every look.
LookStyle controlsStyle()
{
    return { {},
             {
                 { QStringLiteral("accent"), ZBColours::accent() },
                 { QStringLiteral("secondary"), QColor(0x3C, 0x3C, 0x43) },
                 { QStringLiteral("confirm"), QColor(0x34, 0xC7, 0x59) },
             } };
}
} // namespace

ZBFakeControls::ZBFakeControls(QWidget* parent)
    : View(parent)
{
    Ui::ZBFakeControls layout;
    layout.setupUi(this);
    controlsStyle().applyTo(this);
    LookStyle::keepApart(this);
    for (ZBButtonAdd* button : findChildren<ZBButtonAdd*>())
        button->setTitleColour(Qt::white);
    layout.buttonClose->setImageNamed(QStringLiteral("ic_close"), QSize(closeIconSize, closeIconSize));
    layout.buttonEditAuthor->setTitle(platform::localized("t_author"));
    layout.buttonAddEditPost->setTitle(platform::localized("b_edit_post"));
    layout.buttonAddComment->setTitle(platform::localized("b_add_comment"));
}

bool ZBFakeControls::event(QEvent* event)
{
    // A button shown or hidden (save in place of add comment) changes every share.
    if (event->type() == QEvent::LayoutRequest)
        shareRowWidth();
    return View::event(event);
}

void ZBFakeControls::resizeEvent(QResizeEvent* event)
{
    View::resizeEvent(event);
    shareRowWidth();
}

// A row too narrow for every title gives each titled column a share of the room in
// proportion to what its title asks for, so that the titles all shrink alike rather
// than the layout squeezing one of them down to an ellipsis. Save and add comment
// share a column, one faded out, so a column asks for the wider of its buttons.
void ZBFakeControls::shareRowWidth()
{
    auto* row = qobject_cast<QGridLayout*>(layout());
    if (!row)
        return;
    QMap<int, QList<ZBButtonAdd*>> columns;
    for (int i = 0; i < row->count(); ++i) {
        auto* button = qobject_cast<ZBButtonAdd*>(row->itemAt(i)->widget());
        int r = 0, column = 0, rowSpan = 0, columnSpan = 0;
        row->getItemPosition(i, &r, &column, &rowSpan, &columnSpan);
        if (button && button->isVisibleTo(this))
            columns[column] << button;
    }
    int room = width() - row->contentsMargins().left() - row->contentsMargins().right()
        - row->horizontalSpacing() * std::max(0, int(columns.size()) - 1);
    QMap<int, int> asked;
    int askedInAll = 0;
    for (auto column = columns.cbegin(); column != columns.cend(); ++column) {
        int widest = 0;
        bool titled = false;
        for (ZBButtonAdd* button : column.value()) {
            widest = std::max(widest, button->sizeHint().width());
            titled = titled || !button->title().isEmpty();
        }
        if (titled) {
            asked[column.key()] = widest;
            askedInAll += widest;
        } else {
            room -= std::max(widest, column.value().first()->minimumWidth());
        }
    }
    const bool tooNarrow = askedInAll > 0 && room < askedInAll;
    for (auto column = asked.cbegin(); column != asked.cend(); ++column)
        for (ZBButtonAdd* button : columns.value(column.key()))
            button->setMinimumWidth(tooNarrow ? column.value() * std::max(0, room) / askedInAll : 0);
}
