#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

// What a subcommand was asked to do, as the command line gave it.
struct SubcommandOptions
{
    QString command;   // "render", "export", "import" or "backup"
    QStringList files; // the arguments after the command
    QString out;
    bool all = false;
    int post = 0; // the list's number of the post to export; 0 when not given
    bool force = false;
    double scale = 3.0;
    QSize windowSize;
    QString dataDir;
};

// The work done without a window: pictures of posts from a library file or from the
// store, and library files into and out of the store. Each prints its progress on
// standard error, one closing line on standard output, and writes nothing when it fails.
class Subcommands
{
public:
    enum ExitCode { ok = 0, failure = 1, usage = 2 };

    static bool isCommand(const QString& word);
    // False and a one-line `error` when the options do not fit the command.
    static bool checkUsage(const SubcommandOptions& options, QString* error);
    // The exit status. The options must have passed checkUsage.
    static int run(const SubcommandOptions& options);
};
