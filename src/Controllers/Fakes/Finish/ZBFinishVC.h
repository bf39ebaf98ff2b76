#pragma once

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Core/View.h"
#include "Platform/UI/Screens/ViewController.h"
#include "Views/ZBButtonAdd.h"

#include <QImage>
#include <QPointer>

// The finished picture on a card that springs up from below, with a way to share it
// and a way to save it into the application's album.
class ZBFinishVC : public platform::ViewController
{
    Q_OBJECT

public:
    static constexpr double animationDuration = 0.15;
    static constexpr double animationDelay = 0.1;

    explicit ZBFinishVC(QImage picture, QObject* parent = nullptr);

    const QImage& picture() const { return m_picture; }

    QPointer<platform::View> viewBackground;
    QPointer<platform::View> viewGeneral;
    QPointer<ZBButtonAdd> buttonCancel;
    QPointer<platform::Label> labelTitle;
    QPointer<platform::ImageView> imageView;
    QPointer<ZBButtonAdd> buttonShare;
    QPointer<ZBButtonAdd> buttonSave;

    void onShare();
    void onSave();
    void onClose();
    bool handleEscape() override
    {
        onClose();
        return true;
    }

    platform::StatusBarStyle preferredStatusBarStyle() const override { return platform::StatusBarStyle::LightContent; }

protected:
    void loadView(platform::View* view) override;
    void bindOutlets() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillLayoutSubviews() override;

private:
    void askThenSave();
    void saveToAlbum();
    // Tells the person that the picture did not go into the album, why, and where to allow it.
    void explainNotSaved();

    QImage m_picture;
    bool m_closing = false;
};
