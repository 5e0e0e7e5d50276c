#pragma once

#include "app/forms.h"

#include <QList>

class QuestionPage;
class QWidget;

// One run of the quiz, driven as a person would, with mouse clicks on the
// controls they can see.
class QuizDriver
{
public:
    enum class Start { Now, Later };
    explicit QuizDriver(Start start = Start::Now);

    Forms &forms() { return m_forms; }

    QuestionPage &page(int number);
    // The page now on screen; fails the test when it isn't exactly one question page.
    QuestionPage *currentPage() const;

    void select(QuestionPage &page, int option) const;
    void press(QuestionPage &page) const;
    void choose(QuestionPage &page, int option) const
    {
        select(page, option);
        press(page);
    }

    // The right option's number on page 1 to 10, and a wrong one's.
    static int rightOption(int page);
    static int wrongOption(int page);

    // Answers the current page wrong `wrong` times, then right.
    void pass(int wrong = 0);
    void passUpTo(int page);

    static QList<QWidget *> visibleWindows();

private:
    Forms m_forms;
};
