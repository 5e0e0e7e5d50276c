#include "quizdriver.h"

#include "pages/answerkey.h"
#include "pages/questionpage.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

QuizDriver::QuizDriver(Start start)
{
    if (start == Start::Now)
        m_forms.start();
}

QuestionPage &QuizDriver::page(int number) { return m_forms.page(formName(number)); }

QuestionPage *QuizDriver::currentPage() const
{
    const QList<QWidget *> visible = visibleWindows();
    if (visible.size() != 1)
        return nullptr;
    return qobject_cast<QuestionPage *>(visible.first());
}

void QuizDriver::select(QuestionPage &page, int option) const
{
    QRadioButton *button = page.option(option);
    QVERIFY2(button, "the page has no such option");
    QVERIFY(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
}

void QuizDriver::press(QuestionPage &page) const
{
    QVERIFY(page.command1()->isVisible());
    QTest::mouseClick(page.command1(), Qt::LeftButton);
}

int QuizDriver::rightOption(int page) { return AnswerKey::row(page).rightOption(); }

int QuizDriver::wrongOption(int page) { return rightOption(page) == 1 ? 2 : 1; }

void QuizDriver::pass(int wrong)
{
    QuestionPage *current = currentPage();
    QVERIFY2(current, "no single question page is on screen");
    for (int i = 0; i < wrong; ++i)
        choose(*current, wrongOption(current->number()));
    choose(*current, rightOption(current->number()));
}

void QuizDriver::passUpTo(int page)
{
    while (QuestionPage *current = currentPage()) {
        if (current->number() >= page)
            return;
        pass();
    }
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
