#include "Library/LibraryReader.h"

#include "Platform/Services/EscapedText.h"
#include "Platform/Services/PictureFileReader.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <future>
#include <limits>
#include <vector>

namespace {

using Document = LibraryDocument;

namespace format = libraryFormat;
using libraryFormat::field;
using libraryFormat::item;

const QSet<QString> libraryFields { format::format, format::version, format::authors, format::posts };
const QSet<QString> authorFields { format::id, format::name, format::subtitle, format::verified, format::avatar };
const QSet<QString> postFields { format::theme, format::title,    format::date,   format::text,   format::picture,
                                 format::link,  format::linkText, format::author, format::counts, format::comments };
// What version 2 added to an author and a post.
const QSet<QString> authorFieldsSince2 = authorFields + QSet<QString> { format::badge };
const QSet<QString> postFieldsSince2 = postFields + QSet<QString> { format::appearance };
// What version 3 added to a post.
const QSet<QString> postFieldsSince3 = postFieldsSince2 + QSet<QString> { format::language };
const QSet<QString> countFields { format::likes, format::shares, format::saves, format::comments };
const QSet<QString> commentFields { format::author, format::text,    format::date,
                                    format::likes,  format::reposts, format::replies };

// "must be one of a, b, c", or "must be a" for one choice.
QString mustBeOneOf(const QStringList& choices)
{
    return (choices.size() == 1 ? QStringLiteral("must be ") : QStringLiteral("must be one of "))
        + choices.join(QStringLiteral(", "));
}

// A field left out or null: the record's empty value.
bool leftOut(const QJsonValue& value)
{
    return value.isUndefined() || value.isNull();
}

// A value from the file as a refusal quotes it: a short prefix of a long one (a data URL
// may be megabytes), never splitting a character, and its control characters escaped,
// since the file's author chose them and the refusal reaches a terminal or a log.
QString echoed(const QString& value)
{
    constexpr qsizetype shown = 40;
    if (value.size() <= shown)
        return platform::withControlsEscaped(value);
    const qsizetype cut = value.at(shown - 1).isHighSurrogate() ? shown - 1 : shown;
    return platform::withControlsEscaped(QStringView(value).left(cut)) + QChar(0x2026);
}

// A picture named in a library, once checked, or why it cannot be one.
struct CheckedPicture
{
    LibraryPicture picture;
    QString fault;
};

bool isDataUrl(const QString& source)
{
    return source.startsWith(QLatin1String("data:"), Qt::CaseInsensitive); // a URL scheme has no case
}

// The bytes `source` names, a data URL or a file path relative to the library's folder
// `base` (canonical); empty and `fault` when there are none. A data URL's label gives
// the format it promises in `labelled` ("png" or "jpeg"); a file promises nothing.
// Without a base no file is read: the document came from someone who may not name the
// reader's files.
QByteArray pictureBytes(const QString& source, const std::optional<QString>& base, QByteArray& labelled, QString& fault)
{
    if (isDataUrl(source)) {
        const qsizetype comma = source.indexOf(QLatin1Char(','));
        const QString header = source.mid(5, comma - 5).toLower();
        if (comma < 0 || !header.endsWith(QLatin1String(";base64"))) {
            fault = QStringLiteral("a data URL must be base64, like \"data:image/png;base64,…\"");
            return {};
        }
        const QString type = header.chopped(7);
        if (type == QLatin1String("image/png")) {
            labelled = QByteArrayLiteral("png");
        } else if (type == QLatin1String("image/jpeg") || type == QLatin1String("image/jpg")) {
            labelled = QByteArrayLiteral("jpeg");
        } else {
            fault = QStringLiteral("a data URL must hold a PNG or a JPEG picture");
            return {};
        }
        const auto decoded = QByteArray::fromBase64Encoding(QStringView(source).mid(comma + 1).toLatin1(),
                                                            QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            fault = QStringLiteral("the data URL is not valid base64");
        return decoded ? *decoded : QByteArray();
    }
    if (!base) {
        fault = QStringLiteral("must be a data URL; no picture file is read for a document sent here");
        return {};
    }
    // A library may come from anyone: its paths reach no file outside its own folder.
    if (QDir::isAbsolutePath(source)) {
        fault = QStringLiteral("must be a data URL or a path relative to the library file");
        return {};
    }
    const QString path = QDir(*base).filePath(source);
    const QFileInfo info(path);
    if (!info.exists()) {
        fault = QStringLiteral("no picture file %1").arg(echoed(source));
        return {};
    }
    if (!info.canonicalFilePath().startsWith(base->endsWith(QLatin1Char('/')) ? *base : *base + QLatin1Char('/'))) {
        fault = QStringLiteral("%1 is outside the library file's folder").arg(echoed(source));
        return {};
    }
    if (!info.isFile() || info.size() > format::maximumFileBytes) {
        fault = QStringLiteral("%1 is not a picture").arg(echoed(source));
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fault = QStringLiteral("cannot read %1: %2").arg(echoed(source), file.errorString());
        return {};
    }
    return file.readAll();
}

QString formatName(const QByteArray& format)
{
    return format == "png" ? QStringLiteral("PNG") : QStringLiteral("JPEG");
}

// The format the bytes are decoded as: PNG or JPEG by their first bytes, and the one a
// data URL names. Other decoders never see a library's pictures: the SVG decoder, for
// one, would read any file of the reader's that the picture names.
QByteArray pictureFormat(const QByteArray& bytes, const QByteArray& labelled, QString& fault)
{
    const QByteArray format = platform::PictureFileReader::pngOrJpegFormat(bytes);
    if (format.isEmpty())
        fault = QStringLiteral("is not a picture a library may hold: a PNG or a JPEG");
    else if (!labelled.isEmpty() && format != labelled)
        fault = QStringLiteral("holds a %1 picture in a data URL labelled %2")
                    .arg(formatName(format), formatName(labelled));
    return fault.isEmpty() ? format : QByteArray();
}

// The photo picker's checks, on any thread.
CheckedPicture checkPicture(const QString& source, const std::optional<QString>& base)
{
    CheckedPicture checked;
    QByteArray labelled;
    const QByteArray bytes = pictureBytes(source, base, labelled, checked.fault);
    if (!checked.fault.isEmpty())
        return checked;
    const QByteArray format = pictureFormat(bytes, labelled, checked.fault);
    if (!checked.fault.isEmpty())
        return checked;
    const platform::PictureFileReader::Result decoded = platform::PictureFileReader::readData(bytes, format);
    using Failure = platform::PictureFileReader::Failure;
    switch (decoded.failure) {
    case Failure::None:
        break;
    case Failure::NotAPicture:
        checked.fault = QStringLiteral("is not a picture");
        return checked;
    case Failure::Damaged:
        checked.fault = QStringLiteral("is a damaged picture");
        return checked;
    case Failure::TooLarge:
        checked.fault = QStringLiteral("is too large (%1; the largest is %2 megapixels)")
                            .arg(decoded.detail)
                            .arg(platform::PictureFileReader::maximumPixels / 1'000'000);
        return checked;
    }
    // The bytes checked here go; a file's are read again when the picture is stored.
    checked.picture = isDataUrl(source) ? LibraryPicture::held(bytes)
                                        : LibraryPicture::inFile(QFileInfo(QDir(*base).filePath(source)).canonicalFilePath());
    return checked;
}

// Reports the first fault; every check after it is skipped.
class Checker
{
public:
    // Picture paths are relative to `base`, which must exist; without one, pictures
    // may only be data URLs.
    explicit Checker(const std::optional<QDir>& base)
        : m_base(base ? std::optional<QString>(base->canonicalPath()) : std::nullopt)
    {
    }

    std::optional<Document> document(const QJsonObject& root);
    LibraryReader::Fault fault() const { return m_fault; }

private:
    bool fail(const QString& where, const QString& message)
    {
        m_fault = { where, message };
        return false;
    }

    bool knownFields(const QJsonObject& object, const QString& where, const QSet<QString>& known);
    bool object(const QJsonValue& value, const QString& where, QJsonObject& out);
    bool array(const QJsonObject& parent, const QString& key, const QString& where, QJsonArray& out);
    bool text(const QJsonObject& parent, const QString& key, const QString& where, std::optional<QString>& out);
    bool date(const QJsonObject& parent, const QString& key, const QString& where, std::optional<double>& out);
    bool count(const QJsonObject& parent, const QString& key, const QString& where, qint32& out);
    bool flag(const QJsonObject& parent, const QString& key, const QString& where, bool& out);
    bool authorReference(const QJsonObject& parent, const QString& where, int& out);
    bool picture(const QJsonObject& parent, const QString& key, const QString& where, std::optional<LibraryPicture>& out);
    bool version(const QJsonObject& root);
    bool badge(const QJsonObject& parent, const QString& where, bool verified, ZBBadge& out);
    bool appearance(const QJsonObject& parent, const QString& where, ZBTheme theme, ZBAppearance& out);
    bool language(const QJsonObject& parent, const QString& where, PostLanguage& out);
    // Checks every picture the library names before it is walked, on all cores.
    void checkPicturesAhead(const QJsonObject& root);

    bool author(const QJsonValue& value, const QString& where, Document::Author& out);
    bool post(const QJsonValue& value, const QString& where, Document::Post& out);
    bool comments(const QJsonObject& parent, const QString& key, const QString& where, QList<Document::Comment>& out);

    std::optional<QString> m_base; // canonical
    LibraryReader::Fault m_fault;
    int m_version = format::formatVersion;
    QHash<QString, int> m_authorIndex;
    QHash<QString, CheckedPicture> m_checkedPictures; // by the text that names them
};

bool Checker::knownFields(const QJsonObject& object, const QString& where, const QSet<QString>& known)
{
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!known.contains(it.key()))
            return fail(field(where, echoed(it.key())), QStringLiteral("unknown field"));
    return true;
}

bool Checker::object(const QJsonValue& value, const QString& where, QJsonObject& out)
{
    if (!value.isObject())
        return fail(where, QStringLiteral("must be an object"));
    out = value.toObject();
    return true;
}

bool Checker::array(const QJsonObject& parent, const QString& key, const QString& where, QJsonArray& out)
{
    const QJsonValue value = parent.value(key);
    out = {};
    if (leftOut(value))
        return true;
    if (!value.isArray())
        return fail(field(where, key), QStringLiteral("must be a list"));
    out = value.toArray();
    return true;
}

bool Checker::text(const QJsonObject& parent, const QString& key, const QString& where, std::optional<QString>& out)
{
    const QJsonValue value = parent.value(key);
    out.reset();
    if (leftOut(value))
        return true;
    if (!value.isString())
        return fail(field(where, key), QStringLiteral("must be a text"));
    const QString string = value.toString();
    if (string.size() > format::maximumTextLength)
        return fail(field(where, key),
                    QStringLiteral("is longer than %1 characters").arg(format::maximumTextLength));
    out = string;
    return true;
}

bool Checker::date(const QJsonObject& parent, const QString& key, const QString& where, std::optional<double>& out)
{
    const QJsonValue value = parent.value(key);
    out.reset();
    if (leftOut(value))
        return true;
    const QDateTime moment = value.isString() ? QDateTime::fromString(value.toString(), Qt::ISODateWithMs) : QDateTime();
    // Without an offset the same text would mean another moment on every machine.
    if (!moment.isValid() || moment.timeSpec() == Qt::LocalTime)
        return fail(field(where, key), QStringLiteral("must be an ISO 8601 date with an offset, like "
                                                      "\"2024-03-15T15:45:00+01:00\""));
    out = double(moment.toMSecsSinceEpoch()) / 1000.0;
    return true;
}

bool Checker::count(const QJsonObject& parent, const QString& key, const QString& where, qint32& out)
{
    const QJsonValue value = parent.value(key);
    out = 0;
    if (leftOut(value))
        return true;
    const double number = value.toDouble(-1);
    if (!value.isDouble() || number < 0 || number > std::numeric_limits<qint32>::max() || std::floor(number) != number)
        return fail(field(where, key),
                    QStringLiteral("must be a whole number from 0 to %1").arg(std::numeric_limits<qint32>::max()));
    out = qint32(number);
    return true;
}

bool Checker::flag(const QJsonObject& parent, const QString& key, const QString& where, bool& out)
{
    const QJsonValue value = parent.value(key);
    out = false;
    if (leftOut(value))
        return true;
    if (!value.isBool())
        return fail(field(where, key), QStringLiteral("must be true or false"));
    out = value.toBool();
    return true;
}

bool Checker::authorReference(const QJsonObject& parent, const QString& where, int& out)
{
    const QJsonValue value = parent.value(format::author);
    out = Document::noAuthor;
    if (leftOut(value))
        return true;
    const QString where_ = field(where, format::author);
    if (!value.isString())
        return fail(where_, QStringLiteral("must be the id of an author"));
    const auto found = m_authorIndex.constFind(value.toString());
    if (found == m_authorIndex.constEnd())
        return fail(where_, QStringLiteral("no author \"%1\"").arg(echoed(value.toString())));
    out = *found;
    return true;
}

bool Checker::picture(const QJsonObject& parent, const QString& key, const QString& where, std::optional<LibraryPicture>& out)
{
    const QJsonValue value = parent.value(key);
    out.reset();
    if (leftOut(value))
        return true;
    const QString where_ = field(where, key);
    const QString source = value.toString();
    if (!value.isString() || source.isEmpty())
        return fail(where_, QStringLiteral("must be a data URL or a path relative to the file"));
    const auto checked = m_checkedPictures.constFind(source);
    const CheckedPicture picture = checked != m_checkedPictures.constEnd() ? *checked : checkPicture(source, m_base);
    if (!picture.fault.isEmpty())
        return fail(where_, picture.fault);
    out = picture.picture;
    return true;
}

void Checker::checkPicturesAhead(const QJsonObject& root)
{
    // Pictures are named in two places only. A library often shows one picture many
    // times (a logo, an avatar): it is checked once.
    QStringList sources;
    QSet<QString> seen;
    const auto collect = [&](const QString& list, const QString& key) {
        for (const QJsonValue& entry : root.value(list).toArray()) {
            const QJsonValue value = entry.toObject().value(key);
            if (value.isString() && !value.toString().isEmpty() && !seen.contains(value.toString())) {
                seen.insert(value.toString());
                sources.append(value.toString());
            }
        }
    };
    collect(format::authors, format::avatar);
    collect(format::posts, format::picture);

    // Decoding is most of the work of reading a library: the cores share it, four at
    // most, since each may hold a picture of up to 200 MB while it decodes.
    std::vector<CheckedPicture> results(size_t(sources.size()));
    std::atomic<qsizetype> next = 0;
    const auto work = [&] {
        for (qsizetype i; (i = next++) < sources.size();)
            results[size_t(i)] = checkPicture(sources.at(i), m_base);
    };
    std::vector<std::future<void>> helpers;
    constexpr int mostThreads = 4;
    const int threads = std::min({ QThread::idealThreadCount(), mostThreads, int(sources.size()) });
    for (int t = 1; t < threads; ++t)
        helpers.push_back(std::async(std::launch::async, work));
    work();
    for (auto& helper : helpers)
        helper.get();
    for (qsizetype i = 0; i < sources.size(); ++i)
        m_checkedPictures.insert(sources.at(i), std::move(results[size_t(i)]));
}

bool Checker::version(const QJsonObject& root)
{
    const QJsonValue version = root.value(format::version);
    const double number = version.toDouble();
    for (int known = format::oldestFormatVersion; known <= format::formatVersion; ++known) {
        if (version.isDouble() && number == known) {
            m_version = known;
            return true;
        }
    }
    return fail(format::version,
                (version.isDouble() ? QStringLiteral("unknown version %1; ").arg(echoed(QString::number(number))) : QString())
                    + QStringLiteral("must be %1 to %2, the versions this program reads")
                          .arg(format::oldestFormatVersion)
                          .arg(format::formatVersion));
}

// Left out, an author has the mark its verified flag gives, as in version 1.
bool Checker::badge(const QJsonObject& parent, const QString& where, bool verified, ZBBadge& out)
{
    const QJsonValue value = parent.value(format::badge);
    out = verified ? ZBBadge::blue : ZBBadge::none;
    if (leftOut(value))
        return true;
    const std::optional<ZBBadge> known = value.isString() ? badgeFromLibraryKey(value.toString()) : std::nullopt;
    if (known) {
        out = *known;
        return true;
    }
    QStringList keys;
    for (int raw = int(ZBBadge::none); raw <= int(ZBBadge::grey); ++raw)
        keys.append(libraryKeyOf(ZBBadge(raw)));
    return fail(field(where, format::badge),
                (value.isString() ? QStringLiteral("unknown badge kind \"%1\"; ").arg(echoed(value.toString())) : QString())
                    + mustBeOneOf(keys));
}

// Left out, a post has its look's usual appearance; given, it must be one its look has.
bool Checker::appearance(const QJsonObject& parent, const QString& where, ZBTheme theme, ZBAppearance& out)
{
    const QJsonValue value = parent.value(format::appearance);
    out = theme.defaultAppearance();
    if (leftOut(value))
        return true;
    const std::optional<ZBAppearance> known = value.isString() ? appearanceFromLibraryKey(value.toString()) : std::nullopt;
    if (known && theme.appearances().contains(*known)) {
        out = *known;
        return true;
    }
    QStringList keys;
    for (ZBAppearance each : theme.appearances())
        keys.append(libraryKeyOf(each));
    const QString problem = known ? QStringLiteral("the %1 look has no \"%2\" appearance; ").arg(theme.libraryKey(), value.toString())
        : value.isString()        ? QStringLiteral("unknown appearance \"%1\"; ").arg(echoed(value.toString()))
                                  : QString();
    return fail(field(where, format::appearance), problem + mustBeOneOf(keys));
}

// Left out, a post is in English, as every post before languages was.
bool Checker::language(const QJsonObject& parent, const QString& where, PostLanguage& out)
{
    const QJsonValue value = parent.value(format::language);
    out = PostLanguage::english;
    if (leftOut(value))
        return true;
    const std::optional<PostLanguage> known =
        value.isString() && !value.toString().isEmpty() ? PostLanguage::fromTag(value.toString()) : std::nullopt;
    if (known) {
        out = *known;
        return true;
    }
    QStringList tags;
    for (PostLanguage each : PostLanguage::allCases())
        tags.append(each.tag());
    return fail(field(where, format::language),
                (value.isString() ? QStringLiteral("unknown language \"%1\"; ").arg(echoed(value.toString())) : QString())
                    + mustBeOneOf(tags));
}

bool Checker::author(const QJsonValue& value, const QString& where, Document::Author& out)
{
    QJsonObject object;
    std::optional<QString> id;
    bool verified = false;
    if (!this->object(value, where, object)
        || !knownFields(object, where, m_version >= 2 ? authorFieldsSince2 : authorFields)
        || !text(object, format::id, where, id) || !text(object, format::name, where, out.name)
        || !text(object, format::subtitle, where, out.subtitle)
        || !flag(object, format::verified, where, verified) || !badge(object, where, verified, out.badge)
        || !picture(object, format::avatar, where, out.avatar))
        return false;
    out.id = id.value_or(QString());
    return true;
}

bool Checker::comments(const QJsonObject& parent, const QString& key, const QString& where,
                       QList<Document::Comment>& out)
{
    QJsonArray list;
    if (!array(parent, key, where, list))
        return false;
    const QString listWhere = field(where, key);
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString at = item(listWhere, i);
        QJsonObject object;
        Document::Comment comment;
        if (!this->object(list.at(i), at, object) || !knownFields(object, at, commentFields)
            || !authorReference(object, at, comment.author) || !text(object, format::text, at, comment.text)
            || !date(object, format::date, at, comment.date)
            || !count(object, format::likes, at, comment.likes)
            || !count(object, format::reposts, at, comment.reposts)
            || !comments(object, format::replies, at, comment.replies))
            return false;
        out.append(std::move(comment));
    }
    return true;
}

