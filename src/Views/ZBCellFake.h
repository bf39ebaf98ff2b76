#pragma once

#include "Model/RecordPointers.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Lists/TableViewCell.h"
#include "Views/ZBShadowView.h"

#include <QPointer>

// One post of the list: its title, the look it is made in and its author, on a card
// that turns the accent colour while it is chosen.
class ZBCellFake : public platform::TableViewCell
{
    Q_OBJECT

public:
    explicit ZBCellFake(QWidget* parent = nullptr);

    QPointer<ZBShadowView> viewContainer;
    QPointer<platform::Label> labelTitle;
    QPointer<platform::ImageView> imageViewService;
    QPointer<platform::Label> labelService;
    QPointer<platform::ImageView> imageViewMesseges;
    QPointer<platform::Label> labelMesseges;

    FakePtr fake() const { return m_fake; }
    void setFake(const FakePtr& fake);

    void setSelected(bool selected, bool animated) override;

private:
    FakePtr m_fake;
};
