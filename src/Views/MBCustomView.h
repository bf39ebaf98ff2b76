#pragma once

#include "Platform/UI/Core/View.h"

#include <QPointer>

#include <functional>

// A view whose content comes from the layout file named after its class. Each
// subclass (with its own Q_OBJECT, so that its class name is its own) registers the
// layout uic made from its file, in its .cpp:
//     const bool registered = MBCustomView::registerLayout<Ui::ZBBadge>("ZBBadge");
// The content is loaded when the view is first polished or view() is first asked
// for, whichever comes first: only then is the subclass fully built and its name
// known. The content fills the view and follows its size; setupView() runs after it
// is installed and laid out.
class MBCustomView : public platform::View
{
    Q_OBJECT

public:
    using LayoutSetup = std::function<void(QWidget* content)>;

    static bool registerLayout(const QString& className, LayoutSetup setup);
    template <typename Form>
    static bool registerLayout(const QString& className)
    {
        return registerLayout(className, [](QWidget* content) {
            Form form;
            form.setupUi(content);
        });
    }

    explicit MBCustomView(QWidget* parent = nullptr);

    // Null when no layout is registered under this view's class name.
    platform::View* view();

protected:
    // Subclasses style their content here; the base does nothing.
    virtual void setupView() {}

    bool event(QEvent* event) override;

private:
    void loadContent();

    bool m_loaded = false;
    QPointer<platform::View> m_view;
};
