#pragma once

#include "CommandLine/Command.h"

// `import FILE.json`: the authors, posts, comments and pictures of a library file added
// to the store, once the whole file has passed its checks.
class ImportCommand
{
public:
    static Command command();
};