bool Checker::post(const QJsonValue& value, const QString& where, Document::Post& out)
{
    QJsonObject object;
    if (!this->object(value, where, object)
        || !knownFields(object, where, m_version >= 3 ? postFieldsSince3 : m_version >= 2 ? postFieldsSince2 : postFields))
        return false;
    const QJsonValue theme = object.value(format::theme);
    const std::optional<ZBTheme> known = theme.isString() ? ZBTheme::fromLibraryKey(theme.toString()) : std::nullopt;
    if (!known) {
        QStringList keys;
        for (ZBTheme each : ZBTheme::allCases())
            keys.append(each.libraryKey());
        return fail(field(where, format::theme),
                    (theme.isUndefined() ? QStringLiteral("missing; ")
                                         : theme.isString() ? QStringLiteral("unknown look \"%1\"; ").arg(echoed(theme.toString()))
                                                            : QString())
                        + QStringLiteral("must be one of ") + keys.join(QStringLiteral(", ")));
    }
    out.theme = *known;
    if (!appearance(object, where, out.theme, out.appearance) || !language(object, where, out.language))
        return false;
    QJsonObject counts;
    const QJsonValue countsValue = object.value(format::counts);
    const QString countsWhere = field(where, format::counts);
    if (!leftOut(countsValue)
        && (!this->object(countsValue, countsWhere, counts) || !knownFields(counts, countsWhere, countFields)))
        return false;
    return text(object, format::title, where, out.title) && date(object, format::date, where, out.date)
        && text(object, format::text, where, out.text)
        && picture(object, format::picture, where, out.picture)
        && text(object, format::link, where, out.link)
        && text(object, format::linkText, where, out.linkText) && authorReference(object, where, out.author)
        && count(counts, format::likes, countsWhere, out.likes)
        && count(counts, format::shares, countsWhere, out.shares)
        && count(counts, format::saves, countsWhere, out.saves)
        && count(counts, format::comments, countsWhere, out.comments)
        && comments(object, format::comments, where, out.commentList);
}

