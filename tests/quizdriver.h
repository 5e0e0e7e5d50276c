#pragma once

#include "app/formname.h"

#include <QList>

class Forms;
class QuestionPage;
class QWidget;

// Drives the quiz's windows as a person would, with mouse clicks on the
// controls they can see.
class QuizDriver
{
public:
    explicit QuizDriver(Forms &forms);

    QuestionPage &page(int number) const;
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
    void pass(int wrong = 0) const;
    void passUpTo(int page) const;

    static QList<QWidget *> visibleWindows();

private:
    Forms &m_forms;
};
