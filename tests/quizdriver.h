#pragma once

#include "app/forms.h"

#include <QList>

// Wrong answers given on each of the ten pages, page 1 first.
using WrongPattern = QList<int>;

class QuestionPage;
class QWidget;

// One run of the quiz, driven as a person would, with mouse clicks on the
// controls they can see.
//
// Each step returns whether it went through. A step that fails has recorded
// the failure with its reason already, so a test wraps it and stops there:
// QVERIFY(quiz.pass(2)).
class QuizDriver
{
public:
    enum class Start { Now, Later };
    explicit QuizDriver(Start start = Start::Now);

    Forms &forms() { return m_forms; }

    QuestionPage &page(int number);
    // The page now on screen; nullptr unless exactly one window, a question page, is.
    QuestionPage *currentPage() const;

    [[nodiscard]] bool select(QuestionPage &page, int option) const;
    [[nodiscard]] bool press(QuestionPage &page) const;
    [[nodiscard]] bool choose(QuestionPage &page, int option) const
    {
        return select(page, option) && press(page);
    }

    // The right option's number on page 1 to 10, and a wrong one's.
    static int rightOption(int page);
    static int wrongOption(int page);

    // On the page now on screen, presses "Далее" `wrong` times with a wrong
    // option selected, then answers right.
    [[nodiscard]] bool pass(int wrong = 0);
    // Passes page after page until window `number` is the one on screen
    // (11 for the result window).
    [[nodiscard]] bool passUpTo(int number);
    // Plays the whole quiz from page 1 to the result window.
    [[nodiscard]] bool passAll(const WrongPattern &wrong);

    static QList<QWidget *> visibleWindows();

private:
    Forms m_forms;
};
