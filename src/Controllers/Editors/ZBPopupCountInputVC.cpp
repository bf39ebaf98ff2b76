#include "Controllers/Editors/ZBPopupCountInputVC.h"

#include "Controllers/Editors/MBPopupLook.h"
#include "Platform/Services/Localization.h"
#include "Platform/UI/Core/Animator.h"
#include "Platform/UI/Core/SystemFont.h"
#include "Views/MBHapticManager.h"

#include "ui_ZBPopupCountInputVC.h"

#include <QEvent>
#include <QLineEdit>

#include <limits>

using namespace popupLook;

ZBPopupCountInputVC::ZBPopupCountInputVC(QObject* parent)
    : MBPopupVC(parent)
{
}

void ZBPopupCountInputVC::loadView(platform::View* view)
{
    Ui::ZBPopupCountInputVC layout;
    layout.setupUi(view);
}

void ZBPopupCountInputVC::bindOutlets()
{
    MBPopupVC::bindOutlets();
    bindOutlet(textField, "textField");
}

std::int64_t ZBPopupCountInputVC::countFromText(const QString& text)
{
    // Any script's decimal digits count (Arabic-Indic ones, say), read as 0 to 9.
    QString digits;
    for (const QChar c : text)
        if (c.isDigit() && c.digitValue() >= 0)
            digits.append(QChar(u'0' + c.digitValue()));
    bool ok = false;
    const qlonglong value = digits.toLongLong(&ok, 10);
    return ok && value <= std::numeric_limits<std::int64_t>::max() ? value : 0;
}

void ZBPopupCountInputVC::setup()
{
    titleText = parameter<QString>(0);
    initialValue = parameter<qint64>(1).value_or(0);
    completionBlock = parameter<Completion>(2).value_or(Completion());
    amount = initialValue;
}

void ZBPopupCountInputVC::viewDidLoad()
{
    MBPopupVC::viewDidLoad();
    if (labelTitle)
        labelTitle->setText(titleText.value_or(QString()));
    if (!textField)
        return;
    textField->setText(QString::number(initialValue));
    textField->setPlaceholder(platform::localized("t_count"));
    textField->setTextColour(Qt::black);
    textField->setFont(platform::SystemFont::medium(countFontSize));
    textField->setTextAlignment(Qt::AlignCenter);
    QLineEdit* edit = textField->lineEdit();
    edit->setClearButtonEnabled(false);
    edit->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    edit->installEventFilter(this);
    // textEdited carries only the user's changes, never the field's own reformatting.
    connect(edit, &QLineEdit::textEdited, this, &ZBPopupCountInputVC::textEdited);
    connect(textField, &platform::TextField::editingDidEnd, this, &ZBPopupCountInputVC::editingDidEnd);
}

void ZBPopupCountInputVC::viewDidAppear(bool animated)
{
    MBPopupVC::viewDidAppear(animated);
    if (textField)
        textField->becomeFirstResponder();
}

bool ZBPopupCountInputVC::eventFilter(QObject* watched, QEvent* event)
{
    if (textField && watched == textField->lineEdit() && event->type() == QEvent::FocusIn)
        editingDidBegin();
    return MBPopupVC::eventFilter(watched, event);
}

void ZBPopupCountInputVC::editingDidBegin()
{
    if (!textField)
        return;
    textField->setText(amount == 0 ? QString() : QString::number(amount));
    if (m_lifted || !viewContainer)
        return;
    m_lifted = true;
    QPointer<platform::View> container = viewContainer;
    platform::animate(keyboardLiftDuration, [container] {
        if (container)
            container->setTransform(platform::LayerTransform::translation(0, keyboardLift));
    });
}

void ZBPopupCountInputVC::textEdited(const QString& text)
{
    amount = countFromText(text);
    textField->setText(decimalText(amount));
}

void ZBPopupCountInputVC::editingDidEnd()
{
    if (!textField)
        return;
    amount = countFromText(textField->text());
    textField->setText(decimalText(amount));
}

void ZBPopupCountInputVC::report(std::int64_t value)
{
    if (completionBlock)
        completionBlock(value);
}

void ZBPopupCountInputVC::onDone()
{
    MBHapticManager::shared().tap().impactOccurred();
    report(amount);
    hide();
}

void ZBPopupCountInputVC::onClose()
{
    report(initialValue);
    hide();
}

void ZBPopupCountInputVC::onTapOutside()
{
    report(initialValue);
}
