#include "app/forms.h"
#include "pages/questionpage.h"
#include "quizdriver.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

// What one page does with each press of "Далее", seen from its label and counter.
class TestQuestionPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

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

private:
    std::optional<QuizDriver> m_driver;
    Forms *m_forms = nullptr;
};

void TestQuestionPage::init()
{
    m_driver.emplace();
    m_forms = &m_driver->forms();
}

void TestQuestionPage::cleanup()
{
    m_forms = nullptr;
    m_driver.reset();
}

void TestQuestionPage::startsOnPageOneWaiting()
{
    QCOMPARE(QuizDriver::visibleWindows().size(), 1);
    QuestionPage *page = m_driver->currentPage();
    QVERIFY(page);
    QCOMPARE(page->number(), 1);
    QCOMPARE(page->windowTitle(), u"1"_s);
    QCOMPARE(page->wrongAttempts(), 0);
    QVERIFY(page->label2()->text().isEmpty());
    for (int i = 1; i <= 3; ++i)
        QVERIFY(!page->option(i)->isChecked());
    QVERIFY(QTest::qWaitForWindowActive(page));
    QCOMPARE(QApplication::focusWidget(), page->command1());
    for (int n = 2; n <= 11; ++n)
        QVERIFY(!m_forms->existing(formName(n)));
}

void TestQuestionPage::pressWithNothingSelectedChangesNothing()
{
    QuestionPage &page = m_driver->page(1);
    m_driver->press(page);
    m_driver->press(page);
    QVERIFY(page.label2()->text().isEmpty());
    QCOMPARE(page.wrongAttempts(), 0);
    QVERIFY(page.isVisible());
    QVERIFY(!m_forms->existing(FormName::Form2));
}

void TestQuestionPage::selectingWithoutPressingChangesNothing()
{
    QuestionPage &page = m_driver->page(1);
    m_driver->select(page, 2);
    m_driver->select(page, 3);
    m_driver->select(page, 1);
    QVERIFY(page.label2()->text().isEmpty());
    QCOMPARE(page.wrongAttempts(), 0);
    QVERIFY(page.option(1)->isChecked());
    QVERIFY(!page.option(2)->isChecked());
    QVERIFY(!page.option(3)->isChecked());
    QVERIFY(page.isVisible());
}

void TestQuestionPage::sameWrongOptionCountsEveryPress()
{
    QuestionPage &page = m_driver->page(1);
    m_driver->select(page, 3);
    for (int press = 1; press <= 3; ++press) {
        m_driver->press(page);
        QCOMPARE(page.label2()->text(), u"???"_s);
        QCOMPARE(page.wrongAttempts(), press);
        QVERIFY(page.isVisible());
    }
    m_driver->choose(page, 1);
    QCOMPARE(page.label2()->text(), u" 3"_s);
    QVERIFY(!page.isVisible());
    QCOMPARE(page.wrongAttempts(), 3);
}

void TestQuestionPage::switchingWrongOptionsShowsLatestMark()
{
    QuestionPage &page = m_driver->page(1);
    m_driver->choose(page, 2);
    QCOMPARE(page.label2()->text(), u"?"_s);
    m_driver->choose(page, 3);
    QCOMPARE(page.label2()->text(), u"???"_s);
    m_driver->choose(page, 2);
    QCOMPARE(page.label2()->text(), u"?"_s);
    QCOMPARE(page.wrongAttempts(), 3);
}

void TestQuestionPage::rightFirstTimeRecordsZero()
{
    QuestionPage &first = m_driver->page(1);
    m_driver->choose(first, 1);
    QCOMPARE(first.label2()->text(), u" 0"_s);
    QVERIFY(!first.isVisible());
    // Page 1's right option is the top one: the tests of the options below it
    // still ran, on the hidden page, and found nothing selected.
    QCOMPARE(first.wrongAttempts(), 0);
    QVERIFY(first.option(1)->isChecked());

    QuestionPage *next = m_driver->currentPage();
    QVERIFY(next);
    QCOMPARE(next->number(), 2);
    QCOMPARE(next->wrongAttempts(), 0);
    QVERIFY(next->label2()->text().isEmpty());
}

void TestQuestionPage::countsArePerPage()
{
    m_driver->pass(4);
    m_driver->pass(1);
    QuestionPage &third = *m_driver->currentPage();
    QCOMPARE(third.number(), 3);
    QCOMPARE(third.wrongAttempts(), 0);
    QVERIFY(third.label2()->text().isEmpty());
    QCOMPARE(m_driver->page(1).label2()->text(), u" 4"_s);
    QCOMPARE(m_driver->page(2).label2()->text(), u" 1"_s);
}

void TestQuestionPage::keysPressTheButton_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers();
    QTest::newRow("Enter on the keypad")
        << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("space bar") << Qt::Key_Space << Qt::KeyboardModifiers();
}

void TestQuestionPage::keysPressTheButton()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QuestionPage &page = m_driver->page(1);
    QVERIFY(QTest::qWaitForWindowActive(&page));
    QCOMPARE(QApplication::focusWidget(), page.command1());

    // With nothing selected the key presses the button, which does nothing.
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QVERIFY(page.label2()->text().isEmpty());

    m_driver->select(page, 2);
    page.command1()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QCOMPARE(page.label2()->text(), u"?"_s);
    QCOMPARE(page.wrongAttempts(), 1);
}

void TestQuestionPage::counterStopsAtItsLimit()
{
    QuestionPage &page = m_driver->page(1);
    m_driver->select(page, 2);
    QPushButton *next = page.command1();
    for (int i = 0; i < 32767; ++i)
        next->click();
    QCOMPARE(page.wrongAttempts(), 32767);

    // One more wrong press shows its mark and leaves the count where it is;
    // the quiz goes on.
    m_driver->choose(page, 3);
    QCOMPARE(page.label2()->text(), u"???"_s);
    QCOMPARE(page.wrongAttempts(), 32767);
    QVERIFY(!m_forms->hasEnded());
    QVERIFY(page.isVisible());

    m_driver->choose(page, 1);
    QCOMPARE(page.label2()->text(), u" 32767"_s);
    QCOMPARE(m_driver->currentPage()->number(), 2);
}

QTEST_MAIN(TestQuestionPage)
#include "tst_questionpage.moc"
