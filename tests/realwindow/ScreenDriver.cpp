/*
 * Drives the real application on an X server of its own, seeing only pixels and sending only mouse
 * and key input. startServer() must succeed first, because it sets the display name that
 * launching, screenshots and input all use. Input goes out through xdotool; the screen comes back
 * as an xwd dump, which ScreenReader searches for words and controls. The waiting methods take
 * fresh screenshots until the phrase is found and still, or is gone. On a timeout they keep the
 * last picture's text as the failure message.
 */
#include "ScreenDriver.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QThread>
#include <QtEndian>

#include <csignal>
#include <sys/prctl.h>

namespace {

// Big enough for the phone window at twice its size (780 × 1688 pixels).
const QString serverScreen = QStringLiteral("800x1720x24");
// The intervals and the typing delay here are in milliseconds.
constexpr int pollInterval = 100;
constexpr int settleInterval = 120;
// The share of a found phrase's pixels that may change while it counts as settled.
constexpr double settledChange = 0.03;
constexpr int typingDelay = 40;

// The header of an X window dump: 25 big-endian 32-bit fields, then the window's name.
enum XwdField {
    // These are field indexes, not byte offsets: field 7 starts at byte 28.
    headerSize = 0,
    pixmapWidth = 4,
    pixmapHeight = 5,
    byteOrder = 7,
    bitsPerPixel = 11,
    bytesPerLine = 12,
    colourCount = 19,
    fieldCount = 25
};
constexpr int xwdColourSize = 12;

// Returns a null image for a dump that is too short, has its most significant byte first or uses
// another pixel size. Callers take null as no picture this time.
QImage fromWindowDump(const QByteArray& dump)
{
    // The header is 25 fields of four bytes, so nothing under 100 bytes may reach field(); the
    // empty output of a failed xwd stops here.
    if (dump.size() < fieldCount * 4)
        return {};
    const auto field = [&dump](int index) { return qFromBigEndian<quint32>(dump.constData() + index * 4); };
    // The header size already counts the window's name; the colour table follows, then the pixels.
    // A 107-byte header with 256 colours puts them at 107 + 256 * 12 = 3179.
    const qint64 pixels = qint64(field(headerSize)) + qint64(field(colourCount)) * xwdColourSize;
    const int width = int(field(pixmapWidth)), height = int(field(pixmapHeight));
    const int stride = int(field(bytesPerLine));
    if (width <= 0 || field(byteOrder) != 0 || pixels + qint64(stride) * height > dump.size())
        return {};
    // Depth 24, least significant byte first: blue, green, red, in four bytes (Qt's RGB32)
    // or, once a client has drawn, three (with lines padded to the four-byte length).
    const int bytes = int(field(bitsPerPixel)) / 8;
    // A row of 800 pixels needs 3200 bytes at four bytes each, or 2400 at three. A longer stride
    // is padding; a shorter one cannot hold the row.
    if ((bytes != 4 && bytes != 3) || stride < width * bytes)
        return {};
    // This QImage only borrows the dump's memory, so copy() must run before the dump is freed.
    // Converting alone would not do: an image already in RGB32 would still point into the dump.
    return QImage(reinterpret_cast<const uchar*>(dump.constData() + pixels), width, height, stride,
                  bytes == 4 ? QImage::Format_RGB32 : QImage::Format_BGR888)
        .copy()
        .convertToFormat(QImage::Format_RGB32);
}

// The server and the application end with the test, even one killed at a timeout.
void endWithTheTest(QProcess& process)
{
    // Must be set before start(): it runs in the child between fork and exec, and the setting
    // outlasts the exec. The signal comes when the thread that started the process ends, so start
    // from one that lasts as long as the test.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

} // namespace

ScreenDriver::ScreenDriver() = default;

ScreenDriver::~ScreenDriver()
{
    // The application goes first, while its display still exists.
    quit();
    if (m_server) {
        m_server->terminate();
        // The last wait collects a killed server; after a normal end it returns at once.
        if (!m_server->waitForFinished(5000))
            m_server->kill();
        m_server->waitForFinished(1000);
    }
}

// Looks the programs up on the PATH; an empty list means all four were found.
QStringList ScreenDriver::missingTools()
{
    QStringList missing;
    for (const char* tool : { "Xvfb", "xdotool", "xwd", "tesseract" })
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            missing.append(QString::fromLatin1(tool));
    return missing;
}

bool ScreenDriver::startServer(QString* error)
{
    m_server = std::make_unique<QProcess>();
    // Kept apart so that server messages cannot mix with the display number; they go into the
    // error text below instead.
    m_server->setProcessChannelMode(QProcess::SeparateChannels);
    endWithTheTest(*m_server);
    // -displayfd: the server picks a free display number and writes it on standard output.
    m_server->start(QStringLiteral("Xvfb"), { QStringLiteral("-displayfd"), QStringLiteral("1"),
                                              QStringLiteral("-screen"), QStringLiteral("0"), serverScreen,
                                              QStringLiteral("-nolisten"), QStringLiteral("tcp") });
    if (!m_server->waitForStarted(5000)) {
        *error = QStringLiteral("Xvfb did not start: %1").arg(m_server->errorString());
        return false;
    }
    QDeadlineTimer deadline(10000);
    QByteArray number;
    // The number may arrive in pieces, so reading goes on to the newline. The short inner wait
    // lets the loop notice a server that has ended.
    while (!number.contains('\n') && !deadline.hasExpired() && m_server->state() == QProcess::Running)
        if (m_server->waitForReadyRead(200))
            number += m_server->readAllStandardOutput();
    bool ok = false;
    // Trimming drops the newline: "99\n" becomes display :99. An empty reply fails the conversion
    // and is reported as an error.
    const int display = number.trimmed().toInt(&ok);
    if (!ok) {
        *error = QStringLiteral("Xvfb gave no display: %1").arg(QString::fromLocal8Bit(m_server->readAllStandardError()));
        return false;
    }
    m_display = QStringLiteral(":%1").arg(display);
    return waitUntilServerAnswers(error);
}

// The display number comes before every client can connect on a busy machine: ask
// the server something harmless until it answers.
bool ScreenDriver::waitUntilServerAnswers(QString* error)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    QDeadlineTimer deadline(defaultTimeout);
    while (!deadline.hasExpired()) {
        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral("xdotool"), { QStringLiteral("getdisplaygeometry") });
        // A failed probe, or one hanging for five seconds, counts as no answer. A hung one is
        // killed when its QProcess is destroyed at the end of the round.
        if (probe.waitForFinished(5000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
            return true;
        QThread::msleep(pollInterval);
    }
    *error = QStringLiteral("the X server on %1 did not answer within %2 ms").arg(m_display).arg(defaultTimeout);
    return false;
}

// Go by the return value, not by the text in `error`: after a successful retry it still holds the
// failed attempt's message.
bool ScreenDriver::launch(const QString& binary, const QString& dataDir, int scale, QString* error)
{
    // The first start on a fresh machine (font caches) or on a server still coming up
    // may draw nothing in time; a later one, warm, does.
    for (int attempt = 1;; ++attempt) {
        if (launchOnce(binary, dataDir, scale, error))
            return true;
        if (attempt == launchAttempts)
            return false;
        qWarning("Start %d of the application failed (%s); trying again.", attempt, qPrintable(*error));
        QThread::msleep(1000);
    }
}

// Ends any earlier application, starts a new one and waits for it to draw. If nothing is drawn in
// time, the process is left running until the next quit().
bool ScreenDriver::launchOnce(const QString& binary, const QString& dataDir, int scale, QString* error)
{
    quit();
    m_application = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The two variables removed below could change the scale on top of this factor.
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    // LC_ALL outranks LANG and the other LC_ variables, so the machine's own locale does not
    // decide how dates and numbers are written.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.remove(QStringLiteral("QT_SCREEN_SCALE_FACTORS"));
    environment.remove(QStringLiteral("QT_AUTO_SCREEN_SCALE_FACTOR"));
    m_application->setProcessEnvironment(environment);
    endWithTheTest(*m_application);
    m_application->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_application->setStandardOutputFile(QProcess::nullDevice());
    m_application->start(binary, { QStringLiteral("--data-dir"), dataDir });
    if (!m_application->waitForStarted(10000)) {
        *error = QStringLiteral("%1 did not start: %2").arg(binary, m_application->errorString());
        return false;
    }
    // The window is up once the screen is no longer the server's empty black.
    QDeadlineTimer deadline(defaultTimeout);
    while (!deadline.hasExpired()) {
        const QImage shot = screenshot();
        // A window of 780 by 1688 covers about 96 percent of the 800 by 1720 screen, so once it is
        // drawn the black share falls well below 0.6. A null picture only means another try.
        if (!shot.isNull() && ScreenReader(shot).share(Qt::black, shot.rect(), 0) < 0.6)
            return true;
        // Reports an application that has ended at once, instead of waiting out the timeout.
        if (m_application->state() != QProcess::Running) {
            *error = QStringLiteral("the application ended at start, with status %1").arg(m_application->exitCode());
            return false;
        }
        QThread::msleep(pollInterval);
    }
    *error = QStringLiteral("no window was drawn within %1 ms").arg(defaultTimeout);
    return false;
}

// May be called at any time, with no application too, as launchOnce() and the destructor do.
void ScreenDriver::quit()
{
    if (!m_application)
        return;
    if (m_application->state() != QProcess::NotRunning) {
        // Every change is saved the moment it is made, so ending the process is what
        // closing the window does to the store.
        m_application->terminate();
        if (!m_application->waitForFinished(5000)) {
            m_application->kill();
            m_application->waitForFinished(2000);
        }
    }
    m_application.reset();
}

// Also false before the first launch and after quit(), when there is no process object.
bool ScreenDriver::isRunning() const
{
    return m_application && m_application->state() == QProcess::Running;
}

// Takes the root window, so positions found in the picture are the screen positions click()
// expects. Null when xwd does not finish in ten seconds or its output cannot be read.
QImage ScreenDriver::screenshot() const
{
    QProcess xwd;
    xwd.start(QStringLiteral("xwd"), { QStringLiteral("-root"), QStringLiteral("-silent"), QStringLiteral("-display"), m_display });
    if (!xwd.waitForFinished(10000))
        return {};
    return fromWindowDump(xwd.readAllStandardOutput());
}

// Reads the screen as it is now, without waiting for it to settle.
ScreenReader ScreenDriver::look() const
{
    return ScreenReader(screenshot());
}

// The deadline is tested after the search, so even a timeout of 0 looks once. An empty result has
// already recorded its failure.
std::optional<QRect> ScreenDriver::waitForText(const QString& phrase, const QRect& within, int timeout)
{
    QDeadlineTimer deadline(timeout);
    QImage previous;
    for (;;) {
        ScreenReader reader(screenshot());
        // The quick reading first; a screen that has stopped changing gets the thorough
        // one too, which finds scattered words the quick one misses.
        std::optional<QRect> box = reader.find(phrase, ScreenReader::Effort::Quick, within);
        // `previous` starts out null, so a first good screenshot gets the quick reading only.
        if (!box && reader.image() == previous)
            box = reader.find(phrase, ScreenReader::Effort::Thorough, within);
        // Words still moving are not returned, since a click at their centre could miss.
        if (box && isSettled(reader.image(), *box))
            return box;
        if (deadline.hasExpired()) {
            recordFailure(QStringLiteral("\"%1\"").arg(phrase), reader);
            return std::nullopt;
        }
        previous = reader.image();
        QThread::msleep(pollInterval);
    }
}

bool ScreenDriver::isSettled(const QImage& seen, const QRect& area) const
{
    // Drawn the same a moment later: not a screen still sliding or fading in. A text
    // caret blinking beside the words is the one change that may remain.
    QThread::msleep(settleInterval);
    // Four pixels of margin, cut to the picture so that the scan lines below stay in range.
    const QRect around = area.adjusted(-4, -4, 4, 4).intersected(seen.rect());
    const QImage now = screenshot();
    // A failed second screenshot has no size, so it ends here as not settled.
    if (now.size() != seen.size() || around.isEmpty())
        return false;
    qint64 changed = 0;
    for (int y = around.top(); y <= around.bottom(); ++y) {
        // Reading a row as QRgb relies on four bytes a pixel, which is why fromWindowDump()
        // converts to RGB32.
        const auto* a = reinterpret_cast<const QRgb*>(now.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(seen.constScanLine(y));
        for (int x = around.left(); x <= around.right(); ++x)
            changed += a[x] != b[x];
    }
    // Words of 92 by 22 pixels grow to 100 by 30 with the margin: 3000 pixels, of which up to 90
    // may differ.
    return changed <= settledChange * around.width() * around.height();
}

bool ScreenDriver::waitUntilGone(const QString& phrase, const QRect& within, int timeout)
{
    QDeadlineTimer deadline(timeout);
    for (;;) {
        ScreenReader reader(screenshot());
        // Both readings must miss the phrase in the same picture, as the quick one alone can
        // overlook words. While the quick one finds it, the slower one is skipped.
        if (!reader.find(phrase, ScreenReader::Effort::Quick, within)
            && !reader.find(phrase, ScreenReader::Effort::Thorough, within))
            return true;
        if (deadline.hasExpired()) {
            recordFailure(QStringLiteral("no more \"%1\"").arg(phrase), reader);
            return false;
        }
        QThread::msleep(pollInterval);
    }
}

// Works like waitForText() with a single kind of reading, and asks only the control's own box to
// be still, so movement elsewhere does not hold it up.
std::optional<ScreenReader::Control> ScreenDriver::waitForControl(const QString& phrase,
                                                                  const std::optional<QColor>& colour, int timeout)
{
    QDeadlineTimer deadline(timeout);
    for (;;) {
        ScreenReader reader(screenshot());
        const std::optional<ScreenReader::Control> found = reader.control(phrase, colour);
        if (found && isSettled(reader.image(), found->box))
            return found;
        if (deadline.hasExpired()) {
            recordFailure(QStringLiteral("a control labelled \"%1\"").arg(phrase), reader);
            return std::nullopt;
        }
        QThread::msleep(pollInterval);
    }
}

// The result tells whether the phrase was found, not what the click led to. On false nothing was
// clicked and the failure is recorded.
bool ScreenDriver::clickText(const QString& phrase, const QRect& within, int timeout)
{
    const std::optional<QRect> box = waitForText(phrase, within, timeout);
    if (box)
        click(box->center());
    return box.has_value();
}

// Clicks the middle of the control's box rather than of its label.
bool ScreenDriver::clickControl(const QString& phrase, const std::optional<QColor>& colour, int timeout)
{
    const std::optional<ScreenReader::Control> control = waitForControl(phrase, colour, timeout);
    if (control)
        click(control->box.center());
    return control.has_value();
}

// Move and click share one xdotool call, in that order. The point is in screen pixels, so it
// already includes the application's scale.
void ScreenDriver::click(const QPoint& at)
{
    xdotool({ QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
              QStringLiteral("1") });
}

// At 40 ms a key, 100 characters take about four seconds. xdotool() waits thirty at most, which
// limits one call to roughly 750.
void ScreenDriver::type(const QString& text)
{
    xdotool({ QStringLiteral("type"), QStringLiteral("--delay"), QString::number(typingDelay), text });
}

// Takes the key names of xdotool, such as Return or ctrl+a.
void ScreenDriver::key(const QString& name)
{
    xdotool({ QStringLiteral("key"), name });
}

// Positive notches scroll down, negative ones up: -3 presses button 4 three times. The pointer
// moves first because the wheel acts on what lies under it.
void ScreenDriver::scroll(const QPoint& at, int notches)
{
    // Buttons 4 and 5 are the wheel's notches up and down.
    xdotool({ QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
              QStringLiteral("--repeat"), QString::number(std::abs(notches)), QStringLiteral("--delay"),
              QStringLiteral("60"), notches > 0 ? QStringLiteral("5") : QStringLiteral("4") });
}

// Blocks until the command ends. DISPLAY is replaced, so input reaches the driver's own server and
// not the desktop the test was started from.
bool ScreenDriver::xdotool(const QStringList& arguments) const
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("xdotool"), arguments);
    return process.waitForFinished(30000) && process.exitCode() == 0;
}

// Takes the reader that was searched last, so the picture and text kept are the ones that failed
// the wait.
void ScreenDriver::recordFailure(const QString& wanted, ScreenReader& reader)
{
    QString kept;
    if (!m_failureFolder.isEmpty() && QDir().mkpath(m_failureFolder)) {
        // The counter rises only when there is a folder to write to; names are padded to two
        // digits, from screen-01.png on.
        kept = QDir(m_failureFolder).filePath(QStringLiteral("screen-%1.png").arg(++m_failures, 2, 10, QLatin1Char('0')));
        reader.image().save(kept);
    }
    // One arg() call with all three texts fills the places in a single pass, so a "%1" read from
    // the screen is not taken for a placeholder.
    m_failure = QStringLiteral("waited in vain for %1; the screen%2 read:\n%3")
                    .arg(wanted, kept.isEmpty() ? QString() : QStringLiteral(" (kept as %1)").arg(kept),
                         reader.transcript());
}
