#pragma once

#include "CommandLine/Command.h"

// `render FILE.json --out DIR`: a picture of each post of a library file, drawn in a
// store of its own so that the person's data folder is never touched.
class RenderCommand
{
public:
    static Command command();
};
