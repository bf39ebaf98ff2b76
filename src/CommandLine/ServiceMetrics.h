#pragma once

#include <QByteArray>
#include <QMap>

#include <array>

// What the service has done, as a monitoring system scrapes it: the requests answered
// by status, the renders and the time each took, and how many renders are taken and
// not done, and the drawing workers. Lives on the thread that answers requests.
class ServiceMetrics
{
public:
    void answered(int status);
    void rendered(double seconds);

    // What is true at the moment the figures are read.
    struct Gauges
    {
        int queueLength = 0;
        int queueCapacity = 0;
        int workers = 0;     // drawing workers running
        int workersBusy = 0; // of those, drawing a document now
        // Workers replaced, by why.
        quint64 replacedForTime = 0, replacedForMemory = 0, replacedAfterEnding = 0, retired = 0;
    };

    // The text exposition format (version 0.0.4) of the figures.
    QByteArray exposition(const Gauges& now) const;

    static constexpr const char* contentType = "text/plain; version=0.0.4; charset=utf-8";

private:
    // Upper bounds of the render time's histogram, in seconds: a plain post takes a few
    // tenths of a second, a long thread or a large picture some seconds.
    static constexpr std::array<double, 9> bucketBounds { 0.05, 0.1, 0.25, 0.5, 1, 2.5, 5, 10, 30 };

    QMap<int, quint64> m_answered; // by status
    std::array<quint64, bucketBounds.size()> m_bucketCounts {};
    quint64 m_renders = 0;
    double m_renderSeconds = 0;
};
