/*
 * Plays the quiz by mouse clicks on the page that is on screen and checks what the clicks led to.
 * pass() finds the current page, gives the wrong answers asked for and then the right one;
 * passUpTo() and passAll() repeat it. The right answers come from AnswerKey, so the driver holds
 * none of its own. A failed step is recorded with QTest and returns false, which the calling step
 * hands on at once.
 */
#include "quizdriver.h"

#include "app/formwindow.h"
#include "pages/answerkey.h"
#include "pages/questionpage.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// QVERIFY2 for a step of the driver: records the failure and returns false.
#define STEP_VERIFY(condition, description)                                                        \
    do {                                                                                           \
        if (!QTest::qVerify(static_cast<bool>(condition), #condition, description, __FILE__,       \
                            __LINE__))                                                             \
            return false;                                                                          \
    } while (false)

QuizDriver::QuizDriver(Start start)
{
    // With Start::Later the test has to call forms().start() itself before pass() can find a page.
    if (start == Start::Now)
        m_forms.start();
}

QuestionPage &QuizDriver::page(int number) { return m_forms.page(formName(number)); }

QuestionPage *QuizDriver::currentPage() const
{
    const QList<QWidget *> visible = visibleWindows();
    if (visible.size() != 1)
        return nullptr;
    // The cast gives nullptr for the result window, which is what ends the loop in passUpTo()
    // after page 10.
    return qobject_cast<QuestionPage *>(visible.first());
}

bool QuizDriver::select(QuestionPage &page, int option) const
{
    QRadioButton *button = page.option(option);
    STEP_VERIFY(button, "the page has no such option");
    STEP_VERIFY(button->isVisible(), "the option is not on screen");
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

bool QuizDriver::press(QuestionPage &page) const
{
    STEP_VERIFY(page.command1()->isVisible(), "the button is not on screen");
    QTest::mouseClick(page.command1(), Qt::LeftButton);
    return true;
}

int QuizDriver::rightOption(int page) { return AnswerKey::row(page).rightOption(); }

// Options 1 and 2 exist on the two-option pages as well: a right answer of 1 gives 2, and 2 or 3
// gives 1.
int QuizDriver::wrongOption(int page) { return rightOption(page) == 1 ? 2 : 1; }

bool QuizDriver::pass(int wrong)
{
    QuestionPage *current = currentPage();
    STEP_VERIFY(current, "no single question page is on screen");
    if (wrong > 0) {
        // The wrong choice stays selected from one press to the next.
        if (!select(*current, wrongOption(current->number())))
            return false;
        for (int i = 0; i < wrong; ++i) {
            if (!press(*current))
                return false;
        }
    }
    if (!choose(*current, rightOption(current->number())))
        return false;
    // There is no wait here: the page has to be hidden by the time the click returns.
    STEP_VERIFY(!current->isVisible(), "the page stays on screen after its right answer");
    return true;
}

bool QuizDriver::passUpTo(int number)
{
    while (QuestionPage *current = currentPage()) {
        if (current->number() >= number)
            break;
        if (!pass())
            return false;
    }
    const QList<QWidget *> visible = visibleWindows();
    // This also fails when the quiz is already past the window asked for, because the loop then
    // stops at once on the later page.
    STEP_VERIFY(visible.size() == 1 && visible.first() == m_forms.existing(formName(number)),
                "the window asked for is not the one window on screen");
    return true;
}

bool QuizDriver::passAll(const WrongPattern &wrong)
{
    STEP_VERIFY(wrong.size() == QuestionPageCount, "one count of wrong answers for every page");
    for (int count : wrong) {
        if (!pass(count))
            return false;
    }
    // After ten passes no question page is left to play, so this call just checks that the result
    // window is up.
    return passUpTo(formNumber(FormName::Form11));
}

QList<QWidget *> QuizDriver::visibleWindows()
{
    QList<QWidget *> visible;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            visible.append(window);
    }
    return visible;
}
