#include "CommandLine/Command.h"

#include "Platform/UI/Screens/Window.h"

#include <algorithm>

namespace {
// Larger pictures take gigabytes of memory: 100 megapixels is 400 MB.
constexpr double maximumPicturePixels = 100e6;
} // namespace

bool CommandRequest::picturesFit(QString* error) const
{
    const QSize points = windowSize.isValid() ? windowSize : platform::Window::defaultSize;
    const double pixels = points.width() * scale * points.height() * scale;
    if (pixels <= maximumPicturePixels)
        return true;
    *error = QStringLiteral("A picture of %1 megapixels is too large; the largest is %2 megapixels.")
                 .arg(qRound(pixels / 1e6))
                 .arg(qRound(maximumPicturePixels / 1e6));
    return false;
}

bool Command::takes(const QCommandLineOption& option) const
{
    return std::any_of(options.cbegin(), options.cend(),
                       [&option](const QCommandLineOption& own) { return own.names() == option.names(); });
}
