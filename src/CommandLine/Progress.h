#pragma once

#include <QString>

#include <cstdio>

// Progress of a long run on standard error: a bar redrawn in place on a terminal,
// one plain line per step otherwise (a log, a pipe, a CI job).
class Progress
{
public:
    Progress(const QString& verb, int total, FILE* stream = stderr);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // `done` of the total are done; `item` names the last one.
    void step(int done, const QString& item);

private:
    QString m_verb;
    int m_total;
    FILE* m_stream;
    bool m_terminal;
    bool m_barShown = false;
};
