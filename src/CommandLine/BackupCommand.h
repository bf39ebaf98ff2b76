#pragma once

#include "CommandLine/Command.h"

// `backup FILE.json`: the whole store, pictures included, written to one library file,
// never over the store's own files.
class BackupCommand
{
public:
    static Command command();
};
