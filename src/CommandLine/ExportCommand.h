#pragma once

#include "CommandLine/Command.h"

// `export (--all | --post N) --out PATH`: pictures of stored posts, named and numbered as
// the posts list shows them.
class ExportCommand
{
public:
    static Command command();
};
