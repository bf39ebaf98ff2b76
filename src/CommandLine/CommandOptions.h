#pragma once

#include <QCommandLineOption>

// Every option of the command line, each made once: several commands take the same
// option, and the table of commands says which takes which.
class CommandOptions
{
public:
    static const QCommandLineOption& dataDir();
    static const QCommandLineOption& screenshot();
    static const QCommandLineOption& scale();
    static const QCommandLineOption& windowSize();
    static const QCommandLineOption& tab();
    static const QCommandLineOption& out();
    static const QCommandLineOption& all();
    static const QCommandLineOption& post();
    static const QCommandLineOption& force();
    // render's: one share of the posts, for runs split over processes or machines.
    static const QCommandLineOption& shard();
    // serve's: where it listens, what it takes in and who may ask.
    static const QCommandLineOption& listen();
    static const QCommandLineOption& maxBody();
    static const QCommandLineOption& queue();
    static const QCommandLineOption& timeout();
    static const QCommandLineOption& tokenFile();
    static const QCommandLineOption& workers();
    static const QCommandLineOption& workerMemory();
    static const QCommandLineOption& maxConnections();
    static const QCommandLineOption& allowOrigin();
    // Every command takes it, as it takes --help.
    static const QCommandLineOption& verbose();
};
