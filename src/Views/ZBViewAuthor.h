#pragma once

#include "Model/RecordPointers.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Views/ZBShadowView.h"

#include <QPointer>

// The author badge: round picture, name, subtitle and the verified mark on a white
// card. Whoever sets `author` then calls updateAuthorInfo().
class ZBViewAuthor : public ZBShadowView
{
    Q_OBJECT

public:
    explicit ZBViewAuthor(QWidget* parent = nullptr);

    QPointer<platform::ImageView> imageView;
    QPointer<ZBShadowView> viewAvatar;
    QPointer<platform::Label> labelTitle;
    QPointer<platform::Label> labelSubtitle;
    QPointer<platform::ImageView> imageViewVerified;

    AuthorPtr author;

    void updateAuthorInfo();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void roundAvatar();
};
