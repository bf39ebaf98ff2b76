#include "Platform/UI/Sheets/ProgressHUD.h"

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Core/Animator.h"
#include "Platform/UI/Core/SystemFont.h"
#include "Platform/UI/Screens/Window.h"
#include "Platform/UI/Sheets/ProgressHUDLook.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace platform {

namespace {

using namespace progressHUDLook;

QPointer<ProgressHUD>& shown()
{
    static QPointer<ProgressHUD> hud;
    return hud;
}

// The mark, drawn once per kind at a scale that stays sharp in exported pictures.
QImage markImage(ProgressHUD::Kind kind)
{
    QImage image(QSize(markSide, markSide) * markImageScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(markImageScale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, markStroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const auto at = [](double x, double y) { return QPointF(x * markSide, y * markSide); };
    QPainterPath path;
    if (kind == ProgressHUD::Kind::Success) {
        path.moveTo(at(0.16, 0.54));
        path.lineTo(at(0.40, 0.77));
        path.lineTo(at(0.86, 0.25));
    } else {
        path.moveTo(at(0.24, 0.24));
        path.lineTo(at(0.76, 0.76));
        path.moveTo(at(0.76, 0.24));
        path.lineTo(at(0.24, 0.76));
    }
    painter.drawPath(path);
    return image;
}
} // namespace

ProgressHUD::ProgressHUD(QWidget* window)
    : View(window)
{
    setObjectName(QStringLiteral("progressHUD"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_panel = new View(this);
    m_panel->setBackgroundColour(panelFill);
    m_panel->setCornerRadius(panelCornerRadius);
    m_panel->setClipsToBounds(true);
    m_mark = new ImageView(m_panel);
    m_mark->setContentMode(ImageView::ContentMode::ScaleAspectFit);
    m_label = new Label(m_panel);
    m_label->setFont(SystemFont::semibold(textSize));
    m_label->setTextColour(Qt::white);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setNumberOfLines(0);
    setGeometry(window->rect());
    // Screens presented later are added on top of the window; the HUD climbs back over them.
    window->installEventFilter(this);
}

void ProgressHUD::showSuccess(const QString& text)
{
    display(Kind::Success, text);
}

void ProgressHUD::showError(const QString& text)
{
    display(Kind::Error, text);
}

void ProgressHUD::display(Kind kind, const QString& text)
{
    Window* window = Window::keyWindow();
    if (!window)
        return;
    ProgressHUD* hud = shown();
    if (hud && hud->parentWidget() != window) {
        hud->remove();
        hud = nullptr;
    }
    if (!hud) {
        hud = new ProgressHUD(window);
        hud->setAlpha(0);
        shown() = hud;
    }
    hud->setContent(kind, text);
    hud->QWidget::show();
    hud->raise();
    window->raiseOverlays();
    hud->fadeIn();
}

void ProgressHUD::dismiss()
{
    if (ProgressHUD* hud = shown())
        hud->fadeOut(0);
}

bool ProgressHUD::isShowing()
{
    return shown() != nullptr;
}

ProgressHUD* ProgressHUD::current()
{
    return shown();
}

QString ProgressHUD::text() const
{
    return m_label->text();
}

double ProgressHUD::stayDuration(const QString& text)
{
    const double reading = text.isEmpty() ? 0 : readingTimeBase + readingTimePerCharacter * text.size();
    return std::clamp(reading, displayDuration, longestDisplayDuration);
}

void ProgressHUD::setContent(Kind kind, const QString& text)
{
    m_kind = kind;
    m_mark->setImage(markImage(kind));
    m_label->setText(text);
    m_label->setVisible(!text.isEmpty());
    layoutPanel();
}

void ProgressHUD::layoutPanel()
{
    QSize size(panelSide, panelSide);
    QSize textSize;
    if (!m_label->text().isEmpty()) {
        const double textWidth = std::min<double>(m_label->sizeThatFits(panelMaximumWidth - 2 * panelPadding).width(),
                                                  panelMaximumWidth - 2 * panelPadding);
        textSize = m_label->sizeThatFits(textWidth).toSize();
        size.setWidth(std::max(panelSide, textSize.width() + 2 * panelPadding));
        size.setHeight(std::max(panelSide, 2 * panelPadding + markSide + markTextSpacing + textSize.height()));
    }
    const QRect panel(QPoint(0, 0), size);
    m_panel->setGeometry(panel.translated(rect().center() - panel.center()));
    const int markTop = textSize.isEmpty() ? (size.height() - markSide) / 2 : panelPadding;
    m_mark->setGeometry((size.width() - markSide) / 2, markTop, markSide, markSide);
    m_label->setGeometry((size.width() - textSize.width()) / 2, markTop + markSide + markTextSpacing,
                         textSize.width(), textSize.height());
}

void ProgressHUD::fadeIn()
{
    QPointer<ProgressHUD> self = this;
    animate(fadeInDuration, 0, AnimationCurve::EaseOut, [this] { setAlpha(1); }, [self](bool finished) {
        if (self && finished)
            self->fadeOut(stayDuration(self->text()));
    });
}

void ProgressHUD::fadeOut(double delay)
{
    QPointer<ProgressHUD> self = this;
    // Showing again meanwhile replaces this fade, which then reports unfinished.
    animate(fadeOutDuration, delay, AnimationCurve::EaseIn, [this] { setAlpha(0); }, [self](bool finished) {
        if (self && finished)
            self->remove();
    });
}

void ProgressHUD::remove()
{
    if (shown() == this)
        shown() = nullptr;
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    hide();
    deleteLater();
}

bool ProgressHUD::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ChildAdded && watched == parentWidget()
        && static_cast<QChildEvent*>(event)->child()->isWidgetType()) {
        raise();
        if (auto* window = qobject_cast<Window*>(parentWidget()))
            window->raiseOverlays();
    }
    return View::eventFilter(watched, event);
}

void ProgressHUD::resizeEvent(QResizeEvent* event)
{
    View::resizeEvent(event);
    layoutPanel();
}

} // namespace platform
