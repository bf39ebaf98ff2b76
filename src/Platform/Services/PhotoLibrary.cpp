#include "Platform/Services/PhotoLibrary.h"

#include "Platform/Services/DataRoot.h"
#include "Platform/Services/DiskSpace.h"
#include "Platform/Services/PngEncoder.h"
#include "Platform/Services/Queues.h"
#include "Platform/Services/UserDefaults.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <utility>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace platform {

namespace {
const QString accessKey = QStringLiteral("PhotoLibraryAccess");
const QString noneValue = QStringLiteral("none");
const QString addPhotosOnlyValue = QStringLiteral("addPhotosOnly");
const QString fullAccessValue = QStringLiteral("fullAccess");

// The prompt waits for the top screen to finish a transition before it shows.
constexpr double promptRetryDelay = 0.1;
constexpr int promptAttempts = 30;

const QString pictureTemplate = QStringLiteral("IMG_%1.png");
constexpr int pictureNumberDigits = 4;
constexpr qint64 largestPictureNumber = 999'999'999;
// Another process saving into the same album may take a name first; try the next.
constexpr int nameAttempts = 100;

struct Waiting
{
    PhotoLibrary::AccessLevel level;
    PhotoLibrary::AuthorizationHandler handler;
};

// One prompt at a time; requests made while it shows get its answer too.
struct Prompt
{
    QList<Waiting> waiting;
    bool open = false;
    int generation = 0;
};

Prompt& prompt()
{
    static Prompt state;
    return state;
}

void finishPrompt(std::optional<PhotoLibrary::Access> answer)
{
    if (answer)
        PhotoLibrary::setAccess(*answer);
    const QList<Waiting> waiting = std::exchange(prompt().waiting, {});
    prompt().open = false;
    for (const Waiting& w : waiting)
        if (w.handler)
            w.handler(PhotoLibrary::authorizationStatus(w.level));
}

PhotoLibrary::PromptPresenter& presenter()
{
    static PhotoLibrary::PromptPresenter installed;
    return installed;
}

void showPrompt(PhotoLibrary::AccessLevel level, const PhotoLibrary::PromptTexts& texts, int attemptsLeft)
{
    const int generation = ++prompt().generation;
    const PhotoLibrary::Access granted = level == PhotoLibrary::AccessLevel::AddOnly
        ? PhotoLibrary::Access::AddPhotosOnly
        : PhotoLibrary::Access::FullAccess;
    // Only the first answer of the prompt on screen counts.
    const auto answer = [generation, granted](std::optional<bool> allowed) {
        if (!prompt().open || prompt().generation != generation)
            return;
        finishPrompt(allowed ? std::optional(*allowed ? granted : PhotoLibrary::Access::None) : std::nullopt);
    };
    if (presenter() && presenter()(texts, answer))
        return;
    if (attemptsLeft > 1 && presenter()) {
        MainQueue::asyncAfter(promptRetryDelay,
                              [level, texts, attemptsLeft] { showPrompt(level, texts, attemptsLeft - 1); });
        return;
    }
    finishPrompt(std::nullopt);
}

QString albumFolder(const QString& picturesPath, const QString& title)
{
    return QDir(picturesPath).filePath(title);
}

qint64 nextPictureNumber(const QString& folder)
{
    static const QRegularExpression numbered(QStringLiteral("^IMG_(\\d+)\\.png$"));
    qint64 largest = 0;
    const QStringList names = QDir(folder).entryList({ QStringLiteral("IMG_*.png") }, QDir::Files);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = numbered.match(name);
        bool ok = false;
        const qint64 number = match.hasMatch() ? match.captured(1).toLongLong(&ok) : 0;
        if (ok && number <= largestPictureNumber)
            largest = std::max(largest, number);
    }
    return largest + 1;
}

bool syncToDisk(QFile& file)
{
    if (!file.flush())
        return false;
#ifdef Q_OS_UNIX
    // Without this a power cut could leave the new name on an empty file.
    return ::fsync(file.handle()) == 0;
#else
    return true;
#endif
}

// Writes the whole picture under a hidden temporary name, then gives it a free
// final name in one step that never replaces a file, so the album never shows a
// partly written picture and two saves never share a name.
QString writePicture(const QImage& image, const QString& folder, QString* error)
{
    if (image.isNull()) {
        *error = QStringLiteral("The picture is empty.");
        return {};
    }
    if (!QFileInfo(folder).isDir()) {
        *error = QStringLiteral("The album %1 does not exist.").arg(folder);
        return {};
    }
    const QByteArray png = PngEncoder::encode(image);
    if (png.isEmpty()) {
        *error = QStringLiteral("The picture cannot be encoded as PNG.");
        return {};
    }
    qint64 number = nextPictureNumber(folder);
    for (int attempt = 0; attempt < nameAttempts; ++attempt, ++number) {
        QTemporaryFile file(QDir(folder).filePath(QStringLiteral(".IMG-XXXXXX.partial")));
        if (!file.open() || file.write(png) != png.size() || !syncToDisk(file)) {
            *error = QStringLiteral("Cannot write into the album %1: %2")
                         .arg(folder, DiskSpace::explainWriteFailure(folder, file.errorString()));
            return {};
        }
        const QString target = QDir(folder).filePath(pictureTemplate.arg(number, pictureNumberDigits, 10, QLatin1Char('0')));
        if (file.rename(target)) {
            file.setAutoRemove(false);
            return target;
        }
        if (!QFileInfo::exists(target)) {
            *error = QStringLiteral("Cannot name the picture %1: %2").arg(target, file.errorString());
            return {};
        }
    }
    *error = QStringLiteral("No free picture name in the album %1.").arg(folder);
    return {};
}
} // namespace

