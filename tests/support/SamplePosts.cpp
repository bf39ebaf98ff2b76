/*
 * Builds sample records in a caller's store context and draws the pictures they refer to. Pictures
 * are painted in memory, written out under generated names, and linked to a record by that name
 * alone. A post pulls the rest together: it creates its own two authors, attaches the comments and
 * saves the context once at the end. The data folder must therefore be set up before an author or
 * post is made.
 */
#include "SamplePosts.h"

#include "Model/Author.h"
#include "Model/Comment.h"
#include "Model/Fake.h"
#include "Model/SwiftSandboxer.h"

#include <QDateTime>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QUuid>

namespace samplePosts {

namespace {
// Read as local time, so the epoch seconds depend on the machine's time zone while the local clock
// time stays 15:45.
const QDateTime postMoment(QDate(2024, 3, 15), QTime(15, 45));

// Each call makes a new UUID name, so equal pictures get separate files and none replaces another.
QString storedPicture(const QImage& image)
{
    const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".png");
    SwiftSandboxer::saveImage(image, name);
    return name;
}

QImage portrait(const QColor& colour)
{
    QImage image(240, 240, QImage::Format_ARGB32_Premultiplied);
    QLinearGradient background(0, 0, 0, 240);
    background.setColorAt(0, colour.lighter(150));
    background.setColorAt(1, colour);
    QPainter painter(&image);
    // A new QImage has uninitialised pixels, so the fill has to cover the whole rectangle before
    // the figure is drawn.
    painter.fillRect(image.rect(), background);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 224, 196));
    painter.drawEllipse(QPointF(120, 100), 46, 52);
    painter.setBrush(colour.darker(160));
    // This ellipse runs from y 165 to 315 in an image 240 high, so only its upper half shows, as
    // shoulders.
    painter.drawEllipse(QRectF(40, 165, 160, 150));
    return image;
}
} // namespace

QImage landscape(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(74, 144, 226));
    // The gradient keeps its last colour past the final stop, so at height 900 everything below y
    // 540 has this tone.
    sky.setColorAt(0.6, QColor(250, 200, 150));
    painter.fillRect(image.rect(), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 236, 160));
    painter.drawEllipse(QPointF(size.width() * 0.7, size.height() * 0.35), size.height() * 0.08, size.height() * 0.08);
    for (int layer = 0; layer < 2; ++layer) {
        QPainterPath hills;
        // At height 900 the base is y 558 for the far layer and y 684 for the near one, which is
        // drawn second and overlaps it.
        const double base = size.height() * (0.62 + 0.14 * layer);
        hills.moveTo(0, size.height());
        hills.lineTo(0, base);
        hills.cubicTo(size.width() * 0.3, base - size.height() * 0.2, size.width() * 0.6, base + size.height() * 0.1,
                      size.width(), base - size.height() * 0.08);
        hills.lineTo(size.width(), size.height());
        painter.setBrush(layer == 0 ? QColor(76, 140, 90) : QColor(46, 100, 60));
        painter.drawPath(hills);
    }
    return image;
}

// Inserts a new author on every call, even for a repeated name, and leaves saving the context to
// the caller.
AuthorPtr author(platform::store::ManagedObjectContext* context, const QString& name, const QString& subtitle,
                 bool verified, const QColor& avatarColour)
{
    AuthorPtr author = Author::insert(context);
    author->setName(name);
    author->setSubtitle(subtitle);
    author->setVerified(verified);
    author->setAvatar(storedPicture(portrait(avatarColour)));
    return author;
}

FakePtr post(platform::store::ManagedObjectContext* context, ZBTheme theme, const QSize& pictureSize)
{
    FakePtr fake = Fake::insert(context);
    fake->setThemeId(theme.rawValue());
    fake->setAuthor(author(context, QStringLiteral("Ana Silva"), QStringLiteral("Product designer"), true,
                           QColor(214, 96, 77)));
    fake->setPost(QStringLiteral("Sunset over the hills after a long week of #design reviews with @marco. "
                                 "Notes at https://example.org/notes"));
    fake->setTimestampDate(postMoment.toSecsSinceEpoch());
    fake->setLikes(1234);
    fake->setSharesCount(56);
    // The count is set independently of the two comments attached below, so the two numbers
    // differ.
    fake->setCommentsCount(12);
    fake->setSavesCount(8);
    // A size with a zero or negative side counts as empty; then no picture file is written and no
    // image name is set.
    if (!pictureSize.isEmpty())
        fake->setImage(storedPicture(landscape(pictureSize)));

    const AuthorPtr friendAuthor = author(context, QStringLiteral("Marco Rossi"), QStringLiteral("Photographer"), false,
                                          QColor(70, 110, 180));
    const QList<std::pair<QString, int>> comments {
        { QStringLiteral("The light here is unreal 😍"), 24 },
        { QStringLiteral("Great notes, thanks for sharing them with the team. Can't wait for the next round!"), 0 },
    };
    int minutes = 12;
    for (const auto& [text, likes] : comments) {
        CommentPtr comment = Comment::insert(context);
        comment->setAuthor(friendAuthor);
        comment->setText(text);
        comment->setLikes(likes);
        comment->setTimestamp(postMoment.addSecs(60 * minutes).toSecsSinceEpoch());
        // Multiplying by ten puts the comments 12 and 120 minutes after the post, at 15:57 and
        // 17:45.
        minutes *= 10;
        fake->addCommentsObject(comment);
    }
    fake->saveContext();
    return fake;
}

} // namespace samplePosts
