#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>

// What the service's front and its drawing workers say to each other over a pipe: the
// front sends a document to draw, the worker answers with its picture or why there is
// none. Each message is a frame: its length as 8 bytes, then what QDataStream writes.
namespace workerProtocol {

struct Job
{
    QByteArray document; // the library document as the caller sent it
    int post = 0;        // counts from 1; 0 takes the one post of a document that holds one
    double scale = 3;
};

struct Answer
{
    enum class Kind : quint8 { picture, refusal, failure, outOfMemory };
    Kind kind = Kind::failure;
    QByteArray png;         // the picture when kind is picture
    QString field;          // the refused place when kind is refusal
    QString message;        // why there is no picture
    double drawSeconds = 0; // reading, storing and drawing; the encoding apart
};

QByteArray frame(const Job& job);
QByteArray frame(const Answer& answer);
// The empty frame a worker sends once, when it is ready to draw.
QByteArray readyFrame();

// The message of a frame's payload (the bytes after its length); nullopt when damaged.
std::optional<Job> readJob(const QByteArray& payload);
std::optional<Answer> readAnswer(const QByteArray& payload);

constexpr qsizetype lengthBytes = 8;

using Clock = std::chrono::steady_clock;

// Whole writes to a descriptor that blocks; false when the other end is gone.
bool writeAll(int fd, const QByteArray& bytes);
// The payload of the next frame on `fd`, of at most `largest` bytes; nullopt when the other
// end is gone, sent something that is no frame, or (with a deadline) did not send it in
// time, which `timedOut` then says.
std::optional<QByteArray> readFrame(int fd, qint64 largest, std::optional<Clock::time_point> deadline = {},
                                    bool* timedOut = nullptr);

} // namespace workerProtocol
