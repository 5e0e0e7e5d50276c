/*
 * Drives question pages, mostly page 1, through presses of their button and checks the mark, the
 * count of wrong attempts and whether the page stays on screen. Selecting an option and pressing
 * the button are separate steps in QuizDriver: select() and press() do one each, choose() does
 * both, and pass() answers a whole page with a given number of wrong attempts first. The label has
 * two uses that the tests tell apart: a mark after a wrong press, and the count with a leading
 * blank once the page is passed.
 */
#include "app/formlabel.h"
#include "app/forms.h"
#include "pages/questionpage.h"
#include "quizdriver.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

// What one page does with each press of "Далее", seen from its label and counter.
class TestQuestionPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsOnPageOneWaiting();
    void pressWithNothingSelectedChangesNothing();
    void selectingWithoutPressingChangesNothing();
    void sameWrongOptionCountsEveryPress();
    void switchingWrongOptionsShowsLatestMark();
    void rightFirstTimeRecordsZero();
    void countsArePerPage();
    void keysPressTheButton_data();
    void keysPressTheButton();
    void counterStopsAtItsLimit();
};

void TestQuestionPage::startsOnPageOneWaiting()
{
    QuizDriver quiz;
    QCOMPARE(QuizDriver::visibleWindows().size(), 1);
    QuestionPage *page = quiz.currentPage();
    QVERIFY(page);
    QCOMPARE(page->number(), 1);
    QCOMPARE(page->windowTitle(), u"1"_s);
    QCOMPARE(page->wrongAttempts(), 0);
    QVERIFY(page->label2()->text().isEmpty());
    for (int i = 1; i <= 3; ++i)
        QVERIFY(!page->option(i)->isChecked());
    QVERIFY(QTest::qWaitForWindowActive(page));
    QCOMPARE(QApplication::focusWidget(), page->command1());
    // Windows are created when the quiz reaches them, so none of the ten later ones exists yet.
    for (int n = 2; n <= 11; ++n)
        QVERIFY(!quiz.forms().existing(formName(n)));
}

void TestQuestionPage::pressWithNothingSelectedChangesNothing()
{
    QuizDriver quiz;
    QuestionPage &page = quiz.page(1);
    QVERIFY(quiz.press(page));
    // Pressed twice to show that an idle press leaves nothing behind for the next one to act on.
    QVERIFY(quiz.press(page));
    QVERIFY(page.label2()->text().isEmpty());
    QCOMPARE(page.wrongAttempts(), 0);
    QVERIFY(page.isVisible());
    QVERIFY(!quiz.forms().existing(FormName::Form2));
}

void TestQuestionPage::selectingWithoutPressingChangesNothing()
{
    QuizDriver quiz;
    QuestionPage &page = quiz.page(1);
    QVERIFY(quiz.select(page, 2));
    QVERIFY(quiz.select(page, 3));
    // Ends on the right option, and the page must still stay: passing takes a press, not just a
    // selection.
    QVERIFY(quiz.select(page, 1));
    QVERIFY(page.label2()->text().isEmpty());
    QCOMPARE(page.wrongAttempts(), 0);
    QVERIFY(page.option(1)->isChecked());
    QVERIFY(!page.option(2)->isChecked());
    QVERIFY(!page.option(3)->isChecked());
    QVERIFY(page.isVisible());
}

void TestQuestionPage::sameWrongOptionCountsEveryPress()
{
    QuizDriver quiz;
    QuestionPage &page = quiz.page(1);
    QVERIFY(quiz.select(page, 3));
    // Option 3 is selected once and stays selected, and each press counts again. The right answer
    // afterwards turns the label from the mark into the total, 3.
    for (int press = 1; press <= 3; ++press) {
        QVERIFY(quiz.press(page));
        QCOMPARE(page.label2()->text(), u"???"_s);
        QCOMPARE(page.wrongAttempts(), press);
        QVERIFY(page.isVisible());
    }
    QVERIFY(quiz.choose(page, 1));
    QCOMPARE(page.label2()->text(), u" 3"_s);
    QVERIFY(!page.isVisible());
    QCOMPARE(page.wrongAttempts(), 3);
}

