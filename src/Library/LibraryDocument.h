#pragma once

#include "Themes/ZBTheme.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// A library file once read and checked: authors, posts and their comment trees in
// the file's order, every picture already checked and held as the PNG bytes its
// picture file will have. Authors are referred to by their place in `authors`.
struct LibraryDocument
{
    static constexpr int noAuthor = -1;

    struct Author
    {
        QString id;
        std::optional<QString> name;
        std::optional<QString> subtitle;
        bool verified = false;
        std::optional<QByteArray> avatar;
    };

    struct Comment
    {
        int author = noAuthor;
        std::optional<QString> text;
        std::optional<double> date; // seconds since 1970
        qint32 likes = 0;
        qint32 reposts = 0;
        QList<Comment> replies;
    };

    struct Post
    {
        ZBTheme theme = ZBTheme::facebook;
        std::optional<QString> title;
        std::optional<double> date;
        std::optional<QString> text;
        std::optional<QByteArray> picture;
        std::optional<QString> link;
        std::optional<QString> linkText;
        int author = noAuthor;
        qint32 likes = 0;
        qint32 shares = 0;
        qint32 saves = 0;
        qint32 comments = 0;
        QList<Comment> commentList;
    };

    QList<Author> authors;
    QList<Post> posts;

    static const QString formatName;
    static constexpr int formatVersion = 1;
};
