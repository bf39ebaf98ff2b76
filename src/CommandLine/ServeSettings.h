#pragma once

#include "CommandLine/Command.h"

#include <QHostAddress>
#include <QString>
#include <QStringList>

#include <algorithm>

#include <optional>

// What serve's options ask for, read and checked: where it listens, the largest body it
// takes in, how many renders it holds at once, how long a request may take, the file of
// the token that requests must bear, the web pages whose requests it takes, how many
// connections it keeps, and how many drawing processes it runs with how much memory.
struct ServeSettings
{
    QHostAddress address = QHostAddress::LocalHost;
    quint16 port = 8080; // 0: any free port, printed when serving starts
    qint64 maxBodyBytes = 16 * 1024 * 1024;
    int queue = 8;
    int timeoutSeconds = 30;
    QString tokenFile; // empty: requests need no token
    QStringList allowedOrigins; // a request carrying another Origin is refused
    int maxConnections = 256;
    int workers = 1;
    qint64 workerMemoryBytes = 512 * 1024 * 1024;

    // The connections one address may hold: a share of them all, so that one caller
    // cannot take every connection.
    int maxConnectionsPerAddress() const { return std::max(1, maxConnections / 8); }

    // nullopt and a one-line `error` when an option's value cannot be taken.
    static std::optional<ServeSettings> from(const CommandRequest& request, QString* error);
};
