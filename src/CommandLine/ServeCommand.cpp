#include "CommandLine/ServeCommand.h"

#include "CommandLine/CommandOptions.h"
#include "CommandLine/CommandOutput.h"
#include "CommandLine/CommandUsage.h"
#include "CommandLine/InterruptGuard.h"
#include "CommandLine/RenderService.h"
#include "CommandLine/ScratchFolder.h"

#include <QCoreApplication>

#include <chrono>
#include <csignal>
#include <thread>

namespace {

// How often the front looks whether it was asked to stop, and whether it has drained.
constexpr auto stopPoll = std::chrono::milliseconds(100);

int serve(const CommandRequest& request)
{
    QString error;
    const std::optional<ServeSettings> settings = ServeSettings::from(request, &error);
    if (!settings)
        return CommandOutput::fail(error); // checked as usage already
    std::optional<ServiceToken> token;
    if (!settings->tokenFile.isEmpty() && !(token = ServiceToken::read(settings->tokenFile, &error)))
        return CommandOutput::fail(QStringLiteral("Cannot serve: %1.").arg(error));

    InterruptGuard interrupt;
    // A worker that ends while it is sent a document must not end the service with it.
    std::signal(SIGPIPE, SIG_IGN);
    ScratchFolder::sweepAbandoned();
    RenderService service(*settings, std::move(token), QCoreApplication::applicationFilePath().toLocal8Bit());
    if (!service.start(&error))
        return CommandOutput::fail(QStringLiteral("Cannot serve: %1.").arg(error));
    CommandOutput::printLine(stdout, QStringLiteral("Serving on %1 port %2 with %3 drawing %4.")
                                         .arg(settings->address.toString())
                                         .arg(service.port())
                                         .arg(settings->workers)
                                         .arg(settings->workers == 1 ? QStringLiteral("worker") : QStringLiteral("workers")));
    bool stopping = false;
    while (!service.isDrained()) {
        std::this_thread::sleep_for(stopPoll);
        if (!stopping && interrupt.caughtSignal() != 0) {
            stopping = true;
            CommandOutput::printLine(stderr, QStringLiteral("Stopping: no new requests; answering those taken."));
            service.stopAccepting();
        }
    }
    CommandOutput::printLine(stdout, QStringLiteral("Stopped; every request taken was answered."));
    return Command::ok;
}

} // namespace

Command ServeCommand::command()
{
    return { QStringLiteral("serve"),
             QStringLiteral("[--listen ADDR:PORT]"),
             QStringLiteral("an HTTP service that renders the post of a library document"),
             { CommandOptions::listen(), CommandOptions::maxBody(), CommandOptions::queue(), CommandOptions::timeout(),
               CommandOptions::tokenFile(), CommandOptions::allowOrigin(), CommandOptions::maxConnections(),
               CommandOptions::workers(), CommandOptions::workerMemory() },
             [](const CommandRequest& request, QString* error) {
                 if (!request.files.isEmpty())
                     return CommandUsage::refuse(QStringLiteral("serve takes no file; documents come in requests."), error);
                 return ServeSettings::from(request, error).has_value();
             },
             serve };
}