PhotoLibrary::PhotoLibrary()
    : m_queue(QStringLiteral("PhotoLibrary"))
{
}

PhotoLibrary& PhotoLibrary::shared()
{
    static PhotoLibrary library;
    return library;
}

std::optional<PhotoLibrary::Access> PhotoLibrary::access()
{
    const QString stored = UserDefaults::standard().objectForKey(accessKey).toString();
    if (stored == noneValue)
        return Access::None;
    if (stored == addPhotosOnlyValue)
        return Access::AddPhotosOnly;
    if (stored == fullAccessValue)
        return Access::FullAccess;
    return std::nullopt;
}

void PhotoLibrary::setAccess(Access access)
{
    const QString value = access == Access::None ? noneValue
        : access == Access::AddPhotosOnly        ? addPhotosOnlyValue
                                                 : fullAccessValue;
    UserDefaults::standard().setObject(value, accessKey);
}

PhotoLibrary::AuthorizationStatus PhotoLibrary::authorizationStatus(AccessLevel level)
{
    const std::optional<Access> granted = access();
    if (!granted)
        return AuthorizationStatus::NotDetermined;
    switch (*granted) {
    case Access::None:
        return AuthorizationStatus::Denied;
    case Access::AddPhotosOnly:
        // Adding was granted; reading the library was not.
        return level == AccessLevel::AddOnly ? AuthorizationStatus::Authorized : AuthorizationStatus::Denied;
    case Access::FullAccess:
        return AuthorizationStatus::Authorized;
    }
    return AuthorizationStatus::NotDetermined;
}

PhotoLibrary::PromptTexts PhotoLibrary::defaultPromptTexts(AccessLevel level)
{
    const QString name = QGuiApplication::applicationDisplayName();
    const QString title = level == AccessLevel::AddOnly
        ? QStringLiteral("\u201C%1\u201D Would Like to Add to Your Photos")
        : QStringLiteral("\u201C%1\u201D Would Like to Access Your Photos");
    return { title.arg(name), QString(), QStringLiteral("Don\u2019t Allow"), QStringLiteral("Allow") };
}

void PhotoLibrary::setPromptPresenter(PromptPresenter installed)
{
    presenter() = std::move(installed);
}

void PhotoLibrary::requestAuthorization(AccessLevel level, AuthorizationHandler handler, const PromptTexts& texts)
{
    const AuthorizationStatus status = authorizationStatus(level);
    if (status != AuthorizationStatus::NotDetermined) {
        MainQueue::async([handler, status] {
            if (handler)
                handler(status);
        });
        return;
    }
    prompt().waiting.append({ level, std::move(handler) });
    if (prompt().open)
        return;
    prompt().open = true;
    const PromptTexts defaults = defaultPromptTexts(level);
    const PromptTexts shown { texts.title.isEmpty() ? defaults.title : texts.title,
                              texts.message.isEmpty() ? defaults.message : texts.message,
                              texts.denyTitle.isEmpty() ? defaults.denyTitle : texts.denyTitle,
                              texts.allowTitle.isEmpty() ? defaults.allowTitle : texts.allowTitle };
    // A later turn, so that a screen asking while it is being presented is on screen first.
    MainQueue::async([level, shown] { showPrompt(level, shown, promptAttempts); });
}

QString PhotoLibrary::titleProblem(const QString& title)
{
    if (title.isEmpty())
        return QStringLiteral("An album needs a title.");
    if (title == QLatin1String(".") || title == QLatin1String(".."))
        return QStringLiteral("\u201C%1\u201D cannot be an album title.").arg(title);
    if (title.contains(QLatin1Char('/')) || title.contains(QLatin1Char('\\')) || title.contains(QChar(u'\0')))
        return QStringLiteral("An album title cannot hold a path separator or a NUL character.");
    return {};
}

std::optional<PhotoAlbum> PhotoLibrary::fetchAlbum(const QString& title)
{
    if (!titleProblem(title).isEmpty())
        return std::nullopt;
    const QString folder = albumFolder(DataRoot::picturesPath(), title);
    if (!QFileInfo(folder).isDir())
        return std::nullopt;
    return PhotoAlbum(title, folder);
}

void PhotoLibrary::createAlbum(const QString& title, AlbumCompletion completion)
{
    const QString problem = titleProblem(title);
    const QString pictures = DataRoot::picturesPath();
    m_queue.async([title, problem, pictures, completion = std::move(completion)] {
        std::optional<PhotoAlbum> album;
        QString error = problem;
        if (error.isEmpty()) {
            const QString folder = albumFolder(pictures, title);
            // An album that already has the title is the one asked for.
            if (QDir().mkpath(pictures) && (QDir(pictures).mkdir(title) || QFileInfo(folder).isDir()))
                album = PhotoAlbum(title, folder);
            else
                error = QStringLiteral("Cannot create the album folder %1.").arg(folder);
        }
        if (completion)
            completion(album, error);
    });
}

void PhotoLibrary::addImage(const QImage& image, const PhotoAlbum& album, AddCompletion completion)
{
    m_queue.async([image, folder = album.path(), completion = std::move(completion)] {
        QString error;
        const QString path = writePicture(image, folder, &error);
        if (completion)
            completion(path, error);
    });
}

void PhotoLibrary::waitForIdle()
{
    m_queue.waitForIdle();
}

} // namespace platform
