#pragma once

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screens/ViewController.h"
#include "Themes/DisplayFormatting.h"

#include <QPointer>
#include <QVariantList>

#include <optional>

namespace platform {
class Storyboard;
}

// A small modal card over a dimmed screen that collects one value. Subclasses read
// their positional `parameters` in setup() and report through the completion the
// caller put there: once, before the card's exit animation.
class MBPopupVC : public platform::ViewController
{
    Q_OBJECT

public:
    explicit MBPopupVC(QObject* parent = nullptr);

    QPointer<platform::View> viewOverlay;
    QPointer<platform::View> viewContainer;
    QPointer<platform::Label> labelTitle;
    QPointer<platform::Button> buttonDone;
    QPointer<platform::Button> buttonClose;

    std::optional<QVariantList> parameters;

    // Instantiates the popup registered under `identifier` in `storyboard` (when null,
    // the presenting screen's, else the application's "Main") and presents it over the top-most screen of
    // the key window, or over `presenting` when given. Null when nothing could show it.
    static MBPopupVC* show(const QString& identifier, platform::ViewController* presenting,
                           platform::Storyboard* storyboard, const std::optional<QVariantList>& parameters);

    template <typename Popup>
    static Popup* show(const std::optional<QVariantList>& parameters, platform::ViewController* presenting = nullptr,
                       platform::Storyboard* storyboard = nullptr)
    {
        return qobject_cast<Popup*>(show(classIdentifier<Popup>(), presenting, storyboard, parameters));
    }

    virtual void onDone() {}
    virtual void onClose() {}
    virtual void setup() {}
    virtual void hide();
    virtual void didHide() {}
    virtual void onTapOutside() {}

    void onButtonDone();
    void onButtonClose();
    void onTapGesture();
    // The same keys when the focus is outside the popup.
    bool handleEscape() override
    {
        onButtonClose();
        return true;
    }
    bool handleReturn() override
    {
        onButtonDone();
        return true;
    }

    bool isHiding() const { return m_hiding; }

protected:
    void bindOutlets() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    // Return is the popup's Done and Escape its close, wherever the focus is inside it.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The value at `position` when it has exactly the type T; a missing or mistyped
    // position counts as absent.
    template <typename T>
    std::optional<T> parameter(int position) const
    {
        if (!parameters || position < 0 || position >= parameters->size())
            return std::nullopt;
        const QVariant& value = parameters->at(position);
        if (value.metaType() != QMetaType::fromType<T>())
            return std::nullopt;
        return value.value<T>();
    }

private:
    bool m_hiding = false;
};
