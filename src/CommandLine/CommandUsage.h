#pragma once

#include "CommandLine/Command.h"

// The checks of usage that several commands share; each is false with a one-line `error`.
class CommandUsage
{
public:
    // Sets `error` to `message`; false.
    static bool refuse(const QString& message, QString* error);
    // The command reads one library file.
    static bool oneFile(const QString& command, const CommandRequest& request, QString* error);
    // Neither --all nor --post, which only export takes.
    static bool noExportChoice(const CommandRequest& request, QString* error);
    // Neither --out nor --force, which only render and export take, nor export's choice.
    static bool noPictureOptions(const CommandRequest& request, QString* error);
};
