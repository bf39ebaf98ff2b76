#pragma once

#include "CommandLine/Command.h"

// A drawing worker of serve, started by the service itself and not by a person: it reads
// documents from standard input and writes their pictures to standard output, one at a
// time, in a process the service can limit, kill and replace without harm to any other.
class ServeWorkerCommand
{
public:
    static Command command();

    // How a worker ends when it ran out of the memory it may use; the service tells the
    // caller that the document is too large to draw rather than that something broke.
    static constexpr int outOfMemoryStatus = 3;
};
