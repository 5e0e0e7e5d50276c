/*
 * Builds the windows on demand, holds them in slots numbered from zero (Form1 in slot 0) and ends
 * the program. page() and result() go through window(), which creates what is absent, while
 * existing() only looks.
 */
#include "app/forms.h"

#include "pages/questionpage.h"
#include "result/resultpage.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {
Forms *s_instance = nullptr;
}

Forms::Forms()
{
    Q_ASSERT_X(!s_instance, "Forms", "only one set of windows may exist");
    s_instance = this;
}

Forms::~Forms() { s_instance = nullptr; }

Forms &Forms::instance()
{
    Q_ASSERT_X(s_instance, "Forms", "no set of windows exists");
    return *s_instance;
}

FormWindow &Forms::window(FormName name)
{
    auto &slot = m_windows.at(formNumber(name) - 1);
    if (!slot) {
        if (name == FormName::Form11)
            slot = std::make_unique<ResultPage>();
        else
            slot = std::make_unique<QuestionPage>(formNumber(name));
        slot->setObjectName(u"Form"_s + QString::number(formNumber(name)));
        // The slot is filled before load() runs, so a load handler that asks for its own window
        // gets this one, not a second.
        slot->load();
        Q_EMIT loaded(name);
    }
    return *slot;
}

QuestionPage &Forms::page(FormName name)
{
    Q_ASSERT(name != FormName::Form11);
    // The cast holds because window() builds a QuestionPage for every name but Form11.
    return static_cast<QuestionPage &>(window(name));
}

ResultPage &Forms::result() { return static_cast<ResultPage &>(window(FormName::Form11)); }

FormWindow *Forms::existing(FormName name) const
{
    return m_windows.at(formNumber(name) - 1).get();
}

void Forms::start() { window(FormName::Form1).showForm(); }

void Forms::end(int status)
{
    if (m_ended)
        return;
    // Set before anything is hidden or emitted, so a call to end() made in response returns at the
    // check above.
    m_ended = true;
    for (const auto &window : m_windows) {
        if (window)
            window->hide();
    }
    Q_EMIT ended(status);
    QCoreApplication::exit(status);
}
