#include "Platform/UI/Sheets/ShareItem.h"

namespace platform {

ShareItem::ShareItem(const QImage& picture)
    : m_kind(Kind::Picture)
    , m_picture(picture)
{
}

ShareItem::ShareItem(const QUrl& address)
    : m_kind(Kind::Address)
    , m_address(address)
{
}

ShareItem::ShareItem(const QString& text)
    : m_kind(Kind::Text)
    , m_text(text)
{
}

} // namespace platform
