#pragma once

#include <QString>

#include <functional>

namespace platform {

// One choice of an AlertController; its handler runs once the alert has gone.
class AlertAction
{
public:
    enum class Style { Default, Cancel, Destructive };

    AlertAction(const QString& title, Style style = Style::Default, std::function<void()> handler = {})
        : m_title(title)
        , m_style(style)
        , m_handler(std::move(handler))
    {
    }

    QString title() const { return m_title; }
    Style style() const { return m_style; }
    const std::function<void()>& handler() const { return m_handler; }

private:
    QString m_title;
    Style m_style;
    std::function<void()> m_handler;
};

} // namespace platform