std::optional<Document> Checker::document(const QJsonObject& root)
{
    if (!knownFields(root, QString(), libraryFields))
        return std::nullopt;
    if (root.value(format::format).toString() != format::formatName) {
        fail(format::format, QStringLiteral("must be \"%1\"").arg(format::formatName));
        return std::nullopt;
    }
    if (!version(root))
        return std::nullopt;
    checkPicturesAhead(root);
    Document document;
    QJsonArray authors;
    if (!array(root, format::authors, QString(), authors))
        return std::nullopt;
    for (qsizetype i = 0; i < authors.size(); ++i) {
        const QString at = item(format::authors, i);
        Document::Author author;
        if (!this->author(authors.at(i), at, author))
            return std::nullopt;
        if (!author.id.isEmpty()) {
            if (m_authorIndex.contains(author.id)) {
                fail(field(at, format::id), QStringLiteral("\"%1\" is used twice").arg(echoed(author.id)));
                return std::nullopt;
            }
            m_authorIndex.insert(author.id, int(document.authors.size()));
        }
        document.authors.append(std::move(author));
    }
    QJsonArray posts;
    if (!array(root, format::posts, QString(), posts))
        return std::nullopt;
    for (qsizetype i = 0; i < posts.size(); ++i) {
        Document::Post post;
        if (!this->post(posts.at(i), item(format::posts, i), post))
            return std::nullopt;
        document.posts.append(std::move(post));
    }
    return document;
}

} // namespace

