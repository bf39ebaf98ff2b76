#pragma once

#include "CommandLine/ServeSettings.h"
#include "CommandLine/ServiceMetrics.h"
#include "CommandLine/ServiceToken.h"
#include "CommandLine/WorkerPool.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <thread>

struct MHD_Connection;
struct MHD_Daemon;

// The HTTP side of serve. GNU libmicrohttpd reads and writes HTTP: it answers requests on
// one connection in the order they came, honours HTTP/1.0, "Connection: close" and
// "Expect: 100-continue", bounds the head a request may have and the connections it
// keeps. On its one thread of its own, this class routes each request, checks its head
// before a byte of its body is taken (who may ask, how large it is, whether there is room
// for it), and hands a render to the drawing workers, whose answer it sends back. Timeouts
// of its own close a connection whose head or body arrives too slowly.
class RenderService
{
public:
    RenderService(const ServeSettings& settings, std::optional<ServiceToken> token, QByteArray executable);
    ~RenderService();
    RenderService(const RenderService&) = delete;
    RenderService& operator=(const RenderService&) = delete;

    // Starts the workers and takes connections; false and `error` when it cannot.
    bool start(QString* error);
    quint16 port() const { return m_port; }
    // From any thread: takes no new connections and no new renders, and answers those taken.
    void stopAccepting() { m_stopAsked = true; }
    // Every render taken has been answered since the stop was asked for.
    bool isDrained() const { return m_drained; }

private:
    using Clock = std::chrono::steady_clock;
    struct Exchange;
    struct ConnectionWatch;
    struct HeadShape;
    // What a connection is doing, for its timeouts.
    enum class Stage { awaitingHead, receivingBody, drawing, answering };
    struct Reply;

    // libmicrohttpd's calls, on the service's thread, reach the members through it.
    friend struct DaemonCalls;

    // The request's head has arrived: answered at once, or a render taken whose body comes next.
    void takeHead(MHD_Connection* connection, const QByteArray& path, const QByteArray& method, void** exchange);
    static HeadShape shapeOf(MHD_Connection* connection, const char* url);
    // Why the request is refused at its head; nullopt when it is taken, a render's query then read into `render`.
    std::optional<Reply> refusalOfHead(MHD_Connection* connection, const QByteArray& path, const QByteArray& method,
                                       const HeadShape& shape, Exchange& render);
    std::optional<Reply> refusalOfRenderHead(MHD_Connection* connection);
    void takeBody(Exchange& exchange, const char* upload, size_t* uploadSize);
    // The request is whole: its answer goes back, or its render goes to a worker.
    void finishRequest(MHD_Connection* connection, const std::shared_ptr<Exchange>& exchange);
    void requestDone(MHD_Connection* connection, std::shared_ptr<Exchange>* exchange);
    void connectionChanged(MHD_Connection* connection, void** watch, bool opened);
    // The connection is at `stage` from now on.
    void enterStage(MHD_Connection* connection, Stage stage);
    Reply replyTo(const RenderWorker::Outcome& outcome);

    Reply health() const;
    Reply readiness() const;
    Reply metrics();
    void send(MHD_Connection* connection, Reply reply);
    // The headers that let the web page an allowed request came from read its answer.
    void allowOriginOf(MHD_Connection* connection, Reply& reply) const;

    void loop();
    // Closes the connections whose request's head or body took too long to arrive.
    void sweepSlowConnections();
    void stopIfDrained();
    bool raiseDescriptorLimit(QString* error) const;
    bool startDaemon(QString* error);

    ServeSettings m_settings;
    std::optional<ServiceToken> m_token;
    WorkerPool m_pool;
    MHD_Daemon* m_daemon = nullptr;
    quint16 m_port = 0;
    std::thread m_loop;
    std::atomic_bool m_stopAsked { false };
    std::atomic_bool m_drained { false };
    std::atomic_bool m_endLoop { false };
    bool m_draining = false;
    // Renders taken and not done: their bodies arriving, waiting for a worker or drawn.
    std::atomic<int> m_taken { 0 };
    int m_exchanges = 0; // requests with a render under way, answered or not
    // On the service's thread only.
    ServiceMetrics m_metrics;
    std::set<ConnectionWatch*> m_connections;
};
