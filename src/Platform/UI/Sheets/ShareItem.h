#pragma once

#include <QImage>
#include <QString>
#include <QUrl>

namespace platform {

// One thing handed to the share sheet: a picture, an address or a piece of text.
// A plain value, safe to copy to and from a background queue.
class ShareItem
{
public:
    enum class Kind { Picture, Address, Text };

    ShareItem(const QImage& picture);
    ShareItem(const QUrl& address);
    ShareItem(const QString& text);

    Kind kind() const { return m_kind; }
    QImage picture() const { return m_picture; }
    QUrl address() const { return m_address; }
    QString text() const { return m_text; }

private:
    Kind m_kind;
    QImage m_picture;
    QUrl m_address;
    QString m_text;
};

} // namespace platform
