#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace platform {

// A button of a navigation bar: a title or an icon, plain or done style.
class BarButtonItem : public QObject
{
    Q_OBJECT

public:
    enum class Style { Plain, Done };

    BarButtonItem(const QString& title, Style style, std::function<void()> action, QObject* parent = nullptr);
    static BarButtonItem* withImage(const QString& imageName, std::function<void()> action, QObject* parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    QString imageName() const { return m_imageName; }
    Style style() const { return m_style; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    void trigger();

Q_SIGNALS:
    void changed();

private:
    QString m_title;
    QString m_imageName;
    Style m_style;
    bool m_enabled = true;
    std::function<void()> m_action;
};

// What a screen shows in the navigation bar while it is on top.
class NavigationItem : public QObject
{
    Q_OBJECT

public:
    explicit NavigationItem(QObject* parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    QList<BarButtonItem*> leftItems() const { return m_left; }
    QList<BarButtonItem*> rightItems() const { return m_right; }
    void setLeftItems(const QList<BarButtonItem*>& items);
    void setRightItems(const QList<BarButtonItem*>& items);
    void setLeftItem(BarButtonItem* item) { setLeftItems(item ? QList<BarButtonItem*> { item } : QList<BarButtonItem*> {}); }
    void setRightItem(BarButtonItem* item) { setRightItems(item ? QList<BarButtonItem*> { item } : QList<BarButtonItem*> {}); }
    bool hidesBackButton() const { return m_hidesBackButton; }
    void setHidesBackButton(bool hides);

Q_SIGNALS:
    void changed();

private:
    void watch(const QList<BarButtonItem*>& items);

    QString m_title;
    QList<BarButtonItem*> m_left;
    QList<BarButtonItem*> m_right;
    bool m_hidesBackButton = false;
};

} // namespace platform
