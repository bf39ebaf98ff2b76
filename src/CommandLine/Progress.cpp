#include "CommandLine/Progress.h"

#include <unistd.h>

namespace {
constexpr int barWidth = 24;
constexpr int terminalColumns = 79;
} // namespace

Progress::Progress(const QString& verb, int total, FILE* stream)
    : m_verb(verb)
    , m_total(total)
    , m_stream(stream)
    , m_terminal(isatty(fileno(stream)) != 0)
{
}

Progress::~Progress()
{
    // The closing line of the run starts on a line of its own.
    if (m_barShown)
        std::fputc('\n', m_stream);
}

void Progress::step(int done, const QString& item)
{
    const QString counter = QStringLiteral("%1/%2").arg(done).arg(m_total);
    if (!m_terminal) {
        std::fprintf(m_stream, "%s %s %s\n", m_verb.toLocal8Bit().constData(), counter.toLocal8Bit().constData(),
                     item.toLocal8Bit().constData());
        std::fflush(m_stream);
        return;
    }
    const int filled = m_total > 0 ? done * barWidth / m_total : barWidth;
    QString line = QStringLiteral("%1 [%2%3] %4 %5")
                       .arg(m_verb, QString(filled, QLatin1Char('#')), QString(barWidth - filled, QLatin1Char('.')),
                            counter, item);
    // Cut and padded to one line, so that a shorter line wipes out the longer one before it.
    line = line.left(terminalColumns).leftJustified(terminalColumns);
    std::fprintf(m_stream, "\r%s", line.toLocal8Bit().constData());
    std::fflush(m_stream);
    m_barShown = true;
}
