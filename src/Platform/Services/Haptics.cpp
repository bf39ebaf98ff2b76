#include "Platform/Services/Haptics.h"

namespace platform {

namespace {
QStringList& playedList()
{
    static QStringList list;
    return list;
}

QString styleName(ImpactFeedbackGenerator::Style style)
{
    switch (style) {
    case ImpactFeedbackGenerator::Style::Light: return QStringLiteral("light");
    case ImpactFeedbackGenerator::Style::Medium: return QStringLiteral("medium");
    case ImpactFeedbackGenerator::Style::Heavy: return QStringLiteral("heavy");
    case ImpactFeedbackGenerator::Style::Soft: return QStringLiteral("soft");
    case ImpactFeedbackGenerator::Style::Rigid: return QStringLiteral("rigid");
    }
    return {};
}

QString typeName(NotificationFeedbackGenerator::Type type)
{
    switch (type) {
    case NotificationFeedbackGenerator::Type::Success: return QStringLiteral("success");
    case NotificationFeedbackGenerator::Type::Warning: return QStringLiteral("warning");
    case NotificationFeedbackGenerator::Type::Error: return QStringLiteral("error");
    }
    return {};
}
} // namespace

const QStringList& HapticsRecorder::played()
{
    return playedList();
}

void HapticsRecorder::clear()
{
    playedList().clear();
}

void HapticsRecorder::record(const QString& what)
{
    playedList().append(what);
}

ImpactFeedbackGenerator::ImpactFeedbackGenerator(Style style)
    : m_style(style)
{
}

void ImpactFeedbackGenerator::prepare()
{
    m_prepared = true;
}

void ImpactFeedbackGenerator::impactOccurred()
{
    HapticsRecorder::record(QStringLiteral("impact.") + styleName(m_style));
}

void NotificationFeedbackGenerator::prepare()
{
    m_prepared = true;
}

void NotificationFeedbackGenerator::notificationOccurred(Type type)
{
    HapticsRecorder::record(QStringLiteral("notification.") + typeName(type));
}

} // namespace platform
