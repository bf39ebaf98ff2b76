#pragma once

#include "CommandLine/Command.h"

// Every command of the program, the window application first: what the help lists,
// which options the command line knows and which command takes which.
class CommandTable
{
public:
    static const QList<Command>& commands();
    static const Command& application();
    // The command of that name; null for a word that names none.
    static const Command* named(const QString& name);

    // Every option of the table once, each command's options in the order it lists them.
    static QList<QCommandLineOption> options();
    // The options whose value is the next argument when not given with "=", as "--name".
    static QStringList optionsWithValues();
    // The options that only the window application takes.
    static QList<QCommandLineOption> applicationOnlyOptions();
    // What the help says above the options: the program, then a line per command.
    static QString description();
};