std::optional<LibraryDocument> LibraryReader::read(const QString& path, QString* error)
{
    const auto fail = [error](const QString& message) {
        if (error)
            *error = message;
        return std::nullopt;
    };
    if (path == QLatin1String("-")) {
        // Standard input, for pipelines; its picture paths are relative to the working folder.
        QFile input;
        if (!input.open(stdin, QIODevice::ReadOnly))
            return fail(input.errorString());
        // A pipe hands its text over in pieces; an empty one is its end.
        QByteArray text;
        for (QByteArray piece; text.size() <= format::maximumFileBytes && !(piece = input.read(1 << 20)).isEmpty();)
            text += piece;
        if (text.size() > format::maximumFileBytes)
            return fail(QStringLiteral("larger than %1 MB").arg(format::maximumFileBytes / (1024 * 1024)));
        return parse(text, QDir::current(), error);
    }
    const QFileInfo info(path);
    if (!info.exists())
        return fail(QStringLiteral("no such file"));
    if (!info.isFile())
        return fail(QStringLiteral("not a file"));
    if (info.size() > format::maximumFileBytes)
        return fail(QStringLiteral("larger than %1 MB").arg(format::maximumFileBytes / (1024 * 1024)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    return parse(file.readAll(), info.absoluteDir(), error);
}

QString LibraryReader::Fault::text() const
{
    return field.isEmpty() ? message : field + QStringLiteral(": ") + message;
}

std::optional<LibraryDocument> LibraryReader::parse(const QByteArray& json, const QDir& base, QString* error)
{
    Fault fault;
    std::optional<LibraryDocument> document = parse(json, std::optional<QDir>(base), &fault);
    if (!document && error)
        *error = fault.text();
    return document;
}

std::optional<LibraryDocument> LibraryReader::parseSelfContained(const QByteArray& json, Fault* fault)
{
    return parse(json, std::nullopt, fault);
}

std::optional<LibraryDocument> LibraryReader::parse(const QByteArray& json, const std::optional<QDir>& base, Fault* fault)
{
    QJsonParseError parseError;
    const QJsonDocument parsed = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *fault = { {}, QStringLiteral("not valid JSON: %1 at byte %2").arg(parseError.errorString()).arg(parseError.offset) };
        return std::nullopt;
    }
    if (!parsed.isObject()) {
        *fault = { {}, QStringLiteral("not a library: the file must hold one JSON object") };
        return std::nullopt;
    }
    Checker checker(base);
    std::optional<LibraryDocument> document = checker.document(parsed.object());
    if (!document)
        *fault = checker.fault();
    return document;
}