void TestQuestionPage::switchingWrongOptionsShowsLatestMark()
{
    QuizDriver quiz;
    QuestionPage &page = quiz.page(1);
    QVERIFY(quiz.choose(page, 2));
    QCOMPARE(page.label2()->text(), u"?"_s);
    QVERIFY(quiz.choose(page, 3));
    QCOMPARE(page.label2()->text(), u"???"_s);
    QVERIFY(quiz.choose(page, 2));
    QCOMPARE(page.label2()->text(), u"?"_s);
    // Three wrong presses over two options: the count follows the presses, while the mark follows
    // the option pressed last.
    QCOMPARE(page.wrongAttempts(), 3);
}

void TestQuestionPage::rightFirstTimeRecordsZero()
{
    QuizDriver quiz;
    QuestionPage &first = quiz.page(1);
    QVERIFY(quiz.choose(first, 1));
    QCOMPARE(first.label2()->text(), u" 0"_s);
    QVERIFY(!first.isVisible());
    // The passed page keeps its choice and adds no wrong attempt for the
    // options below the right one, which were not selected.
    QCOMPARE(first.wrongAttempts(), 0);
    QVERIFY(first.option(1)->isChecked());
    QVERIFY(!first.option(2)->isChecked());
    QVERIFY(!first.option(3)->isChecked());

    QuestionPage *next = quiz.currentPage();
    QVERIFY(next);
    QCOMPARE(next->number(), 2);
    QCOMPARE(next->wrongAttempts(), 0);
    QVERIFY(next->label2()->text().isEmpty());
}

void TestQuestionPage::countsArePerPage()
{
    QuizDriver quiz;
    // Four wrong attempts on page 1 and one on page 2 must stay in those pages' own labels, and
    // page 3 must start from 0.
    QVERIFY(quiz.pass(4));
    QVERIFY(quiz.pass(1));
    const QuestionPage *third = quiz.currentPage();
    QVERIFY(third);
    QCOMPARE(third->number(), 3);
    QCOMPARE(third->wrongAttempts(), 0);
    QVERIFY(third->label2()->text().isEmpty());
    QCOMPARE(quiz.page(1).label2()->text(), u" 4"_s);
    QCOMPARE(quiz.page(2).label2()->text(), u" 1"_s);
}

void TestQuestionPage::keysPressTheButton_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers();
    // The keypad key is sent with KeypadModifier, as a real keyboard would report it.
    QTest::newRow("Enter on the keypad")
        << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("space bar") << Qt::Key_Space << Qt::KeyboardModifiers();
}

void TestQuestionPage::keysPressTheButton()
{
    QuizDriver quiz;
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QuestionPage &page = quiz.page(1);
    // Without an active window focusWidget() is null, and keyClick() would have no widget to send
    // the key to.
    QVERIFY(QTest::qWaitForWindowActive(&page));
    QCOMPARE(QApplication::focusWidget(), page.command1());

    // With nothing selected the key presses the button, which does nothing.
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QVERIFY(page.label2()->text().isEmpty());

    QVERIFY(quiz.select(page, 2));
    // Puts the focus on the button wherever select() has left it, so the key reaches the button
    // and not an option.
    page.command1()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QCOMPARE(page.label2()->text(), u"?"_s);
    QCOMPARE(page.wrongAttempts(), 1);
}

void TestQuestionPage::counterStopsAtItsLimit()
{
    QuizDriver quiz;
    QuestionPage &page = quiz.page(1);
    QVERIFY(quiz.select(page, 2));
    QPushButton *next = page.command1();
    // Option 2 stays selected, so each click adds one wrong attempt and the loop ends exactly at
    // the limit.
    for (int i = 0; i < 32767; ++i)
        next->click();
    QCOMPARE(page.wrongAttempts(), 32767);

    // One more wrong press shows its mark and leaves the count where it is;
    // the quiz goes on.
    QVERIFY(quiz.choose(page, 3));
    QCOMPARE(page.label2()->text(), u"???"_s);
    QCOMPARE(page.wrongAttempts(), 32767);
    QVERIFY(!quiz.forms().hasEnded());
    QVERIFY(page.isVisible());

    QVERIFY(quiz.choose(page, 1));
    // Passing writes the capped count: the press of option 3 above was the 32768th wrong one and
    // is not in it.
    QCOMPARE(page.label2()->text(), u" 32767"_s);
    const QuestionPage *second = quiz.currentPage();
    QVERIFY(second);
    QCOMPARE(second->number(), 2);
}

QTEST_MAIN(TestQuestionPage)
#include "tst_questionpage.moc"
