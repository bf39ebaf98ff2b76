/*
 * Keeps one table from class name to layout function and builds a view's content from the entry
 * under its own class name. Both ways in, view() and the Polish event, go through loadContent(),
 * which does its work once per view.
 */
#include "Views/MBCustomView.h"

#include <QDebug>
#include <QEvent>
#include <QHash>
#include <QVBoxLayout>

namespace {
// A function-local static, so registrations made while other files' globals are being initialised
// find the table already built.
QHash<QString, MBCustomView::LayoutSetup>& layouts()
{
    static QHash<QString, MBCustomView::LayoutSetup> registry;
    return registry;
}
} // namespace

bool MBCustomView::registerLayout(const QString& className, LayoutSetup setup)
{
    // A second registration under the same name replaces the first.
    layouts().insert(className, std::move(setup));
    return true;
}

MBCustomView::MBCustomView(QWidget* parent)
    : View(parent)
{
}

platform::View* MBCustomView::view()
{
    loadContent();
    return m_view;
}

bool MBCustomView::event(QEvent* event)
{
    if (event->type() == QEvent::Polish)
        loadContent();
    return View::event(event);
}

void MBCustomView::loadContent()
{
    if (m_loaded)
        return;
    // Set before the setup runs, so a setupView() that calls view() gets m_view and does not load
    // again. A failed lookup is not retried either.
    m_loaded = true;
    const QString className = QString::fromLatin1(metaObject()->className());
    const LayoutSetup setup = layouts().value(className);
    if (!setup) {
        qWarning() << "No layout registered for" << className;
        return;
    }
    auto* content = new platform::View(this);
    setup(content);
    auto* pinning = new QVBoxLayout(this);
    pinning->setContentsMargins(0, 0, 0, 0);
    pinning->setSpacing(0);
    pinning->addWidget(content);
    m_view = content;
    pinning->activate();
    setupView();
}
