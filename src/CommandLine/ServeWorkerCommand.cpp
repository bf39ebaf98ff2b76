#include "CommandLine/ServeWorkerCommand.h"

#include "CommandLine/DocumentRender.h"
#include "CommandLine/PostPictures.h"
#include "CommandLine/WorkerProtocol.h"
#include "Library/LibraryDocument.h"
#include "Platform/Services/PngEncoder.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <exception>
#include <new>

#include <unistd.h>

namespace {

using workerProtocol::Answer;

// Where answers go: the standard output the service reads, moved aside at start so that
// nothing else the process prints can fall between two frames.
int answerChannel = -1;
// Written whole when memory runs out: made beforehand, since nothing can be made then.
QByteArray* outOfMemoryFrame = nullptr;

[[noreturn]] void reportOutOfMemory()
{
    if (answerChannel >= 0 && outOfMemoryFrame)
        workerProtocol::writeAll(answerChannel, *outOfMemoryFrame);
    ::_exit(ServeWorkerCommand::outOfMemoryStatus);
}

// A failed allocation anywhere ends the worker with that report instead of a crash that
// would look like a fault of the program.
void prepareForRunningOutOfMemory()
{
    Answer answer;
    answer.kind = Answer::Kind::outOfMemory;
    answer.message = QStringLiteral("drawing the document needs more memory than a worker may use");
    outOfMemoryFrame = new QByteArray(workerProtocol::frame(answer));
    std::set_new_handler([] { reportOutOfMemory(); });
    std::set_terminate([] {
        try {
            if (std::current_exception())
                std::rethrow_exception(std::current_exception());
        } catch (const std::bad_alloc&) {
            reportOutOfMemory();
        } catch (...) {
        }
        std::abort();
    });
}

Answer draw(const workerProtocol::Job& job)
{
    QElapsedTimer clock;
    clock.start();
    DocumentRender::Result result = DocumentRender::render(job.document, job.post, job.scale);
    Answer answer;
    answer.drawSeconds = clock.nsecsElapsed() / 1e9;
    if (!result.picture.isNull()) {
        answer.kind = Answer::Kind::picture;
        answer.png = platform::PngEncoder::encode(result.picture);
    } else if (!result.refusal.message.isEmpty()) {
        answer.kind = Answer::Kind::refusal;
        answer.field = result.refusal.field;
        answer.message = result.refusal.message;
    } else {
        answer.kind = Answer::Kind::failure;
        answer.message = result.failure;
    }
    return answer;
}

// The next job on standard input; nullopt when the service closed it (time to end) or sent
// something that is no job.
std::optional<workerProtocol::Job> nextJob()
{
    // A little room beside the largest document for the job's other fields.
    const std::optional<QByteArray> payload = workerProtocol::readFrame(STDIN_FILENO, libraryFormat::maximumFileBytes + 1024);
    return payload ? workerProtocol::readJob(*payload) : std::nullopt;
}

int work(const CommandRequest&)
{
    answerChannel = ::dup(STDOUT_FILENO);
    ::dup2(STDERR_FILENO, STDOUT_FILENO);
    if (answerChannel < 0)
        return Command::failure;
    prepareForRunningOutOfMemory();
    PostPictures::returnLargeBlocksToTheSystem();
    // Each document's window closes when its picture is made; the worker goes on.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    if (!workerProtocol::writeAll(answerChannel, workerProtocol::readyFrame()))
        return Command::failure;
    while (const std::optional<workerProtocol::Job> job = nextJob())
        if (!workerProtocol::writeAll(answerChannel, workerProtocol::frame(draw(*job))))
            return Command::failure;
    return Command::ok;
}

} // namespace

Command ServeWorkerCommand::command()
{
    Command command { QStringLiteral("serve-worker"),
                      QString(),
                      QStringLiteral("a drawing worker that serve starts"),
                      {},
                      [](const CommandRequest& request, QString* error) {
                          if (request.files.isEmpty())
                              return true;
                          *error = QStringLiteral("serve-worker takes no file.");
                          return false;
                      },
                      work };
    command.hidden = true;
    return command;
}
