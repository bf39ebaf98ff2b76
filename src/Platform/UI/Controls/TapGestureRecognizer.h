#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace platform {

// Recognises a tap on a view: a press and a release inside it that moved little.
// The view keeps receiving its events; the recogniser only watches.
class TapGestureRecognizer : public QObject
{
    Q_OBJECT

public:
    explicit TapGestureRecognizer(QWidget* view, std::function<void()> action = {});

    QWidget* view() const { return m_view; }
    std::function<void()> onTap;

Q_SIGNALS:
    void tapped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_view;
    QPointF m_pressPosition;
    bool m_pressed = false;
};

} // namespace platform
