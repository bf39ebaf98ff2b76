#pragma once

#include "Model/RecordPointers.h"

#include <QImage>
#include <QSize>

#include <memory>

namespace platform {
class Window;
}

// Renders posts as the save action captures them, one after the other in one phone
// window of its own: each post's look screen in preview, without the controls, with
// the status bar, at the export scale.
class PostRenderer
{
public:
    PostRenderer(const QSize& windowSize, double scale);
    ~PostRenderer();
    PostRenderer(const PostRenderer&) = delete;
    PostRenderer& operator=(const PostRenderer&) = delete;

    // A null picture for a post of a look this program does not know.
    QImage render(const FakePtr& fake);

private:
    std::unique_ptr<platform::Window> m_window;
};
