#pragma once

#include "CommandLine/Command.h"

// The commands that work without a window: pictures of posts from a library file or
// from the store, and library files into and out of the store. Each prints its progress
// on standard error, one closing line on standard output, and writes nothing when it fails.
class Subcommands
{
public:
    static Command renderCommand();
    static Command exportCommand();
    static Command importCommand();
    static Command backupCommand();
};
