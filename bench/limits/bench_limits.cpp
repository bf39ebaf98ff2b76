// Measures what the commands cost on libraries at the limits the README states: a post
// whose text and comments are as long as a text may be (in plain characters, and in one
// grapheme cluster each: emoji chained by joiners, a letter under a stack of marks), and a
// post with a million comments. Each command runs as a process of its own; its wall time and its peak
// resident memory come from the operating system when it ends (wait4), so the figures
// are those of the command alone, not of this program. ZIMBLE_BENCH_BINARY names another
// build to measure instead.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
constexpr int textLimit = 100'000;
constexpr int longComments = 50;
constexpr int threadLength = 1'000'000;

struct Cost
{
    double seconds = 0;
    double megabytes = 0;
};

// A JSON string of `text`, which holds nothing that needs escaping.
QByteArray quoted(const QString& text)
{
    return '"' + text.toUtf8() + '"';
}

QByteArray library(const QString& text, const QString& commentText, int comments)
{
    QByteArray json = R"({"format":"zimble-library","version":1,"authors":[{"id":"ana","name":"Ana Silva","subtitle":"@ana"}],)"
                      R"("posts":[{"theme":"twitter","title":"At the limit","date":"2024-03-15T15:45:00+01:00","author":"ana",)";
    json += R"("counts":{"likes":12,"comments":)" + QByteArray::number(comments) + "},";
    json += R"("text":)" + quoted(text) + R"(,"comments":[)";
    const QByteArray comment = R"({"author":"ana","text":)" + quoted(commentText) + R"(,"date":"2024-03-15T16:00:00+01:00"})";
    json.reserve(json.size() + qsizetype(comments) * (comment.size() + 1) + 4);
    for (int i = 0; i < comments; ++i) {
        if (i > 0)
            json += ',';
        json += comment;
    }
    return json + "]}]}";
}

// Arabic vowel marks, one after another, all on the letter before them.
QString stackOfMarks(int count)
{
    QString marks;
    marks.reserve(count);
    for (int i = 0; i < count; ++i)
        marks += QChar(0x064B + i % 8);
    return marks;
}

Cost run(const QStringList& arguments)
{
    std::vector<QByteArray> owned { qEnvironmentVariable("ZIMBLE_BENCH_BINARY", QStringLiteral(ZIMBLE_BINARY)).toLocal8Bit() };
    for (const QString& argument : arguments)
        owned.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& argument : owned)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::fflush(stdout); // or the child would print what this process has not yet
    QElapsedTimer timer;
    timer.start();
    const pid_t child = fork();
    if (child == 0) {
        // A child that cannot silence itself would print into the figures.
        if (!std::freopen("/dev/null", "w", stderr) || !std::freopen("/dev/null", "w", stdout))
            _exit(126);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench_limits: %s failed\n", qPrintable(arguments.join(' ')));
        std::exit(1);
    }
    return { seconds, usage.ru_maxrss / 1024.0 };
}

void measure(const char* name, const QByteArray& json, const QTemporaryDir& dir)
{
    const QString file = dir.filePath(QStringLiteral("%1.json").arg(QLatin1String(name)));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(json) != json.size()) {
        std::fprintf(stderr, "bench_limits: cannot write %s\n", qPrintable(file));
        std::exit(1);
    }
    out.close();
    const QString data = dir.filePath(QStringLiteral("%1-data").arg(QLatin1String(name)));
    const QString pictures = dir.filePath(QStringLiteral("%1-pictures").arg(QLatin1String(name)));
    const struct
    {
        const char* command;
        QStringList arguments;
    } steps[] = {
        { "render", { "render", file, "--out", pictures, "--force" } },
        { "import", { "import", file, "--data-dir", data } },
        { "export", { "export", "--all", "--out", pictures, "--force", "--data-dir", data } },
        { "backup", { "backup", dir.filePath(QStringLiteral("%1-backup.json").arg(QLatin1String(name))), "--data-dir", data } },
    };
    std::printf("%s (%.1f MB of JSON):\n", name, json.size() / 1e6);
    for (const auto& step : steps) {
        const Cost cost = run(step.arguments);
        std::printf("  %-7s %7.2f s  %7.0f MB peak\n", step.command, cost.seconds, cost.megabytes);
        std::fflush(stdout);
    }
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    // Emoji are the costliest characters to lay out: two UTF-16 units and a colour glyph each.
    const QString emoji = QStringLiteral("😀").repeated(textLimit / 2);
    const QString words = QStringLiteral("Words of a long comment ").repeated(textLimit / 24 + 1).left(textLimit);
    measure("texts at the limit: a post of 50,000 emoji and 50 comments of 100,000 characters",
            library(emoji, words, longComments), dir);
    // One grapheme cluster as long as a text may be, the costliest kind to shape whole.
    const QString joinedEmoji = QStringList(textLimit / 3, QStringLiteral("😀")).join(QChar(0x200D));
    measure("a joined chain: a post and 50 comments each of 33,333 emoji joined by zero-width joiners",
            library(joinedEmoji, joinedEmoji, longComments), dir);
    const QString stackedMarks = QStringLiteral("ب") + stackOfMarks(80'000);
    measure("stacked marks: a post and 50 comments each of one letter under 80,000 marks",
            library(stackedMarks, stackedMarks, longComments), dir);
    measure("a thread of 1,000,000 comments", library(QStringLiteral("A post with many comments"),
                                                       QStringLiteral("A short comment 👏"), threadLength),
            dir);
    return 0;
}
