#pragma once

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Lists/CollectionViewCell.h"
#include "Themes/ZBTheme.h"
#include "Views/ZBShadowView.h"

#include <QPointer>

#include <optional>

// One look of the chooser: its picture, its name and "Available", on a card whose
// shadow and name take the accent colour when it is the current look.
class ZBCellTheme : public platform::CollectionViewCell
{
    Q_OBJECT

public:
    explicit ZBCellTheme(QWidget* parent = nullptr);

    // The cells reuse under the class name with a "2" after it.
    static QString reuseIdentifierName();

    QPointer<ZBShadowView> viewContainer;
    QPointer<platform::ImageView> imageView;
    QPointer<platform::View> viewText;
    QPointer<platform::Label> labelTitle;
    QPointer<platform::Label> labelSubtitle;

    bool isCurrent = false;

    std::optional<ZBTheme> theme() const { return m_theme; }
    void setTheme(ZBTheme theme);
    void applyCurrentMarking();

private:
    std::optional<ZBTheme> m_theme;
};
