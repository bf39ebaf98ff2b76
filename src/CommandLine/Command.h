#pragma once

#include <QCommandLineOption>
#include <QHash>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

// What the command line asked for, its values read and checked: one shape for every
// command, each reading what it takes.
struct CommandRequest
{
    QStringList files; // the arguments after the command's name
    QString out;
    bool all = false;
    int post = 0; // the list's number of the post to export; 0 when not given
    bool force = false;
    double scale = 3.0;
    QSize windowSize; // invalid when not given
    QString dataDir;
    QString screenshot;
    int tab = 0;
    // Every option given with a value, by its first name, for the options that one
    // command alone takes and reads itself (serve's).
    QHash<QString, QString> optionValues;

    // False and a one-line `error` when a picture at this scale and size would eat gigabytes.
    bool picturesFit(QString* error) const;
};

// One thing the program does, as the command line names it: the window application
// (no name) or one of the commands that work without a window.
struct Command
{
    enum ExitCode { ok = 0, failure = 1, usage = 2 };

    QString name;     // the word that picks it; empty for the window application
    QString synopsis; // what follows its name in the help
    QString summary;  // what it does, in the help
    QList<QCommandLineOption> options;
    // False and a one-line `error` when the request does not fit the command.
    std::function<bool(const CommandRequest&, QString* error)> checkUsage;
    // The exit status. The request must have passed checkUsage.
    std::function<int(const CommandRequest&)> run;
    // Started by the program itself, never by a person: left out of the help.
    bool hidden = false;

    bool isApplication() const { return name.isEmpty(); }
    bool takes(const QCommandLineOption& option) const;
};
