/*
 * Turns jobs and answers into frames and back, and moves frames through file descriptors. A sender
 * passes the result of frame to writeAll; a receiver passes what readFrame returns to readJob or
 * readAnswer. The fields carry no names, so each reader must take them in the order and types its
 * frame function wrote. The length is copied in the machine's own byte order, which both ends must
 * share.
 */
#include "CommandLine/WorkerProtocol.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <poll.h>
#include <unistd.h>

namespace workerProtocol {

namespace {

// Both ends are the same program: the stream's version only has to be fixed.
constexpr QDataStream::Version streamVersion = QDataStream::Qt_6_4;

template<typename Write>
QByteArray framed(Write write)
{
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    stream.setVersion(streamVersion);
    write(stream);
    QByteArray bytes(lengthBytes, Qt::Uninitialized);
    const quint64 length = quint64(payload.size());
    std::memcpy(bytes.data(), &length, sizeof length);
    return bytes + payload;
}

template<typename Message, typename Read>
std::optional<Message> unframed(const QByteArray& payload, Read read)
{
    QDataStream stream(payload);
    stream.setVersion(streamVersion);
    Message message;
    read(stream, message);
    // Too few bytes spoil the status, and bytes left over mean the payload is not this message.
    if (stream.status() != QDataStream::Ok || !stream.atEnd())
        return std::nullopt;
    return message;
}

int millisecondsUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // A deadline already past gives 0, with which poll only looks for bytes that are there
    // already.
    return int(std::clamp<long long>(left, 0, 60 * 60 * 1000));
}

// Reads `count` bytes; with a deadline, waits for them no longer than it.
bool readExactly(int fd, char* into, qint64 count, std::optional<Clock::time_point> deadline, bool* timedOut)
{
    qint64 done = 0;
    while (done < count) {
        if (deadline) {
            pollfd ready { fd, POLLIN, 0 };
            const int polled = ::poll(&ready, 1, millisecondsUntil(*deadline));
            // A signal cut the wait short: the time left is worked out again, so the deadline does
            // not move.
            if (polled < 0 && errno == EINTR)
                continue;
            if (polled == 0) {
                // Left untouched on success and on other failures, so the caller gives it its
                // first value.
                if (timedOut)
                    *timedOut = true;
                return false;
            }
        }
        const ssize_t got = ::read(fd, into + done, size_t(count - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += got;
    }
    return true;
}

} // namespace

QByteArray frame(const Job& job)
{
    // A document of 10 bytes makes a payload of 4 + 8 + 4 + 10 = 26 bytes, as QDataStream puts a 4
    // byte length before it; the whole frame is 34.
    return framed([&](QDataStream& stream) { stream << qint32(job.post) << job.scale << job.document; });
}

QByteArray frame(const Answer& answer)
{
    return framed([&](QDataStream& stream) {
        stream << quint8(answer.kind) << answer.png << answer.field << answer.message << answer.drawSeconds;
    });
}

QByteArray readyFrame()
{
    // A length of zero and no payload: readFrame returns it as an empty array, not as nullopt.
    return QByteArray(lengthBytes, '\0');
}

std::optional<Job> readJob(const QByteArray& payload)
{
    return unframed<Job>(payload, [](QDataStream& stream, Job& job) {
        qint32 post = 0;
        stream >> post >> job.scale >> job.document;
        job.post = post;
    });
}

std::optional<Answer> readAnswer(const QByteArray& payload)
{
    std::optional<Answer> answer = unframed<Answer>(payload, [](QDataStream& stream, Answer& answer) {
        quint8 kind = 0;
        stream >> kind >> answer.png >> answer.field >> answer.message >> answer.drawSeconds;
        answer.kind = Answer::Kind(kind);
    });
    // Kind runs from 0 to 3 but its byte can hold 255, so a 4 is turned away here.
    if (answer && answer->kind > Answer::Kind::outOfMemory)
        return std::nullopt;
    return answer;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

std::optional<QByteArray> readFrame(int fd, qint64 largest, std::optional<Clock::time_point> deadline, bool* timedOut)
{
    char length[lengthBytes];
    if (!readExactly(fd, length, lengthBytes, deadline, timedOut))
        return std::nullopt;
    quint64 size = 0;
    std::memcpy(&size, length, sizeof size);
    // Checked before the allocation, so a damaged length cannot ask for a huge block. The payload
    // stays unread, so the descriptor no longer stands at the start of a frame.
    if (size > quint64(largest))
        return std::nullopt;
    QByteArray payload(qsizetype(size), Qt::Uninitialized);
    if (!readExactly(fd, payload.data(), qint64(size), deadline, timedOut))
        return std::nullopt;
    return payload;
}

} // namespace workerProtocol
