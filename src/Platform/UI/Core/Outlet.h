#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace platform {

// Binds an outlet to the view of that object name under `root`, as laid out by a
// layout file; an outlet the layout lacks stays null, and every step on it is skipped.
template <typename T>
void bindOutlet(const QWidget* root, QPointer<T>& outlet, const char* name)
{
    outlet = root ? root->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

} // namespace platform
