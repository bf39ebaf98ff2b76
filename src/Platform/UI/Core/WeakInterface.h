#pragma once

#include <QObject>
#include <QPointer>

namespace platform {

// A weak reference to a data source or delegate interface. Implementers that are
// QObjects (screens, cells) are watched, so a destroyed one reads as null; others
// are taken as they are and must outlive the holder.
template <typename T>
class WeakInterface
{
public:
    WeakInterface() = default;
    explicit WeakInterface(T* target)
        : m_pointer(target)
        , m_object(dynamic_cast<QObject*>(target))
        , m_guarded(m_object != nullptr)
    {
    }

    T* get() const { return m_guarded && !m_object ? nullptr : m_pointer; }

private:
    T* m_pointer = nullptr;
    QPointer<QObject> m_object;
    bool m_guarded = false;
};

} // namespace platform
