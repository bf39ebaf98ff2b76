/*
 * Counts answered requests and finished renders, and writes the totals as text for a monitoring
 * system to scrape. The two recording methods only add to counters; the text is put together anew
 * from them at each reading. Queue and worker figures are not kept here: the caller passes them in
 * as they stand at that moment.
 */
#include "CommandLine/ServiceMetrics.h"

#include <QTextStream>

void ServiceMetrics::answered(int status)
{
    ++m_answered[status];
}

void ServiceMetrics::rendered(double seconds)
{
    ++m_renders;
    m_renderSeconds += seconds;
    // Buckets are cumulative, as the histogram format wants: a render counts in each bucket whose
    // bound it does not exceed. One of 0.3 s leaves the buckets up to 0.25 alone and adds one to
    // those from 0.5 to 30.
    for (size_t i = 0; i < bucketBounds.size(); ++i)
        if (seconds <= bucketBounds[i])
            ++m_bucketCounts[i];
}

QByteArray ServiceMetrics::exposition(const Gauges& now) const
{
    QByteArray text;
    QTextStream out(&text);
    const auto family = [&out](const char* name, const char* type, const char* help) {
        out << "# HELP " << name << ' ' << help << "\n# TYPE " << name << ' ' << type << '\n';
    };
    family("zimble5_http_requests_total", "counter", "Requests answered, by HTTP status.");
    // A status not answered so far has no line at all, rather than a zero.
    for (auto it = m_answered.cbegin(); it != m_answered.cend(); ++it)
        out << "zimble5_http_requests_total{status=\"" << it.key() << "\"} " << it.value() << '\n';
    family("zimble5_renders_total", "counter", "Posts drawn, whether or not their caller still waited.");
    out << "zimble5_renders_total " << m_renders << '\n';
    family("zimble5_render_seconds", "histogram",
           "Time of a render in its worker: the document read, stored and drawn; encoding apart.");
    for (size_t i = 0; i < bucketBounds.size(); ++i)
        out << "zimble5_render_seconds_bucket{le=\"" << bucketBounds[i] << "\"} " << m_bucketCounts[i] << '\n';
    // A render longer than the last bound, 30 s, is in no stored bucket, so this line takes the
    // count of all renders.
    out << "zimble5_render_seconds_bucket{le=\"+Inf\"} " << m_renders << '\n';
    out << "zimble5_render_seconds_sum " << m_renderSeconds << '\n';
    out << "zimble5_render_seconds_count " << m_renders << '\n';
    family("zimble5_queue_length", "gauge", "Render requests taken and not yet done: waiting, drawing or encoding.");
    out << "zimble5_queue_length " << now.queueLength << '\n';
    family("zimble5_queue_capacity", "gauge", "The most render requests taken at once (--queue).");
    out << "zimble5_queue_capacity " << now.queueCapacity << '\n';
    family("zimble5_workers", "gauge", "Drawing workers running.");
    out << "zimble5_workers " << now.workers << '\n';
    family("zimble5_workers_busy", "gauge", "Drawing workers drawing a document now.");
    out << "zimble5_workers_busy " << now.workersBusy << '\n';
    family("zimble5_worker_replacements_total", "counter",
           "Drawing workers replaced: over the time limit, over the memory limit, ended otherwise, or retired after their share of documents.");
    out << "zimble5_worker_replacements_total{reason=\"time\"} " << now.replacedForTime << '\n';
    out << "zimble5_worker_replacements_total{reason=\"memory\"} " << now.replacedForMemory << '\n';
    out << "zimble5_worker_replacements_total{reason=\"ended\"} " << now.replacedAfterEnding << '\n';
    out << "zimble5_worker_replacements_total{reason=\"retired\"} " << now.retired << '\n';
    // The stream buffers what it is given; without the flush the returned bytes could lack the
    // end.
    out.flush();
    return text;
}
