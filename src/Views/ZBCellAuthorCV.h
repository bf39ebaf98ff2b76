#pragma once

#include "Views/YCCollectionViewCell.h"
#include "Views/ZBViewAuthor.h"

#include <QPointer>

// One author of the authors list: the badge in a press-animated container. Neither
// clips, so the badge's glow shows.
class ZBCellAuthorCV : public YCCollectionViewCell
{
    Q_OBJECT

public:
    explicit ZBCellAuthorCV(QWidget* parent = nullptr);

    QPointer<ZBViewAuthor> viewAuthor;
};
