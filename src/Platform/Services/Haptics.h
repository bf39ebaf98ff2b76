#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Feedback generators. This machine has no motor, so playing feedback records what
// would have been felt ("impact.light", "notification.success"); tests read it.
class HapticsRecorder
{
public:
    static const QStringList& played();
    static void clear();
    static void record(const QString& what);
};

class ImpactFeedbackGenerator
{
public:
    enum class Style { Light, Medium, Heavy, Soft, Rigid };
    explicit ImpactFeedbackGenerator(Style style = Style::Light);
    void prepare();
    void impactOccurred();
    bool isPrepared() const { return m_prepared; }

private:
    Style m_style;
    bool m_prepared = false;
};

class NotificationFeedbackGenerator
{
public:
    enum class Type { Success, Warning, Error };
    void prepare();
    void notificationOccurred(Type type);
    bool isPrepared() const { return m_prepared; }

private:
    bool m_prepared = false;
};

} // namespace platform
