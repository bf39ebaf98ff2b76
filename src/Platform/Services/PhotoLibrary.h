#pragma once

#include "Platform/Services/PhotoAlbum.h"
#include "Platform/Services/SerialQueue.h"

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

namespace platform {

// The user's photo library: access to it, and albums of pictures kept as folders
// under the data root's Pictures folder.
//
// Threads: access (status, request, choice) belongs to the main thread, and
// request handlers run there. Album changes run one after another on the
// library's own queue, and their completions run on that queue too; the albums
// and paths they report are plain values, safe to hand to the main thread.
class PhotoLibrary
{
public:
    // No one restricts this desktop and there is no choosing of single pictures, so
    // Restricted and Limited are never reported; they keep callers' checks complete.
    enum class AuthorizationStatus { NotDetermined, Restricted, Denied, Authorized, Limited };
    enum class AccessLevel { AddOnly, ReadWrite };
    // What the user granted, in the prompt or on the settings page.
    enum class Access { None, AddPhotosOnly, FullAccess };

    // The texts of the prompt; an empty one takes the platform's own.
    struct PromptTexts
    {
        QString title;
        QString message;
        QString denyTitle;
        QString allowTitle;
    };

    using AuthorizationHandler = std::function<void(AuthorizationStatus status)>;
    // `album` is absent exactly when `error` says why.
    using AlbumCompletion = std::function<void(std::optional<PhotoAlbum> album, const QString& error)>;
    // `filePath` is empty exactly when `error` says why.
    using AddCompletion = std::function<void(const QString& filePath, const QString& error)>;

    static AuthorizationStatus authorizationStatus(AccessLevel level);
    static std::optional<Access> access();
    static void setAccess(Access access);
    // Asks the user once, in the installed prompt (an alert over the top screen), and
    // remembers the answer. Once the access is known, answers at once with it.
    // The handler runs on the main thread on a later turn of the event loop.
    static void requestAuthorization(AccessLevel level, AuthorizationHandler handler, const PromptTexts& texts = {});
    static PromptTexts defaultPromptTexts(AccessLevel level);

    // Called once with the user's answer: true to allow, false to refuse, nothing
    // when the prompt was taken down unanswered.
    using PromptAnswer = std::function<void(std::optional<bool> allowed)>;
    // Shows the prompt on screen; false when no screen can show it yet. Screens live
    // above this layer, so the interface side installs it.
    using PromptPresenter = std::function<bool(const PromptTexts& texts, PromptAnswer answer)>;
    static void setPromptPresenter(PromptPresenter presenter);

    static PhotoLibrary& shared();

    // Why `title` cannot name an album (empty, ".", "..", a path separator or a
    // NUL, any of which would make the title mean another folder); empty when it can.
    static QString titleProblem(const QString& title);
    // The album with that title, if there is one. Any thread, once the data root is set.
    static std::optional<PhotoAlbum> fetchAlbum(const QString& title);

    // Creates the album, or reports the one that already has that title.
    void createAlbum(const QString& title, AlbumCompletion completion = {});
    // Adds the picture to the album as a new PNG file with a name of its own.
    void addImage(const QImage& image, const PhotoAlbum& album, AddCompletion completion = {});
    // Blocks until the changes asked for so far have completed. Not on the queue.
    void waitForIdle();

private:
    PhotoLibrary();
    SerialQueue m_queue;
};

} // namespace platform
