#pragma once

#include <QString>

#include <cstdio>

// How the commands speak: each line flushed at once, so that progress on standard
// error and the closing line on standard output come out in the order they happen.
class CommandOutput
{
public:
    static void printLine(FILE* stream, const QString& line);
    // Prints `message` on standard error; the failure status.
    static int fail(const QString& message);
    // "1 post", "2 posts".
    static QString plural(qsizetype count, const char* one, const char* many);
    // How messages name a library file: "-" is standard input; a name's control
    // characters are escaped, so that it shows as one line.
    static QString fileLabel(const QString& file);
    // Says that a signal stopped the run, which has undone its work; the exit status.
    static int stopped(int signal);
};
