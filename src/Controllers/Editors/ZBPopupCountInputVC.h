#pragma once

#include "Controllers/Editors/MBPopupVC.h"
#include "Platform/UI/Controls/TextField.h"

#include <QMetaType>

#include <cstdint>
#include <functional>

// Asks for a whole number. The field keeps only digits and shows them grouped as
// they are typed. Parameters: 0 title (QString), 1 initial count (qint64),
// 2 completion (ZBPopupCountInputVC::Completion).
class ZBPopupCountInputVC : public MBPopupVC
{
    Q_OBJECT

public:
    using Completion = std::function<void(std::int64_t)>;

    explicit ZBPopupCountInputVC(QObject* parent = nullptr);

    QPointer<platform::TextField> textField;

    std::optional<QString> titleText;
    std::int64_t initialValue = 0;
    std::int64_t amount = 0;
    Completion completionBlock;

    // The count a text stands for: its decimal digits wherever they are, or 0 when
    // there are none or they exceed the largest signed 64-bit integer.
    static std::int64_t countFromText(const QString& text);

    void onDone() override;
    void onClose() override;
    void setup() override;
    void onTapOutside() override;

protected:
    void loadView(platform::View* view) override;
    void bindOutlets() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void editingDidBegin();
    void textEdited(const QString& text);
    void editingDidEnd();
    void report(std::int64_t value);

    bool m_lifted = false;
};

Q_DECLARE_METATYPE(ZBPopupCountInputVC::Completion)
