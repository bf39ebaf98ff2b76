// Builds a store of 10,000 posts, 100,000 comments and 1,000 authors and measures:
// (a) opening it, fetching every post and sorting them by record number, against
// (b) reading the same rows with a bare SQLite SELECT; (c) saving one changed post
// in that store against the same save in a store of 10 posts; and the peak memory.

#include "Model/Fake.h"
#include "Model/ZBCoreData.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int postCount = 10000;
constexpr int commentsPerPost = 10;
constexpr int authorCount = 1000;
// An odd number of runs gives the median a true middle element: with 9 sorted times it is index 4,
// and with the 101 saves below it is index 50.
constexpr int openRuns = 9;
constexpr int saveRuns = 101;

// Ends the whole process with status 1 on the first failure, so the code after a check can rely on
// its condition. The condition is an ordinary argument, so the calls written inside it run in
// every build, unlike in an assert.
void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "bench_store: %s failed\n", what);
        std::exit(1);
    }
}

// Creates the store's tables through the store itself, then fills them with
// plain prepared inserts so that building it costs neither time nor memory here.
void buildStore(const QString& path, int posts)
{
    QString error;
    // The context returned here is a temporary, gone at the end of this statement. Only the tables
    // it made are wanted, and the plain connection below opens the file after it.
    check(bool(ZBCoreData::openContext(path, &error)), "creating the store");
    sqlite3* db = nullptr;
    check(sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK, "opening the store");
    // One transaction around all the inserts. Without it SQLite would commit each of the 111,000
    // rows of the large store separately.
    check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK, "BEGIN");
    sqlite3_stmt* author = nullptr;
    sqlite3_stmt* post = nullptr;
    sqlite3_stmt* comment = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO Author (name, subtitle, avatar, verified) VALUES (?1, ?2, ?3, 1)", -1, &author, nullptr);
    // Numbered parameters let one bound value fill several columns: post 3 gets 21 for likes,
    // commentsCount and sharesCount alike, and ?5 sets both timestamps.
    sqlite3_prepare_v2(db, "INSERT INTO Fake (name, post, likes, commentsCount, sharesCount, themeId, timestamp, "
                           "timestampDate, author) VALUES (?1, ?2, ?3, ?3, ?3, ?4, ?5, ?5, ?6)", -1, &post, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO Comment (text, likes, timestamp, author, fake, parent) VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                       -1, &comment, nullptr);
    // A failed prepare leaves its statement null, so this one check covers all three.
    check(author && post && comment, "preparing inserts");
    // The small store gets fewer authors: 10 posts make min(1000, 100) = 100 authors, while 10,000
    // posts reach the full 1,000.
    const int authors = std::min(authorCount, posts * 10);
    for (int i = 1; i <= authors; ++i) {
        const QByteArray name = "Author " + QByteArray::number(i);
        // SQLITE_TRANSIENT makes SQLite copy the text, as this byte array dies at the end of the
        // pass. The literals below outlive the statement and can be bound as SQLITE_STATIC.
        sqlite3_bind_text(author, 1, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(author, 2, "Writes about things", -1, SQLITE_STATIC);
        sqlite3_bind_text(author, 3, "im_fake_author_1", -1, SQLITE_STATIC);
        check(sqlite3_step(author) == SQLITE_DONE, "inserting an author");
        // A statement must be reset before it can be bound and stepped again. The reset keeps the
        // old bindings.
        sqlite3_reset(author);
    }
    // Counts the comments inserted so far, standing in for their row ids so that replies can name
    // their parent. Post 1 takes comments 1 to 10, so the first comment of post 2 is 11. This
    // relies on a new table numbering its rows from 1 without gaps.
    sqlite3_int64 commentRow = 0;
    for (int i = 1; i <= posts; ++i) {
        const QByteArray name = "Post number " + QByteArray::number(i);
        const QByteArray body = "A post about the day, the weather and a good cup of coffee, number " + QByteArray::number(i);
        sqlite3_bind_text(post, 1, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(post, 2, body.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(post, 3, i * 7);
        sqlite3_bind_int(post, 4, i % 8);
        sqlite3_bind_double(post, 5, 1.7e9 + i);
        // Stays within the author ids 1 to authors: with 1,000 authors, post 999 gets author 1000
        // and post 1000 gets author 1.
        sqlite3_bind_int(post, 6, 1 + i % authors);
        check(sqlite3_step(post) == SQLITE_DONE, "inserting a post");
        sqlite3_reset(post);
        // Eight comments on the post and two replies to its first comment.
        const sqlite3_int64 firstComment = commentRow + 1;
        for (int j = 0; j < commentsPerPost; ++j) {
            const bool reply = j >= commentsPerPost - 2;
            const QByteArray text = "Comment " + QByteArray::number(j) + " on post " + QByteArray::number(i);
            sqlite3_bind_text(comment, 1, text.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(comment, 2, j);
            sqlite3_bind_double(comment, 3, 1.7e9 + i + j);
            sqlite3_bind_int(comment, 4, 1 + (i + j) % authors);
            if (reply) {
                // A reply has a parent and no post of its own, a direct comment the reverse. The
                // unused column is bound to null each time, or the value from an earlier row would
                // still be there.
                sqlite3_bind_null(comment, 5);
                sqlite3_bind_int64(comment, 6, firstComment);
            } else {
                sqlite3_bind_int(comment, 5, i);
                sqlite3_bind_null(comment, 6);
            }
            check(sqlite3_step(comment) == SQLITE_DONE, "inserting a comment");
            sqlite3_reset(comment);
            ++commentRow;
        }
    }
    // The statements go before the connection: sqlite3_close refuses to close while any of them is
    // left.
    sqlite3_finalize(author);
    sqlite3_finalize(post);
    sqlite3_finalize(comment);
    // With a write-ahead log, the checkpoint moves its contents into the main file and empties it,
    // so the file size printed later covers the rows.
    check(sqlite3_exec(db, "COMMIT; PRAGMA wal_checkpoint(TRUNCATE);", nullptr, nullptr, nullptr) == SQLITE_OK, "COMMIT");
    sqlite3_close(db);
}

// Times `work` alone: what it returns is dropped after the clock stops, so that
// neither side is charged for freeing what it read.
template <class Work>
double milliseconds(Work work)
{
    QElapsedTimer timer;
    timer.start();
    // Held in a variable only to outlive the reading of the clock below. The work must therefore
    // return a value, even one nobody reads.
    [[maybe_unused]] auto result = work();
    const double elapsed = double(timer.nsecsElapsed()) / 1e6;
    return elapsed;
}

// Sorts its own copy, leaving the caller's times in the order they were taken. The list must not
// be empty; for an even count this gives the upper of the two middle values.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// (a): what the list of posts does on a launch.
struct OpenedList
{
    // Declared before the posts, so it is destroyed after them: members go in reverse order.
    std::unique_ptr<platform::store::ManagedObjectContext> context;
    std::vector<std::pair<qint64, FakePtr>> posts;
};

OpenedList openFetchAndSort(const QString& path)
{
    QString error;
    auto context = ZBCoreData::openContext(path, &error);
    check(bool(context), "opening the store");
    QList<FakePtr> fakes = Fake::fetchAll(context.get());
    OpenedList list;
    list.posts.reserve(fakes.size());
    for (const FakePtr& fake : fakes)
        list.posts.emplace_back(fake->recordNumber(), fake);
    // Newest record number first: 1, 3, 2 becomes 3, 2, 1. The number was read once per post into
    // the pair, so the comparisons touch plain integers and not the objects.
    std::sort(list.posts.begin(), list.posts.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    check(list.posts.size() == size_t(postCount), "fetching every post");
    list.context = std::move(context);
    return list;
}

// (b): the same rows read with nothing between the program and SQLite.
struct BareRow
{
    // The fields stand in the order of the columns in the SELECT below, because each row is filled
    // by position. Change both together.
    qint64 id;
    int commentsCount, likes, savesCount, sharesCount, themeId;
    double timestamp, timestampDate;
    QString image, name, post, url, urlDescription;
    qint64 author;
};

std::vector<BareRow> bareSelect(const QString& path)
{
    sqlite3* db = nullptr;
    check(sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK,
          "opening the store bare");
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT id, commentsCount, likes, savesCount, sharesCount, themeId, timestamp, timestampDate, "
                           "image, name, post, url, urlDescription, author FROM Fake", -1, &select, nullptr);
    check(select, "preparing the bare select");
    auto text = [&](int column) {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(select, column));
        // The length is asked for after the text, so it counts the UTF-8 bytes just returned. A
        // NULL column becomes a null string.
        return bytes ? QString::fromUtf8(bytes, sqlite3_column_bytes(select, column)) : QString();
    };
    std::vector<BareRow> rows;
    // The loop ends on an error just as it does after the last row; the row count checked below
    // tells the two apart.
    while (sqlite3_step(select) == SQLITE_ROW) {
        rows.push_back({sqlite3_column_int64(select, 0), sqlite3_column_int(select, 1), sqlite3_column_int(select, 2),
                        sqlite3_column_int(select, 3), sqlite3_column_int(select, 4), sqlite3_column_int(select, 5),
                        sqlite3_column_double(select, 6), sqlite3_column_double(select, 7), text(8), text(9), text(10),
                        text(11), text(12), sqlite3_column_int64(select, 13)});
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    check(rows.size() == size_t(postCount), "reading every row bare");
    return rows;
}

// (c): one post of a store, changed and saved again and again.
struct SaveRun
{
    explicit SaveRun(const QString& path)
    {
        QString error;
        context = ZBCoreData::openContext(path, &error);
        check(bool(context), "opening the store");
        const QList<FakePtr> fakes = Fake::fetchAll(context.get());
        check(!fakes.isEmpty(), "fetching posts");
        // Takes a post from the middle of the list: index 5000 in the large store, 5 in the small
        // one.
        fake = fakes.at(fakes.size() / 2);
    }

    void saveOnce()
    {
        // A new value each time, so that every save has a change to write. It is set before the
        // clock starts, and only the save is timed.
        fake->setLikes(fake->likes() + 1);
        times.push_back(milliseconds([&] { return context->save(); }));
        // The timing drops what save() returns, so success is judged by whether changes are still
        // pending.
        check(!context->hasChanges(), "saving");
    }

    std::unique_ptr<platform::store::ManagedObjectContext> context;
    FakePtr fake;
    std::vector<double> times;
};

// Only words for the printout: a missed goal leaves the exit status at 0, while a failed check
// ends with 1.
const char* verdict(bool met)
{
    return met ? "met" : "MISSED";
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // Declared ahead of the two save runs, so their stores are closed before the folder is
    // deleted.
    QTemporaryDir folder;
    check(folder.isValid(), "making a temporary folder");
    const QString large = folder.filePath("large.sqlite");
    const QString small = folder.filePath("small.sqlite");

    std::printf("Building a store of %d posts, %d comments and %d authors...\n", postCount, postCount * commentsPerPost,
                authorCount);
    std::fflush(stdout);
    buildStore(large, postCount);
    buildStore(small, 10);
    std::printf("store file: %.1f MiB\n\n", double(QFileInfo(large).size()) / (1024 * 1024));

    // Alternate the two so that both see the same warm file cache.
    std::vector<double> opened;
    std::vector<double> bare;
    for (int run = 0; run < openRuns; ++run) {
        opened.push_back(milliseconds([&] { return openFetchAndSort(large); }));
        bare.push_back(milliseconds([&] { return bareSelect(large); }));
    }
    const double a = median(opened);
    const double b = median(bare);
    std::printf("(a) open, fetchAll of %d posts, sort by recordNumber: %8.2f ms (median of %d)\n", postCount, a, openRuns);
    std::printf("(b) bare sqlite3 SELECT of the same rows:              %8.2f ms (median of %d)\n", b, openRuns);
    std::printf("    a/b = %.2f (goal: at most 2): %s\n\n", a / b, verdict(a / b <= 2.0));

    SaveRun largeRun(large);
    SaveRun smallRun(small);
    // The stores take turns, so that a slower moment of the machine weighs on both.
    for (int run = 0; run < saveRuns; ++run) {
        largeRun.saveOnce();
        smallRun.saveOnce();
    }
    const double saveLarge = median(largeRun.times);
    const double saveSmall = median(smallRun.times);
    std::printf("(c) save of one changed post, %d-post store:          %8.3f ms (median of %d)\n", postCount, saveLarge,
                saveRuns);
    std::printf("    save of one changed post, 10-post store:             %8.3f ms (median of %d)\n", saveSmall, saveRuns);
    std::printf("    ratio = %.2f (goal: at most 1.5): %s\n\n", saveLarge / saveSmall, verdict(saveLarge / saveSmall <= 1.5));

    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this figure in KiB, so 204,800 prints as 200.0 MiB. It is the highest point of
    // the whole process, building the stores included.
    std::printf("peak memory (ru_maxrss): %.1f MiB\n", double(usage.ru_maxrss) / 1024.0);
    return 0;
}
