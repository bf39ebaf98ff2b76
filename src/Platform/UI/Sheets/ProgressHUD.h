#pragma once

#include "Platform/UI/Core/View.h"

#include <QPointer>

namespace platform {

class ImageView;
class Label;

// A small dark square in the middle of the key window that tells the user an
// action is done (a check mark) or failed (a cross), with an optional line of
// text. It fades in, stays a moment, fades out and removes itself. It stays above
// every screen, below the status bar, and lets touches through.
class ProgressHUD : public View
{
    Q_OBJECT

public:
    enum class Kind { Success, Error };

    static void showSuccess(const QString& text = {});
    static void showError(const QString& text = {});
    // Fades the HUD out now.
    static void dismiss();

    static bool isShowing();
    // The HUD on screen, or null.
    static ProgressHUD* current();

    Kind kind() const { return m_kind; }
    QString text() const;
    // Seconds a HUD with this line of text stays fully shown before it fades:
    // long enough to read the mark, and the text too.
    static double stayDuration(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    explicit ProgressHUD(QWidget* window);
    static void display(Kind kind, const QString& text);
    void setContent(Kind kind, const QString& text);
    void layoutPanel();
    void fadeIn();
    void fadeOut(double delay);
    void remove();

    View* m_panel = nullptr;
    ImageView* m_mark = nullptr;
    Label* m_label = nullptr;
    Kind m_kind = Kind::Success;
};

} // namespace platform
