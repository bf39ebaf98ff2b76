#include "CommandLine/CommandOptions.h"

const QCommandLineOption& CommandOptions::dataDir()
{
    static const QCommandLineOption option(QStringLiteral("data-dir"),
                                           QStringLiteral("Keep every piece of state (records, pictures, settings, album) under <dir>."),
                                           QStringLiteral("dir"));
    return option;
}

const QCommandLineOption& CommandOptions::screenshot()
{
    static const QCommandLineOption option(QStringLiteral("screenshot"),
                                           QStringLiteral("Render the window to a PNG <file> once start-up has settled, then quit."),
                                           QStringLiteral("file"));
    return option;
}

const QCommandLineOption& CommandOptions::scale()
{
    static const QCommandLineOption option(QStringLiteral("scale"),
                                           QStringLiteral("Pixels per point of rendered pictures (default 3)."),
                                           QStringLiteral("n"),
                                           QStringLiteral("3"));
    return option;
}

const QCommandLineOption& CommandOptions::windowSize()
{
    static const QCommandLineOption option(QStringLiteral("window-size"),
                                           QStringLiteral("Size of the phone window in points, as WIDTHxHEIGHT (default 390x844)."),
                                           QStringLiteral("size"));
    return option;
}

const QCommandLineOption& CommandOptions::tab()
{
    static const QCommandLineOption option(QStringLiteral("tab"),
                                           QStringLiteral("The tab shown at start: posts, authors or settings (default posts)."),
                                           QStringLiteral("name"));
    return option;
}

const QCommandLineOption& CommandOptions::out()
{
    static const QCommandLineOption option(QStringLiteral("out"),
                                           QStringLiteral("render, export: the folder of the pictures, or the file of the one picture of export --post."),
                                           QStringLiteral("path"));
    return option;
}

const QCommandLineOption& CommandOptions::all()
{
    static const QCommandLineOption option(QStringLiteral("all"),
                                           QStringLiteral("export: every stored post."));
    return option;
}

const QCommandLineOption& CommandOptions::post()
{
    static const QCommandLineOption option(QStringLiteral("post"),
                                           QStringLiteral("export: the post with this number in the posts list (1 is the first)."),
                                           QStringLiteral("n"));
    return option;
}

const QCommandLineOption& CommandOptions::force()
{
    static const QCommandLineOption option(QStringLiteral("force"),
                                           QStringLiteral("render, export: replace pictures that are there already."));
    return option;
}

const QCommandLineOption& CommandOptions::shard()
{
    static const QCommandLineOption option(
        QStringLiteral("shard"),
        QStringLiteral("render: only the posts whose place in the file (from 0) leaves K over when divided by N; "
                       "the N runs 0/N to N-1/N together write the pictures of the whole file."),
        QStringLiteral("K/N"));
    return option;
}

const QCommandLineOption& CommandOptions::listen()
{
    static const QCommandLineOption option(QStringLiteral("listen"),
                                           QStringLiteral("serve: the address and port to take requests on (default 127.0.0.1:8080)."),
                                           QStringLiteral("addr:port"));
    return option;
}

const QCommandLineOption& CommandOptions::maxBody()
{
    static const QCommandLineOption option(QStringLiteral("max-body"),
                                           QStringLiteral("serve: the largest request body, in bytes or with K or M (default 16M)."),
                                           QStringLiteral("size"));
    return option;
}

const QCommandLineOption& CommandOptions::queue()
{
    static const QCommandLineOption option(QStringLiteral("queue"),
                                           QStringLiteral("serve: how many renders may wait or run at once; more are turned away (default 8)."),
                                           QStringLiteral("n"));
    return option;
}

const QCommandLineOption& CommandOptions::timeout()
{
    static const QCommandLineOption option(QStringLiteral("timeout"),
                                           QStringLiteral("serve: seconds a render request may take before it is answered 504 (default 30)."),
                                           QStringLiteral("seconds"));
    return option;
}

const QCommandLineOption& CommandOptions::tokenFile()
{
    static const QCommandLineOption option(QStringLiteral("token-file"),
                                           QStringLiteral("serve: a file holding the token every render request must bear."),
                                           QStringLiteral("file"));
    return option;
}

const QCommandLineOption& CommandOptions::workers()
{
    static const QCommandLineOption option(QStringLiteral("workers"),
                                           QStringLiteral("serve: how many processes draw at once (default: the number of cores)."),
                                           QStringLiteral("n"));
    return option;
}

const QCommandLineOption& CommandOptions::workerMemory()
{
    static const QCommandLineOption option(QStringLiteral("worker-memory"),
                                           QStringLiteral("serve: the memory a drawing process may take, with M or G (default 512M)."),
                                           QStringLiteral("size"));
    return option;
}

const QCommandLineOption& CommandOptions::maxConnections()
{
    static const QCommandLineOption option(QStringLiteral("max-connections"),
                                           QStringLiteral("serve: how many connections may be open at once, an eighth of them from one address (default 256)."),
                                           QStringLiteral("n"));
    return option;
}

const QCommandLineOption& CommandOptions::allowOrigin()
{
    static const QCommandLineOption option(QStringLiteral("allow-origin"),
                                           QStringLiteral("serve: web pages (like https://example.com, comma-separated) whose requests are taken; a request from any other page is refused."),
                                           QStringLiteral("origins"));
    return option;
}

const QCommandLineOption& CommandOptions::verbose()
{
    static const QCommandLineOption option(QStringLiteral("verbose"),
                                           QStringLiteral("Also print the debug log on standard error (off by default)."));
    return option;
}
